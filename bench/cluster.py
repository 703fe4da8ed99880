#!/usr/bin/python3
"""velk.dask.convert_file on a LocalCluster of worker processes on this machine: throughput
against the number of workers, and where the workers' time goes.

    cmake --workflow --preset release
    PYTHONPATH=build/release/bindings/python bench/cluster.py build/release/velk [MIB] [WORKERS...]

Run it with /usr/bin/python3 (Debian's dask and distributed), as above, against the package
the build puts beside the velk command. The workloads are generate.py's sparse (UTF-8 to LaTeX
on prose) and dense (most positions match), MIB MiB each (1024 by default), written to a
temporary directory (TMPDIR, /tmp by default; about 5 MIB MiB at the most) and removed at the
end.

The command is timed first, on one thread (VELK_THREADS=1) and on all cores. Then for each
number of workers (1 2 4 8 by default) a cluster of that many worker processes of one thread
each, every server on 127.0.0.1 on a free port, converts each file with convert_file's
default stretches: one warm-up, then RUNS timed runs (VELK_BENCH_RUNS, 5 by default); every
output is compared with the command's (the command's warm-up puts the inputs in the page
cache). Where the time goes is read from Dask's task stream of the median run, in
worker-seconds against the wall time times the workers: the stretches' runs (reading with
pread(2) and translating), the records' small tasks, writing the pieces with pwrite(2),
putting the output in place (an fsync(2) and a rename; "in place s" is its wall time, at the
end, while the other workers wait), transfers between workers, and idle (the scheduler's
round trips, the client's join of the records, waiting for the last stretches). Reading alone
is the same stretches read with pread(2) and thrown away, on the same cluster; translating is
the stretches' runs less that. "cpu s" is the user and system time of the worker processes in
the median run (less noisy than the wall time on a shared machine). Rates are MB/s of input.
"""
import filecmp
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import distributed

import velk
import velk.dask

HERE = os.path.dirname(os.path.abspath(__file__))
RUNS = int(os.environ.get("VELK_BENCH_RUNS", "5"))


def timed(run):
    start = time.perf_counter()
    value = run()
    return time.perf_counter() - start, value


def median_run(runs):
    """The run of median time of (seconds, ...) tuples (the lower of the two middle ones)."""
    return sorted(runs, key=lambda run: run[0])[(len(runs) - 1) // 2]


def rate(size, seconds):
    return size / seconds / 1e6


def read_only(path, begin, end):
    """On a worker: the stretch's bytes read as its run reads them, and thrown away."""
    fd = os.open(path, os.O_RDONLY)
    try:
        buffer = bytearray(1 << 18)
        at = begin
        while at < end:
            got = os.preadv(fd, [memoryview(buffer)[: min(len(buffer), end - at)]], at)
            if not got:
                break
            at += got
    finally:
        os.close(fd)
    return at - begin


def kind(key):
    """What a task is, from its key: velk-stretch-3-token, _put_in_place-uuid, ..."""
    key = key if isinstance(key, str) else str(key[0])
    if key.startswith("velk-"):
        return key.split("-")[1]
    return key.split("-")[0].lstrip("_")


def worker_seconds(stream):
    """The workers' seconds in each kind of task, and in transfers, from a task stream."""
    spent = {}
    for task in stream:
        for step in task["startstops"]:
            what = kind(task["key"]) if step["action"] == "compute" else step["action"]
            spent[what] = spent.get(what, 0.0) + step["stop"] - step["start"]
    return spent


def cpu_seconds():
    """On a worker: its process's user and system time."""
    times = os.times()
    return times.user + times.system


def loopback_cluster(workers):
    # The HTTP servers too: with no dashboard address they listen on all interfaces.
    return distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                    host="127.0.0.1", scheduler_port=0,
                                    dashboard_address="127.0.0.1:0",
                                    worker_dashboard_address="127.0.0.1:0")


def command_times(command, patfile, source, output, threads):
    env = dict(os.environ)
    env.pop("VELK_THREADS", None)
    if threads:
        env["VELK_THREADS"] = threads
    run = lambda: subprocess.run([command, "-p", patfile, source, output], check=True, env=env)
    run()  # warm-up
    return sorted(timed(run)[0] for _ in range(RUNS))


def on_cluster(client, workers, name, source, output, reference, tables, size):
    """One line of the table: convert_file's median time on this cluster, and where it goes."""
    velk.dask.convert_file(source, output, tables, client)  # warm-up: workers import velk
    runs = []
    for _ in range(RUNS):
        before = sum(client.run(cpu_seconds).values())
        with distributed.get_task_stream(client) as stream:
            seconds, result = timed(lambda: velk.dask.convert_file(source, output, tables,
                                                                   client))
        cpu = sum(client.run(cpu_seconds).values()) - before
        assert filecmp.cmp(output, reference, shallow=False), "not the command's output"
        runs.append((seconds, stream.data, cpu, result))
    seconds, data, cpu, result = median_run(runs)
    times = sorted(run[0] for run in runs)
    spent = worker_seconds(data)
    length = -(-size // result.stretches)
    with distributed.get_task_stream(client) as stream:
        client.gather([client.submit(read_only, source, k * length, min(size, (k + 1) * length),
                                     pure=False) for k in range(result.stretches)])
    reading = sum(worker_seconds(stream.data).values())
    total = workers * seconds
    busy = sum(spent.values())
    spent["translate"] = spent.pop("stretch", 0.0) - reading
    spent["read"] = reading
    spent["idle"] = total - busy
    in_place = spent.get("put_in_place", 0.0)  # one task, at the end, while the others wait
    shares = ", ".join(f"{what} {100 * value / total:.0f}%"
                       for what, value in sorted(spent.items(), key=lambda kv: -kv[1])
                       if value >= 0.005 * total)
    print(f"| {name} | {workers} | {result.stretches} | {rate(size, seconds):.0f} | "
          f"{seconds:.2f} ({times[0]:.2f}-{times[-1]:.2f}) | {in_place:.2f} | {cpu:.1f} | "
          f"{shares} | {os.getloadavg()[0]:.1f} |", flush=True)


def main():
    command = sys.argv[1]
    mib = int(sys.argv[2]) if len(sys.argv) > 2 else 1024
    counts = [int(n) for n in sys.argv[3:]] or [1, 2, 4, 8]
    work = tempfile.mkdtemp(prefix="velk-cluster-bench-")
    try:
        sys.path.insert(0, HERE)
        import generate

        for make in (generate.sparse, generate.dense):
            make(work, mib, random.Random("%d-%s" % (generate.SEED, make.__name__)))
        print(f"load average {' '.join(f'{x:.1f}' for x in os.getloadavg())} at the start; "
              f"{RUNS} runs, medians (least-most)", flush=True)
        for name in ("sparse", "dense"):
            source = os.path.join(work, name + ".in")
            patfile = os.path.join(work, name + ".pat")
            size = os.path.getsize(source)
            reference = os.path.join(work, name + ".reference")
            for threads in ("1", ""):
                times = command_times(command, patfile, source, reference, threads)
                middle = statistics.median(times)
                print(f"{name}: velk command, {threads or 'all'} thread(s): "
                      f"{rate(size, middle):.0f} MB/s, {middle:.2f} s "
                      f"({times[0]:.2f}-{times[-1]:.2f}); load {os.getloadavg()[0]:.1f}",
                      flush=True)
            tables = velk.Tables.from_file(patfile)
            print("| workload | workers | stretches | MB/s | s | in place s | cpu s "
                  "| worker-seconds | load |")
            print("|---|---:|---:|---:|---:|---:|---:|---|---:|")
            for workers in counts:
                with loopback_cluster(workers) as cluster, distributed.Client(cluster) as client:
                    on_cluster(client, workers, name, source, os.path.join(work, name + ".out"),
                               reference, tables, size)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
