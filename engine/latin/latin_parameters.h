// The scoring parameters of a Latin-script selection. Each language keeps two
// tuned tables of 28 rows, one row per desired number of phrases n = 3 to 30:
// one for documents of fewer than 3000 words and one for longer documents.
// Every selection looks up its record anew with lookup_parameters().
#pragma once

#include "core/latin_parameters_record.h"
#include "core/phrase_count.h"

namespace phx {

// One stored row, as tuned: every value is a double, the integer fields are
// truncated when the record is made.
struct ParameterRow {
  double n;
  double two_word_factor;
  double three_word_factor;
  double length_ratio_threshold;
  double rank_limit;
  double early_position;
  double late_position;
  double early_factor;
  double late_factor;
  double stem_length;
  double reject_capitalised;
};

inline constexpr int kParameterRows = kMostPhrases - kFewestPhrases + 1;
// A document of this many words or more is read with the long table.
inline constexpr int kLongDocumentWords = 3000;

struct ParameterTable {
  const ParameterRow (&short_documents)[kParameterRows];
  const ParameterRow (&long_documents)[kParameterRows];
};


// The record for a desired count and a document of `word_count` words.
LatinParameters lookup_parameters(const ParameterTable& table, double phrase_target,
                                  int word_count);

}  // namespace phx
