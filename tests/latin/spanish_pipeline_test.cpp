// Spanish documents end to end through the public interface: the ranked
// phrases and scores, accents, linking words, the turned display, the
// sentence rules, every input code, any buffer split, and automatic mode
// giving exactly what language 5 gives. Texts are Latin-1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "phx_api.h"
#include "support/golden.h"
#include "support/highlight_run.h"
#include "support/language_run.h"
#include "text/char_codes.h"

namespace phx::testing {
namespace {

using Phrases = std::vector<std::string>;

class SpanishPipeline : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(PhxCreateStopMemory(&stop_), 0); }
  static void TearDownTestSuite() { PhxClearStopMemory(stop_); }
  static LanguageRun spanish(LanguageRun run = {}) {
    run.language = kSpanish;
    run.shared_stop = stop_;
    return run;
  }
  static StopMemory* stop_;
};
StopMemory* SpanishPipeline::stop_ = nullptr;

bool begins_with_word(const std::string& phrase, const std::string& word) {
  return phrase == word || phrase.starts_with(word + " ");
}

// Worked by hand. Words: Café(1) con(2) leche.(3) El(4) café(5) con(6)
// leche(7) caliente.(8); "El" is a stop word, "con" a linking word kept as a
// normal form: 8 words, 7 content words. Candidates: cafe 2 (first at 1),
// leche 2 (3), "cafe con leche" 2 (3), caliente 1 (8), "leche caliente" 1
// (8); "con" is never counted alone nor at a phrase edge, and the full stop
// after "leche" breaks phrases. Row n = 7 of the short table: stems of 7
// bytes, stems first seen before word 100 boosted by 11.321569. Scores: cafe,
// leche and "cafe con leche" 22.643138, calient and "leche calient"
// 11.321569. Top words (a later equal stem first): leche, cafe, calient.
// "cafe con leche" (x 1.909804) is the best phrase of leche and cafe,
// "leche calient" (x 1.635294) that of calient. Average candidate length
// 45 / 5 = 9: both are long enough. "café" was seen with fewer capitals
// than "Café", and no first word is an adjective.
TEST_F(SpanishPipeline, HandWorkedDocument) {
  RunResult r = run_document("Caf\xE9 con leche. El caf\xE9 con leche caliente.", spanish());
  EXPECT_EQ(r.read_result, 0);
  EXPECT_EQ(r.phrases, (Phrases{"caf\xE9 con leche", "leche caliente"}));
  ASSERT_EQ(r.scores.size(), 2u);
  EXPECT_DOUBLE_EQ(r.scores[0], 2 * 11.321569);
  EXPECT_DOUBLE_EQ(r.scores[1], 11.321569);
  EXPECT_EQ(r.word_count, 8);
  EXPECT_EQ(r.content_word_count, 7);
  EXPECT_EQ(r.whole_document, 1);
}

TEST_F(SpanishPipeline, AccentedAndUnaccentedSpellingsAreOneCandidate) {
  RunResult r = run_document("La educaci\xF3n. Educacion. La educaci\xF3n.", spanish());
  ASSERT_EQ(r.phrases.size(), 1u);
  EXPECT_EQ(r.phrases[0], "educaci\xF3n");  // the spelling with the fewest capitals
  EXPECT_DOUBLE_EQ(r.scores[0], 3 * 11.321569);
}

TEST_F(SpanishPipeline, LinkingWordsStandOnlyInsidePhrases) {
  RunResult r = run_document(
      "Caf\xE9 con leche para todos. El caf\xE9 con leche del desayuno. "
      "Pan con tomate y caf\xE9 con leche por la ma\xF1" "ana.",
      spanish());
  ASSERT_FALSE(r.phrases.empty());
  EXPECT_EQ(r.phrases[0], "caf\xE9 con leche");
  for (const std::string& phrase : r.phrases) {
    for (const std::string link : {"con", "del", "para", "por"}) {
      EXPECT_FALSE(begins_with_word(phrase, link)) << phrase;
      EXPECT_FALSE(phrase.ends_with(" " + link)) << phrase;
    }
  }
}

TEST_F(SpanishPipeline, TwoWordPhraseBeginningWithAnAdjectiveIsShownTurned) {
  RunResult r = run_document(
      "La nueva tecnolog\xED" "a llega a la escuela. Los maestros prueban la nueva "
      "tecnolog\xED" "a en clase.",
      spanish());
  ASSERT_FALSE(r.phrases.empty());
  EXPECT_EQ(r.phrases[0], "tecnolog\xED" "a nueva");
  for (const std::string& phrase : r.phrases) EXPECT_FALSE(begins_with_word(phrase, "nueva"));
}

TEST_F(SpanishPipeline, PhraseOfOneOrThreeWordsBeginningWithAnAdjectiveIsNotOutput) {
  RunResult r = run_document(
      "Nueva tecnolog\xED" "a digital. Nueva tecnolog\xED" "a digital. Nueva tecnolog\xED" "a "
      "digital.",
      spanish());
  for (const std::string& phrase : r.phrases) {
    EXPECT_FALSE(begins_with_word(phrase, "Nueva")) << phrase;
    EXPECT_FALSE(begins_with_word(phrase, "nueva")) << phrase;
  }
  // The three-word phrase is the best phrase of each of its words, so it
  // alone represents them, and it is not output.
  EXPECT_TRUE(r.phrases.empty());
}

TEST_F(SpanishPipeline, StopPhraseTestSeesTheTurnedForm) {
  // "nuevo préstamo" is output as "préstamo nuevo": a stop phrase keeps it
  // out only in that order.
  const char* text = "Un nuevo pr\xE9stamo del banco. El nuevo pr\xE9stamo llega pronto.";
  const std::string turned = "pr\xE9stamo nuevo";
  auto phrases_with_stop_phrase = [&](const char* stop_phrase) {
    LanguageRun run = spanish();
    run.shared_stop = nullptr;
    run.prepare_stop = [stop_phrase](StopMemory* stop) {
      if (stop_phrase != nullptr) {
        ASSERT_EQ(PhxAddStopPhrase(stop, kSpanish, 0, stop_phrase), 0);
      }
    };
    return run_document(text, run).phrases;
  };
  auto has = [](const Phrases& phrases, const std::string& phrase) {
    return std::find(phrases.begin(), phrases.end(), phrase) != phrases.end();
  };
  EXPECT_TRUE(has(phrases_with_stop_phrase(nullptr), turned));
  EXPECT_TRUE(has(phrases_with_stop_phrase("nuevo pr\xE9stamo"), turned));
  EXPECT_FALSE(has(phrases_with_stop_phrase("pr\xE9stamo nuevo"), turned));
}

TEST_F(SpanishPipeline, TurnedPhraseIsMarkedInTheOrderOfTheText) {
  HighlightRun run;
  run.language = kSpanish;
  const HighlightResult r = run_with_highlights(
      "La nueva tecnolog\xED" "a llega a la escuela de la ciudad este a\xF1o. Los maestros "
      "prueban la nueva tecnolog\xED" "a en clase.",
      run);
  ASSERT_FALSE(r.phrases.empty());
  ASSERT_EQ(r.phrases[0], "tecnolog\xED" "a nueva");
  ASSERT_FALSE(r.highlights.empty());
  EXPECT_NE(r.highlights[0].find("nueva tecnolog\xED" "a"), std::string::npos) << r.highlights[0];
}

// With highlights on, a capitalised stop word opening a line opens a
// sentence, unless a "(" is still open or the line before ended with ":".
TEST_F(SpanishPipeline, LineStartRuleWaitsForBracketsAndColons) {
  struct Case {
    const char* text;
    std::vector<std::string> sentences;
  };
  const Case cases[] = {
      {"El agua potable\nLa red de agua llega.",
       {"El agua potable", "La red de agua llega."}},
      {"El agua potable (y el riego\nLa red) llega.",
       {"El agua potable (y el riego La red) llega."}},
      {"El agua potable tiene dos usos:\nLa bebida y el riego.",
       {"El agua potable tiene dos usos: La bebida y el riego."}},
      {"El agua potable (y el riego) tiene usos\nLa bebida y el riego.",
       {"El agua potable (y el riego) tiene usos", "La bebida y el riego."}},
  };
  for (const Case& c : cases) {
    HighlightRun run;
    run.language = kSpanish;
    EXPECT_EQ(sentence_texts(run_with_highlights(c.text, run)), c.sentences) << c.text;
  }
}

const char* const kSplitDocument =
    "La biblioteca digital de la universidad guarda miles de art\xED" "culos cient\xED"
    "ficos.\n"
    "\xBF" "C\xF3mo encuentran los estudiantes los art\xED" "culos? Buscan en la biblioteca\n"
    "digital con palabras clave; la b\xFAsqueda por palabras clave devuelve los\n"
    "art\xED" "culos m\xE1s citados. \xA1" "La nueva tecnolog\xED" "a de b\xFAsqueda ayuda "
    "mucho!\n"
    "Los bibliotecarios (con la ayuda del programa) revisan la nueva tecnolog\xED" "a\n"
    "y el caf\xE9 con leche de la cafeter\xED" "a de la biblioteca digital.";

TEST_F(SpanishPipeline, SplittingAnywhereGivesTheSameResult) {
  LanguageRun base = spanish();
  base.text_filter = false;
  base.highlights = true;
  const RunResult whole = run_document(kSplitDocument, base);
  ASSERT_GE(whole.phrases.size(), 5u);
  ASSERT_FALSE(whole.highlights.empty());
  const std::string text = kSplitDocument;
  for (std::size_t cut = 1; cut < text.size(); ++cut) {
    LanguageRun run = base;
    run.cuts = {cut};
    RunResult r = run_document(text, run);
    ASSERT_EQ(r.phrases, whole.phrases) << "cut at " << cut;
    ASSERT_EQ(r.scores, whole.scores) << "cut at " << cut;
    ASSERT_EQ(r.highlights, whole.highlights) << "cut at " << cut;
    ASSERT_EQ(r.word_count, whole.word_count) << "cut at " << cut;
  }
  for (std::size_t size = 1; size <= 64; ++size) {
    LanguageRun run = base;
    run.cuts = cuts_every(size, text.size());
    RunResult r = run_document(text, run);
    ASSERT_EQ(r.phrases, whole.phrases) << "buffers of " << size;
    ASSERT_EQ(r.highlights, whole.highlights) << "buffers of " << size;
    ASSERT_EQ(r.content_word_count, whole.content_word_count) << "buffers of " << size;
  }
}

TEST_F(SpanishPipeline, EveryLatinInputCodeGivesTheSamePhrases) {
  const RunResult latin1 = run_document(kSplitDocument, spanish());
  ASSERT_FALSE(latin1.phrases.empty());
  for (int code : {kCodePage437, kUcs2}) {
    LanguageRun run = spanish();
    run.input_code = code;
    run.output_code = code;
    const RunResult r = run_document(kSplitDocument, run);
    EXPECT_EQ(r.phrases, latin1.phrases) << "code " << code;
    EXPECT_EQ(r.scores, latin1.scores) << "code " << code;
  }
}

TEST_F(SpanishPipeline, AutomaticModeGivesExactlyWhatLanguageFiveGives) {
  for (bool highlights : {false, true}) {
    LanguageRun fixed = spanish();
    fixed.highlights = highlights;
    LanguageRun automatic = fixed;
    automatic.language = kAutomatic;
    const RunResult a = run_document(kSplitDocument, automatic);
    const RunResult f = run_document(kSplitDocument, fixed);
    EXPECT_EQ(a.language, kSpanish);
    EXPECT_EQ(a.read_result, 0);
    EXPECT_EQ(a.phrases, f.phrases);
    EXPECT_EQ(a.scores, f.scores);
    EXPECT_EQ(a.highlights, f.highlights);
    EXPECT_EQ(a.word_count, f.word_count);
    EXPECT_EQ(a.content_word_count, f.content_word_count);
    EXPECT_EQ(a.whole_document, f.whole_document);
    if (highlights) {
      EXPECT_FALSE(a.highlights.empty());
    }
  }
}

// The Spanish golden corpus: identified as Spanish, each document gives
// exactly what language 5 gives, and buffers of any size change nothing.
const char* const kCorpusDocuments[] = {"cafe_hand", "biblioteca", "agua_riego", "vacunas"};

std::string corpus_document(const char* name) {
  return phx_test::read_file(phx_test::golden_dir("spanish") + name + ".txt");
}

TEST(SpanishCorpus, IdentifiedDocumentsGiveWhatLanguageFiveGives) {
  for (const char* name : kCorpusDocuments) {
    const std::string text = corpus_document(name);
    ASSERT_FALSE(text.empty()) << name;
    for (int highlight_type : {0, 29}) {
      LanguageRun run;
      run.highlights = true;
      run.highlight_type = highlight_type;
      run.language = kSpanish;
      const RunResult spanish = run_document(text, run);
      run.language = kAutomatic;
      const RunResult automatic = run_document(text, run);
      if (std::string(name) != "cafe_hand") {  // too short to be told apart
        EXPECT_EQ(automatic.language, kSpanish) << name;
      }
      if (automatic.language != kSpanish) continue;
      EXPECT_EQ(automatic.phrases, spanish.phrases) << name;
      EXPECT_EQ(automatic.scores, spanish.scores) << name;
      EXPECT_EQ(automatic.highlights, spanish.highlights) << name;
      EXPECT_EQ(automatic.word_count, spanish.word_count) << name;
      EXPECT_EQ(automatic.content_word_count, spanish.content_word_count) << name;
      EXPECT_EQ(automatic.whole_document, spanish.whole_document) << name;
    }
  }
}

TEST(SpanishCorpus, BufferSizesDoNotChangeTheResult) {
  for (const char* name : kCorpusDocuments) {
    const std::string text = corpus_document(name);
    const HighlightRun whole_run{.language = kSpanish, .highlight_type = 29};
    const HighlightResult whole = run_with_highlights(text, whole_run);
    ASSERT_FALSE(whole.phrases.empty()) << name;
    for (std::size_t size : {1u, 2u, 7u, 64u, 1000u}) {
      HighlightRun split_run = whole_run;
      split_run.cuts = cuts_every(size, text.size());
      const HighlightResult split = run_with_highlights(text, split_run);
      EXPECT_EQ(split.phrases, whole.phrases) << name << " in buffers of " << size;
      EXPECT_EQ(split.scores, whole.scores) << name << " in buffers of " << size;
      EXPECT_EQ(split.highlights, whole.highlights) << name << " in buffers of " << size;
      EXPECT_EQ(split.sentences, whole.sentences) << name << " in buffers of " << size;
    }
  }
}

}  // namespace
}  // namespace phx::testing
