"""One Tables shared by many threads at once: each conversion gives what it gives alone."""

from __future__ import annotations

from concurrent.futures import ThreadPoolExecutor

import velk
from conftest import SOURCE, TABLES


def test_threads_sharing_tables_convert_as_one_thread_does():
    tables = [velk.Tables.from_file(SOURCE / "examples/hk-iast.pat"),
              velk.Tables.from_file(TABLES / "utf8-latex.pat")]
    inputs = [f"rAmaH kRSNa {n} déjà {'i' * n}\n" * (n + 1) for n in range(64)]
    inputs += [text.encode() for text in inputs]
    alone = [(t.convert(i).output, t.convert(i).messages) for t in tables for i in inputs]

    def work(job):
        t, i = job
        if job[0] is tables[0] and isinstance(i, bytes):
            piece = b"".join(t.stream([i[k:k + 61] for k in range(0, len(i), 61)]))
            return piece, t.convert(i).messages
        result = t.convert(i)
        return result.output, result.messages

    jobs = [(t, i) for t in tables for i in inputs] * 4
    with ThreadPoolExecutor(max_workers=8) as pool:
        together = list(pool.map(work, jobs))
    assert together == alone * 4
