// The wide phrase finder: locates a key phrase or go phrase inside a wide
// sentence under the options of a MatchType, and gives the first and last
// matched unit of the sentence.
//
// Both texts are compared lower-cased unless the match is case-sensitive,
// with Latin-1 accents folded unless accents count, and widened unless width
// counts; kana-normalising composes halfwidth voiced marks and unifies dashes
// instead of widening, and the positions it finds are mapped back onto the
// sentence as it was passed in. The phrase is first looked for as it stands
// (between word boundaries when whole words are asked for); failing that,
// word by word, each of its blank-separated words inside one word of the
// sentence; failing that, unit by unit with blanks and breaks skipped.
#pragma once

#include "containers/term_value.h"

namespace phx {

// MatchType bits that apply to wide text.
inline constexpr int kWideMatchCase = 0x01;
inline constexpr int kWideMatchWholeWords = 0x02;
inline constexpr int kWideMatchWidth = 0x04;
inline constexpr int kWideMatchAccents = 0x08;
inline constexpr int kWideMatchWordByWord = 0x10;
inline constexpr int kWideMatchIgnoringBlanks = 0x20;
inline constexpr int kWideMatchKana = 0x40;

// Longest sentence or phrase the finder searches, in units.
inline constexpr std::size_t kWideMatchLimit = 2023;

enum WideMatchResult : int {
  kWideNotFound = 0,
  kWideFound = 1,
  kWideTooLong = 2,  // the sentence or the phrase is over kWideMatchLimit units
};

// On kWideFound, `first` and `last` (inclusive) are positions in `sentence`;
// on kWideNotFound both are -1; on kWideTooLong they are left untouched.
WideMatchResult wide_find_phrase(WideView sentence, WideView phrase, int match_type, int& first,
                                 int& last);

}  // namespace phx
