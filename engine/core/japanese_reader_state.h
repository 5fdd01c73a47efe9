// The state of the Japanese segment reader and of the Japanese sentence
// reader. Both live in the DocumentMemory and carry an unfinished segment or
// sentence from one buffer to the next; all zero is the state of a new
// document.
//
// Both readers count character positions the same way (every character of
// the decoded text that is not a line feed or carriage return counts one), so
// a segment's position can be looked up among the sentences' positions.
#pragma once

#include <array>
#include <cstddef>

#include "containers/term_value.h"

namespace phx {

// Room for the text being collected: a segment is cut at kMaxSegmentUnits,
// a sentence at kMaxSentenceUnits.
inline constexpr std::size_t kReaderTextUnits = 2048;

struct JapaneseReaderState {
  int position = 0;     // character position of the next character
  int index = 0;        // next unit of the current buffer; 0 once a buffer is used up
  int length = 0;       // units collected
  int start = 0;        // position where the collected text began
  int line_length = 0;  // characters since the last line break
  // Segments: line breaks since the last accepted character. Sentences: the
  // gap weight, which line breaks and blanks raise.
  int line_breaks = 0;
  char16_t previous = 0;  // last character accepted
  char16_t last_unit = 0;  // last unit consumed, whatever it was
  // 0 between texts, 1 inside one; sentences: 2 inside a 「…」 quotation.
  int state = 0;
  // Sentences only: the sentence grew too long and is read to its end
  // without being kept.
  bool overlong = false;
  std::array<WideChar, kReaderTextUnits> text{};

  WideView collected() const { return {text.data(), static_cast<std::size_t>(length)}; }
};

// What a reader call ended with.
enum ReaderStep : int {
  kTextComplete = 0,   // a segment or sentence is complete
  kBufferUsedUp = 1,   // the buffer is used up; the text so far stays in the state
  kTextCut = 2,        // a segment was cut at its limit, or an overlong sentence ended
};

}  // namespace phx
