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
"""

from __future__ import annotations

from typing import Iterable, List, Optional, Tuple

import dask
import dask.bag

from ._files import convert_one
from ._types import FileResult
from ._velk import Tables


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
