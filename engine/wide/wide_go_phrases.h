// Go phrases of a wide-text language: the caller's phrases that head the
// phrase list, with the score 0.0, whenever they occur. They are looked for
// in the collected sentences, sentence by sentence and, within a sentence,
// in the order they were added, each with its own MatchType; each is output
// once, and at most `limit` of them.
#pragma once

#include <functional>

#include "containers/term_list.h"
#include "containers/term_table.h"

struct DocumentMemory;
struct StopMemory;

namespace phx {

struct WideGoHit {
  WideView phrase;  // as added, owned by the StopMemory
  int match_type = 0;
  int sentence = 0;  // index of the sentence it was found in
  int index = 0;     // its place among the go phrases output, from 0
};

// Appends each go phrase found, converted to the output code, to the phrase
// list with the score 0.0, enters it in `go_seen`, and calls `on_hit` (the
// language's own bookkeeping; a non-zero result ends the walk and is
// returned). `found` is the number output. 0, or 1 when memory ran out.
// The go phrases are those of `language` (Japanese or Korean) in the
// StopMemory.
int output_wide_go_phrases(DocumentMemory& doc, const StopMemory& stop, int language, int limit,
                           WideTable& go_seen, int& found,
                           const std::function<int(const WideGoHit&)>& on_hit);

}  // namespace phx
