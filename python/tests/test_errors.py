"""Bad arguments raise TypeError or ValueError with clear text; what the engine
refuses raises phraxis.Error with the engine's code and message."""

import pickle

import pytest

import phraxis

TEXT = "Honey bees learn where flowers are from the waggle dance of forager bees. " * 4

BAD_SETTINGS = [
    ({"n": 2}, ValueError, "n must be a number from 3 to 30"),
    ({"n": 30.5}, ValueError, "n must be a number from 3 to 30"),
    ({"n": float("nan")}, ValueError, "n must be a number from 3 to 30"),
    ({"n": "7"}, TypeError, "n must be a number, not str"),
    ({"n": True}, TypeError, "n must be a number, not bool"),
    ({"lang": "xx"}, ValueError, "unknown language 'xx'"),
    ({"lang": 1}, TypeError, "lang must be a str, not int"),
    ({"fallback_lang": "auto"}, ValueError, "unknown fallback language 'auto'"),
    ({"html": True, "email": True}, ValueError, "html and email cannot both be on"),
    ({"html": 1}, TypeError, "html must be True or False, not int"),
    ({"highlights": "yes"}, TypeError, "highlights must be True or False, not str"),
    ({"stop_words": "bees"}, TypeError, r"not a single str \(write \['bees'\]\)"),
    ({"stop_phrases": [b"bees"]}, TypeError, "stop_phrases must hold strings, not bytes"),
    ({"go_phrases": 5}, TypeError, "go_phrases must be a list of strings, not int"),
    ({"stop_words": [" "]}, ValueError, "stop word ' ' is empty"),
    ({"highlight_type": 32}, ValueError, "highlight_type must be from 0 to 31"),
    ({"highlight_type": 1.0}, TypeError, "highlight_type must be an int, not float"),
    ({"go_match": 128}, ValueError, "go_match must be from 0 to 127"),
    ({"encoding": "no-such-charset"}, ValueError, "unknown encoding 'no-such-charset'"),
    ({"encoding": 8}, TypeError, "encoding must be a str or None, not int"),
    ({"colour": "red"}, TypeError, "colour"),
]


@pytest.mark.parametrize("settings,error,message", BAD_SETTINGS, ids=lambda v: repr(v)[:40])
def test_bad_settings(settings, error, message):
    with pytest.raises(error, match=message):
        phraxis.Extractor(**settings)
    with pytest.raises(error, match=message):
        phraxis.extract(TEXT, **settings)


BAD_CALLS = [
    (lambda e: e.extract(42), TypeError, "a document must be str or bytes, not int"),
    (lambda e: e.extract(None), TypeError, "a document must be str or bytes, not NoneType"),
    (lambda e: e.extract("\ud800 lone surrogate"), UnicodeEncodeError, "surrogate"),
    (lambda e: e.extract_many(["a", 3]), TypeError, "a document must be str or bytes, not int"),
    (lambda e: e.extract_many([TEXT], threads=0), ValueError, "threads must be at least 1"),
    (lambda e: e.extract_many([TEXT], threads=2.0), TypeError, "threads must be an int"),
    (lambda e: e.extract_many([TEXT], errors="ignore"), ValueError,
     "errors must be 'raise' or 'return'"),
    (lambda e: e.extract_many(5), TypeError, "not iterable"),
    (lambda e: e.extract_file("x.txt", format="pdf"), ValueError,
     "format must be 'auto', 'plain', 'html' or 'email', not 'pdf'"),
    (lambda e: e.extract_file(3.5), TypeError, "float"),
]


@pytest.mark.parametrize("call,error,message", BAD_CALLS, ids=lambda v: repr(v)[:40])
def test_bad_calls(call, error, message):
    with pytest.raises(error, match=message):
        call(phraxis.Extractor())


# Word list entries the engine refuses for every language: a stop word with
# a space (code 7 for English, the first language tried), a go phrase longer
# than a phrase can be (24).
ENGINE_REFUSALS = [
    ({"stop_words": ["two words"]}, 7,
     "stop word 'two words': engine error 7: The stop word is not entirely lower case"),
    ({"go_phrases": ["x" * 300]}, 24, "go phrase 'xxx"),
]


@pytest.mark.parametrize("settings,code,message", ENGINE_REFUSALS)
def test_engine_refusals_carry_the_code_and_message(settings, code, message):
    with pytest.raises(phraxis.Error) as raised:
        phraxis.Extractor(**settings)
    assert raised.value.code == code
    assert raised.value.message.startswith(message)
    assert raised.value.message.endswith(" ".join(phraxis.error_message(code).split()[1:]).strip())


def test_error_message_is_the_engines():
    assert phraxis.error_message(17).strip() == "ERROR: PhraseIndex is out of range."
    assert "UNKNOWN" in phraxis.error_message(999)


def test_missing_file_raises_file_not_found(tmp_path):
    missing = tmp_path / "missing.txt"
    with pytest.raises(FileNotFoundError) as raised:
        phraxis.extract_file(missing)
    assert raised.value.filename == str(missing)
    with pytest.raises(IsADirectoryError):
        phraxis.extract_file(tmp_path)


def test_unidentified_language_without_fallback():
    with pytest.raises(phraxis.Error) as raised:
        phraxis.extract("Zyx qwv.", fallback_lang=None)
    assert raised.value.code is None
    assert "could not be identified" in str(raised.value)
    fallen_back = phraxis.extract("Zyx qwv.")
    assert fallen_back.language == "en"
    assert any("read as English" in w for w in fallen_back.warnings)


def test_errors_pickle_with_their_fields():
    error = phraxis.Error("stop word 'x': engine error 9: ...", 9)
    error.index = 4
    copy = pickle.loads(pickle.dumps(error))
    assert (copy.message, copy.code, copy.index, str(copy)) == \
        (error.message, 9, 4, "document 4: stop word 'x': engine error 9: ...")
