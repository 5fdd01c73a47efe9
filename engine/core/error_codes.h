// The engine's error codes and their fixed message texts.
#pragma once

#include "phx_api.h"

namespace phx {

// The public error codes, under the engine's names.
enum ErrorCode : int {
  kOk = PHX_OK,
  kNoMemory = PHX_ERROR_NO_MEMORY,
  kNullDocument = PHX_ERROR_NULL_DOCUMENT,
  kNullStopMemory = PHX_ERROR_NULL_STOP_MEMORY,
  kBadCharCode = PHX_ERROR_CHAR_CODE,
  kBadLanguage = PHX_ERROR_LANGUAGE,
  kEnglishStopPhrase = PHX_ERROR_ENGLISH_STOP_PHRASE,
  kEnglishStopWord = PHX_ERROR_ENGLISH_STOP_WORD,
  kFrenchStopPhrase = PHX_ERROR_FRENCH_STOP_PHRASE,
  kFrenchStopWord = PHX_ERROR_FRENCH_STOP_WORD,
  kJapaneseStopPhrase = PHX_ERROR_JAPANESE_STOP_PHRASE,
  kGermanStopPhrase = PHX_ERROR_GERMAN_STOP_PHRASE,
  kGermanStopWord = PHX_ERROR_GERMAN_STOP_WORD,
  kSpanishStopPhrase = PHX_ERROR_SPANISH_STOP_PHRASE,
  kSpanishStopWord = PHX_ERROR_SPANISH_STOP_WORD,
  kKoreanStopPhrase = PHX_ERROR_KOREAN_STOP_PHRASE,
  kKoreanStopWord = PHX_ERROR_KOREAN_STOP_WORD,
  kBadPhraseIndex = PHX_ERROR_PHRASE_INDEX,
  kBadHighlightIndex = PHX_ERROR_HIGHLIGHT_INDEX,
  kBadHighlightType = PHX_ERROR_HIGHLIGHT_TYPE,
  kOddUcs2Length = PHX_ERROR_ODD_UCS2_LENGTH,
  kBadPropId = PHX_ERROR_PROPERTY_ID,
  kBadMatchType = PHX_ERROR_MATCH_TYPE,
  kBadGoPhrase = PHX_ERROR_GO_PHRASE,
  kDocumentEnded = PHX_ERROR_DOCUMENT_ENDED,
  kBadDocument = PHX_ERROR_BAD_DOCUMENT,
  kBadStopMemory = PHX_ERROR_BAD_STOP_MEMORY,
};

// The message text of a code; the "unknown" text for a code without one.
const char* error_message(int code);

}  // namespace phx
