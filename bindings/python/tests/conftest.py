"""What the tests share: the velk command, built from this tree, as the reference for every
byte, and the pattern files and inputs of the project (examples/, tables/, tests/cli/)."""

from __future__ import annotations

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


EXAMPLE_PAIRS = [(EXAMPLES / (p.name.split(".")[0] + ".pat"), p)
                 for p in sorted(EXAMPLES.glob("*.in"))]
