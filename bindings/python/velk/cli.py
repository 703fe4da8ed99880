"""python3 -m velk: a command line over the library, for people who convert many files. The
velk program keeps its classic command line; this one reads standard input to standard output
by default, converts many files into a directory (-o DIR) or in place with an atomic replace
(-i), on all cores (-j N), with a progress bar on a terminal, reports on standard error, and an
exit status that tells a clean run from one with reports."""

from __future__ import annotations

import argparse
import os
import signal
import sys
import tempfile
import threading
import time
from contextlib import contextmanager
from dataclasses import dataclass
from typing import Any, Callable, Iterator, List, Optional, Sequence, Set, Tuple, Union

from . import __version__
from ._files import convert_files
from ._shipped import shipped_table, shipped_tables
from ._types import Error, FileResult, Report
from ._velk import Tables

EXIT_CLEAN = 0
EXIT_REPORTS = 1
EXIT_FAILED = 2  # a file or the pattern file could not be used; the command line was wrong

DESCRIPTION = """\
Convert text with the pattern tables of a pattern file, as velk does, byte for byte. With no
FILE, or with -, standard input is converted to standard output as it arrives. Several FILEs
go to standard output one after another, into a directory with -o, or back into themselves
with -i."""

EPILOG = """\
exit status:
  0  every file converted, and velk reported nothing
  1  every file converted, with reports (illegal characters, "e" patterns, mode at end)
  2  a file or the pattern file could not be used, or the command line is wrong
  3  no memory for the tables
  4  a pattern with an unknown action code matched

Reports go to standard error as FILE:LINE:COLUMN: followed by velk's own message."""


def parser() -> argparse.ArgumentParser:
    p = argparse.ArgumentParser(prog="python3 -m velk", description=DESCRIPTION, epilog=EPILOG,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("files", nargs="*", metavar="FILE", help="files to convert (- is standard input)")
    p.add_argument("-p", "--patterns", metavar="PATFILE", default="velk.pat",
                   help="the pattern file, or the name of a shipped table such as utf8-latex "
                        "(default: velk.pat)")
    where = p.add_mutually_exclusive_group()
    where.add_argument("-o", "--output-dir", metavar="DIR",
                       help="write each FILE's conversion to DIR, under the FILE's own name")
    where.add_argument("-i", "--in-place", action="store_true",
                       help="replace each FILE by its conversion (atomically: a failed run "
                            "leaves it as it was)")
    p.add_argument("-j", "--jobs", type=int, metavar="N",
                   help="files converted at once (default: one per core)")
    p.add_argument("-q", "--quiet", action="store_true", help="do not print the reports")
    bar = p.add_mutually_exclusive_group()
    bar.add_argument("--progress", dest="progress", action="store_true", default=None,
                     help="show a progress bar on standard error")
    bar.add_argument("--no-progress", dest="progress", action="store_false",
                     help="never show one (default: shown for several files on a terminal)")
    p.add_argument("--list-tables", action="store_true", help="list the shipped tables and exit")
    p.add_argument("--version", action="version", version=f"velk {__version__}")
    return p


class Console:
    """Standard error, shared by the threads that convert: reports, and the progress bar
    redrawn below them."""

    def __init__(self, quiet: bool, progress: bool, total_files: int, total_bytes: int):
        self.quiet = quiet
        self.progress = progress
        self.total_files = total_files
        self.total_bytes = max(total_bytes, 1)
        self.done_files = 0
        self.done_bytes = 0
        self.started = time.monotonic()
        self.lock = threading.Lock()

    def say(self, text: str) -> None:
        with self.lock:
            self._clearbar()
            writeraw(text)
            self._drawbar()
            sys.stderr.flush()

    def report(self, name: str, report: Report) -> None:
        if self.quiet:
            return
        place = f"{report.line}:{report.column}:" if report.line > 0 else ""
        self.say(f"{name}:{place} {report.message}")

    def finished(self, result: FileResult, size: int) -> None:
        with self.lock:
            self.done_files += 1
            self.done_bytes += size
        for report in result.reports:
            self.report(displayname(result.input), report)
        if result.error is not None:
            self.say(result.error.message)
        elif self.progress:
            with self.lock:
                self._clearbar()
                self._drawbar()
                sys.stderr.flush()

    def close(self) -> None:
        if self.progress:
            with self.lock:
                self._clearbar()
                sys.stderr.flush()

    def _clearbar(self) -> None:
        if self.progress:
            sys.stderr.write("\r\033[K")

    def _drawbar(self) -> None:
        if not self.progress:
            return
        share = self.done_bytes / self.total_bytes
        width = 30
        filled = int(share * width)
        seconds = time.monotonic() - self.started
        rate = self.done_bytes / seconds / 2**20 if seconds > 0 else 0.0
        sys.stderr.write(f"[{'#' * filled}{'.' * (width - filled)}] {self.done_files}/"
                         f"{self.total_files} files, {rate:.1f} MiB/s")


def writeraw(text: str) -> None:
    """Writes a message to standard error with the bytes velk gives it: a byte that is no
    UTF-8 (a Latin-1 character reported, a file's name) is a surrogate escape in `text`, and
    goes out as that byte, not as Python's escape of it."""
    raw = getattr(sys.stderr, "buffer", None)
    if raw is None:  # a text stream set in place of standard error
        sys.stderr.write(text)
        return
    sys.stderr.flush()
    raw.write(text.encode("utf-8", "surrogateescape"))
    raw.flush()


def displayname(name: Union[str, bytes]) -> str:
    return "<stdin>" if name in ("-", "/dev/stdin") else os.fsdecode(name)


def loadtables(name: str, console: Console) -> Tables:
    path = name
    if not os.path.exists(path) and os.sep not in name:
        try:
            path = shipped_table(name)
        except LookupError:
            pass
    tables = Tables.from_file(path)
    for report in tables.reports:
        console.report(tables.name, report)
    return tables


def statusof(result: FileResult) -> int:
    if result.error is not None:
        return max(result.error.status, EXIT_FAILED)
    return EXIT_REPORTS if result.reports else EXIT_CLEAN


def filesize(name: Union[str, bytes]) -> int:
    try:
        return os.stat(name).st_size
    except OSError:
        return 0


@dataclass
class Temporary:
    """A temporary file beside the file it will replace, and a descriptor open on it (-1 when
    none could be made). The conversion writes through the descriptor, never opening the name:
    a name removed by the SIGTERM handler is not made again by a conversion still starting."""

    name: str
    descriptor: int
    made: bool = True  # false: none could be made, and `name` is one that cannot be created

    @property
    def output(self) -> str:
        """The output to convert to: the descriptor, or where none could be made, a name that
        cannot be created, so that the run fails as velk's would."""
        return f"/dev/fd/{self.descriptor}" if self.made else self.name


class Temporaries:
    """The temporary files of an in-place run: removed however the run ends, on its way out
    and, when it is ended by SIGTERM, by a handler before it dies (SIGKILL leaves them, as it
    leaves any program's)."""

    def __init__(self) -> None:
        self.names: Set[str] = set()
        # Reentrant: the handler runs on the main thread between any two of its steps, and may
        # find it holding the lock.
        self.lock = threading.RLock()
        self.handling = False
        self.previous: Any = None

    def __enter__(self) -> "Temporaries":
        try:
            self.previous = signal.signal(signal.SIGTERM, self._terminated)
            self.handling = True
        except ValueError:  # not the main thread: no handler can be set
            pass
        return self

    def __exit__(self, *exc: object) -> None:
        # The handler stays until the last temporary is gone: a SIGTERM meanwhile removes the
        # rest.
        for name in list(self.names):
            self.forget(name)
            self.remove(name)
        if self.handling:
            signal.signal(signal.SIGTERM, self.previous)

    def run(self, work: Callable[[], object]) -> None:
        """Runs `work` on a thread of its own, which SIGTERM never interrupts, and waits for it
        here, on the main thread, whose handler then runs as soon as SIGTERM comes, however
        long `work` takes. The wait reads a pipe that both the end of `work` and the signal
        write to: a SIGTERM that comes just before the wait blocks still ends it at once, where
        it would not end a wait for a lock or a thread until `work` was done. An exception of
        `work` is raised here."""
        reading, writing = os.pipe()
        os.set_blocking(writing, False)
        failure: List[BaseException] = []
        state = {"finished": False, "closed": False}
        guard = threading.Lock()

        def body() -> None:
            try:
                work()
            except BaseException as problem:
                failure.append(problem)
            finally:
                with guard:
                    state["finished"] = True
                    if not state["closed"]:
                        os.write(writing, b"\0")

        worker = threading.Thread(target=body, name="velk -i", daemon=True)
        previous = signal.set_wakeup_fd(writing, warn_on_full_buffer=False) if self.handling else -1
        try:
            with sigtermblocked():
                worker.start()
            while True:
                with guard:
                    if state["finished"]:
                        break
                os.read(reading, 512)
            worker.join()
        finally:
            if self.handling:
                signal.set_wakeup_fd(previous)
            with guard:
                state["closed"] = True
                os.close(reading)
                os.close(writing)
        if failure:
            raise failure[0]

    def beside(self, target: str) -> Temporary:
        """A new empty file in the directory of `target`, to be renamed over it. SIGTERM
        waits while it is made and noted, so that none is left unnoted."""
        with sigtermblocked():
            try:
                descriptor, name = tempfile.mkstemp(dir=os.path.dirname(target),
                                                    prefix="." + os.path.basename(target) + ".",
                                                    suffix=".velk")
            except OSError:
                return Temporary(os.path.join(target + ".velk-missing", "output"), -1, False)
            with self.lock:
                self.names.add(name)
            return Temporary(name, descriptor)

    def drop(self, temporary: Temporary) -> None:
        """Closes `temporary` and removes it, if it is still there."""
        if not temporary.made:
            return
        if temporary.descriptor >= 0:
            os.close(temporary.descriptor)
            temporary.descriptor = -1
        self.forget(temporary.name)
        self.remove(temporary.name)

    def forget(self, name: str) -> None:
        """Forgets `name`, which is gone or has become the file it replaced."""
        with self.lock:
            self.names.discard(name)

    @staticmethod
    def remove(name: str) -> None:
        try:
            os.unlink(name)
        except FileNotFoundError:
            pass

    def _terminated(self, signum: int, frame: object) -> None:
        with self.lock:
            names = list(self.names)
            self.names.clear()
        for name in names:
            try:
                os.unlink(name)
            except OSError:
                pass
        # Dies of the signal, as it would have without the handler.
        signal.signal(signum, signal.SIG_DFL)
        os.kill(os.getpid(), signum)


@contextmanager
def sigtermblocked() -> Iterator[None]:
    """SIGTERM held back from this thread, and from the threads it starts meanwhile."""
    blocking = hasattr(signal, "pthread_sigmask")
    if blocking:
        signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM})
    try:
        yield
    finally:
        if blocking:
            signal.pthread_sigmask(signal.SIG_UNBLOCK, {signal.SIGTERM})


def inplacetriples(files: Sequence[str],
                   temporaries: Temporaries) -> List[Tuple[str, Temporary, str]]:
    """(name, temporary output beside it, the file to replace) for each file once, however
    often it is named (as overlapping globs name it): the target is the file a link leads to,
    so that the link stays."""
    triples = []
    seen: Set[str] = set()
    for name in files:
        target = os.path.realpath(name)
        if target in seen:
            continue
        seen.add(target)
        triples.append((name, temporaries.beside(target), target))
    return triples


def named(result: FileResult, name: str, output: str) -> FileResult:
    """The result of converting to `output`, told of the user's file `name`: its messages
    name the file, not the temporary."""
    error = result.error
    if error is not None and output in error.message:
        renamed = type(error)(error.message.replace(output, name), error.status, error.where)
        renamed.reports, renamed.output = error.reports, error.output
        error = renamed
    return FileResult(result.input, name, result.reports, error)


def replace(result: FileResult, temporary: Temporary, target: str,
            temporaries: Temporaries) -> FileResult:
    """Puts the converted file in the place of the original once the run succeeded, with the
    original's permissions, and its owner and group where they can be kept (as root, always);
    otherwise drops it and leaves the original as it was."""
    try:
        if result.error is not None:
            return result
        original = os.stat(target)
        try:
            os.fchown(temporary.descriptor, original.st_uid, original.st_gid)
        except PermissionError:
            pass  # another's file, converted by its group or anyone: it becomes the converter's
        os.fchmod(temporary.descriptor, original.st_mode & 0o7777)  # after chown: it clears setuid
        os.fsync(temporary.descriptor)
        os.replace(temporary.name, target)
        temporaries.forget(temporary.name)
        return FileResult(result.input, result.input, result.reports, None)
    except OSError as problem:
        message = f"velk: can't replace {displayname(result.input)}: {problem.strerror}\n"
        return FileResult(result.input, result.input, result.reports, Error(message, EXIT_FAILED))
    finally:
        temporaries.drop(temporary)


def tostandardoutput(tables: Tables, files: Sequence[str], console: Console) -> int:
    status = EXIT_CLEAN
    for name in files:
        source = "/dev/stdin" if name == "-" else name
        try:
            result = tables.convert_file(source, "/dev/stdout")
        except Error as error:
            result = FileResult(name, "/dev/stdout", list(error.reports), error)
        result = FileResult(name, result.output, result.reports, result.error)
        console.finished(result, 0)
        status = max(status, statusof(result))
    return status


def intodirectory(tables: Tables, files: Sequence[str], directory: str, jobs: Optional[int],
                  console: Console) -> int:
    names = [os.path.basename(f) for f in files]
    if len(set(names)) != len(names):
        console.say("velk: two FILEs have the same name, so -o cannot keep both\n")
        return EXIT_FAILED
    os.makedirs(directory, exist_ok=True)
    pairs = [(f, os.path.join(directory, n)) for f, n in zip(files, names)]
    results = convert_files(pairs, tables, jobs,
                            on_result=lambda r: console.finished(r, filesize(r.input)))
    return max((statusof(r) for r in results), default=EXIT_CLEAN)


def inplace(tables: Tables, files: Sequence[str], jobs: Optional[int], console: Console) -> int:
    with Temporaries() as temporaries:
        triples = inplacetriples(files, temporaries)
        places = {t[1].output: t for t in triples}
        results = {}

        def done(result: FileResult) -> None:
            name, temporary, target = places[os.fsdecode(result.output)]
            replaced = replace(named(result, name, temporary.output), temporary, target,
                               temporaries)
            results[name] = replaced
            console.finished(replaced, filesize(target))

        temporaries.run(lambda: convert_files([(t[0], t[1].output) for t in triples], tables,
                                              jobs, on_result=done))
    return max((statusof(r) for r in results.values()), default=EXIT_CLEAN)


def main(argv: Optional[Sequence[str]] = None) -> int:
    options = parser().parse_args(argv)
    if options.list_tables:
        print("\n".join(shipped_tables()))
        return EXIT_CLEAN
    files = options.files or ["-"]
    if (options.output_dir or options.in_place) and "-" in files:
        parser().error("standard input cannot go to -o or -i")
    if options.jobs is not None and options.jobs < 1:
        parser().error("-j needs a number of at least 1")
    several = len(files) > 1 and (options.output_dir or options.in_place)
    progress = options.progress if options.progress is not None else bool(several and sys.stderr.isatty())
    total = sum(filesize(f) for f in files) if progress else 0
    console = Console(options.quiet, progress, len(files), total)
    try:
        tables = loadtables(options.patterns, console)
        if options.output_dir:
            return intodirectory(tables, files, options.output_dir, options.jobs, console)
        if options.in_place:
            return inplace(tables, files, options.jobs, console)
        return tostandardoutput(tables, files, console)
    except Error as error:
        console.say(error.message)
        return max(error.status, EXIT_FAILED)
    finally:
        console.close()
