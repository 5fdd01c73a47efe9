// The languages and character codes the engine knows, under the numbers the
// public header gives them. Which codes each language accepts is told by the
// manifest of languages (languages/).
#pragma once

#include "phx_api.h"

namespace phx {

enum LanguageId : int {
  kAutomatic = PHX_LANGUAGE_AUTOMATIC,
  kEnglish = PHX_LANGUAGE_ENGLISH,
  kFrench = PHX_LANGUAGE_FRENCH,
  kJapanese = PHX_LANGUAGE_JAPANESE,
  kGerman = PHX_LANGUAGE_GERMAN,
  kSpanish = PHX_LANGUAGE_SPANISH,
  kKorean = PHX_LANGUAGE_KOREAN,
};
inline constexpr int kLanguageCount = 7;

enum CharCodeId : int {
  kLatin1 = PHX_CODE_LATIN1,
  kCodePage437 = PHX_CODE_CP437,
  kUcs2 = PHX_CODE_UCS2,
  kShiftJis = PHX_CODE_SHIFT_JIS,
  kJis = PHX_CODE_JIS,
  kEucJp = PHX_CODE_EUC_JP,
  kKsc = PHX_CODE_KSC,
  kJohab = PHX_CODE_JOHAP,
};
inline constexpr int kCharCodeCount = 8;

inline constexpr bool is_latin_script(int language) {
  return language == kAutomatic || language == kEnglish || language == kFrench ||
         language == kGerman || language == kSpanish;
}

}  // namespace phx
