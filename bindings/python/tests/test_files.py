"""Tables.convert_file and velk.convert_files: the command's files, byte for byte, with its
guarantees (the error cases are in test_errors.py), on any number of threads."""

from __future__ import annotations

import os
import subprocess
import sys
from pathlib import Path

import pytest

import velk
from conftest import EXAMPLE_PAIRS, SOURCE


@pytest.mark.parametrize("name", [str, os.fsencode, Path], ids=["str", "bytes", "PathLike"])
def test_convert_file_writes_what_the_command_writes(name, run_velk, tmp_path):
    patfile, infile = EXAMPLE_PAIRS[0]
    tables = velk.Tables.from_file(patfile)
    result = tables.convert_file(name(str(infile)), name(str(tmp_path / "out")))
    reference = run_velk(patfile, infile.read_bytes())
    assert (tmp_path / "out").read_bytes() == reference.output
    assert result.messages == reference.stderr and result.clean == (reference.stderr == "")
    assert result.input == os.fspath(name(str(infile)))


def test_a_write_error_leaves_an_exact_prefix_as_the_command_does(velk_command, tmp_path):
    # A file size limit makes every write past 1000 bytes fail: velk stops there, and the
    # output holds exactly the translation's first 1000 bytes.
    patfile = SOURCE / "examples/markup.pat"
    (tmp_path / "in").write_bytes((SOURCE / "examples/markup.in").read_bytes() * 50)
    limit = ("import resource, signal; signal.signal(signal.SIGXFSZ, signal.SIG_IGN); "
             "resource.setrlimit(resource.RLIMIT_FSIZE, (1000, 1000))")
    script = (f"{limit}; import os, velk, sys\n"
              f"t = velk.Tables.from_file({str(patfile)!r})\n"
              "try:\n    t.convert_file('in', 'library')\n"
              "except velk.OutputError as e:\n    sys.stderr.write(e.message); sys.exit(e.status)\n")
    library = subprocess.run([sys.executable, "-c", script], cwd=tmp_path, capture_output=True)
    command = subprocess.run([sys.executable, "-c", f"{limit}; import os; os.execv("
                              f"{velk_command!r}, ['velk', '-p', {str(patfile)!r}, 'in', 'command'])"],
                             cwd=tmp_path, capture_output=True)
    assert command.returncode == library.returncode == 2
    assert command.stderr.decode() == "velk: can't write command\n"
    assert library.stderr.decode() == "velk: can't write library\n"
    assert (tmp_path / "library").read_bytes() == (tmp_path / "command").read_bytes()
    assert len((tmp_path / "library").read_bytes()) == 1000


def test_descriptor_names_are_written_through_the_descriptor(tmp_path):
    # /dev/stdout is the process's standard output as it stands: appended to, not truncated.
    patfile = SOURCE / "examples/markup.pat"
    (tmp_path / "log").write_bytes(b"header\n")
    script = ("import velk, sys; t = velk.Tables.from_file(sys.argv[1]); "
              "t.convert_file(sys.argv[2], '/dev/stdout')")
    with open(tmp_path / "log", "ab") as log:
        subprocess.run([sys.executable, "-c", script, str(patfile), str(SOURCE / "examples/markup.in")],
                       stdout=log, check=True)
    expected = velk.Tables.from_file(patfile).convert((SOURCE / "examples/markup.in").read_bytes())
    assert (tmp_path / "log").read_bytes() == b"header\n" + expected.output


@pytest.mark.parametrize("jobs", [1, 4, None])
def test_convert_files_converts_each_file_and_reports_per_file(jobs, run_velk, tmp_path):
    patfile = SOURCE / "examples/hk-iast.pat"
    tables = velk.Tables.from_file(patfile)
    texts = [f"rAmaH kRSNa {n}\n".encode() if n % 3 else b"zrI gaGgA\n" * n for n in range(30)]
    pairs = []
    for n, text in enumerate(texts):
        (tmp_path / f"{n}.txt").write_bytes(text)
        pairs.append((tmp_path / f"{n}.txt", tmp_path / f"{n}.out"))
    pairs.append((tmp_path / "missing.txt", tmp_path / "missing.out"))
    heard = []
    results = velk.convert_files(pairs, tables, jobs, on_result=heard.append)
    assert [r.input for r in results] == [str(p[0]) for p in pairs] and len(heard) == len(pairs)
    for n, text in enumerate(texts):
        reference = run_velk(patfile, text)
        assert (tmp_path / f"{n}.out").read_bytes() == reference.output
        assert results[n].messages == reference.stderr and results[n].error is None
    missing = results[-1]
    assert isinstance(missing.error, velk.InputError) and not missing.clean
    assert missing.error.message == f"velk: can't open {tmp_path / 'missing.txt'}\n"


@pytest.mark.parametrize("threads", [0, 1, 3])
def test_a_large_file_on_several_threads_is_the_commands(threads, write_pat, run_velk, tmp_path):
    # A table that only replaces and drops lets a file of 8 MiB or more be cut into stretches
    # converted at once; the output is the same however many threads take part.
    patfile = write_pat('"a" p "AA"\n"bc" p "X"\n"\\hC3\\hA9" f\n')
    data = ("abcé bca cab " * 800_000).encode()[: 9 << 20]
    (tmp_path / "large.in").write_bytes(data)
    velk.Tables.from_file(patfile).convert_file(tmp_path / "large.in", tmp_path / "large.out",
                                                threads=threads)
    assert (tmp_path / "large.out").read_bytes() == run_velk(patfile, data).output


@pytest.mark.parametrize("name", [str, os.fsencode, Path], ids=["str", "bytes", "PathLike"])
def test_a_name_with_a_zero_byte_is_refused_as_open_refuses_it(name, tmp_path):
    # The system would cut the name at its zero byte, and write "victim" instead.
    patfile, infile = EXAMPLE_PAIRS[0]
    tables = velk.Tables.from_file(patfile)
    (tmp_path / "victim").write_bytes(b"precious\n")
    victim = str(tmp_path / "victim")
    cases = [lambda: tables.convert_file(name(str(infile)), name(victim + "\0.new")),
             lambda: tables.convert_file(name(str(infile) + "\0x"), name(str(tmp_path / "out"))),
             lambda: velk.Tables.from_file(name(str(patfile) + "\0")),
             lambda: velk.convert_files([(name(str(infile)), name(victim + "\0"))], tables),
             lambda: velk.shipped_table("utf8-latex\0")]
    for case in cases:
        with pytest.raises(ValueError, match="embedded null byte"):
            case()
    with pytest.raises(ValueError, match="embedded null byte"):
        open(name(victim + "\0.new"), "wb")
    assert (tmp_path / "victim").read_bytes() == b"precious\n"
    assert not (tmp_path / "out").exists()


def test_a_large_file_converts_under_a_limit_of_address_space(tmp_path, run_velk):
    # Room for one run, not for a thread's stack on every core: the conversion takes fewer
    # threads, or one run, and the interpreter lives on.
    (tmp_path / "t.pat").write_bytes(b'"ab" p "<ab>"\n"b" p "B"\n')
    (tmp_path / "in").write_bytes(b"abba cabbage, a bab\n" * 500_000)
    script = ("import resource, sys, velk\n"
              "t = velk.Tables.from_file('t.pat')\n"
              "size = next(int(l.split()[1]) for l in open('/proc/self/status')\n"
              "            if l.startswith('VmSize:')) * 1024 + (12 << 20)\n"
              "resource.setrlimit(resource.RLIMIT_AS, (size, size))\n"
              "t.convert_file('in', 'out')\n")
    done = subprocess.run([sys.executable, "-c", script], cwd=tmp_path, capture_output=True)
    assert done.returncode == 0, done.stderr.decode()
    want = run_velk(tmp_path / "t.pat", (tmp_path / "in").read_bytes()).output
    assert (tmp_path / "out").read_bytes() == want
