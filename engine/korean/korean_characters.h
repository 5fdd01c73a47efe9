// The character sets of the Korean reader: punctuation, the separators that
// end a token, and the characters that may end a sentence.
#pragma once

#include <array>

#include "containers/term_value.h"
#include "text/wide_strings.h"

namespace phx {

// ASCII punctuation with the heading and block marks GS and RS, their
// fullwidth forms, and the quotes, brackets and marks of Korean text.
inline constexpr WideView kKoreanPunctuation =
    u"().,;:[]{}!?<>~\"'`*&^%#$@|+=_\u001D\u001E"
    u"\uFF08\uFF09\uFF0E\uFF0C\uFF1B\uFF1A\uFF3B\uFF3D\uFF5B\uFF5D\uFF01\uFF1F\uFF1C\uFF1E"
    u"\uFF5E\uFF02\uFF07\uFF40\uFF0A\uFF06\uFF3E\uFF05\uFF03\uFF04\uFF20\uFF5C\uFF0B\uFF1D"
    u"\uFF3F"
    u"\u2026\u3003\u2015\u223C\u2018\u2019\u201C\u201D\u3014\u3015\u3008\u3009\u300A\u300B"
    u"\u300C\u300D\u300E\u300F";
static_assert(kKoreanPunctuation.size() == 78);

inline constexpr WideView kKoreanSeparators = u"\u0008\u0009\u000A\u000D\u0020\u00A0\u3000";
inline constexpr WideView kKoreanSentenceEnds = u".\u0589\u06D4\u3002\uFE52\uFF0E\uFF61";

// Asked for every unit of every token: ASCII is answered from a table, and
// only the few blocks that hold punctuation are searched.
inline bool is_korean_punctuation(WideChar unit) {
  constexpr auto kAscii = [] {
    std::array<bool, 128> table{};
    for (WideChar c : kKoreanPunctuation) {
      if (c < 128) table[c] = true;
    }
    return table;
  }();
  if (unit < 128) return kAscii[unit];
  if (unit < 0x2000 || (unit > 0x3015 && unit < 0xFF00)) return false;
  return wide_set_has(kKoreanPunctuation, unit);
}
inline bool is_korean_separator(WideChar unit) {
  return unit == u' ' || unit == u'\n' || unit == u'\t' || unit == u'\r' || unit == 0x0008 ||
         unit == 0x00A0 || unit == 0x3000;
}

inline constexpr WideChar kHeadingMark = 0x001D;  // GS
inline constexpr WideChar kBlockMark = 0x001E;    // RS
inline constexpr WideChar kPluralSuffix = 0xB4E4;  // 들

}  // namespace phx
