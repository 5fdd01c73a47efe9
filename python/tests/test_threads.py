"""Many documents on several threads give what one thread gives, in order."""

import pytest

import phraxis
from conftest import english_corpus, sample_paths

CORPUS = english_corpus(60)


@pytest.fixture(scope="module")
def extractor():
    return phraxis.Extractor(lang="auto", n=6, highlights=True)


@pytest.fixture(scope="module")
def one_by_one(extractor):
    return [extractor.extract(text) for text in CORPUS]


@pytest.mark.parametrize("threads", [1, 2, 3, 8, 100])
def test_extract_many_equals_one_by_one_in_order(extractor, one_by_one, threads):
    assert extractor.extract_many(CORPUS, threads=threads) == one_by_one


def test_any_iterable_and_mixed_types(extractor, one_by_one):
    mixed = (t.encode("utf-8") if i % 3 == 0 else t for i, t in enumerate(CORPUS))
    assert extractor.extract_many(mixed, threads=2) == one_by_one


def test_empty_batch(extractor):
    assert extractor.extract_many([], threads=4) == []


@pytest.mark.parametrize("threads", [1, 2, 4])
def test_extract_files_equals_extract_file(threads):
    extractor = phraxis.Extractor(n=4)
    paths = [p for p in sample_paths() if p.suffix in (".html", ".eml")] + \
        [p for p in sample_paths() if p.name in ("honey-bees.txt", "composers.txt")]
    paths = paths * 3
    assert extractor.extract_files(paths, threads=threads) == \
        [extractor.extract_file(p) for p in paths]


def test_threads_share_one_extractor_from_python_threads(extractor, one_by_one):
    from concurrent.futures import ThreadPoolExecutor

    with ThreadPoolExecutor(4) as pool:
        assert list(pool.map(extractor.extract, CORPUS)) == one_by_one


@pytest.mark.parametrize("threads", [1, 3])
def test_failures_raise_the_first_in_order_or_take_their_place(threads):
    extractor = phraxis.Extractor(fallback_lang=None)
    unidentified = "Zyx qwv."
    texts = CORPUS[:5] + [unidentified] + CORPUS[5:9] + [unidentified]
    with pytest.raises(phraxis.Error) as raised:
        extractor.extract_many(texts, threads=threads)
    assert raised.value.index == 5
    assert str(raised.value).startswith("document 5: ")
    results = extractor.extract_many(texts, threads=threads, errors="return")
    assert [i for i, r in enumerate(results) if isinstance(r, phraxis.Error)] == [5, 10]
    assert [r.index for r in results if isinstance(r, phraxis.Error)] == [5, 10]
    assert results[:5] == [extractor.extract(t) for t in CORPUS[:5]]


def test_a_missing_file_among_many_raises_oserror(tmp_path):
    paths = [sample_paths()[0], tmp_path / "missing.txt"]
    with pytest.raises(FileNotFoundError):
        phraxis.Extractor().extract_files(paths, threads=2, errors="return")
