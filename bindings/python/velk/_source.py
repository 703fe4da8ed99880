"""Table sources (velk-source(5)): compiled to the pattern files velk reads, and the catalog of
the tables they make. The shipped tables' sources are found by include, as velk's own."""

from __future__ import annotations

import os
from dataclasses import dataclass, field
from typing import Any, List, Optional, Sequence, Tuple, Union

from . import _velk
from ._shipped import _PLACES

PathName = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]


@dataclass(frozen=True)
class SourcePlace:
    """A place in a source: its file, its line and byte column from 1 (0: none)."""

    file: str
    line: int
    column: int

    def __str__(self) -> str:
        return f"{self.file}:{self.line}" if self.line else self.file


@dataclass(frozen=True)
class SourceDiagnostic:
    """One thing the compiler tells about a source, at its place."""

    where: SourcePlace
    severity: str  # "error", "warning" or "note"
    text: str

    def __str__(self) -> str:
        place = self.where.file
        if self.where.line:
            place += f":{self.where.line}:{self.where.column}"
        return f"{place}: {self.severity}: {self.text}"


@dataclass(frozen=True)
class CatalogSide:
    """What a table converts from or to: a label, an ISO 15924 script code and a BCP 47
    language tag ("" where the source gives none)."""

    label: str
    script: str
    language: str


@dataclass(frozen=True)
class CatalogEntry:
    """A table, as its source states it (velkcheck --list)."""

    name: str
    description: str
    from_: CatalogSide
    to: CatalogSide
    example: Optional[Tuple[bytes, bytes]]  # an input and the output the table gives
    source: str  # the source that makes it ("" for a pattern file no source makes)
    pattern_file: str  # the pattern file of its name beside the source ("": none)
    defines: Tuple[str, ...]  # the options it is compiled with
    inverse: bool  # it is the source's inverse
    options: Tuple[Tuple[str, str], ...] = field(default=())  # the source's: name, description


@dataclass(frozen=True)
class Compilation:
    """A source compiled: the pattern file, where each of its lines came from (`origins`, one
    a line), what the source states of the table and of its variants, the files it read (its
    includes), and what the compiler found. `pattern_file` is "" when `failed`; `cannot_read`
    says that a file it names could not be read (velkcheck's status 2)."""

    pattern_file: str
    diagnostics: Tuple[SourceDiagnostic, ...]
    origins: Tuple[SourcePlace, ...]
    catalog: CatalogEntry
    variants: Tuple[CatalogEntry, ...]
    files: Tuple[str, ...]
    failed: bool
    cannot_read: bool

    @property
    def messages(self) -> str:
        """The diagnostics, one a line, as velkcheck prints them."""
        return "".join(f"{d}\n" for d in self.diagnostics)


def _place(t: Tuple[Any, ...]) -> SourcePlace:
    return SourcePlace(*t)


def _entry(t: Tuple[Any, ...]) -> CatalogEntry:
    name, description, from_, to, example, source, pattern_file, defines, inverse, options = t
    pair: Optional[Tuple[bytes, bytes]] = (example[0], example[1]) if example is not None else None
    return CatalogEntry(name, description, CatalogSide(*from_), CatalogSide(*to), pair, source,
                        pattern_file, tuple(defines), inverse, tuple((o[0], o[1]) for o in options))


def _compilation(t: Tuple[Any, ...]) -> Compilation:
    text, diagnostics, origins, catalog, variants, files, failed, cannot_read = t
    return Compilation(text, tuple(SourceDiagnostic(_place(w), s, x) for w, s, x in diagnostics),
                       tuple(_place(o) for o in origins), _entry(catalog),
                       tuple(_entry(v) for v in variants), tuple(files), failed, cannot_read)


def _includepath(include_path: Sequence[PathName]) -> List[str]:
    """The include path given, then the shipped tables' places, where the package has them."""
    given = [os.fsdecode(p) for p in include_path]
    return given + [p for p in _PLACES if os.path.isdir(p)]


def compile_source(path: PathName, *, defines: Sequence[str] = (),
                   include_path: Sequence[PathName] = (), inverse: bool = False) -> Compilation:
    """Compiles the table source `path`, as velkcheck --compile does, with the options
    `defines` set (-D), includes looked for in `include_path` (-I) and then among the shipped
    tables, and its inverse with inverse=True. Never raises for a fault of the source: its
    diagnostics say it, and `failed`."""
    return _compilation(_velk._compile_source(os.fspath(path), False, os.fsdecode(path),
                                              list(defines), _includepath(include_path), inverse))


def compile_source_text(text: Union[str, bytes], name: str = "source.velk", *,
                        defines: Sequence[str] = (), include_path: Sequence[PathName] = (),
                        inverse: bool = False) -> Compilation:
    """Compiles a source held in `text`, named `name` (its includes are found beside it)."""
    return _compilation(_velk._compile_source(text, True, name, list(defines),
                                              _includepath(include_path), inverse))


def from_source(path: PathName, *, defines: Sequence[str] = (),
                include_path: Sequence[PathName] = (), inverse: bool = False) -> "_velk.Tables":
    """Tables.from_source(path, *, defines=(), include_path=(), inverse=False) -> Tables

    Compiles the table source `path` and reads the pattern file it gives; its patterns' places
    (place_of, the check's findings) are in the source. Raises PatternFileError with the
    compiler's diagnostics: status 1 for a source with errors, 2 when a file cannot be read."""
    return _velk.Tables._from_source(os.fspath(path), list(defines), _includepath(include_path),
                                     inverse)


def from_source_text(text: Union[str, bytes], name: str = "source.velk", *,
                     defines: Sequence[str] = (), include_path: Sequence[PathName] = (),
                     inverse: bool = False) -> "_velk.Tables":
    """Tables.from_source_text(text, name="source.velk", ...) -> Tables: the same for a source
    held in `text`."""
    return _velk.Tables._from_source_text(text, name, list(defines), _includepath(include_path),
                                          inverse)


def catalog(directories: Sequence[PathName] = ()) -> List[CatalogEntry]:
    """The tables the sources in `directories` make (velkcheck --list), the shipped ones by
    default, sorted by name; a pattern file there that no source makes is listed by its name
    and its first comment line."""
    places = [os.fsdecode(d) for d in directories]
    if not places:
        places = [p for p in _PLACES if os.path.isdir(p)][:1]
    return [_entry(e) for e in _velk._catalog(places)] if places else []


def catalog_of(text: Union[str, bytes], name: str = "source.velk") -> List[CatalogEntry]:
    """The tables the source `text` states: its own, its inverse when it names one, and its
    variants."""
    return [_entry(e) for e in _velk._catalog_of(text, name)]
