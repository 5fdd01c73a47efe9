// Key sentences of the Japanese end step. Each phrase output gets a
// highlight slot holding the sentence in which its key first occurred, with
// the phrase marked in bold unless it touches a trimmed part of the
// sentence. With one highlight per sentence, phrases of the same sentence
// share one slot and add their bold marks to it.
#pragma once

#include <span>

#include "containers/term_value.h"
#include "wide/wide_highlight_slots.h"

struct DocumentMemory;

namespace phx {

// Fills slot `i` (or, with one highlight per sentence, the first slot that
// already holds the same sentence) for the phrase shown as `display`, whose
// key `key` has a first position in the document's highlight table; found
// in the sentence with `match_type`. Nothing happens when the key has no
// position or no sentence holds it.
void prepare_japanese_highlight(DocumentMemory& doc, std::span<WideHighlightSlot> slots, int i,
                                WideView display, WideView key, int match_type);

}  // namespace phx
