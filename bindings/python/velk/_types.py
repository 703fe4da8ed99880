"""The values velk hands back: reports, results, trace decisions, check findings, and the
errors that end a run. The extension module builds them; they are plain data, so they compare,
print and pickle (results cross process boundaries with Dask and multiprocessing)."""

from __future__ import annotations

import enum
from dataclasses import dataclass, field
from typing import Any, Generic, List, Optional, Tuple, TypeVar, Union

Text = Union[str, bytes]
# The type of a conversion's texts: str for a str input, bytes for bytes or bytes-like.
T = TypeVar("T", str, bytes)


def _clip(text: object, limit: int = 48) -> str:
    """The repr of a text, cut to its first `limit` characters: reprs stay short enough to
    print whatever the size of what they show."""
    if isinstance(text, (str, bytes)) and len(text) > limit:
        return f"{text[:limit]!r}... ({len(text):,} in all)"
    return repr(text)


def _count(items: List[Any], what: str) -> str:
    return f"{len(items):,} {what}{'' if len(items) == 1 else 's'}"


class ReportKind(str, enum.Enum):
    """What a report, or the place of an error, is about. Compares equal to its value."""

    ILLEGAL_LINE = "illegal_line"  # a pattern file line that is no comment, command nor pattern
    ILLEGAL_CHARACTER = "illegal_character"  # nothing in a restrictive table matches it
    ERROR_PATTERN = "error_pattern"  # an "e" pattern matched
    MODE_AT_END = "mode_at_end"  # the input ended in another table than 0
    ZERO_BYTE = "zero_byte"  # a zero byte ended an input that holds more after it
    UNKNOWN_COMMAND = "unknown_command"  # (errors only) an "@" command velk does not know
    ILLEGAL_TABLE = "illegal_table"  # (errors only) a table number above 9
    UNKNOWN_ACTION = "unknown_action"  # (errors only) a pattern with an unknown code matched
    PUSHBACK_FULL = "pushback_full"  # (errors only) the push-back stack overflowed

    def __str__(self) -> str:
        return self.value


@dataclass(frozen=True, repr=False)
class Report:
    """One message of velk, with its place. In an input, `offset` counts bytes from its start
    and `line`, `column` (of bytes) and `char_column` (of characters: a valid UTF-8 sequence is
    one, any other byte one, as `text` decodes them) count from 1; in a pattern file, its
    physical lines and byte columns (`char_column` 0). `message` is exactly what velk writes to
    standard error, line end included; `bytes` are what it is about (for an "e" pattern and an
    unknown code, the matched bytes)."""

    kind: ReportKind
    message: str
    line: int = 0  # 0: not known
    column: int = 0
    offset: int = -1  # -1: not known
    near_line: int = 0  # the line velk's message names ("near line N")
    bytes: bytes = b""  # what it is about: the character, the match, the line, the command
    table: int = -1  # the table in force or named; -1 where none is
    pattern_line: int = 0  # the pattern's line in the pattern file (0: none)
    count: int = 0  # zero_byte: how many bytes were not translated
    char_column: int = 0  # the column in characters (0: not known, as in a pattern file)

    @property
    def text(self) -> str:
        """`bytes` as text (UTF-8; other bytes kept as surrogate escapes)."""
        return self.bytes.decode("utf-8", "surrogateescape")

    def __str__(self) -> str:
        return self.message.rstrip("\n")

    def __repr__(self) -> str:
        place = f" at {self.line}:{self.column}" if self.line > 0 else ""
        return f"<Report {self.kind}{place}: {_clip(str(self))}>"


@dataclass(frozen=True, repr=False)
class Result(Generic[T]):
    """A conversion: its output (the type of the input: str for str, bytes otherwise; so a
    Result[str] or a Result[bytes]) and what velk reported on the way. `clean` is true when it
    reported nothing."""

    output: T
    reports: List[Report] = field(default_factory=list)

    def __repr__(self) -> str:
        return f"<Result {_clip(self.output)}, {_count(self.reports, 'report')}>"

    @property
    def clean(self) -> bool:
        return not self.reports

    @property
    def messages(self) -> str:
        """The reports' messages together, exactly as velk writes them to standard error."""
        return "".join(r.message for r in self.reports)


@dataclass(frozen=True, repr=False)
class FileResult:
    """The conversion of the file `input` to the file `output` (named as they were given: str,
    or bytes for bytes paths): the reports, and the error that ended it (None when it got to
    the end)."""

    input: Union[str, bytes]
    output: Union[str, bytes]
    reports: List[Report] = field(default_factory=list)
    error: Optional["Error"] = None

    @property
    def clean(self) -> bool:
        return self.error is None and not self.reports

    @property
    def messages(self) -> str:
        """What velk writes to standard error for this file, after the pattern file's own."""
        text = "".join(r.message for r in self.reports)
        return text + (self.error.message if self.error is not None else "")

    def __repr__(self) -> str:
        ended = f", {self.error!r}" if self.error is not None else ""
        return (f"<FileResult {self.input!r} -> {self.output!r}: "
                f"{_count(self.reports, 'report')}{ended}>")


@dataclass(frozen=True, repr=False)
class SplitFileResult(FileResult):
    """The conversion of one file on a cluster's workers (velk.dask.convert_file): a FileResult,
    and how it went. `cut` tells whether the file was cut into `stretches` translated apart; where
    it was not (one run on one worker, `stretches` 1), `note` says why: table 0 cannot be cut,
    or the file is too small or not a regular file. `rest_from` is where, two stretches' runs
    having taken no decision at the same place near their cut, the rest of the input was
    translated in one run (None: it never was)."""

    stretches: int = 1
    cut: bool = False
    note: str = ""
    rest_from: Optional[int] = None

    def __repr__(self) -> str:
        how = f"{self.stretches:,} stretches" if self.cut else "one run"
        return (f"<SplitFileResult {self.input!r} -> {self.output!r}: {how}, "
                f"{_count(self.reports, 'report')}>")


@dataclass(frozen=True, repr=False)
class PatternLine:
    """A pattern line of the pattern file, and what became of it: `fate` is "stored",
    "duplicate" (the definition at line `winner` stays), "empty" or "too_long" (over 50 bytes:
    it never matches). `action` is the action string: its code first, then its text."""

    line: int
    column: int
    table: int
    pattern: bytes
    action: bytes
    fate: str
    winner: int = 0

    @property
    def code(self) -> str:
        """The action code ("p", "e", "f", "c", "t", a digit...; "" when there is none)."""
        return self.action[:1].decode("latin-1")

    def __repr__(self) -> str:
        return (f"<PatternLine {self.line}, table {self.table}: {_clip(self.pattern)} "
                f"{self.code or '(no code)'} {_clip(self.action[1:])}, {self.fate}>")


@dataclass(frozen=True, repr=False)
class Decision(Generic[T]):
    """One decision of the translation, as velkcheck's trace shows it: where it begins, the
    table in force, the window it looked at (at most 50 characters), how much of it matched
    (`length`; 1 when nothing matched), the pattern's action (its code first) and line, and
    what it wrote. Texts are str when the input was str, bytes otherwise."""

    offset: int
    line: int
    column: int
    table: int
    window: T
    length: int
    matched: bool
    action: T
    pattern_line: int
    written: T

    @property
    def match(self) -> T:
        """The characters the decision consumed from the window."""
        if isinstance(self.window, bytes):
            return self.window[: self.length]
        raw = self.window.encode("utf-8", "surrogateescape")[: self.length]
        return raw.decode("utf-8", "surrogateescape")

    @property
    def code(self) -> str:
        """The action code of the matched pattern ("" when nothing matched)."""
        if isinstance(self.action, str):
            return self.action[:1]
        return self.action[:1].decode("latin-1")

    def __repr__(self) -> str:
        how = f"{self.code} (line {self.pattern_line})" if self.matched else "unmatched"
        return (f"<Decision {self.line}:{self.column}, table {self.table}: {_clip(self.match)} "
                f"{how} -> {_clip(self.written)}>")


@dataclass(frozen=True, repr=False)
class Finding:
    """One thing velkcheck's check finds in a run, at its exact place: `line`, `column` (of
    bytes), `char_column` (of characters; a UTF-8 character is one) and `offset` (bytes from
    the start). `kind` is "illegal", "copied", "error_pattern" (an "e" pattern matched) or
    "other"; `severity` "error", "warning" or "note"; `bytes` the character's bytes or the
    matched ones; `character` names them readably ('w', U+00E9 'é', \\h80; a match that ends
    inside a UTF-8 character by that character, a longer one as a quoted text);
    `pattern_line` is the pattern's line (an "e" pattern, an unknown code; for the mode at the
    end, the switch that entered the table); `text` is what velkcheck prints after the
    severity."""

    kind: str
    severity: str
    line: int
    column: int
    offset: int
    bytes: bytes
    character: str
    text: str
    char_column: int = 0
    pattern_line: int = 0

    def __str__(self) -> str:
        return f"{self.line}:{self.column}: {self.severity}: {self.text}"

    def __repr__(self) -> str:
        return f"<Finding {_clip(str(self))}>"


@dataclass(frozen=True, repr=False)
class CheckResult:
    """velkcheck's check of a run: the findings in the order of the run, and for each pattern
    line of the tables (`Tables.patterns`, in order) how often it matched."""

    findings: List[Finding]
    fired: List[int]
    patterns: List[PatternLine]

    @property
    def clean(self) -> bool:
        """Whether velk would report nothing about this input."""
        return not self.findings

    @property
    def coverage(self) -> List[Tuple[PatternLine, int]]:
        """(pattern line, times it matched) for every pattern line, in the file's order."""
        return list(zip(self.patterns, self.fired))

    @property
    def never_fired(self) -> List[PatternLine]:
        """The stored patterns that never matched."""
        return [p for p, n in zip(self.patterns, self.fired) if n == 0 and p.fate == "stored"]

    def __repr__(self) -> str:
        fired = sum(1 for n in self.fired if n > 0)
        return (f"<CheckResult {_count(self.findings, 'finding')}; {fired} of "
                f"{_count(self.patterns, 'pattern line')} matched>")


@dataclass(frozen=True, repr=False)
class Diagnostic:
    """velkcheck's lint of a pattern file: one thing worth telling its author, at its place."""

    line: int
    column: int
    severity: str  # "error", "warning" or "note"
    text: str

    def __str__(self) -> str:
        return f"{self.line}:{self.column}: {self.severity}: {self.text}"

    def __repr__(self) -> str:
        return f"<Diagnostic {_clip(str(self))}>"


@dataclass(frozen=True, repr=False)
class Piece:
    """What a stretch gives the whole output (StretchJoin.add): the bytes [start, stop) of its
    run's output, so `stretch.output[piece.start:piece.stop]`. Where no hand-over to the next
    stretch was found, `rest` is where the rest of the input begins, to be translated in one run
    (Tables.translate_rest, given this piece) after these bytes; `count_from` is what that run
    needs to count lines from. `complete`: the output is whole after it (and its rest)."""

    start: int
    stop: int
    complete: bool = False
    rest: Optional[int] = None
    count_from: int = 0

    def __len__(self) -> int:
        return self.stop - self.start

    def __repr__(self) -> str:
        after = (" and the rest from " + str(self.rest) if self.rest is not None
                 else ", complete" if self.complete else "")
        return f"<Piece {self.start}-{self.stop}{after}>"


class Error(Exception):
    """What ends a run: velk's exact message (line end included) and the exit status velk gives
    for it, with the place (`where`, a Report) when there is one. `reports` are those made
    before it (of the pattern file, while loading it; of the run, while converting), and
    `output` what a conversion in memory wrote before it (None elsewhere)."""

    def __init__(self, message: str, status: int, where: Optional[Report] = None):
        super().__init__(message, status, where)
        self.message = message
        self.status = status
        self.where = where
        self.reports: List[Report] = []
        self.output: Optional[Text] = None

    def __str__(self) -> str:
        return self.message.rstrip("\n")

    def __repr__(self) -> str:
        return f"{type(self).__name__}({_clip(str(self))}, status={self.status})"


class PatternFileError(Error):
    """The pattern file cannot be used: it cannot be opened or read (status 2), or it holds an
    unknown "@" command or a table number above 9 (status 1)."""


class InputError(Error):
    """The input cannot be opened or read (status 2), or velk's push-back stack overflowed on
    it (status 1)."""


class OutputError(Error):
    """The output cannot be created or written, or it is the input or the pattern file
    (status 2)."""


class OutOfMemoryError(Error, MemoryError):
    """No memory for the tables or the conversion (status 3)."""


class UnknownActionError(Error):
    """A pattern with an unknown action code matched (status 4); `where` is its place."""


class ReportError(Error):
    """A strict conversion reported something: `where` is the first report. Status 1, as
    velkcheck's check and `python3 -m velk` give for a run with reports."""
