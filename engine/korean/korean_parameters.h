// The scoring parameters of the Korean selection: two tuned tables of 28
// rows, one row per desired number of phrases n = 3 to 30, one table for
// documents of fewer than 3000 words and one for longer documents. Every
// selection looks its record up anew.
#pragma once

namespace phx {

inline constexpr int kKoreanFewestPhrases = 3;
inline constexpr int kKoreanMostPhrases = 30;
inline constexpr int kKoreanParameterRows = kKoreanMostPhrases - kKoreanFewestPhrases + 1;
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

struct KoreanParameters {
  int output_count = 0;                 // phrases to output: n
  int top_word_count = 0;               // single-word stems kept: 5n
  double two_word_factor = 0.0;         // score factor of a two-word phrase
  double three_word_factor = 0.0;       // score factor of a three-word phrase
  double length_ratio_threshold = 0.0;  // length / average candidate length that passes
  int rank_limit = 0;                   // phrases accepted without the length test
  int early_position = 0;               // a stem first seen before this word is boosted
  int late_position = 0;                // a stem first seen after this word is damped
  double early_factor = 0.0;
  double late_factor = 0.0;
  int hangul_stem_length = 0;  // a word with Hangul is stemmed to this many units
  int hanja_stem_length = 0;   // a word with hanja only, to this many
};

// The record for a desired count (rounded half up, held within 3 to 30; not a
// number gives 3) and a document of `word_count` words.
KoreanParameters load_korean_parameters(double phrase_target, int word_count);

}  // namespace phx
