// The buffer reader of the Latin-script pipeline: reads tokens, passes each
// through the language's word filter and counts every content word and every
// run of two and three adjacent content words as a candidate.
#pragma once

#include <string_view>

#include "latin/latin_language.h"

namespace phx {

// Reads one decoded buffer of a document in `language`. 0, 1 when memory ran
// out, or the error of the sentence store.
int read_latin_buffer(const LatinLanguage& language, DocumentMemory& doc, const StopMemory& stop,
                      std::string_view text);

// Whether a word may only stand inside a phrase (the language's linking words).
bool is_linking(const LatinContext& context, std::string_view word);

// The reference step: counts a content word, its spelling, and the two- and
// three-word phrases it ends. A phrase never spans punctuation, and (for
// languages that have them) a linking word stands only inside a phrase. 0, or
// 1 when memory ran out.
int count_word(const LatinContext& context, std::string_view token, std::string_view normal);

}  // namespace phx
