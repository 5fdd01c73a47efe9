// The Korean end step: from the candidates the reader counted to the phrase,
// score and highlight lists. It follows the English selection: merge
// candidates by stem and score the stems by count and first position, keep
// the best single words, let each be represented by its best phrase, choose
// the candidate that shows it, and output with filters, the caller's go
// phrases first. Korean differs in four places: a stem is a word's first few
// syllables and a word counts towards every stem inside it; particles are
// stripped to find a word's base; a phrase of verb or adjective forms is
// never output; and the last word is shown with or without its particle.
#pragma once

#include "core/document_memory.h"
#include "stopmem/stop_memory.h"

namespace phx {

// 0, or 1 when memory ran out (the phrases output until then stay).
int select_korean_keyphrases(DocumentMemory& doc, const StopMemory& stop);

}  // namespace phx
