// Sentence collection for Korean highlights: while reading, every token is
// added to the sentence being collected, with a mask unit per text unit, and
// complete sentences are stored with the number of their first word. The
// highlight step later marks key phrases in the mask.
#pragma once

#include "core/document_memory.h"
#include "containers/term_value.h"

namespace phx {

// Adds a token (already counted in `word_count`) to the sentence being
// collected; ends and stores the sentence before a break or after its last
// token. 0, or 1 when memory runs out.
int collect_korean_sentence(DocumentMemory& doc, WideView token);

}  // namespace phx
