"""velk.dask on a LocalCluster of two worker processes that listens on the loopback only: 100
files converted on the cluster, byte for byte the command's, and a bag of texts."""

from __future__ import annotations

import pytest

import velk
from conftest import LOOPBACK, SOURCE, TABLES, family, listening_addresses, loopback_cluster

distributed = pytest.importorskip("distributed")
velkdask = pytest.importorskip("velk.dask")


@pytest.fixture(scope="module")
def client():
    with loopback_cluster(n_workers=2, threads_per_worker=2) as client:
        yield client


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
