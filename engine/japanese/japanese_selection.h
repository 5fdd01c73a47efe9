// The Japanese end step: from the counted candidates to at most N ranked key
// phrases with scores, and their highlights.
//
// Ranking works on two levels. The candidates are first broken into units
// (runs of one script, cut into windows when long); a unit is scored by how
// often the candidates holding it occur and by where it first occurs, and
// only the best units survive. Then every surviving unit elects the
// candidate that represents it best, judged by the candidate's own
// frequency, position and length against the best length of its script; a
// candidate inherits the relative score of the best unit that elected it,
// weighted by its script mix and lifted by a bonus when it was met before a
// particle. Go phrases found in the text come first with the score 0.0.
#pragma once

#include "containers/term_value.h"

struct DocumentMemory;
struct StopMemory;

namespace phx {

// Fills the phrase, score and (with highlights on) highlight lists. 0, or 1
// when memory ran out (what was appended before stays).
int select_japanese_keyphrases(DocumentMemory& doc, const StopMemory& stop);

// The weight with which a candidate competes to represent a unit; may be
// zero or negative, and then it represents nothing.
double candidate_weight(const DocumentMemory& doc, WideView candidate);

// Whether a ranked candidate may be output: not mostly used as a verb stem,
// not a time word or stop phrase, not a short or stop-listed Latin word, no
// apostrophe, no more than three Latin words, not already output as a go
// phrase.
bool passes_output_filter(const DocumentMemory& doc, const StopMemory& stop, WideView candidate);

}  // namespace phx
