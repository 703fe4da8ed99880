r"""velk: convert text with tables of string patterns, from Python.

A pattern file holds up to ten pattern tables. velk reads its input from start to end: at
each position it takes the longest pattern of the current table that the input begins with
and carries out that pattern's action (write a replacement, switch to another table, drop the
match, report an error, pass a TeX comment or control word through). Bytes no pattern matches
are copied, or reported where the table is restrictive. This package runs velk's own engine:
every byte it writes and every message it gives is the velk command's.

    >>> import velk
    >>> tables = velk.Tables.shipped("utf8-latex")       # compile once, share freely
    >>> result = tables.convert("déjà vu")               # str in, str out; bytes in, bytes out
    >>> result.output, result.reports, result.clean
    ("d\\'ej\\`a vu", [], True)
    >>> for piece in tables.stream(["dé", "jà vu"]):     # output as soon as it is decided
    ...     print(piece, end="")
    d\'ej\`a vu
    >>> tables.check("naïve").clean                     # velkcheck's check; tables.trace too
    True

Files have every guarantee of the command: tables.convert_file("in.txt", "out.tex"), and
velk.convert_files([("a.txt", "a.tex"), ("b.txt", "b.tex")], tables, jobs=8) on all cores.
Table sources (velk-source(5)) compile to the tables they give: Tables.from_source("de.velk",
defines=["x"]), and velk.compile_source(path) and velk.catalog() as velkcheck --compile and
--list do.

Errors are exceptions: Error, and for the pattern file, the input, the output, memory and an
unknown action code PatternFileError, InputError, OutputError, OutOfMemoryError and
UnknownActionError, each with velk's exact `message` and exit `status`. The GIL is released
while velk converts, so threads convert in parallel. `python3 -m velk --help` is a command line
over the same library; velk.dask converts many files, or a Dask bag, on a Dask cluster.
"""

from ._types import (
    CheckResult,
    Decision,
    Diagnostic,
    Error,
    FileResult,
    Finding,
    InputError,
    OutOfMemoryError,
    OutputError,
    PatternFileError,
    PatternLine,
    Piece,
    Report,
    ReportError,
    ReportKind,
    Result,
    UnknownActionError,
)
from . import _velk
from ._velk import TABLES, WINDOW_SIZE, Stretch, StretchJoin, Tables, lint
from ._stream import Stream, stream
from ._files import convert_files
from ._shipped import shipped, shipped_table, shipped_tables
from ._source import (
    CatalogEntry,
    CatalogSide,
    Compilation,
    SourceDiagnostic,
    SourcePlace,
    catalog,
    catalog_of,
    compile_source,
    compile_source_text,
    from_source,
    from_source_text,
)

# Methods of Tables written in Python (declared with the rest in _velk.pyi).
setattr(Tables, "stream", stream)
setattr(Tables, "shipped", staticmethod(shipped))
setattr(Tables, "from_source", staticmethod(from_source))
setattr(Tables, "from_source_text", staticmethod(from_source_text))

__version__ = _velk.__version__

__all__ = [
    "CatalogEntry",
    "CatalogSide",
    "CheckResult",
    "Compilation",
    "Decision",
    "Diagnostic",
    "Error",
    "FileResult",
    "Finding",
    "InputError",
    "OutOfMemoryError",
    "OutputError",
    "PatternFileError",
    "PatternLine",
    "Piece",
    "Report",
    "ReportError",
    "ReportKind",
    "Result",
    "SourceDiagnostic",
    "SourcePlace",
    "Stream",
    "Stretch",
    "StretchJoin",
    "TABLES",
    "Tables",
    "UnknownActionError",
    "WINDOW_SIZE",
    "catalog",
    "catalog_of",
    "compile_source",
    "compile_source_text",
    "convert_files",
    "lint",
    "shipped_table",
    "shipped_tables",
]
