"""velk: convert text with tables of string patterns, from Python.

A pattern file holds up to ten pattern tables. velk reads its input from start to end: at
each position it takes the longest pattern of the current table that the input begins with
and carries out that pattern's action (write a replacement, switch to another table, drop the
match, report an error, pass a TeX comment or control word through). Bytes no pattern matches
are copied, or reported where the table is restrictive. This package runs velk's own engine:
every byte it writes and every message it gives is the velk command's.

    import velk
    tables = velk.Tables.from_file("utf8-latex.pat")   # compile once, share freely
    result = tables.convert("déjà vu")                 # str in, str out; bytes in, bytes out
    result.output, result.reports, result.clean

    tables.convert_file("in.txt", "out.tex")           # every guarantee of the command
    for piece in tables.stream(chunks): ...             # output as soon as it is decided
    tables.trace(data), tables.check(data)              # velkcheck's trace and check, as data
    velk.Tables.from_source("de.velk", defines=["x"])   # a table source (velk-source(5))
    velk.compile_source(path), velk.catalog()           # velkcheck --compile and --list
    velk.convert_files([("a.txt", "a.tex"), ...], tables, jobs=8)   # all cores at once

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
    Report,
    ReportError,
    ReportKind,
    Result,
    UnknownActionError,
)
from . import _velk
from ._velk import TABLES, WINDOW_SIZE, Tables, lint
from ._stream import Stream, stream
from ._files import convert_files
from ._shipped import shipped_table, shipped_tables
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

Tables.stream = stream
Tables.from_source = staticmethod(from_source)
Tables.from_source_text = staticmethod(from_source_text)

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
    "Report",
    "ReportError",
    "ReportKind",
    "Result",
    "SourceDiagnostic",
    "SourcePlace",
    "Stream",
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
