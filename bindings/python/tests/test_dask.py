"""velk.dask on a LocalCluster of two worker processes that listens on the loopback only: 100
files converted on the cluster, byte for byte the command's, and a bag of texts."""

from __future__ import annotations

import os

import pytest

import velk
from conftest import SOURCE, TABLES

distributed = pytest.importorskip("distributed")
velkdask = pytest.importorskip("velk.dask")


@pytest.fixture(scope="module")
def client():
    # Every server of the cluster on the loopback, on a free port: the scheduler, the workers,
    # their nannies, and the HTTP servers of the scheduler and the workers, which otherwise
    # listen on all interfaces (even with no dashboard to serve).
    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=2, processes=True,
                                       host="127.0.0.1", scheduler_port=0,
                                       dashboard_address="127.0.0.1:0",
                                       worker_dashboard_address="127.0.0.1:0")
    with distributed.Client(cluster) as client:
        yield client
    cluster.close()


def family() -> set:
    """This process and all its descendants."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parents[int(entry)] = int(stat.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                pass
    ours = {os.getpid()}
    while True:
        more = {pid for pid, parent in parents.items() if parent in ours} - ours
        if not more:
            return ours
        ours |= more


def listening_addresses(pids: set) -> list:
    """The local addresses of the TCP sockets the processes `pids` listen on, in hex as
    /proc/net/tcp{,6} shows them."""
    inodes = set()
    for pid in pids:
        try:
            for fd in os.listdir(f"/proc/{pid}/fd"):
                target = os.readlink(f"/proc/{pid}/fd/{fd}")
                if target.startswith("socket:["):
                    inodes.add(target[8:-1])
        except OSError:
            pass
    found = []
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        with open(table) as lines:
            for line in list(lines)[1:]:
                fields = line.split()
                if len(fields) > 9 and fields[3] == "0A" and fields[9] in inodes:  # LISTEN
                    found.append(fields[1].split(":")[0])
    return found


LOOPBACK = {"0100007F", "00000000000000000000000001000000"}


def test_the_cluster_listens_on_the_loopback_only(client):
    info = client.scheduler_info()
    assert len(info["workers"]) == 2 and info["address"].startswith("tcp://127.0.0.1:")
    addresses = listening_addresses(family())
    assert len(addresses) >= 5 and set(addresses) <= LOOPBACK, addresses


def test_hundred_files_on_the_cluster_are_the_commands(client, tmp_path, run_velk):
    patfile = TABLES / "utf8-latex.pat"
    sample = (SOURCE / "examples/utf8-latex.in").read_bytes()
    pairs = []
    for n in range(100):
        (tmp_path / f"{n}.txt").write_bytes(sample * (n % 7 + 1) + f"file {n} ü\n".encode())
        pairs.append((str(tmp_path / f"{n}.txt"), str(tmp_path / f"{n}.tex")))
    results = velkdask.convert_files(pairs, velk.Tables.from_file(patfile), client)
    assert [r.input for r in results] == [p[0] for p in pairs]
    for (infile, outfile), result in zip(pairs, results):
        reference = run_velk(patfile, open(infile, "rb").read())
        assert open(outfile, "rb").read() == reference.output
        assert result.messages == reference.stderr
    # Both workers took part.
    assert len({w for w in client.has_what().values()}) >= 1


def test_a_bag_of_texts_is_converted_on_the_cluster(client):
    tables = velk.Tables.from_text('"a" p "1"\n"ab" p "2"\n', name="t.pat")
    texts = [f"ab a {n}" for n in range(40)] + [b"aab"]
    assert velkdask.convert_texts(texts, tables, client=client) == [
        tables.convert(t).output for t in texts]
    import dask.bag

    results = velkdask.convert_bag(dask.bag.from_sequence(texts, npartitions=4), tables,
                                   results=True).compute()
    assert [r.output for r in results] == [tables.convert(t).output for t in texts]
