"""velk on a Dask cluster: many files, or a Dask bag of texts, converted by the workers.

    >>> import dask.bag
    >>> from distributed import Client
    >>> import velk, velk.dask
    >>> client = Client("tcp://scheduler:8786")
    >>> tables = velk.Tables.from_file("/shared/utf8-latex.pat")
    >>> pairs = [("/shared/in/a.txt", "/shared/out/a.tex"), ("/shared/in/b.txt", "/shared/b.tex")]
    >>> results = velk.dask.convert_files(pairs, tables, client)
    >>> latex = velk.dask.convert_bag(dask.bag.read_text("/shared/in/*.txt"), tables).compute()

The tables are shipped once to each worker, not with every task: convert_files scatters them
to every worker before the tasks start, and convert_bag makes them one key of the graph, which
each worker fetches once. A Tables pickles by its source: one made by Tables.from_file is read
again from the same path on each worker (the pattern file must be there, as the files to
convert must be), one made by Tables.from_text travels with its text. On each worker, velk's
conversions run with the GIL released, so a worker with several threads uses as many cores.

One file larger than a machine is converted exactly with convert_file: cut into stretches that
the workers translate apart, each run's output handed over to the next's where both took a
decision at the same place, as velk's run on several cores does, and written in place:

    >>> result = velk.dask.convert_file("/shared/dump.txt", "/shared/dump.tex", tables, client)
    >>> result.cut, result.stretches, result.reports

The output is byte for byte what one run writes, with the same reports (a zero byte that ends
the input, at its place). Each stretch's run stays on the worker that translated it until the
lengths before it are known; then that worker writes its piece at its offset, into a temporary
file beside the output, which is renamed over the output once every piece is written. So no
process holds the file, nor copies it twice, and a failure leaves the output as it was.
"""

from __future__ import annotations

import os
import stat
import tempfile
import uuid
from dataclasses import dataclass
from typing import Any, Callable, Dict, Iterable, List, Optional, Tuple, TypeVar, Union

import dask
import dask.bag
from dask.sizeof import sizeof

from ._files import PathName, convert_one
from ._types import Error, FileResult, InputError, OutputError, Piece, SplitFileResult
from ._velk import Stretch, StretchJoin, Tables

Result = TypeVar("Result")


@sizeof.register(Stretch)
def _sizeof_stretch(stretch: Stretch) -> int:
    # What a stretch holds, so that the scheduler runs the write of its piece where it is held
    # rather than move it, and a worker's memory limit counts it.
    return (len(stretch.output) if stretch.output is not None else 0) + 65536


def _client(client):
    if client is not None:
        return client
    from distributed import get_client

    return get_client()


def convert_files(
    pairs: Iterable[Tuple[str, str]], tables: Tables, client=None
) -> List[FileResult]:
    """Converts each (input, output) pair of files on the workers of `client` (default: the
    current one) with every guarantee of Tables.convert_file, and returns one FileResult per
    pair, in order; an error that ends one file's run is in its result and does not stop the
    others. The paths are the workers': on a cluster, a file system they share."""
    client = _client(client)
    pairs = list(pairs)
    shipped = client.scatter(tables, broadcast=True)
    futures = client.map(convert_one, [shipped] * len(pairs), [p[0] for p in pairs],
                         [p[1] for p in pairs], pure=False)
    return client.gather(futures)


def _convert_partition(texts, tables: Tables, results: bool):
    converted = [tables.convert(text) for text in texts]
    return converted if results else [r.output for r in converted]


def convert_bag(bag: dask.bag.Bag, tables: Tables, *, results: bool = False) -> dask.bag.Bag:
    """A bag of the conversions of the texts (str or bytes) in `bag`: their outputs, of the
    texts' types, or with results=True their Result values (output and reports)."""
    shipped = dask.delayed(tables, pure=False)
    return bag.map_partitions(_convert_partition, shipped, results)


def convert_texts(texts: Iterable, tables: Tables, *, partitions: Optional[int] = None,
                  client=None) -> List:
    """The outputs of converting each text, on the cluster: a bag made of `texts` in
    `partitions` pieces (default: two per worker thread), converted and gathered."""
    client = _client(client)
    texts = list(texts)
    if partitions is None:
        partitions = max(1, 2 * sum(client.nthreads().values()))
    bag = dask.bag.from_sequence(texts, npartitions=min(partitions, max(1, len(texts))))
    return convert_bag(bag, tables).compute(scheduler=client.get)


# The stretches a file is cut into: at least four for each worker thread, each of 4 to 64 MiB.
_LEAST_STRETCH = 4 << 20
_MOST_STRETCH = 64 << 20


@dataclass(frozen=True)
class _Plan:
    """What a worker found of the files before the conversion: the input's size and whether it
    is a regular file, and the temporary output made beside the file the output names."""

    size: int
    regular: bool
    temporary: str
    target: str


def _shown(name: PathName) -> str:
    return os.fsdecode(os.fspath(name))


def _umask() -> int:
    """The process's umask, read without setting it (which would race the worker's threads)."""
    try:
        with open("/proc/self/status") as status:
            for line in status:
                if line.startswith("Umask:"):
                    return int(line.split()[1], 8)
    except OSError:
        pass
    return 0o022


def _prepare(tables: Tables, input: PathName, output: PathName) -> _Plan:
    """On a worker: the input opened as velk opens it, the output refused where it is the input
    or the pattern file, and an empty temporary file made beside the file it names (through a
    link, the file it leads to, so that the link stays), with that file's permissions, owner
    and group where it exists."""
    try:
        with open(input, "rb") as opened:
            found = os.fstat(opened.fileno())
    except OSError:
        raise InputError(f"velk: can't open {_shown(input)}\n", 2) from None
    target = os.path.realpath(output)
    try:
        existing: Optional[os.stat_result] = os.stat(target)
    except OSError:
        existing = None
    if existing is not None and stat.S_ISREG(existing.st_mode):
        for other, name in ((input, _shown(input)), (tables.path, tables.name)):
            if other is not None and os.path.samestat(existing, os.stat(other)):
                raise OutputError(f"velk: can't create {_shown(output)}: same file as {name}\n", 2)
    try:
        descriptor, temporary = tempfile.mkstemp(dir=os.path.dirname(target) or ".",
                                                 prefix="." + os.path.basename(target) + ".",
                                                 suffix=".velk")
    except OSError:
        raise OutputError(f"velk: can't create {_shown(output)}\n", 2) from None
    try:
        if existing is not None:
            try:
                os.fchown(descriptor, existing.st_uid, existing.st_gid)
            except PermissionError:
                pass
        os.fchmod(descriptor, existing.st_mode & 0o7777 if existing else 0o666 & ~_umask())
    finally:
        os.close(descriptor)
    return _Plan(found.st_size, stat.S_ISREG(found.st_mode), temporary, target)


def _convert_whole(tables: Tables, input: PathName, temporary: str) -> FileResult:
    """On a worker: the input converted in one run."""
    return tables.convert_file(input, temporary)


def _translate(tables: Tables, input: PathName, begin: int, end: int, size: int) -> Stretch:
    """On a worker: a stretch translated, its run's output held in it."""
    return tables.translate_stretch(input, begin, end, size=size)


def _records(stretch: Stretch) -> Stretch:
    """On the worker that holds `stretch`: what the join needs of it, without its output."""
    return stretch.without_output()


def _write(stretch: Stretch, temporary: str, offset: int, start: int, stop: int) -> int:
    """On the worker that holds `stretch`: its piece written at its offset."""
    assert stretch.output is not None
    piece = memoryview(stretch.output)[start:stop]
    descriptor = os.open(temporary, os.O_WRONLY | os.O_CLOEXEC)
    try:
        while piece:
            written = os.pwrite(descriptor, piece, offset)
            piece, offset = piece[written:], offset + written
    finally:
        os.close(descriptor)
    return stop - start


def _rest(tables: Tables, input: PathName, piece: Piece, temporary: str, offset: int) -> Stretch:
    """On a worker: the rest of the input translated in one run, written from its offset on."""
    descriptor = os.open(temporary, os.O_WRONLY | os.O_CLOEXEC)
    try:
        os.lseek(descriptor, offset, os.SEEK_SET)
        return tables.translate_rest(input, piece, output=descriptor)
    finally:
        os.close(descriptor)


def _put_in_place(temporary: str, target: str, size: Optional[int], output: PathName) -> None:
    """On a worker: the temporary output, holding all its `size` bytes (None: whatever it
    holds), renamed over the output."""
    try:
        descriptor = os.open(temporary, os.O_RDONLY | os.O_CLOEXEC)
        try:
            held = os.fstat(descriptor).st_size
            if size is not None and held != size:
                raise OSError(0, f"the pieces written hold {held} bytes of {size}")
            os.fsync(descriptor)
        finally:
            os.close(descriptor)
        os.replace(temporary, target)
    except OSError as error:
        raise OutputError(f"velk: can't write {_shown(output)}: {error.strerror}\n", 2) from None


def _forget(temporary: str) -> None:
    """On a worker: the temporary output removed."""
    try:
        os.unlink(temporary)
    except FileNotFoundError:
        pass


def _cut_note(tables: Tables, input: PathName, plan: _Plan, length: int) -> str:
    """Why the input is converted in one run on one worker ("" where it is cut)."""
    if not tables.splittable:
        return (f"table 0 of {tables.name} cannot be cut: it does more than replace and drop, "
                "or is restrictive")
    if not plan.regular:
        return f"{_shown(input)} is not a regular file"
    if plan.size < 2 * length:
        return f"{_shown(input)} is smaller than two stretches of {length:,} bytes"
    return ""


class _Cut:
    """One file's conversion cut into stretches on a cluster. Stretches are translated ahead,
    at most `in_flight` past the one being joined; each stays where it was translated, and its
    records alone come to the client, which joins them in order and has the worker that holds
    each write its piece at its offset as soon as the lengths before it are known."""

    def __init__(self, client: Any, shipped: Any, input: PathName, output: PathName,
                 plan: _Plan, length: int, in_flight: int):
        self.client, self.shipped, self.input, self.output = client, shipped, input, output
        self.plan, self.length, self.in_flight = plan, length, in_flight
        self.count = -(-plan.size // length)
        self.token = uuid.uuid4().hex[:12]
        self.runs: Dict[int, Any] = {}
        self.records: Dict[int, Any] = {}
        self.writes: List[Tuple[int, Any]] = []
        self.submitted = 0
        self.size = 0  # of the output, once joined

    def bounds(self, k: int) -> Tuple[int, int]:
        return k * self.length, min(self.plan.size, (k + 1) * self.length)

    def named(self, k: int) -> str:
        begin, end = self.bounds(k)
        return f"stretch {k} (bytes {begin} to {end})"

    def ask(self, k: int, future: Any, writing: bool = False) -> Any:
        """The result of `future`, of stretch `k`; its failure as velk's error naming it."""
        try:
            return future.result()
        except Error as error:
            message = error.message.rstrip("\n")
            raise type(error)(f"{message}: {self.named(k)}\n", error.status) from error
        except OSError as error:
            side = (f"write {_shown(self.output)}" if writing else f"read {_shown(self.input)}")
            reason = error.strerror or str(error)
            raise (OutputError if writing else InputError)(
                f"velk: can't {side}: {self.named(k)}: {reason}\n", 2) from error
        except Exception as error:
            raise Error(f"velk: can't convert {_shown(self.input)}: {self.named(k)}: "
                        f"{type(error).__name__}: {error}\n", 2) from error

    def translated(self, k: int) -> Stretch:
        """The records of stretch `k`, its translation and those ahead of it submitted."""
        while self.submitted < min(self.count, k + self.in_flight):
            n = self.submitted
            begin, end = self.bounds(n)
            self.runs[n] = self.client.submit(_translate, self.shipped, self.input, begin, end,
                                              self.plan.size, key=f"velk-stretch-{n}-{self.token}")
            self.records[n] = self.client.submit(_records, self.runs[n],
                                                 key=f"velk-records-{n}-{self.token}")
            self.submitted += 1
        stretch: Stretch = self.ask(k, self.records[k])
        return stretch

    def cancel(self, writes: bool) -> None:
        """Stops the translations still to do, and with `writes` the writes too (what was
        written is in the temporary file alone)."""
        futures = list(self.runs.values()) + list(self.records.values())
        if writes:
            futures += [write for _, write in self.writes]
        self.client.cancel(futures)
        self.runs.clear()
        self.records.clear()

    def run(self) -> SplitFileResult:
        try:
            return self.join()
        except BaseException:
            self.cancel(True)
            raise

    def join(self) -> SplitFileResult:
        join = StretchJoin()
        offset = 0
        rest_from: Optional[int] = None
        k = 0
        while True:
            stretch = self.translated(k)
            following = None
            if not stretch.ends_input and not stretch.grew and k + 1 < self.count:
                following = self.translated(k + 1)
            piece = join.add(stretch, following)
            if len(piece) > 0:
                self.writes.append((k, self.client.submit(
                    _write, self.runs[k], self.plan.temporary, offset, piece.start, piece.stop,
                    key=f"velk-write-{k}-{self.token}")))
            offset += len(piece)
            # The write holds the stretch while it needs it: the client lets go of it.
            del self.runs[k], self.records[k]
            if piece.rest is not None:
                rest_from = piece.rest
                rest = self.ask(k, self.client.submit(_rest, self.shipped, self.input, piece,
                                                      self.plan.temporary, offset,
                                                      key=f"velk-rest-{self.token}"), True)
                join.add(rest)
                offset += rest.written
            if join.complete:
                break
            k += 1
        last = k
        self.cancel(False)  # the stretches past the end, translated ahead
        for n, write in self.writes:
            self.ask(n, write, True)
        if join.read_failed:
            raise InputError(f"velk: can't read {_shown(self.input)}: {self.named(last)}\n", 2)
        self.size = offset
        report = join.zero_report()
        return SplitFileResult(os.fspath(self.input), os.fspath(self.output),
                               [report] if report is not None else [], stretches=last + 1,
                               cut=True, rest_from=rest_from)


def _ask(client: Any, function: Callable[..., Result], *arguments: Any) -> Result:
    """`function(*arguments)` run on a worker, its error raised here."""
    result: Result = client.submit(function, *arguments, pure=False).result()
    return result


def _renamed(error: Error, temporary: str, output: PathName) -> Error:
    """`error` with the temporary output's name replaced by the output's."""
    if temporary not in error.message:
        return error
    renamed = type(error)(error.message.replace(temporary, _shown(output)), error.status,
                          error.where)
    renamed.reports = error.reports
    return renamed


def convert_file(input: PathName, output: PathName, tables: Tables, client: Any = None, *,
                 stretch: Optional[int] = None, in_flight: Optional[int] = None
                 ) -> SplitFileResult:
    """Converts the file `input` to the file `output` (paths on a file system the workers of
    `client` share; default: the current client) and returns a SplitFileResult: the reports one
    run gives (a zero byte that ended the input), and how it was done. Where table 0 only
    replaces and drops and is not restrictive, a regular file is cut into stretches of
    `stretch` bytes (default: four or more for each worker thread, of 4 to 64 MiB) translated on
    the workers, at most `in_flight` ahead of the one being joined (default: two for each worker
    thread); otherwise, and for a file smaller than two stretches, one worker converts it in one
    run and the result's `note` says why. The output is byte for byte what one run writes. It
    is written into a temporary file beside it and renamed over it once whole, with the
    permissions (and, where they can be kept, the owner and group) of the file it replaces:
    velk's errors are raised (InputError, OutputError, Error; one of a stretch names it, with
    its bytes), and the output is then left as it was. The output is refused where it is the
    input or the pattern file. The file system must let several machines write apart parts of
    one file (NFS, Lustre, CephFS, GPFS do)."""
    client = _client(client)
    input, output = os.fspath(input), os.fspath(output)
    shipped = client.scatter(tables, broadcast=True)
    plan: _Plan = _ask(client, _prepare, shipped, input, output)
    threads = max(1, sum(client.nthreads().values()))
    length = stretch or min(_MOST_STRETCH, max(_LEAST_STRETCH, plan.size // (4 * threads)))
    note = _cut_note(tables, input, plan, length)
    try:
        if note:
            try:
                whole = _ask(client, _convert_whole, shipped, input, plan.temporary)
            except Error as error:
                raise _renamed(error, plan.temporary, output) from error
            result = SplitFileResult(input, output, whole.reports, note=note)
            size = None  # whatever the run wrote
        else:
            cut = _Cut(client, shipped, input, output, plan, length, in_flight or 2 * threads)
            result = cut.run()
            size = cut.size
        _ask(client, _put_in_place, plan.temporary, plan.target, size, output)
    except BaseException:
        try:
            _ask(client, _forget, plan.temporary)
        except Exception:
            pass  # the cluster is gone: the temporary file stays, under its own name
        raise
    return result
