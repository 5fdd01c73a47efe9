// The Japanese sentence reader, which collects sentences for highlights, and
// the sentence preparer, which marks what a highlight greys or leaves out.
//
// A sentence ends after 。 (but not inside a 「…」 quotation), after a full
// stop followed by a blank (but not after the "1." of a numbered sentence),
// at a block mark, at a line break that ends a short line, and at a wide gap
// of blanks and line breaks. Long lines are text wrapped at a fixed width,
// and a sentence goes on across their ends.
#pragma once

#include <string>

#include "core/japanese_reader_state.h"

struct StopMemory;

namespace phx {

// A sentence is cut when it reaches this many units.
inline constexpr int kMaxSentenceUnits = 2022;

// Reads from buffer[state.index] on. On kTextComplete the sentence is
// state.collected(), starting at character position state.start. A sentence
// that grows to kMaxSentenceUnits is read on to its end without being kept
// (so that positions stay in step with the segment reader) and ends with
// kTextCut. On kBufferUsedUp the sentence so far stays in the state.
ReaderStep read_sentence(WideView buffer, JapaneseReaderState& state);

// Trims `sentence` at its end and returns its mask ('o' kept, 'x' greyed or
// left out: a leading number, brackets and what they hold, 【…】, a leading
// connective with its comma, a caption label such as 図3). An empty mask
// means the sentence is not worth keeping.
std::u16string prepare_sentence(const StopMemory& stop, std::u16string& sentence);

}  // namespace phx
