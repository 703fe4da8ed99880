"""velk.convert_files: many files at once, on every core. Each file is converted by
Tables.convert_file, which releases the GIL while velk works, so a pool of threads converts as
many files at a time as it has threads, sharing one compiled Tables."""

from __future__ import annotations

import os
from concurrent.futures import ThreadPoolExecutor
from typing import Callable, Iterable, List, Optional, Tuple, Union

from ._types import Error, FileResult
from ._velk import Tables

PathName = Union[str, bytes, "os.PathLike[str]"]


def convert_one(tables: Tables, input: PathName, output: PathName, threads: int = 0) -> FileResult:
    """tables.convert_file(input, output), with an error that ends the run kept in the result
    instead of raised."""
    try:
        return tables.convert_file(input, output, threads=threads)
    except Error as error:
        return FileResult(os.fspath(input), os.fspath(output), list(error.reports),
                          error)


def convert_files(
    pairs: Iterable[Tuple[PathName, PathName]],
    tables: Tables,
    jobs: Optional[int] = None,
    *,
    on_result: Optional[Callable[[FileResult], None]] = None,
) -> List[FileResult]:
    """Converts each (input, output) pair of files with `tables`, `jobs` at a time (None: as
    many as the machine has cores), with every guarantee of Tables.convert_file. Returns one
    FileResult per pair, in the order of `pairs`: its reports, and the error that ended it (an
    error does not stop the other files). `on_result` is called with each result as it is done,
    on the thread that converted it."""
    pairs = list(pairs)
    jobs = jobs or os.cpu_count() or 1

    # Files converted side by side each take one thread; a file alone may take them all.
    threads = 1 if jobs > 1 and len(pairs) > 1 else 0

    def one(pair: Tuple[PathName, PathName]) -> FileResult:
        result = convert_one(tables, pair[0], pair[1], threads)
        if on_result is not None:
            on_result(result)
        return result

    if jobs == 1 or len(pairs) <= 1:
        return [one(pair) for pair in pairs]
    with ThreadPoolExecutor(max_workers=min(jobs, len(pairs))) as pool:
        return list(pool.map(one, pairs))
