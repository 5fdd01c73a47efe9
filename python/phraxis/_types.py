"""The result and error types of phraxis (made by the extension module)."""

from __future__ import annotations

from typing import List, NamedTuple, Optional


class Phrase(NamedTuple):
    """A key phrase and its score; scores compare within one result only."""

    phrase: str
    score: float


class Result:
    """What one document yields.

    Attributes:
        phrases: the key phrases, best first, as ``(phrase, score)`` named
            tuples, in the document's own spelling.
        highlights: the key sentences as plain text (empty unless asked for).
        highlights_html: the same sentences with the key phrases in ``<b>``
            and elided text in grey, as HTML.
        language: ``"en"``, ``"fr"``, ``"de"``, ``"es"``, ``"ja"`` or
            ``"ko"``; ``None`` for a document without text.
        words: the number of words read.
        content_words: the number of words that are not stop words.
        whole_document: ``False`` when the document was longer than the engine
            reads (30000 content words) and only its first part was read.
        warnings: notes for people, one line each: bytes that were not valid
            in the charset, a document cut short, a language fallback.
    """

    __slots__ = ("phrases", "highlights", "highlights_html", "language", "words",
                 "content_words", "whole_document", "warnings")

    def __init__(self, phrases: List[Phrase], highlights: List[str], highlights_html: List[str],
                 language: Optional[str], words: int, content_words: int, whole_document: bool,
                 warnings: List[str]) -> None:
        self.phrases = phrases
        self.highlights = highlights
        self.highlights_html = highlights_html
        self.language = language
        self.words = words
        self.content_words = content_words
        self.whole_document = whole_document
        self.warnings = warnings

    def _fields(self) -> tuple:
        return tuple(getattr(self, name) for name in self.__slots__)

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Result):
            return NotImplemented
        return self._fields() == other._fields()

    __hash__ = None  # type: ignore[assignment]

    def __reduce__(self) -> tuple:
        return (Result, self._fields())

    def __repr__(self) -> str:
        return (f"Result(language={self.language!r}, words={self.words}, "
                f"phrases={self.phrases!r})")

    def to_dict(self) -> dict:
        """The result as plain data (for JSON), with the field names of the
        command line's ``--json``."""
        return {
            "language": self.language,
            "words": self.words,
            "content_words": self.content_words,
            "whole_document": self.whole_document,
            "phrases": [{"phrase": p.phrase, "score": p.score} for p in self.phrases],
            "highlights": list(self.highlights),
        }


class Error(Exception):
    """A document or a setting the engine refused.

    Attributes:
        code: the engine's error code (see ``phraxis.error_message``), or
            ``None`` when the failure is not the engine's own (a language it
            could not identify, or does not read yet).
        message: the text of the error.
        index: for ``extract_many`` and ``extract_files``, the position of the
            document that failed; otherwise ``None``.
    """

    def __init__(self, message: str, code: Optional[int] = None) -> None:
        super().__init__(message)
        self.message = message
        self.code = code
        self.index: Optional[int] = None

    def __reduce__(self) -> tuple:
        return (_rebuild_error, (self.message, self.code, self.index))

    def __str__(self) -> str:
        if self.index is not None:
            return f"document {self.index}: {self.message}"
        return self.message


def _rebuild_error(message: str, code: Optional[int], index: Optional[int]) -> Error:
    error = Error(message, code)
    error.index = index
    return error
