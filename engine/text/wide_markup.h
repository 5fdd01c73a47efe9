// Highlight markup of a wide sentence: the sentence and its mask (one mark a
// unit: 'o' ordinary text, 'O' key phrase, 'x' trimmed text) become one text
// with the key phrases in bold and the trimmed parts left out or greyed, as
// the HighlightType bits ask. The wide twin of the 8-bit rendering.
#pragma once

#include <optional>
#include <string>

#include "containers/term_value.h"

namespace phx {

// Marks of a wide mask.
inline constexpr char16_t kMarkPlain = u'o';
inline constexpr char16_t kMarkKey = u'O';
inline constexpr char16_t kMarkTrimmed = u'x';

// HighlightType bits the markup reads.
inline constexpr int kHighlightKeepTrimmed = 0x04;
inline constexpr int kHighlightBold = 0x08;
inline constexpr int kHighlightGrey = 0x10;

// The walk stops at the first mark that is none of the three (the end of
// the mask, or the end of the sentence when the mask is longer). Empty
// optional when memory runs out.
std::optional<std::u16string> wide_markup_sentence(int highlight_bits, WideView sentence,
                                                   WideView mask);

}  // namespace phx
