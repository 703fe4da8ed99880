"""What the tests share: the velk command, built from this tree, as the reference for every
byte, and the pattern files and inputs of the project (examples/, tables/, tests/cli/)."""

from __future__ import annotations

import contextlib
import glob
import os
import shutil
import subprocess
from dataclasses import dataclass
from pathlib import Path

import pytest

SOURCE = Path(os.environ.get("VELK_SOURCE_DIR") or Path(__file__).resolve().parents[3])
EXAMPLES = SOURCE / "examples"
TABLES = SOURCE / "tables"


def findcommand(program: str) -> str:
    """The program velk or velkcheck of this tree: beside $VELK_COMMAND, one built in this tree
    (the newest), one on PATH, or else one built now from this tree, under build/python-tests."""
    if os.environ.get("VELK_COMMAND"):
        return str(Path(os.environ["VELK_COMMAND"]).with_name(program))
    built = sorted(glob.glob(str(SOURCE / "build/*" / program)) +
                   glob.glob(str(SOURCE / "_skbuild/*/cmake-build" / program)),
                   key=os.path.getmtime, reverse=True)
    for candidate in built:
        if os.access(candidate, os.X_OK):
            return candidate
    if shutil.which(program):
        return shutil.which(program)
    build = SOURCE / "build/python-tests"
    subprocess.run(["cmake", "-S", str(SOURCE), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                    "-DVELK_BUILD_TESTS=OFF", "-DVELK_BUILD_PYTHON=OFF"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build), "--target", program, "-j", "4"], check=True,
                   stdout=subprocess.DEVNULL)
    return str(build / program)


@pytest.fixture(scope="session")
def velk_command() -> str:
    return findcommand("velk")


@pytest.fixture(scope="session")
def velkcheck_command() -> str:
    return findcommand("velkcheck")


@dataclass
class Run:
    """What the velk command did: the output file's bytes (None when it was not made), its
    standard error and its exit status."""

    output: bytes | None
    stderr: str
    status: int


@pytest.fixture
def run_velk(velk_command, tmp_path):
    """Runs `velk -p patfile in out` on `data` (bytes), in a directory of its own; with
    `name`, the pattern file is copied there under that name and named so."""
    count = [0]

    def run(patfile, data: bytes, name: str | None = None) -> Run:
        count[0] += 1
        where = tmp_path / f"velk-run-{count[0]}"
        where.mkdir()
        (where / "in").write_bytes(data)
        if name is not None:
            shutil.copyfile(patfile, where / name)
            patfile = name
        done = subprocess.run([velk_command, "-p", str(patfile), "in", "out"], cwd=where,
                              capture_output=True)
        out = where / "out"
        return Run(out.read_bytes() if out.exists() else None,
                   done.stderr.decode("utf-8", "surrogateescape"), done.returncode)

    return run


@pytest.fixture
def write_pat(tmp_path):
    """Writes a pattern file from its text and returns its path."""
    count = [0]

    def write(text: str | bytes) -> Path:
        count[0] += 1
        path = tmp_path / f"t{count[0]}.pat"
        path.write_bytes(text if isinstance(text, bytes) else text.encode())
        return path

    return write


# Tables made to defeat a conversion cut into stretches, with the bytes of the inputs that do it:
# a long pattern and its near miss, decisions that never meet those of a stretch begun one byte
# later, and a dense table of UTF-8.
CUT_TABLES = {
    "long": ('"' + "k" * 50 + '" p "<50>"\n"' + "k" * 49 + 'x" p "<49x>"\n"kk" f\n', b"kkkkkkkkkx\n"),
    "never meet": ('"aa" p "B"\n', b"a"),
    "dense": ('"ab" p "1"\n"abc" p "2"\n"b" p "3"\n"ca" f\n"\\hC3\\hA9" p "e"\n',
              b"abc\xc3\xa9 \n"),
}

EXAMPLE_PAIRS = [(EXAMPLES / (p.name.split(".")[0] + ".pat"), p)
                 for p in sorted(EXAMPLES.glob("*.in"))]


@contextlib.contextmanager
def loopback_cluster(n_workers: int, threads_per_worker: int):
    """A client of a distributed.LocalCluster of worker processes whose every server listens on
    the loopback only, on a free port: the scheduler, the workers, their nannies, and the HTTP
    servers of the scheduler and the workers, which otherwise listen on all interfaces (even
    with no dashboard to serve). Closed, with its processes, when it goes."""
    import distributed

    cluster = distributed.LocalCluster(n_workers=n_workers, threads_per_worker=threads_per_worker,
                                       processes=True, host="127.0.0.1", scheduler_port=0,
                                       dashboard_address="127.0.0.1:0",
                                       worker_dashboard_address="127.0.0.1:0")
    try:
        with distributed.Client(cluster) as client:
            yield client
    finally:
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
