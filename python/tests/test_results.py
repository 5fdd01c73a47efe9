"""What a result holds, and that it travels (pickle) unchanged."""

import pickle

import pytest

import phraxis
from conftest import SAMPLES

HONEY = (SAMPLES / "honey-bees.txt").read_text(encoding="utf-8")


def test_phrases_are_named_tuples_best_first():
    result = phraxis.extract(HONEY, n=7)
    assert result.phrases[0] == ("bees", result.phrases[0].score)
    phrase, score = result.phrases[0]
    assert (phrase, score) == (result.phrases[0].phrase, result.phrases[0].score)
    assert isinstance(result.phrases[0], phraxis.Phrase)
    scores = [p.score for p in result.phrases]
    assert scores == sorted(scores, reverse=True)
    assert result.phrases[0]._asdict() == {"phrase": "bees", "score": score}


def test_result_pickles_and_compares():
    result = phraxis.extract(HONEY, highlights=True)
    copy = pickle.loads(pickle.dumps(result))
    assert copy == result and copy is not result
    assert copy.to_dict() == result.to_dict()
    assert result != phraxis.extract(HONEY, n=3)
    assert result.to_dict()["phrases"][0] == {"phrase": "bees", "score": result.phrases[0].score}
    with pytest.raises(TypeError):
        hash(result)


def test_an_empty_document():
    for text in ("", b"", "   \n\n  "):
        result = phraxis.extract(text)
        assert (result.phrases, result.highlights, result.words) == ([], [], 0)


def test_a_document_longer_than_the_engine_reads():
    long_text = "Solar panels on the roof store electricity in a home battery. " * 8000
    result = phraxis.extract(long_text, lang="en")
    assert result.whole_document is False
    assert any("first part" in warning or "only" in warning for warning in result.warnings)
    assert result.phrases


def test_extractor_pickles_as_its_settings():
    extractor = phraxis.Extractor(lang="en", n=4, stop_words=["bees"], highlights=True)
    copy = pickle.loads(pickle.dumps(extractor))
    assert copy.options == extractor.options
    assert copy.extract(HONEY) == extractor.extract(HONEY)
    assert "bees" not in [p.phrase for p in copy.extract(HONEY).phrases]
    assert "stop_words=('bees',)" in repr(copy)


def test_go_phrase_and_spelling_restored():
    composers = (SAMPLES / "composers.txt").read_text(encoding="utf-8")
    result = phraxis.extract(composers, n=3)
    assert [p.phrase for p in result.phrases][:2] == ["Dvořák", "Łódź"]
    forced = phraxis.extract(HONEY, n=3, go_phrases=["comb"])
    assert "comb" in [p.phrase for p in forced.phrases]
