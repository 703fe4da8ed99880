"""Tables.stream: a conversion over an iterable of chunks, yielding output as soon as velk has
decided it. Each chunk is pulled from the iterable here, on the caller's thread, and handed to
the engine's pushed conversion (velk._velk._StreamRun), which converts it, with no thread of its
own, and gives back what it decided: exactly what velk reading the chunks from a pipe writes
before it waits for the next, in every table. So a chunk's output is out before the next chunk
is asked for, but for the bytes of a window that a longer match could still extend (at most
49), the stream's `pending`."""

from __future__ import annotations

import codecs
from types import TracebackType
from typing import (TYPE_CHECKING, Any, Callable, Generator, Generic, Iterable, List, Optional,
                    Type, Union, overload)

from ._types import Report, ReportError, T
from ._velk import _StreamRun

if TYPE_CHECKING:
    from ._velk import Tables

Chunk = Union[str, bytes, bytearray, memoryview]
BytesChunk = Union[bytes, bytearray, memoryview]


class _Conversion:
    """What a Stream and the generator of its pieces share. The generator holds this, never
    the Stream, so that a Stream let go of (a `break` out of its loop) is freed at once, not at
    the next collection of cycles: freeing it closes the generator, which ends the
    conversion and gives its converter back."""

    def __init__(self, tables: "Tables", chunks: Iterable[Any], strict: bool,
                 on_report: Optional[Callable[[Report], None]]):
        self.reports: List[Report] = []
        self.chunks = iter(chunks)
        self.run = _StreamRun(tables)
        self.strict = strict
        self.on_report = on_report
        self.decoder: Optional[codecs.IncrementalDecoder] = None  # for str chunks
        self.started = False

    def encode(self, chunk: Chunk) -> Chunk:
        # The first chunk's type is the pieces' type.
        if not self.started:
            self.started = True
            if isinstance(chunk, str):
                self.decoder = codecs.getincrementaldecoder("utf-8")("surrogateescape")
        if isinstance(chunk, str):
            return chunk.encode("utf-8", "surrogateescape")
        return chunk

    def decode(self, piece: bytes, final: bool = False) -> Union[str, bytes]:
        # A piece may end inside a UTF-8 sequence: the decoder keeps its start for the next.
        if self.decoder is None:
            return piece
        return self.decoder.decode(piece, final)

    def hear(self) -> None:
        for report in self.run.take_reports():
            self.reports.append(report)
            if self.strict:
                raise ReportError(report.message, 1, report)
            if self.on_report is not None:
                self.on_report(report)


def _pieces(conversion: _Conversion) -> Generator[Union[str, bytes], None, None]:
    try:
        for chunk in conversion.chunks:
            piece = conversion.run.feed(conversion.encode(chunk))
            conversion.hear()
            if piece:
                yield conversion.decode(piece)
            if conversion.run.ended():
                break
        rest = conversion.decode(conversion.run.finish(), final=True)
        conversion.hear()
        if rest:
            yield rest
        failure = conversion.run.failure()
        if failure is not None:
            failure.reports = list(conversion.reports)
            raise failure
    finally:
        conversion.run.close()


class Stream(Generic[T]):
    """An iterator over the output of a streamed conversion (see Tables.stream): str pieces for
    str chunks (a Stream[str]), bytes for bytes (a Stream[bytes]). Its `reports` grow as the
    run goes on; `clean` says whether there are none yet; `pending` holds the input whose
    output is not decided yet. Closing it (or leaving a `with` block, or letting go of it, as
    a `break` out of its loop does) ends the conversion at once, without reading more
    chunks."""

    def __init__(
        self,
        tables: "Tables",
        chunks: Iterable[Any],
        *,
        strict: bool = False,
        on_report: Optional[Callable[[Report], None]] = None,
    ):
        self._conversion = _Conversion(tables, chunks, strict, on_report)
        self.reports: List[Report] = self._conversion.reports
        self._pieces = _pieces(self._conversion)

    @property
    def clean(self) -> bool:
        return not self.reports

    @property
    def pending(self) -> bytes:
        """The input whose output is not decided yet: the last bytes of the chunks given so far
        (at most 49), which a longer match could still extend; bytes for str chunks too, since
        they may end inside a character."""
        return self._conversion.run.pending()

    def __iter__(self) -> "Stream[T]":
        return self

    def __next__(self) -> T:
        return next(self._pieces)  # type: ignore[return-value]

    def __enter__(self) -> "Stream[T]":
        return self

    def __exit__(self, kind: Optional[Type[BaseException]], value: Optional[BaseException],
                 traceback: Optional[TracebackType]) -> None:
        self.close()

    def __repr__(self) -> str:
        state = "ended" if self._conversion.run.ended() else "running"
        return f"<velk.Stream {state}, {len(self.reports)} reports>"

    def close(self) -> None:
        self._pieces.close()
        self._conversion.run.close()


@overload
def stream(self: "Tables", chunks: Iterable[str], *, strict: bool = False,
           on_report: Optional[Callable[[Report], None]] = None) -> Stream[str]: ...
@overload
def stream(self: "Tables", chunks: Iterable[BytesChunk], *, strict: bool = False,
           on_report: Optional[Callable[[Report], None]] = None) -> Stream[bytes]: ...


def stream(
    self: "Tables",
    chunks: Iterable[Any],
    *,
    strict: bool = False,
    on_report: Optional[Callable[[Report], None]] = None,
) -> Stream[Any]:
    """Converts the input given as an iterable of chunks (str, bytes or bytes-like; str chunks
    give str pieces), for inputs larger than memory and for sockets, and returns an iterator
    over the output, which yields each piece as soon as velk has decided it: after each chunk,
    all of its output but the bytes of a window a longer match could still extend. Reports are
    in the iterator's `reports` as they come, and given to `on_report`; with strict=True the
    first one raises ReportError. An error that ends the run (UnknownActionError) is raised
    after the output written before it. A zero byte ends the input: no chunk after it is asked
    for."""
    return Stream(self, chunks, strict=strict, on_report=on_report)
