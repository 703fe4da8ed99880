"""python3 -m velk against the velk command: standard input to standard output, many files
into a directory or in place, reports on standard error, exit statuses."""

from __future__ import annotations

import os
import signal
import subprocess
import sys
import time

import pytest

from conftest import SOURCE

HK = SOURCE / "examples/hk-iast.pat"
TEXTS = {"a.txt": b"rAmaH kRSNa\n", "b.txt": b"zrI gaGgA\nkRSwa\n", "c.txt": b"jJAnam\n"}


def velkpy(*args, input=None, cwd=None):
    return subprocess.run([sys.executable, "-m", "velk", *map(str, args)], input=input,
                          capture_output=True, cwd=cwd)


def lay(where, texts=TEXTS):
    where.mkdir(exist_ok=True)
    for name, data in texts.items():
        (where / name).write_bytes(data)
    return [where / name for name in texts]


def test_standard_input_to_standard_output_is_the_commands_conversion(run_velk):
    data = (SOURCE / "examples/hk-iast.in").read_bytes()
    done = velkpy("-p", HK, input=data)
    reference = run_velk(HK, data)
    assert done.stdout == reference.output
    assert done.returncode == 1  # the sample holds illegal characters
    # Each report is velk's message after the input's name and the place.
    lines = done.stderr.decode().splitlines()
    assert len(lines) == reference.stderr.count("\n")
    assert lines[0].startswith("<stdin>:2:16: Error: illegal character 'w' near line")


def test_reports_of_bytes_that_are_no_utf8_are_the_commands_bytes(tmp_path, run_velk):
    # A Latin-1 file through a restrictive table: velk names the byte itself (0xE9, 0xF6),
    # as it names the file; neither may come out as a Python escape.
    data = b"caf\xe9 kRSNa\nsch\xf6n\n"
    name = os.fsdecode(b"caf\xe9.txt")
    (tmp_path / name).write_bytes(data)
    reference = run_velk(HK, data)
    for args in ([], ["-o", tmp_path / "out"], ["-i"]):
        (tmp_path / name).write_bytes(data)
        done = velkpy("-p", HK, *args, tmp_path / name)
        assert done.returncode == 1
        messages = [line.split(b": ", 1)[1] for line in done.stderr.splitlines()]
        assert messages == reference.stderr.encode("utf-8", "surrogateescape").splitlines()
        assert done.stderr.startswith(os.fsencode(tmp_path / name) + b":1:3: ")


@pytest.mark.parametrize("jobs", ["1", "3"])
def test_files_into_a_directory(tmp_path, jobs, run_velk):
    files = lay(tmp_path / "in")
    done = velkpy("-p", HK, "-o", tmp_path / "out", "-j", jobs, *files)
    for f in files:
        assert (tmp_path / "out" / f.name).read_bytes() == run_velk(HK, f.read_bytes()).output
    assert done.returncode == 1
    assert done.stderr.decode() == f"{files[1]}:2:4: Error: illegal character 'w' near line 3\n"


def test_in_place_replaces_each_file_atomically(tmp_path, run_velk):
    files = lay(tmp_path / "files")
    os.chmod(files[0], 0o640)
    expected = {f: run_velk(HK, f.read_bytes()).output for f in files}
    done = velkpy("-p", HK, "-i", "--no-progress", *files)
    assert done.returncode == 1
    for f in files:
        assert f.read_bytes() == expected[f]
    assert oct(os.stat(files[0]).st_mode & 0o777) == "0o640"
    assert sorted(p.name for p in (tmp_path / "files").iterdir()) == sorted(TEXTS)  # no temporary


def test_in_place_leaves_a_file_whose_run_fails_as_it_was(tmp_path):
    (tmp_path / "t.pat").write_bytes(b'"b" q "X"\n"a" p "A"\n')
    files = lay(tmp_path, {"good": b"aaa", "bad": b"aab"})
    done = velkpy("-p", tmp_path / "t.pat", "-i", *files)
    assert done.returncode == 4
    assert done.stderr.decode() == "Internal error: unknown action\n"
    assert (tmp_path / "good").read_bytes() == b"AAA" and (tmp_path / "bad").read_bytes() == b"aab"
    assert sorted(p.name for p in tmp_path.iterdir()) == ["bad", "good", "t.pat"]


@pytest.mark.parametrize("args,status,stderr,stdout", [
    (["-p", HK], 0, "", b"r\\=ama\\d{h}\n"),
    (["-p", "missing.pat"], 2, "velk: can't open missing.pat\n", b""),
    (["-p", HK, "missing.txt"], 2, "velk: can't open missing.txt\n", b""),
    (["-p", HK, "-o", "out", "-"], 2, None, b""),
    (["-p", "hk-iast"], 0, "", "rāmaḥ\n".encode()),  # a shipped table, by its name
], ids=["clean", "no pattern file", "no input", "usage", "shipped table"])
def test_exit_statuses(tmp_path, args, status, stderr, stdout):
    done = velkpy(*args, input=b"rAmaH\n", cwd=tmp_path)
    assert (done.returncode, done.stdout) == (status, stdout)
    if stderr is not None:
        assert done.stderr.decode() == stderr


def test_several_files_to_standard_output_follow_one_another(run_velk):
    files = [SOURCE / "examples/markup.in", SOURCE / "examples/markup.unclosed.in"]
    patfile = SOURCE / "examples/markup.pat"
    done = velkpy("-p", patfile, *files)
    assert done.stdout == b"".join(run_velk(patfile, f.read_bytes()).output for f in files)


def leftovers(directory):
    return sorted(p.name for p in directory.iterdir() if p.name.endswith(".velk"))


def test_in_place_converts_a_file_named_twice_once(tmp_path, run_velk):
    # As overlapping globs name it: by the same name, and by another that leads to it.
    files = lay(tmp_path / "files")
    expected = run_velk(HK, files[0].read_bytes()).output
    (tmp_path / "files" / "link").symlink_to(files[0].name)
    done = velkpy("-p", HK, "-i", files[0], files[0], tmp_path / "files" / "link",
                  cwd=tmp_path)
    assert done.returncode == 0, done.stderr
    assert files[0].read_bytes() == expected
    assert (tmp_path / "files" / "link").is_symlink()
    assert leftovers(tmp_path / "files") == []


@pytest.mark.skipif(os.geteuid() != 0, reason="only root can give a file to another user")
def test_in_place_keeps_the_owner_and_group_as_root(tmp_path, run_velk):
    files = lay(tmp_path / "files")
    os.chown(files[2], 65534, 65534)
    os.chmod(files[2], 0o640)
    done = velkpy("-p", HK, "-i", files[2])
    assert done.returncode == 0, done.stderr
    kept = os.stat(files[2])
    assert (kept.st_uid, kept.st_gid, kept.st_mode & 0o7777) == (65534, 65534, 0o640)
    assert files[2].read_bytes() == run_velk(HK, TEXTS["c.txt"]).output


def test_in_place_messages_name_the_file_not_the_temporary(tmp_path):
    # Every write past 1000 bytes fails: the conversion of the file cannot be written.
    (tmp_path / "f").write_bytes(b"rAmaH " * 1000)
    def limit():
        import resource
        import signal
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (1000, 1000))
    done = subprocess.run([sys.executable, "-m", "velk", "-p", str(HK), "-i", "f"],
                          capture_output=True, cwd=tmp_path, preexec_fn=limit)
    assert done.returncode == 2
    assert done.stderr.decode() == "velk: can't write f\n"
    assert (tmp_path / "f").read_bytes() == b"rAmaH " * 1000
    assert leftovers(tmp_path) == []


def stopped_while_converting(directory, run, size):
    """Waits for the run's temporary in `directory`, then stops the run (SIGSTOP) and tells
    whether it stopped with the temporary there and less than half of the `size` bytes of its
    file written: a run stopped later, or one that ended first, is resumed or reaped."""
    while not leftovers(directory) and run.poll() is None:
        time.sleep(0.001)
    if run.poll() is not None:
        return False
    run.send_signal(signal.SIGSTOP)
    os.waitpid(run.pid, os.WUNTRACED)  # every thread of it stopped
    written = [(directory / name).stat().st_size for name in leftovers(directory)]
    if len(written) == 1 and written[0] < size // 2:
        return True
    run.send_signal(signal.SIGCONT)
    run.wait(timeout=120)
    return False


def test_in_place_removes_its_temporary_when_terminated(tmp_path):
    # SIGTERM while the file is being converted: the run dies of it at once, its temporary gone
    # and the file as it was, however the signal falls among its threads. The signal is sent
    # while the run is stopped with the conversion under way, so that on a busy machine too it
    # comes before the conversion could end; a run the test looked at too late is started anew.
    big = b"rAmaH kRSNa\n" * 9_000_000
    for _ in range(5):
        (tmp_path / "f").write_bytes(big)
        run = subprocess.Popen([sys.executable, "-m", "velk", "-p", str(HK), "-i", "f"],
                               cwd=tmp_path, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        try:
            caught = stopped_while_converting(tmp_path, run, len(big))
            if caught:
                run.send_signal(signal.SIGTERM)
                run.send_signal(signal.SIGCONT)
                run.wait(timeout=60)
        finally:
            if run.poll() is None:
                run.kill()
                run.wait()
        if caught:
            break
    else:
        pytest.fail("no run was caught converting")
    assert run.returncode == -signal.SIGTERM
    assert leftovers(tmp_path) == []
    assert (tmp_path / "f").read_bytes() == big
