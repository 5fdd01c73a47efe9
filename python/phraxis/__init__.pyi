# Type hints of the phraxis package.
import os
from typing import Iterable, List, Optional, Union

from ._types import Error as Error, Phrase as Phrase, Result as Result

__version__: str

Text = Union[str, bytes, bytearray]
PathLike = Union[str, bytes, os.PathLike]

class HIGHLIGHT:
    ONE_PER_SENTENCE: int
    DOCUMENT_ORDER: int
    KEEP_ELIDED_TEXT: int
    BOLD_PHRASES: int
    GREY_ELIDED_TEXT: int
    DEFAULT: int

class MATCH:
    CASE_SENSITIVE: int
    WHOLE_WORDS: int
    WIDTH_SENSITIVE: int
    ACCENTS_SIGNIFICANT: int
    WORD_BY_WORD: int
    IGNORING_BLANKS: int
    KANA_NORMALISING: int

def error_message(code: int) -> str: ...

class Extractor:
    def __init__(self, lang: str = "auto", n: float = 7, *, highlights: bool = False,
                 html: bool = False, email: bool = False, stop_words: Iterable[str] = (),
                 stop_phrases: Iterable[str] = (), go_phrases: Iterable[str] = (),
                 text_filter: bool = True, highlight_type: int = ...,
                 encoding: Optional[str] = None, fallback_lang: Optional[str] = "en",
                 go_match: int = ...) -> None: ...
    @property
    def options(self) -> dict: ...
    def extract(self, text: Text) -> Result: ...
    def extract_file(self, path: PathLike, format: Optional[str] = None) -> Result: ...
    def extract_many(self, texts: Iterable[Text], threads: int = 1,
                     errors: str = "raise") -> List[Union[Result, Error]]: ...
    def extract_files(self, paths: Iterable[PathLike], threads: int = 1, errors: str = "raise",
                      format: Optional[str] = None) -> List[Union[Result, Error]]: ...

def extract(text: Text, lang: str = "auto", n: float = 7, highlights: bool = False,
            html: bool = False, email: bool = False, stop_words: Iterable[str] = (),
            stop_phrases: Iterable[str] = (), go_phrases: Iterable[str] = (), *,
            text_filter: bool = True, highlight_type: int = ..., encoding: Optional[str] = None,
            fallback_lang: Optional[str] = "en", go_match: int = ...) -> Result: ...

def extract_file(path: PathLike, lang: str = "auto", n: float = 7, highlights: bool = False,
                 format: Optional[str] = None, *, html: bool = False, email: bool = False,
                 stop_words: Iterable[str] = (), stop_phrases: Iterable[str] = (),
                 go_phrases: Iterable[str] = (), text_filter: bool = True,
                 highlight_type: int = ..., encoding: Optional[str] = None,
                 fallback_lang: Optional[str] = "en", go_match: int = ...) -> Result: ...
