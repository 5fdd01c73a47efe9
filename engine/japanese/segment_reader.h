// The segment reader: cuts Japanese text into segments where the kind of
// script changes. Kanji followed by hiragana stays together (okurigana and
// particles are trimmed afterwards), katakana words keep their dashes and
// middle dots, Latin words keep their blanks, dots and hyphens, and a digit
// starts a new segment unless it follows a digit or a middle dot. Punctuation
// and most symbols end a segment and are skipped; a segment never begins
// with hiragana.
#pragma once

#include "core/japanese_reader_state.h"

namespace phx {

// A segment is cut when it reaches this many units.
inline constexpr int kMaxSegmentUnits = 254;

// Reads from buffer[state.index] on. On kTextComplete and kTextCut the
// segment is state.collected(); on kBufferUsedUp the units read so far stay
// in the state and the next buffer goes on with them.
ReaderStep read_segment(WideView buffer, JapaneseReaderState& state);

// A character that ends a segment and is never part of one: not a letter,
// kana, kanji or digit, a blank, a dash, a bracket or one of ' . / @ _ and
// the line breaks (so 、 。 ！ and most symbols).
bool is_segment_breaker(char16_t unit);

}  // namespace phx
