"""Key phrases over a Dask cluster: bags of texts or paths, and DataFrame columns.

    from dask.distributed import Client
    import dask.bag as db
    import phraxis.dask

    client = Client("tcp://scheduler:8786")        # or Client() on one machine
    texts = db.read_text("s3://corpus/*.txt", files_per_partition=100)
    results = phraxis.dask.extract_bag(texts, n=10).compute()

Each worker process builds one ``phraxis.Extractor`` for a set of options,
the first time one of its tasks needs it, and keeps it for every later
partition; the word lists are never sent over the network. Results are
``phraxis.Result`` objects, in the order of the bag.
"""

from __future__ import annotations

from typing import Any, Iterable, List

from . import Extractor, _extractor_for, _keep_errors, _threads

__all__ = ["extract_bag", "extract_column", "extract_partition"]


def _check_options(options: dict) -> None:
    # Wrong settings fail here, on the client, rather than in every task.
    Extractor(**options)


def extract_partition(items: Iterable[Any], options: dict, paths: bool = False,
                      threads: int = 1, errors: str = "raise") -> list:
    """The results of one partition, with this process's Extractor for
    ``options``; the building block of ``extract_bag`` and ``extract_column``."""
    extractor = _extractor_for(options)
    items = list(items)
    if paths:
        return extractor.extract_files(items, threads=threads, errors=errors)
    return extractor.extract_many(items, threads=threads, errors=errors)


def extract_bag(bag: "dask.bag.Bag", *, paths: bool = False, threads: int = 1,
                errors: str = "raise", **options: Any) -> "dask.bag.Bag":
    """A bag of ``phraxis.Result`` for a bag of documents.

    Args:
        bag: a ``dask.bag.Bag`` of texts (``str`` or ``bytes``) or, with
            ``paths=True``, of file paths that every worker can read.
        threads: threads per task; leave it at 1 when each worker process
            already runs as many tasks as it has cores.
        errors: ``"raise"`` fails the computation on the first document the
            engine refuses; ``"return"`` puts its ``phraxis.Error`` in its place.
        options: the keyword arguments of ``phraxis.Extractor``.
    """
    _threads(threads)
    _keep_errors(errors)
    _check_options(options)
    return bag.map_partitions(extract_partition, options, paths, threads, errors)


def _frame_partition(frame: "pandas.DataFrame", column: str, into: str, whole: bool,
                     options: dict, paths: bool, threads: int, errors: str) -> "pandas.DataFrame":
    results = extract_partition(frame[column].tolist(), options, paths, threads, errors)
    if not whole:
        results = [r.phrases if hasattr(r, "phrases") else r for r in results]
    frame = frame.copy()
    frame[into] = _object_series(results, frame.index)
    return frame


def _object_series(values: List[Any], index: Any) -> "pandas.Series":
    import pandas

    series = pandas.Series([None] * len(values), index=index, dtype=object)
    # Element by element: lists must stay lists, not become more columns.
    for position, value in enumerate(values):
        series.iat[position] = value
    return series


def extract_column(frame: Any, column: str, *, into: str = "keyphrases", result: bool = False,
                   paths: bool = False, threads: int = 1, errors: str = "raise",
                   **options: Any) -> Any:
    """A copy of a pandas or Dask DataFrame with the key phrases of ``column``.

    The new column ``into`` holds, for each row, the list of ``(phrase,
    score)`` named tuples, best first, or with ``result=True`` the whole
    ``phraxis.Result`` (language, word counts, highlights). ``column`` holds
    texts, or with ``paths=True`` file paths. A Dask DataFrame stays lazy;
    its partitions are read on the workers, one Extractor per process.
    """
    if not isinstance(column, str) or not isinstance(into, str):
        raise TypeError("column and into must be column names (str)")
    _threads(threads)
    _keep_errors(errors)
    _check_options(options)
    if column not in frame.columns:
        raise ValueError(f"no column {column!r} in the frame")
    arguments = (column, into, bool(result), options, paths, threads, errors)
    if hasattr(frame, "map_partitions") and hasattr(frame, "npartitions"):
        import pandas

        meta = frame._meta.assign(**{into: pandas.Series(dtype=object)})
        return frame.map_partitions(_frame_partition, *arguments, meta=meta)
    return _frame_partition(frame, *arguments)
