"""PHRAXIS: the key phrases and key sentences of a document.

    import phraxis
    result = phraxis.extract(open("article.txt").read(), n=5)
    for phrase, score in result.phrases: print(f"{score:6.2f}  {phrase}")

``extract`` and ``extract_file`` read one document; an ``Extractor`` keeps
its settings and word lists for many documents and reads them on several
threads with ``extract_many``. ``phraxis.dask`` runs the same over a Dask
cluster. Documents go through the same front end as the ``phraxis`` command
(UTF-8 and other charsets, web pages, e-mail), so the results are the
command's.
"""

from __future__ import annotations

import functools
import os
from typing import Iterable, List, Optional, Sequence, Tuple, Union

from ._types import Error, Phrase, Result
from . import _phraxis

__all__ = ["Error", "Extractor", "Phrase", "Result", "error_message", "extract",
           "extract_file", "HIGHLIGHT", "MATCH"]
__version__ = "0.1.0"

Text = Union[str, bytes, bytearray]
PathLike = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]


class HIGHLIGHT:
    """Bits of ``highlight_type``: how key sentences are chosen and shown."""

    ONE_PER_SENTENCE = 1
    DOCUMENT_ORDER = 2
    KEEP_ELIDED_TEXT = 4
    BOLD_PHRASES = 8
    GREY_ELIDED_TEXT = 16
    DEFAULT = ONE_PER_SENTENCE | DOCUMENT_ORDER | KEEP_ELIDED_TEXT


class MATCH:
    """Bits of ``go_match``: how go phrases match the text."""

    CASE_SENSITIVE = 1
    WHOLE_WORDS = 2
    WIDTH_SENSITIVE = 4
    ACCENTS_SIGNIFICANT = 8
    WORD_BY_WORD = 16
    IGNORING_BLANKS = 32
    KANA_NORMALISING = 64


def error_message(code: int) -> str:
    """The engine's message text of an error code."""
    return _phraxis.error_message(_integer("code", code))


def _integer(name: str, value: object) -> int:
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError(f"{name} must be an int, not {type(value).__name__}")
    return value


def _flag(name: str, value: object) -> bool:
    if not isinstance(value, bool):
        raise TypeError(f"{name} must be True or False, not {type(value).__name__}")
    return value


def _optional_name(name: str, value: object) -> Optional[str]:
    if value is not None and not isinstance(value, str):
        raise TypeError(f"{name} must be a str or None, not {type(value).__name__}")
    return value


def _words(name: str, value: object) -> Tuple[str, ...]:
    # A bare string would otherwise be taken letter by letter.
    if isinstance(value, (str, bytes)):
        raise TypeError(f"{name} must be a list of strings, not a single "
                        f"{type(value).__name__} (write [{value!r}])")
    try:
        entries = tuple(value)  # type: ignore[arg-type]
    except TypeError:
        raise TypeError(f"{name} must be a list of strings, not {type(value).__name__}") from None
    for entry in entries:
        if not isinstance(entry, str):
            raise TypeError(f"{name} must hold strings, not {type(entry).__name__}")
    return entries


def _threads(value: object) -> int:
    threads = _integer("threads", value)
    if threads < 1:
        raise ValueError(f"threads must be at least 1, not {threads}")
    return threads


def _keep_errors(errors: object) -> bool:
    if errors not in ("raise", "return"):
        raise ValueError(f"errors must be 'raise' or 'return', not {errors!r}")
    return errors == "return"


def _format(value: object) -> str:
    if value is None:
        return "default"
    if not isinstance(value, str):
        raise TypeError(f"format must be a str or None, not {type(value).__name__}")
    return value


class Extractor:
    """Settings and word lists kept for many documents.

    Loading the engine's word lists takes a moment; an Extractor loads them
    once, adds the caller's stop words, stop phrases and go phrases, and then
    reads any number of documents, from any number of threads.

    Args:
        lang: ``"auto"`` (English, French, German and Spanish are told apart
            by the engine; text mostly in kana or hangul is Japanese or
            Korean), or ``"en"``, ``"fr"``, ``"de"``, ``"es"``, ``"ja"``,
            ``"ko"`` (or the English names).
        n: the desired number of key phrases, 3 to 30; a short document may
            yield fewer. Scores depend on it.
        highlights: also choose key sentences (``Result.highlights``).
        html: read documents as web pages (HTML filter).
        email: read documents as e-mail (MIME decoding and the e-mail filter).
            With neither, files are read by their extension (``.html``,
            ``.htm``, ``.eml``, ``.mbox``) and texts as plain text.
        stop_words, stop_phrases: words and phrases never to return.
        go_phrases: phrases to return whenever the document has them.
        text_filter: tidy the line layout of plain text (hyphenation, headings).
        highlight_type: ``HIGHLIGHT`` bits; the default is ``HIGHLIGHT.DEFAULT``.
        encoding: the charset of documents given as bytes or files: any name
            iconv knows, or the engine's own ``sjis``, ``jis``, ``euc-jp``,
            ``ksc``, ``johap``; ``None`` detects it (byte-order mark, an HTML
            page's declaration, else UTF-8). Texts given as ``str`` need none.
        fallback_lang: the language of a document too short for the engine to
            identify; ``None`` raises ``Error`` for it instead.
        go_match: ``MATCH`` bits for the go phrases (default whole words).

    Raises:
        TypeError, ValueError: a setting of the wrong type or value.
        Error: the engine refused a word list entry (``Error.code``).
    """

    def __init__(self, lang: str = "auto", n: float = 7, *, highlights: bool = False,
                 html: bool = False, email: bool = False, stop_words: Iterable[str] = (),
                 stop_phrases: Iterable[str] = (), go_phrases: Iterable[str] = (),
                 text_filter: bool = True, highlight_type: int = HIGHLIGHT.DEFAULT,
                 encoding: Optional[str] = None, fallback_lang: Optional[str] = "en",
                 go_match: int = MATCH.WHOLE_WORDS) -> None:
        if not isinstance(lang, str):
            raise TypeError(f"lang must be a str, not {type(lang).__name__}")
        if isinstance(n, bool) or not isinstance(n, (int, float)):
            raise TypeError(f"n must be a number, not {type(n).__name__}")
        if _flag("html", html) and _flag("email", email):
            raise ValueError("html and email cannot both be on: a document is one or the other")
        self._options = dict(
            lang=lang, n=n, highlights=_flag("highlights", highlights), html=html, email=email,
            stop_words=_words("stop_words", stop_words),
            stop_phrases=_words("stop_phrases", stop_phrases),
            go_phrases=_words("go_phrases", go_phrases),
            text_filter=_flag("text_filter", text_filter),
            highlight_type=_integer("highlight_type", highlight_type),
            encoding=_optional_name("encoding", encoding),
            fallback_lang=_optional_name("fallback_lang", fallback_lang),
            go_match=_integer("go_match", go_match))
        self._engine = _phraxis.Engine(
            lang, fallback_lang, float(n), "html" if html else "email" if email else "auto",
            text_filter, highlights, highlight_type, encoding, list(self._options["stop_words"]),
            list(self._options["stop_phrases"]), list(self._options["go_phrases"]), go_match)

    @property
    def options(self) -> dict:
        """The settings this Extractor was made with (keyword arguments)."""
        return dict(self._options)

    def extract(self, text: Text) -> Result:
        """The key phrases of one document, given as ``str`` or as bytes.

        The GIL is released while the document is read.

        Raises:
            Error: the engine failed, or could not identify or does not read
                the document's language.
            TypeError: ``text`` is neither str nor bytes.
        """
        return self._engine.extract(text)

    def extract_file(self, path: PathLike, format: Optional[str] = None) -> Result:
        """The key phrases of a file, read in buffers as the ``phraxis`` command
        reads it.

        Args:
            format: ``"html"``, ``"email"``, ``"plain"``, or ``"auto"`` (by
                the extension); ``None`` keeps the Extractor's choice.

        Raises:
            OSError: the file cannot be read.
            Error: as for ``extract``.
        """
        return self._engine.extract_file(path, _format(format))

    def extract_many(self, texts: Iterable[Text], threads: int = 1,
                     errors: str = "raise") -> List[Union[Result, Error]]:
        """The key phrases of many documents, read on ``threads`` threads with the
        GIL released; results in the order of ``texts``.

        Args:
            errors: ``"raise"`` raises the first failure in input order
                (``Error.index`` tells which document); ``"return"`` puts
                each failure's ``Error`` in the list in place of its result.
        """
        if not isinstance(texts, (list, tuple)):
            texts = list(texts)
        return self._engine.extract_many(texts, _threads(threads), _keep_errors(errors))

    def extract_files(self, paths: Iterable[PathLike], threads: int = 1, errors: str = "raise",
                      format: Optional[str] = None) -> List[Union[Result, Error]]:
        """``extract_file`` for many files on ``threads`` threads, results in
        the order of ``paths``. A file that cannot be read raises ``OSError``."""
        if not isinstance(paths, (list, tuple)):
            paths = list(paths)
        return self._engine.extract_files(paths, _threads(threads), _keep_errors(errors),
                                          _format(format))

    def __reduce__(self) -> tuple:
        # Sent to another process as its settings; the word lists load there.
        return (_rebuild_extractor, (self._options,))

    def __repr__(self) -> str:
        changed = {k: v for k, v in self._options.items() if v != _DEFAULTS.get(k)}
        return "Extractor(" + ", ".join(f"{k}={v!r}" for k, v in changed.items()) + ")"


_DEFAULTS = dict(lang="auto", n=7, highlights=False, html=False, email=False, stop_words=(),
                 stop_phrases=(), go_phrases=(), text_filter=True,
                 highlight_type=HIGHLIGHT.DEFAULT, encoding=None, fallback_lang="en",
                 go_match=MATCH.WHOLE_WORDS)


def _rebuild_extractor(options: dict) -> Extractor:
    return Extractor(**options)


def _freeze(options: dict) -> tuple:
    # The type is part of the key: 1 == True, but html=1 is a mistake.
    return tuple(sorted((k, type(v), tuple(v) if isinstance(v, (list, tuple)) else v)
                        for k, v in options.items()))


@functools.lru_cache(maxsize=8)
def _cached_extractor(frozen: tuple) -> Extractor:
    return Extractor(**{name: value for name, _, value in frozen})


def _extractor_for(options: dict) -> Extractor:
    try:
        return _cached_extractor(_freeze(options))
    except TypeError as error:
        if "unhashable" not in str(error):
            raise
        return Extractor(**options)  # unusual argument types: checked there


def extract(text: Text, lang: str = "auto", n: float = 7, highlights: bool = False,
            html: bool = False, email: bool = False, stop_words: Iterable[str] = (),
            stop_phrases: Iterable[str] = (), go_phrases: Iterable[str] = (),
            **options: object) -> Result:
    """The key phrases (and on request key sentences) of one document.

    ``text`` is a ``str``, or ``bytes`` in any charset (detected, or named
    with ``encoding=``). The keyword arguments are those of ``Extractor``;
    Extractors for the last few settings are kept, so calling ``extract`` in
    a loop does not reload the word lists.
    """
    extractor = _extractor_for(dict(lang=lang, n=n, highlights=highlights, html=html,
                                    email=email, stop_words=_words("stop_words", stop_words),
                                    stop_phrases=_words("stop_phrases", stop_phrases),
                                    go_phrases=_words("go_phrases", go_phrases), **options))
    return extractor.extract(text)


def extract_file(path: PathLike, lang: str = "auto", n: float = 7, highlights: bool = False,
                 format: Optional[str] = None, **options: object) -> Result:
    """The key phrases of a file, read as the ``phraxis`` command reads it:
    the charset detected (or ``encoding=``), ``.html``/``.htm`` files as web
    pages and ``.eml``/``.mbox`` files as e-mail unless ``format`` says
    otherwise (``"plain"``, ``"html"``, ``"email"``). Other keyword arguments
    are those of ``Extractor``."""
    extractor = _extractor_for(dict(lang=lang, n=n, highlights=highlights, **options))
    return extractor.extract_file(path, format)
