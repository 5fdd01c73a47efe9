// The scoring parameters of the Korean selection: two tuned tables of 28
// rows, one row per desired number of phrases n = 3 to 30, one table for
// documents of fewer than 3000 words and one for longer documents. Every
// selection looks its record up anew.
#pragma once

#include "core/korean_parameters_record.h"
#include "core/phrase_count.h"

namespace phx {

inline constexpr int kKoreanParameterRows = kMostPhrases - kFewestPhrases + 1;
// A document of this many words or more is read with the long table.
inline constexpr int kKoreanLongDocumentWords = 3000;

// One stored row, as tuned; the integer fields are truncated when the record
// is made.
struct KoreanParameterRow {
  double n;
  double two_word_factor;
  double three_word_factor;
  double length_ratio_threshold;
  double rank_limit;
  double early_position;
  double late_position;
  double early_factor;
  double late_factor;
  double hangul_stem_length;
  double hanja_stem_length;
};

// The record for a desired count (rounded half up, held within 3 to 30; not a
// number gives 3) and a document of `word_count` words.
KoreanParameters load_korean_parameters(double phrase_target, int word_count);

}  // namespace phx
