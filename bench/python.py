#!/usr/bin/python3
"""The Python package against the velk command and against Python's own tools.

    PYTHONPATH=build/release/bindings/python bench/python.py VELK [MIB]

VELK is the velk command built beside the package (build/release/velk). Three measurements:
  1. convert on the workloads of generate.py (MIB MiB, 64 by default): Tables.convert on bytes
     in memory, and Tables.convert_file, against the command on the same bytes, file to file;
  2. the cost of one call on a 100-byte string: Tables.convert against str.translate and
     re.sub with a dict, on a table of one-character replacements (where all three agree; velk
     also takes the longest of overlapping patterns, which neither of them can);
  3. velk.convert_files on 1, 2, 4 and 8 threads, 32 files of MIB/8 MiB each.
Times are the best of a few runs (the machine is shared); rates are MB/s of input.
"""
import os
import re
import subprocess
import sys
import tempfile
import time
import timeit

import velk

HERE = os.path.dirname(os.path.abspath(__file__))


def best(run, times=5):
    spent = []
    for _ in range(times):
        start = time.perf_counter()
        run()
        spent.append(time.perf_counter() - start)
    return min(spent)


def rate(size, seconds):
    return size / seconds / 1e6


def whole_inputs(command, work, mib):
    subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), work, str(mib)], check=True)
    print(f"## convert, {mib} MiB inputs (MB/s; ratio: the command's time over the package's)\n")
    print("| workload | velk command | Tables.convert (bytes) | ratio | Tables.convert_file | ratio |")
    print("|---|---:|---:|---:|---:|---:|")
    for name in ("sparse", "dense", "onebyte"):
        pat, infile = os.path.join(work, name + ".pat"), os.path.join(work, name + ".in")
        out = os.path.join(work, name + ".out")
        data = open(infile, "rb").read()
        tables = velk.Tables.from_file(pat)
        shell = best(lambda: subprocess.run([command, "-p", pat, infile, out], check=True))
        expected = open(out, "rb").read()
        assert tables.convert(data).output == expected
        memory = best(lambda: tables.convert(data))
        files = best(lambda: tables.convert_file(infile, out + ".py"))
        assert open(out + ".py", "rb").read() == expected
        size = len(data)
        print(f"| {name} | {rate(size, shell):.0f} | {rate(size, memory):.0f} | "
              f"{shell / memory:.2f} | {rate(size, files):.0f} | {shell / files:.2f} |")
    print()


def one_call():
    latex = velk.Tables.from_file(velk.shipped_table("utf8-latex"))
    # The table's one-character replacements (code p), for str.translate and re.sub.
    mapping = {}
    for p in latex.patterns:
        text = p.pattern.decode("utf-8", "replace")
        if p.fate == "stored" and p.table == 0 and p.code == "p" and len(text) == 1 and ord(text) > 127:
            mapping[text] = p.action[1:].decode("latin-1")
    table = velk.Tables.from_text("".join(
        '"%s" p "%s"\n' % (k, v.replace("\\", "\\\\").replace('"', '\\"')) for k, v in mapping.items()))
    sample = ("Déjà vu: the naïve café owner’s résumé — “Œuvres complètes”, "
              "Ærø & Ångström, 50 € ½ price.")
    sample = sample.encode()[:100].decode("utf-8", "ignore")
    translate = str.maketrans(mapping)
    pattern = re.compile("|".join(map(re.escape, sorted(mapping, key=len, reverse=True))))
    substitute = lambda s: pattern.sub(lambda m: mapping[m.group()], s)
    assert table.convert(sample).output == sample.translate(translate) == substitute(sample)
    print(f"## one call on a {len(sample.encode())}-byte string (µs per call)\n")
    print(f"{len(mapping)} one-character replacements of utf8-latex.\n")
    print("| | µs |")
    print("|---|---:|")
    for name, call in [("Tables.convert (str)", lambda: table.convert(sample)),
                       ("Tables.convert (bytes)", lambda: table.convert(sample.encode())),
                       ("Tables.convert, the whole utf8-latex table", lambda: latex.convert(sample)),
                       ("str.translate", lambda: sample.translate(translate)),
                       ("re.sub with a dict", lambda: substitute(sample))]:
        n = 20000
        seconds = min(timeit.repeat(call, number=n, repeat=5)) / n
        print(f"| {name} | {seconds * 1e6:.2f} |")
    print()


def threads(work, mib):
    pat = os.path.join(work, "sparse.pat")
    data = open(os.path.join(work, "sparse.in"), "rb").read()
    piece = max(1, (mib << 20) // 8)
    names = []
    for n in range(32):
        name = os.path.join(work, f"many{n}.in")
        with open(name, "wb") as f:
            f.write(data[(n % 8) * piece // 2:][:piece])
        names.append(name)
    tables = velk.Tables.from_file(pat)
    pairs = [(n, n + ".out") for n in names]
    size = sum(os.path.getsize(n) for n in names)
    print(f"## velk.convert_files: 32 files of {piece >> 20} MiB, sparse workload\n")
    print("| threads | MB/s | speed-up |")
    print("|---:|---:|---:|")
    one = None
    for jobs in (1, 2, 4, 8):
        seconds = best(lambda: velk.convert_files(pairs, tables, jobs), times=3)
        one = one or seconds
        print(f"| {jobs} | {rate(size, seconds):.0f} | {one / seconds:.2f} |")
    print()


def main():
    command = os.path.abspath(sys.argv[1])
    mib = int(sys.argv[2]) if len(sys.argv) > 2 else 64
    with tempfile.TemporaryDirectory() as work:
        whole_inputs(command, work, mib)
        one_call()
        threads(work, mib)


if __name__ == "__main__":
    main()
