"""Dask: a LocalCluster of two worker processes gives the single-process results,
with one Extractor per worker process."""

import pytest

import phraxis
from conftest import english_corpus, sample_paths

db = pytest.importorskip("dask.bag")
dd = pytest.importorskip("dask.dataframe")
pandas = pytest.importorskip("pandas")
distributed = pytest.importorskip("distributed")

import phraxis.dask  # noqa: E402

CORPUS = english_corpus(48, seed=11)
OPTIONS = {"n": 5, "highlights": True, "stop_words": ["bees"]}


@pytest.fixture(scope="module")
def client():
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None, silence_logs=40) as cluster, \
            distributed.Client(cluster) as connected:
        yield connected


@pytest.fixture(scope="module")
def expected():
    return phraxis.Extractor(**OPTIONS).extract_many(CORPUS)


def test_bag_of_texts_on_two_worker_processes(client, expected):
    bag = db.from_sequence(CORPUS, npartitions=8)
    results = phraxis.dask.extract_bag(bag, **OPTIONS).compute()
    assert results == expected
    # Each process that took partitions built a single Extractor for them all.
    caches = client.run(lambda: phraxis._cached_extractor.cache_info())
    assert len(caches) == 2
    assert all(info.misses <= 1 and info.currsize == info.misses for info in caches.values())
    assert sum(info.hits + info.misses for info in caches.values()) == 8


def test_bag_of_paths(client):
    paths = [str(p) for p in sample_paths() if p.suffix in (".html", ".eml")] + \
        [str(p) for p in sample_paths() if p.name in ("honey-bees.txt", "composers.txt")]
    bag = db.from_sequence(paths * 2, npartitions=4)
    results = phraxis.dask.extract_bag(bag, paths=True, n=4).compute()
    extractor = phraxis.Extractor(n=4)
    assert results == [extractor.extract_file(p) for p in paths * 2]


def test_failures_in_a_bag(client):
    bag = db.from_sequence(["Zyx qwv.", CORPUS[0]], npartitions=2)
    results = phraxis.dask.extract_bag(bag, errors="return", fallback_lang=None).compute()
    assert isinstance(results[0], phraxis.Error) and results[0].code is None
    assert results[1] == phraxis.extract(CORPUS[0], fallback_lang=None)
    with pytest.raises(phraxis.Error, match="could not be identified"):
        phraxis.dask.extract_bag(bag, fallback_lang=None).compute()


def test_bad_options_fail_on_the_client():
    bag = db.from_sequence(CORPUS[:2])
    with pytest.raises(ValueError, match="n must be a number from 3 to 30"):
        phraxis.dask.extract_bag(bag, n=50)


def test_dataframe_column_pandas_and_dask(client, expected):
    frame = pandas.DataFrame({"id": range(len(CORPUS)), "text": CORPUS})
    local = phraxis.dask.extract_column(frame, "text", **OPTIONS)
    assert list(local.columns) == ["id", "text", "keyphrases"]
    assert local["keyphrases"].tolist() == [r.phrases for r in expected]
    distributed_frame = dd.from_pandas(frame, npartitions=6)
    computed = phraxis.dask.extract_column(distributed_frame, "text", into="result",
                                           result=True, **OPTIONS).compute()
    assert computed["result"].tolist() == expected
    assert computed["id"].tolist() == list(range(len(CORPUS)))
    with pytest.raises(ValueError, match="no column 'body'"):
        phraxis.dask.extract_column(frame, "body")
