"""Every error class, raised where the velk command stops, with its exact message and exit
status, and the files left exactly as the command leaves them. Each case is run twice, in two
copies of the same directory: by the command, and through the library."""

from __future__ import annotations

import os
import subprocess
import sys
from pathlib import Path

import pytest

import velk

UNKNOWN_CODE = b'"b" q "X"\n"a" p "A"\n'
PLAIN = b'"a" p "A"\nnot a pattern line\n'

# id: (files, pattern file, input, output, exception class). An existing "out" shows that a
# run that fails before translating leaves it as it was.
CASES = {
    "pattern file missing": ({"in": b"a"}, "none.pat", "in", "out", velk.PatternFileError),
    "pattern file is a directory": ({"in": b"a", "d.pat/": None}, "d.pat", "in", "out",
                                    velk.PatternFileError),
    "unknown command": ({"t.pat": PLAIN + b"@Patterns 1\n", "in": b"a"}, "t.pat", "in", "out",
                        velk.PatternFileError),
    "illegal table number": ({"t.pat": b"@patterns 12\n", "in": b"a"}, "t.pat", "in", "out",
                             velk.PatternFileError),
    "input missing": ({"t.pat": PLAIN}, "t.pat", "none", "out", velk.InputError),
    "input is a directory": ({"t.pat": PLAIN, "d/": None}, "t.pat", "d", "out", velk.InputError),
    "output in a missing directory": ({"t.pat": PLAIN, "in": b"a"}, "t.pat", "in", "no/out",
                                      velk.OutputError),
    "output is the input": ({"t.pat": PLAIN, "in": b"a"}, "t.pat", "in", "./in",
                            velk.OutputError),
    "output is the pattern file": ({"t.pat": PLAIN, "in": b"a"}, "t.pat", "in", "t.pat",
                                   velk.OutputError),
    "output on a full device": ({"t.pat": PLAIN, "in": b"a" * 100}, "t.pat", "in", "/dev/full",
                                velk.OutputError),
    "unknown action code": ({"t.pat": UNKNOWN_CODE, "in": b"aaba"}, "t.pat", "in", "out",
                            velk.UnknownActionError),
}


def lay(where: Path, files: dict) -> None:
    where.mkdir()
    (where / "out").write_bytes(b"old output\n")
    for name, data in files.items():
        if name.endswith("/"):
            (where / name).mkdir()
        else:
            (where / name).write_bytes(data)


def contents(where: Path) -> dict:
    return {p.relative_to(where).as_posix(): p.read_bytes()
            for p in sorted(where.rglob("*")) if p.is_file()}


@pytest.mark.parametrize("case", CASES, ids=list(CASES))
def test_errors_are_the_commands(case, velk_command, tmp_path, monkeypatch):
    files, patfile, input, output, exception = CASES[case]
    lay(tmp_path / "command", files)
    reference = subprocess.run([velk_command, "-p", patfile, input, output],
                               cwd=tmp_path / "command", capture_output=True)
    lay(tmp_path / "library", files)
    monkeypatch.chdir(tmp_path / "library")
    said = ""
    with pytest.raises(velk.Error) as caught:
        tables = velk.Tables.from_file(patfile)
        said = tables.messages
        tables.convert_file(input, output)
    error = caught.value
    assert type(error) is exception
    said += "".join(r.message for r in error.reports)
    assert (error.status, said + error.message) == (reference.returncode,
                                                    reference.stderr.decode())
    assert str(error) == error.message.rstrip("\n")
    assert contents(tmp_path / "library") == contents(tmp_path / "command")


def test_an_unknown_action_code_stops_a_conversion_where_velk_stops():
    tables = velk.Tables.from_text(UNKNOWN_CODE, "t.pat")
    with pytest.raises(velk.UnknownActionError) as caught:
        tables.convert("aaba")
    error = caught.value
    assert (error.status, error.message, error.output) == (4, "Internal error: unknown action\n",
                                                          "AA")
    assert (error.where.kind, error.where.offset, error.where.pattern_line) == (
        "unknown_action", 2, 1)


def test_a_pattern_file_error_has_its_place():
    with pytest.raises(velk.PatternFileError) as caught:
        velk.Tables.from_text(b'"a" p "b"\n\n@Patterns 1\n')
    assert caught.value.status == 1
    assert (caught.value.where.kind, caught.value.where.line) == ("unknown_command", 3)


def test_errors_pickle_with_their_message_status_and_place():
    import pickle

    with pytest.raises(velk.UnknownActionError) as caught:
        velk.Tables.from_text(UNKNOWN_CODE).convert(b"b")
    copy = pickle.loads(pickle.dumps(caught.value))
    assert type(copy) is velk.UnknownActionError
    assert (copy.message, copy.status, copy.where) == (caught.value.message, 4, caught.value.where)


def test_want_of_memory_is_out_of_memory_error_with_status_3(tmp_path):
    # Under a small address space, compiling a large table cannot get its memory: these tables
    # take about 80 MiB, 48 are left.
    patfile = tmp_path / "large.pat"
    patfile.write_text("".join(f'"w{n:07d}x" p "{n}"\n' for n in range(600_000)))
    script = f"""
import resource, sys, velk
with open("/proc/self/statm") as f:
    used = int(f.read().split()[0]) * resource.getpagesize()
resource.setrlimit(resource.RLIMIT_AS, (used + (48 << 20), resource.RLIM_INFINITY))
try:
    velk.Tables.from_file({str(patfile)!r})
except velk.OutOfMemoryError as e:
    print(isinstance(e, MemoryError), e.status, repr(e.message))
"""
    # The allocator tuned as it is by default (Dask tunes it in its parent process).
    env = {k: v for k, v in os.environ.items() if not k.startswith("MALLOC_")}
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                          env={**env, "MALLOC_ARENA_MAX": "1"})
    assert done.stdout.strip() == "True 3 'Error: cannot allocate\\n'", done.stderr
