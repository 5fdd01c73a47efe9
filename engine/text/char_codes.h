// The languages and character codes the engine knows. DO NOT CHANGE THESE
// VALUES: they are part of the public interface. Which codes each language
// accepts is told by the manifest of languages (languages/).
#pragma once

namespace phx {

enum LanguageId : int {
  kAutomatic = 0,
  kEnglish = 1,
  kFrench = 2,
  kJapanese = 3,
  kGerman = 4,
  kSpanish = 5,
  kKorean = 6,
};
inline constexpr int kLanguageCount = 7;

enum CharCodeId : int {
  kLatin1 = 0,
  kCodePage437 = 1,
  kUcs2 = 2,
  kShiftJis = 3,
  kJis = 4,
  kEucJp = 5,
  kKsc = 6,
  kJohab = 7,
};
inline constexpr int kCharCodeCount = 8;

inline constexpr bool is_latin_script(int language) {
  return language == kAutomatic || language == kEnglish || language == kFrench ||
         language == kGerman || language == kSpanish;
}

}  // namespace phx
