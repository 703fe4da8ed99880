"""velk.dask.convert_file on a LocalCluster of three worker processes on the loopback: one file
of 256 MiB of real text cut into sixteen stretches, with long matches and near misses across
every cut and a zero byte near its end, is byte for byte the velk command's output, with its
message; so are files cut into many stretches by tables made to defeat the hand-over. A worker
killed mid-run leaves the output whole or absent; a stretch that fails is named and leaves the
output as it was; a table that cannot be cut runs on one worker, which the result says."""

from __future__ import annotations

import filecmp
import glob
import os
import random
import signal
import subprocess
import threading
import time
from dataclasses import dataclass
from pathlib import Path

import pytest

import velk
from conftest import (CUT_TABLES, LOOPBACK, SOURCE, TABLES, family, listening_addresses,
                      loopback_cluster)

distributed = pytest.importorskip("distributed")
velkdask = pytest.importorskip("velk.dask")

BIG = 256 << 20
LENGTH = 16 << 20  # the big file's stretches: fifteen cuts


@pytest.fixture(scope="module")
def client():
    with loopback_cluster(n_workers=3, threads_per_worker=1) as client:
        yield client


def quoted(data: bytes) -> str:
    return '"' + "".join(chr(b) if 0x20 < b < 0x7F and b not in b'"\\' else f"\\h{b:02X}"
                         for b in data) + '"'


def real_table() -> str:
    """The replacements and drops of text-latex's table 0 (it does more in its other tables,
    so that it cannot be cut itself), with a pattern of 50 characters and its near miss."""
    lines = [f'{quoted(b"k" * 50)} p "<50>"', f'{quoted(b"k" * 49 + b"x")} p "<49x>"']
    for p in velk.Tables.from_file(TABLES / "text-latex.pat").patterns:
        if p.table == 0 and p.fate == "stored" and p.action[:1] in (b"p", b"f"):
            lines.append(f"{quoted(p.pattern)} {p.action[:1].decode()} {quoted(p.action[1:])}")
    return "\n".join(lines) + "\n"


def real_text() -> bytes:
    """The project's own documents: prose, examples and table sources in many scripts."""
    names = sorted(glob.glob(str(SOURCE / "doc/*.md")) + glob.glob(str(SOURCE / "examples/*.in")) +
                   glob.glob(str(SOURCE / "tables/*.velk")))
    return b"".join(Path(name).read_bytes() for name in names)


@dataclass
class Reference:
    """An input, its pattern file, and what the velk command made of it."""

    input: Path
    patfile: Path
    output: Path
    stderr: str


def velk_reference(velk_command: str, patfile: Path, path: Path) -> Reference:
    output = path.with_suffix(".reference")
    done = subprocess.run([velk_command, "-p", str(patfile), str(path), str(output)],
                          capture_output=True)
    assert done.returncode == 0, done.stderr
    return Reference(path, patfile, output, done.stderr.decode())


@pytest.fixture(scope="module")
def big(tmp_path_factory, velk_command) -> Reference:
    """256 MiB of the project's documents, each MiB varied, with at every cut a long match
    across it or a near miss, and a zero byte 777 bytes before the end."""
    where = tmp_path_factory.mktemp("big")
    patfile = where / "real.pat"
    patfile.write_text(real_table())
    text = real_text()
    rng = random.Random(33)
    varied = "é ü – “ ½ Œ ñ".encode().split(b" ")
    path = where / "big.txt"
    with open(path, "wb") as out:
        block = bytearray((text * (-(-(1 << 20) // len(text))))[: 1 << 20])
        for _ in range(BIG >> 20):
            for _ in range(64):
                at = rng.randrange(len(block) - 4)
                piece = rng.choice(varied)
                block[at:at + len(piece)] = piece
            out.write(block)
        for cut in range(LENGTH, BIG, LENGTH):
            out.seek(cut - rng.randrange(1, 50))
            out.write(b"k" * 50 if cut // LENGTH % 2 else b"k" * 49 + b"y")
        out.seek(BIG - 777)
        out.write(b"\0")
    return velk_reference(velk_command, patfile, path)


def test_the_cluster_listens_on_the_loopback_only(client):
    assert len(client.scheduler_info()["workers"]) == 3
    addresses = listening_addresses(family())
    assert len(addresses) >= 7 and set(addresses) <= LOOPBACK, addresses


def test_a_file_of_256_mib_is_the_commands(client, big, tmp_path):
    output = tmp_path / "big.tex"
    result = velkdask.convert_file(big.input, output, velk.Tables.from_file(big.patfile), client,
                                   stretch=LENGTH)
    assert result.cut and result.stretches == BIG // LENGTH and result.rest_from is None
    assert filecmp.cmp(output, big.output, shallow=False)
    assert result.messages == big.stderr and "777 bytes not translated" in big.stderr
    assert [p.name for p in tmp_path.iterdir()] == ["big.tex"]


@pytest.mark.parametrize("name", sorted(CUT_TABLES))
def test_tables_made_to_defeat_the_cuts(client, name, tmp_path, velk_command):
    patfile, alphabet = CUT_TABLES[name]
    rng = random.Random(name)
    data = bytearray(rng.choice(alphabet) for _ in range(1 << 20))
    data[rng.randrange(700_000, 1 << 20)] = 0
    (tmp_path / "t.pat").write_text(patfile)
    (tmp_path / "in.txt").write_bytes(data)
    reference = velk_reference(velk_command, tmp_path / "t.pat", tmp_path / "in.txt")
    result = velkdask.convert_file(tmp_path / "in.txt", tmp_path / "out",
                                   velk.Tables.from_text(patfile), client, stretch=65_537)
    assert (tmp_path / "out").read_bytes() == reference.output.read_bytes()
    assert result.messages == reference.stderr
    # Runs that never take a decision at the same place hand over to the rest in one run.
    assert (result.rest_from is not None) == (name == "never meet")


def test_a_worker_killed_mid_run_leaves_the_output_whole_or_absent(client, big, tmp_path):
    output = tmp_path / "killed.tex"
    pids = client.run(os.getpid)
    outcome: dict = {}

    def convert() -> None:
        try:
            outcome["result"] = velkdask.convert_file(
                big.input, output, velk.Tables.from_file(big.patfile), client, stretch=LENGTH)
        except velk.Error as error:
            outcome["error"] = error

    thread = threading.Thread(target=convert)
    thread.start()
    # Once pieces are being written, the worker with the most to do is killed.
    deadline = time.monotonic() + 120
    while thread.is_alive() and time.monotonic() < deadline:
        temporaries = list(tmp_path.glob(".killed.tex.*.velk"))
        if temporaries and temporaries[0].stat().st_size > 0:
            break
        time.sleep(0.01)
    busiest = max(client.processing().items(), key=lambda item: len(item[1]))[0]
    os.kill(pids[busiest], signal.SIGKILL)
    thread.join(300)
    assert not thread.is_alive()
    if "error" in outcome:
        assert not output.exists()
    else:
        assert filecmp.cmp(output, big.output, shallow=False)
        assert outcome["result"].messages == big.stderr
    assert [p.name for p in tmp_path.iterdir()] == (["killed.tex"] if output.exists() else [])
    client.wait_for_workers(3, timeout=60)


def break_writes(broken: bool) -> None:
    """On a worker: pwrite(2) fails for want of room past the output's first bytes, or works
    again."""
    if not hasattr(os, "working_pwrite"):
        os.working_pwrite = os.pwrite

    def full(descriptor, data, offset):
        if offset > 0:
            raise OSError(28, "No space left on device")
        return os.working_pwrite(descriptor, data, offset)

    os.pwrite = full if broken else os.working_pwrite


def test_a_failed_stretch_is_named_and_the_output_left_as_it_was(client, tmp_path):
    tables = velk.Tables.from_text(CUT_TABLES["dense"][0])
    (tmp_path / "in.txt").write_bytes(b"abc\xc3\xa9 \n" * 100_000)
    (tmp_path / "out").write_bytes(b"as it was")
    client.run(break_writes, True)
    try:
        with pytest.raises(velk.OutputError, match=r"can't write .*out: stretch 1 \(bytes "
                                                   r"65537 to 131074\): No space left"):
            velkdask.convert_file(tmp_path / "in.txt", tmp_path / "out", tables, client,
                                  stretch=65_537)
    finally:
        client.run(break_writes, False)
    assert (tmp_path / "out").read_bytes() == b"as it was"
    assert sorted(p.name for p in tmp_path.iterdir()) == ["in.txt", "out"]
    # Before anything is made: an input that cannot be opened, an output that is the input.
    with pytest.raises(velk.InputError, match="can't open .*missing"):
        velkdask.convert_file(tmp_path / "missing", tmp_path / "out", tables, client)
    with pytest.raises(velk.OutputError, match="same file as"):
        velkdask.convert_file(tmp_path / "in.txt", tmp_path / "in.txt", tables, client)
    assert sorted(p.name for p in tmp_path.iterdir()) == ["in.txt", "out"]


def test_what_cannot_be_cut_runs_on_one_worker_and_says_so(client, tmp_path, velk_command):
    patfile = TABLES / "utf8-latex.pat"
    (tmp_path / "in.tex").write_bytes((SOURCE / "examples/utf8-latex.in").read_bytes() * 1000)
    reference = velk_reference(velk_command, patfile, tmp_path / "in.tex")
    result = velkdask.convert_file(tmp_path / "in.tex", tmp_path / "out.tex",
                                   velk.Tables.from_file(patfile), client)
    assert not result.cut and result.stretches == 1 and "cannot be cut" in result.note
    assert (tmp_path / "out.tex").read_bytes() == reference.output.read_bytes()
    small = velkdask.convert_file(tmp_path / "in.tex", tmp_path / "small",
                                  velk.Tables.from_text('"a" p "b"\n'), client)
    assert not small.cut and "smaller than two stretches" in small.note
    assert "one run" in repr(small)
