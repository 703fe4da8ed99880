"""One file converted by pieces, as another engine drives them (velk.Stretch, velk.StretchJoin):
stretches translated out of order in other processes, their outputs in files of their own,
their records pickled, then joined, give byte for byte the velk command's output and messages,
also where a table defeats the hand-over and the rest is translated in one run."""

from __future__ import annotations

import os
import pickle
import random
import re
import shutil
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor

import pytest

import velk
from conftest import CUT_TABLES, SOURCE

def translate(patfile: str, path: str, begin: int, end: int, size: int, part: str) -> bytes:
    """A stretch translated in another process, its output in the file `part`, its records
    coming back as bytes."""
    tables = velk.Tables.from_text(patfile)
    return tables.translate_stretch(path, begin, end, size=size, output=part).to_bytes()


def join_parts(tables: velk.Tables, path: str, records: list[bytes], parts: list[str],
               output: str) -> tuple[velk.StretchJoin, int]:
    """The parts joined into `output` in order, the rest translated where the join says; the
    join, and how many rests there were."""
    join = velk.StretchJoin()
    rests = 0
    with open(output, "wb") as out:
        for k, part in enumerate(parts):
            stretch = velk.Stretch.from_bytes(records[k])
            following = velk.Stretch.from_bytes(records[k + 1]) if k + 1 < len(parts) else None
            piece = join.add(stretch, following)
            with open(part, "rb") as given:
                given.seek(piece.start)
                out.write(given.read(len(piece)))
            if piece.rest is not None:
                out.flush()
                join.add(tables.translate_rest(path, piece, output=out.fileno()))
                rests += 1
            if join.complete:
                break
    return join, rests


@pytest.mark.parametrize("name", sorted(CUT_TABLES))
def test_stretches_in_other_processes_join_into_the_commands_output(name, tmp_path, write_pat,
                                                                      run_velk):
    patfile, alphabet = CUT_TABLES[name]
    rng = random.Random(name)
    data = bytearray(rng.choice(alphabet) for _ in range(600_000))
    data[rng.randrange(400_000, 600_000)] = 0
    path = tmp_path / "in.txt"
    path.write_bytes(data)
    size = len(data)
    length = 65_537  # odd: the stretches of "never meet" begin where no true decision does
    cuts = [(begin, min(size, begin + length)) for begin in range(0, size, length)]
    parts = [str(tmp_path / f"part{k}") for k in range(len(cuts))]
    with ProcessPoolExecutor(4) as pool:
        futures = [pool.submit(translate, patfile, str(path), b, e, size, parts[k])
                   for k, (b, e) in reversed(list(enumerate(cuts)))]
        records = [f.result() for f in reversed(futures)]
    tables = velk.Tables.from_text(patfile)
    join, rests = join_parts(tables, str(path), records, parts, str(tmp_path / "out"))
    reference = run_velk(write_pat(patfile), bytes(data))
    assert (tmp_path / "out").read_bytes() == reference.output
    zero = join.zero_report()
    assert zero is not None and zero.message == reference.stderr
    assert join.consumed == data.index(0) and not join.read_failed
    assert rests == (1 if name == "never meet" else 0)


def test_a_stretch_pickles_with_its_output_and_travels_as_bytes_without(tmp_path):
    tables = velk.Tables.from_text('"ab" p "X"\n')
    (tmp_path / "in").write_bytes(b"ab" * 50_000)
    fd = os.open(tmp_path / "in", os.O_RDONLY)
    try:
        held = tables.translate_stretch(fd, 30_001, 60_000)
    finally:
        os.close(fd)
    assert held.output is not None and len(held.output) == held.written
    again = pickle.loads(pickle.dumps(held))
    assert again.output == held.output and again.to_bytes() == held.to_bytes()
    bare = velk.Stretch.from_bytes(held.to_bytes())
    assert bare.output is None and held.without_output().output is None
    assert (bare.begin, bare.end, bare.ends_input, bare.zero) == (30_001, 60_000, False, None)
    assert "30001-60000" in repr(held)


def test_what_cannot_be_cut_or_joined_is_refused(tmp_path):
    (tmp_path / "in").write_bytes(b"a" * 10_000)
    source = str(tmp_path / "in")
    switching = velk.Tables.from_text('"a" 1 "A"\n')
    assert not switching.splittable
    with pytest.raises(ValueError, match="cannot be cut into stretches"):
        switching.translate_stretch(source, 0, 100)
    tables = velk.Tables.from_text('"a" p "A"\n')
    first = tables.translate_stretch(source, 0, 5_000)
    second = tables.translate_stretch(source, 5_000, 10_000)
    join = velk.StretchJoin()
    with pytest.raises(ValueError, match="not the one that follows"):
        join.add(second)
    assert len(join.add(first, second)) == 5_000
    assert join.add(second).complete and join.zero_report() is None
    with pytest.raises(ValueError, match="not the bytes of a stretch"):
        velk.Stretch.from_bytes(b"velk-stretch 1\n")
    # An output that is the input is refused before it is emptied.
    with pytest.raises(velk.OutputError, match="same file as"):
        tables.translate_stretch(source, 0, 100, output=source)
    assert (tmp_path / "in").read_bytes() == b"a" * 10_000
    with pytest.raises(velk.InputError, match="can't open"):
        tables.translate_stretch(str(tmp_path / "missing"), 0, 100)


def test_the_readmes_cutup_under_gnu_parallel_is_the_command(tmp_path, velk_command):
    readme = (SOURCE / "bindings/python/README.md").read_text(encoding="utf-8")
    script = next(code for code in re.findall(r"^```python\n(.*?)^```", readme, re.M | re.S)
                  if code.startswith("# cutup.py"))
    commands = re.search(r"^```sh\n(mkdir parts\n.*?)^```", readme, re.M | re.S).group(1)
    (tmp_path / "cutup.py").write_text(script)
    (tmp_path / "accents.pat").write_text('"\\hC3\\hA9" p "\\\\\'e"\n"ee" f\n')
    with open(tmp_path / "big.txt", "wb") as big:
        for n in range(20_000):
            big.write(f"line {n}: café, eee\n".encode())
        big.write(b"the end\0not translated\n")
    # The README's commands, with this interpreter as python3 (and xargs for GNU parallel
    # where it is not installed).
    shims = tmp_path / "shims"
    shims.mkdir()
    # A script, not a symlink: an interpreter of a venv finds its venv by the path it is run as.
    (shims / "python3").write_text(f'#!/bin/sh\nexec "{sys.executable}" "$@"\n')
    (shims / "python3").chmod(0o755)
    if shutil.which("parallel") is None:
        (shims / "parallel").write_text('#!/bin/sh\nexec xargs -P 4 -I{} "$@"\n')
        (shims / "parallel").chmod(0o755)
    env = dict(os.environ, PATH=f"{shims}{os.pathsep}{os.environ['PATH']}")
    done = subprocess.run(["bash", "-e", "-c", commands], cwd=tmp_path, env=env,
                          capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    reference = subprocess.run([velk_command, "-p", "accents.pat", "big.txt", "want"],
                               cwd=tmp_path, capture_output=True, text=True)
    assert (tmp_path / "big.tex").read_bytes() == (tmp_path / "want").read_bytes()
    assert done.stderr == reference.stderr and "bytes not translated" in done.stderr
    assert len(list((tmp_path / "parts").glob("*.stretch"))) == 8
