"""The package gives the phraxis command's results: same phrases, same scores,
same key sentences, same failures."""

import json
import subprocess

import pytest

import phraxis
from conftest import sample_paths

# (command-line options, the same as keyword arguments)
SETTINGS = [
    ([], {}),
    (["-n", "3"], {"n": 3}),
    (["-n", "12.5"], {"n": 12.5}),
    (["--highlights", "--markup=plain"], {"highlights": True}),
    (["--highlights=15", "--markup=html"], {"highlights": True, "highlight_type": 15}),
    (["--lang", "en", "--stop-word", "bees", "--go", "honey"],
     {"lang": "en", "stop_words": ["bees"], "go_phrases": ["honey"]}),
    (["--no-text-filter", "--fallback-lang", "none"], {"text_filter": False, "fallback_lang": None}),
]


def cli_json(cli, options, path):
    run = subprocess.run([str(cli), "--json", *options, str(path)], capture_output=True,
                         text=True)
    if run.returncode != 0:
        return None, run.stderr.strip().splitlines()[-1].removeprefix("phraxis: ")
    return json.loads(run.stdout), None


def json_score(value):
    # The command prints six decimals.
    return float(f"{value:.6f}")


@pytest.mark.parametrize("path", sample_paths(), ids=lambda p: p.name)
@pytest.mark.parametrize("options,keywords", SETTINGS, ids=lambda s: repr(s))
def test_file_results_equal_the_command(cli, path, options, keywords):
    expected, failure = cli_json(cli, options, path)
    if failure is not None:
        with pytest.raises(phraxis.Error) as raised:
            phraxis.extract_file(path, **keywords)
        if "could not be identified" in failure:
            assert raised.value.code is None
            assert "could not be identified" in raised.value.message
        else:
            assert str(path) + ": " + raised.value.message == failure
        return
    result = phraxis.extract_file(path, **keywords)
    assert [p.phrase for p in result.phrases] == [p["phrase"] for p in expected["phrases"]]
    assert [json_score(p.score) for p in result.phrases] == \
        [p["score"] for p in expected["phrases"]]
    assert result.language == expected["language"]
    assert result.words == expected["words"]
    assert result.content_words == expected["content_words"]
    assert result.whole_document == expected["whole_document"]
    sentences = result.highlights_html if "--markup=html" in options else result.highlights
    assert sentences == expected["highlights"]


@pytest.mark.parametrize("path", [p for p in sample_paths() if p.suffix == ".txt"],
                         ids=lambda p: p.name)
def test_text_as_str_and_as_bytes_equals_the_file(path):
    extractor = phraxis.Extractor(n=5, highlights=True)
    try:
        from_file = extractor.extract_file(path)
    except phraxis.Error as error:
        for document in (path.read_text(encoding="utf-8"), path.read_bytes()):
            with pytest.raises(phraxis.Error, match=error.message):
                extractor.extract(document)
        return
    assert extractor.extract(path.read_text(encoding="utf-8")) == from_file
    assert extractor.extract(path.read_bytes()) == from_file
    assert extractor.extract(bytearray(path.read_bytes())) == from_file


def test_web_page_and_mail_as_text_need_the_filter_named():
    page = (sample_paths()[0].parent / "solar-power.html").read_text(encoding="utf-8")
    mail = (sample_paths()[0].parent / "garden.eml").read_bytes()
    assert phraxis.extract(page, html=True) == phraxis.extract_file(
        sample_paths()[0].parent / "solar-power.html")
    assert phraxis.extract(mail, email=True) == phraxis.extract_file(
        sample_paths()[0].parent / "garden.eml")
    # As plain text the markup is read as words.
    assert phraxis.extract(page) != phraxis.extract(page, html=True)


def test_format_overrides_the_extension(cli, tmp_path):
    page = sample_paths()[0].parent / "solar-power.html"
    expected, _ = cli_json(cli, ["--plain"], page)
    result = phraxis.extract_file(page, format="plain")
    assert [p.phrase for p in result.phrases] == [p["phrase"] for p in expected["phrases"]]
    copy = tmp_path / "page.txt"
    copy.write_bytes(page.read_bytes())
    assert phraxis.extract_file(copy, format="html") == phraxis.extract_file(page)
    assert phraxis.Extractor(html=True).extract_file(copy) == phraxis.extract_file(page)


@pytest.mark.parametrize("charset", ["latin1", "windows-1252", "utf-16"])
def test_bytes_in_a_named_charset(charset):
    text = "Le café du marché. Café crème et café noir: le café est bon. " * 3
    expected = phraxis.extract(text, lang="en")
    assert phraxis.extract(text.encode(charset), lang="en", encoding=charset) == expected
