/*
 * Adapts a highlight run to the general document runner: the highlight settings are copied into a
 * LanguageRun, the go phrases are added to the stop memory before any reading, and the stored
 * sentences are copied out before the document is cleared. Phrases, scores, highlights and the
 * word count are then moved over from the RunResult.
 */
#include "support/highlight_run.h"

#include <gtest/gtest.h>

#include "core/document_memory.h"
#include "support/language_run.h"

namespace phx::testing {

HighlightResult run_with_highlights(std::string_view latin1_text, const HighlightRun& run) {
  LanguageRun document;
  document.language = run.language;
  document.output_code = run.output_code;
  document.phrases_wanted = run.phrases_wanted;
  document.text_filter = run.text_filter;
  document.cuts = run.cuts;
  document.highlights = run.activate;
  document.highlight_type = run.highlight_type;
  // Captures run by reference, which holds because run_document calls it before this function
  // returns; a non-zero result from adding a phrase fails the test and names that phrase.
  document.prepare_stop = [&run](StopMemory* stop) {
    for (const GoPhrase& go : run.go_phrases) {
      EXPECT_EQ(PhxAddGoPhrase(stop, run.language, 0, go.text.c_str(), go.match_type), 0) << go.text;
    }
  };
  HighlightResult result;
  // Runs after the document's end but before it is cleared; without an active sentence store no
  // sentences are copied, whatever sentence_count holds.
  document.inspect = [&result](DocumentMemory* doc) {
    for (int i = 0; doc->sentences.active() && i < doc->sentence_count; ++i) {
      const SentenceRecord& record = doc->sentences[i];
      result.sentences.push_back({record.text, record.mask, record.position});
    }
  };
  RunResult read = run_document(latin1_text, document);
  result.result = read.read_result;
  result.phrases = std::move(read.phrases);
  result.scores = std::move(read.scores);
  result.highlights = std::move(read.highlights);
  result.word_count = read.word_count;
  return result;
}

std::vector<std::string> sentence_texts(const HighlightResult& result) {
  std::vector<std::string> texts;
  for (const StoredSentence& sentence : result.sentences) texts.push_back(sentence.text);
  return texts;
}

}  // namespace phx::testing
