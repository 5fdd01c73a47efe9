// The parameters the Korean selection works with, looked up anew at every
// selection from the tuned tables (korean/korean_parameters.h) and kept in
// the document.
#pragma once

namespace phx {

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

}  // namespace phx
