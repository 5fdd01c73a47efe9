/*
 * Builds a document's scoring record from one row of a language's tuned tables. The row is picked
 * by the desired phrase count, and the long-document table is used from kLongDocumentWords words
 * up.
 */
#include "latin/latin_parameters.h"

#include "core/phrase_count.h"

namespace phx {

LatinParameters lookup_parameters(const ParameterTable& table, double phrase_target,
                                  int word_count) {
  const int n = desired_phrase_rows(phrase_target);
  // The row index is n minus kFewestPhrases. With the header's range of 3 to 30, n = 3 reads row 0
  // and n = 30 reads row 27.
  const ParameterRow& row = word_count < kLongDocumentWords
                                ? table.short_documents[n - kFewestPhrases]
                                : table.long_documents[n - kFewestPhrases];
  LatinParameters p;
  p.output_count = n;
  // The pool of top words is five times the output count, so asking for 10 phrases keeps 50
  // candidate words.
  p.top_word_count = 5 * n;
  p.two_word_factor = row.two_word_factor;
  p.three_word_factor = row.three_word_factor;
  p.length_ratio_threshold = row.length_ratio_threshold;
  // The stored doubles are cast to int here, so fractional values are truncated toward zero.
  p.rank_limit = static_cast<int>(row.rank_limit);
  p.early_position = static_cast<int>(row.early_position);
  p.late_position = static_cast<int>(row.late_position);
  p.early_factor = row.early_factor;
  p.late_factor = row.late_factor;
  p.stem_length = static_cast<int>(row.stem_length);
  p.reject_capitalised = static_cast<int>(row.reject_capitalised);
  return p;
}

}  // namespace phx
