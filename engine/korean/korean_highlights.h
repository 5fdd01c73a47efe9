// Key sentences of Korean phrases: each phrase output takes the sentence it
// was first seen in, with the words that hold it in bold, and the sentences
// chosen become the document's highlights.
#pragma once

#include <vector>

#include "core/document_memory.h"
#include "wide/wide_highlight_slots.h"

namespace phx {

// Finds the sentence of `key` (by its first position) and marks `text` in
// it, in a new slot or, with one highlight per sentence, in the slot that
// already holds that sentence. Nothing when the sentence is unknown.
void choose_korean_key_sentence(DocumentMemory& doc, std::vector<WideHighlightSlot>& slots,
                                WideView key, WideView text, int match_type);

// Marks `text` in a sentence's mask: the match and the rest of the words
// that hold it.
void mark_korean_phrase(WideView sentence, std::u16string& mask, WideView text, int match_type);

// Resolves the provisional boundary marks and elides bracketed text without
// a key phrase, before the markup.
void tidy_korean_highlight(std::u16string& text, std::u16string& mask);

// Renders the filled slots into the highlight list. 0, or 1 for memory.
int build_korean_highlights(DocumentMemory& doc, std::vector<WideHighlightSlot>& slots);

}  // namespace phx
