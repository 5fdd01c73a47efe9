// German documents end to end through the public interface: a document
// worked out by hand, umlauts and ß in normal forms and on output, compound
// words, the suffix stemmer at output, the noun test, the caller's lists,
// character codes, buffer splits, and automatic mode giving exactly what
// language 4 gives. Texts are Latin-1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document_memory.h"
#include "phx_api.h"
#include "support/golden.h"
#include "support/highlight_run.h"
#include "support/language_run.h"

namespace phx::testing {
namespace {

using Phrases = std::vector<std::string>;
constexpr int kGermanId = 4;

class GermanPipeline : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(PhxCreateStopMemory(&stop_), 0); }
  static void TearDownTestSuite() { PhxClearStopMemory(stop_); }
  static LanguageRun german(double phrases_wanted = 7.0) {
    LanguageRun run;
    run.language = kGermanId;
    run.shared_stop = stop_;
    run.phrases_wanted = phrases_wanted;
    return run;
  }
  static LanguageRun german_with_highlights(int highlight_type) {
    LanguageRun run = german();
    run.highlights = true;
    run.highlight_type = highlight_type;
    return run;
  }
  static StopMemory* stop_;
};
StopMemory* GermanPipeline::stop_ = nullptr;

// Worked by hand. Words: Die(1) Bundesregierung(2) plant(3) neue(4)
// Reformen(5) Die(6) Regierung(7) lobt(8) die(9) Reformen(10); "die" and
// "neue" are stop words: 10 words, 6 content words. With 7 phrases wanted
// and fewer than 3000 words, the German row n = 7 applies: stems of 10
// bytes, two-word factor 1, every stem first seen before word 409 boosted by
// 10.168627, none after word 158 damped. Word stems: bundesregi, plant,
// reformen, regierung, lobt. The tail "regierung" of "bundesregierung" is a
// word stem, so the compound counts for it: regierung 2 (first at word 2),
// reformen 2, the others 1. Scores: 20.337254 for regierung and reformen,
// 10.168627 for the rest and for both phrases ("bundesregi plant",
// "regierung lobt"), which never beat a word's own score with factor 1. Top
// words (a later equal stem first): regierung, reformen, lobt, plant,
// bundesregi. Variants: the compound is seen first and the word Regierung
// no more often, so both regierung and bundesregi show "bundesregierung".
// Output: Bundesregierung (suffix stem bundesreg), Reformen (reform); "lobt"
// has no capital and no noun ending; "plant" ends in the adjective ending
// "ant"; bundesregi's variant has the suffix stem already taken.
TEST_F(GermanPipeline, HandWorkedDocument) {
  const RunResult r = run_document(
      "Die Bundesregierung plant neue Reformen. Die Regierung lobt die Reformen.", german());
  EXPECT_EQ(r.read_result, 0);
  EXPECT_EQ(r.phrases, (Phrases{"Bundesregierung", "Reformen"}));
  ASSERT_EQ(r.scores.size(), 2u);
  EXPECT_DOUBLE_EQ(r.scores[0], 2 * 10.168627);
  EXPECT_DOUBLE_EQ(r.scores[1], 2 * 10.168627);
  EXPECT_EQ(r.word_count, 10);
  EXPECT_EQ(r.content_word_count, 6);
  EXPECT_EQ(r.whole_document, 1);
}

TEST_F(GermanPipeline, SpellingsWithAndWithoutUmlautsMerge) {
  const RunResult streets =
      run_document("Die Stra\xDF" "e ist lang. Die Strasse ist breit. Die Stra\xDF" "e endet.",
                   german());
  EXPECT_EQ(streets.phrases, (Phrases{"Stra\xDF" "e"}));
  EXPECT_DOUBLE_EQ(streets.scores[0], 3 * 10.168627);
  // The display keeps the umlauts the text had.
  const RunResult houses = run_document("Alte H\xE4user. Neue Hauser. H\xE4user.", german());
  ASSERT_FALSE(houses.phrases.empty());
  EXPECT_EQ(houses.phrases[0], "H\xE4user");
}

TEST_F(GermanPipeline, ACompoundCountsForTheWordItEndsIn) {
  // Stems of 8 bytes (n = 3): Forschungsprojekt holds "forschun".
  const RunResult r = run_document(
      "Forschung braucht Geld. Das Forschungsprojekt Alpha startet. Die Forschung lebt.",
      german(3));
  ASSERT_FALSE(r.phrases.empty());
  EXPECT_EQ(r.phrases[0], "Forschung");
  // Three occurrences (the compound's too), all early: 3 x 7.643137.
  EXPECT_DOUBLE_EQ(r.scores[0], 3 * 7.643137);
}

TEST_F(GermanPipeline, OnlyOneFormOfAWordIsOutput) {
  const RunResult r = run_document(
      "Die Organisation wuchs. Organisationen helfen. Die Organisation hilft. Organisationen "
      "wachsen. Die Organisation lebt.",
      german());
  EXPECT_EQ(r.phrases, (Phrases{"Organisation"}));
}

TEST_F(GermanPipeline, LowerCasePhrasesOfNoNounAreNeverOutput) {
  const RunResult r = run_document("blau grau. blau grau. blau grau. Ein Haus.", german());
  EXPECT_EQ(r.phrases, (Phrases{"Haus"}));
}

TEST_F(GermanPipeline, UserStopWordsAndPhrasesAreComparedFolded) {
  const std::string text =
      "Die B\xFChne wartet. B\xFChne und Buhne. Hamburger H\xE4user, Hamburger Hauser.";
  LanguageRun run = german(3);
  run.shared_stop = nullptr;  // the caller's words go into a stop memory of this run
  const RunResult plain = run_document(text, run);
  run.prepare_stop = [](StopMemory* stop) {
    ASSERT_EQ(PhxAddStopWord(stop, kGermanId, 0, "b\xFChne"), 0);
    ASSERT_EQ(PhxAddStopPhrase(stop, kGermanId, 0, "hamburger h\xE4user"), 0);
  };
  const RunResult stopped = run_document(text, run);
  EXPECT_EQ(plain.phrases, (Phrases{"B\xFChne", "Hamburger H\xE4user"}));
  // The stop phrase was the best phrase of both its words, so neither is
  // represented by anything else.
  EXPECT_EQ(stopped.phrases, Phrases{});
  // All three spellings of the word were no content words.
  EXPECT_EQ(plain.content_word_count - stopped.content_word_count, 3);
}

TEST_F(GermanPipeline, AGoPhraseIsNotOutputAgainInAnotherSpelling) {
  const std::string text = "Die H\xE4user stehen. Alte Hauser bleiben. Die H\xE4user fallen.";
  for (const char* go : {"H\xE4user", "h\xE4user", "Hauser"}) {
    const HighlightResult r =
        run_with_highlights(text, {.language = kGermanId, .go_phrases = {{go, 0}}});
    ASSERT_FALSE(r.phrases.empty()) << go;
    EXPECT_EQ(r.phrases[0], go);
    EXPECT_DOUBLE_EQ(r.scores[0], 0.0);
    for (std::size_t i = 1; i < r.phrases.size(); ++i) {
      EXPECT_NE(r.phrases[i], "H\xE4user") << go;
      EXPECT_NE(r.phrases[i], "Hauser") << go;
    }
  }
}

TEST_F(GermanPipeline, KeySentencesAreFoundWithTheUmlautsOfTheText) {
  const HighlightResult r = run_with_highlights(
      "Die alten H\xE4user am Markt werden saniert. Viele H\xE4user stehen leer.",
      {.language = kGermanId, .highlight_type = 8});
  ASSERT_FALSE(r.phrases.empty());
  EXPECT_EQ(r.phrases[0], "H\xE4user");
  ASSERT_FALSE(r.highlights.empty());
  // The mark spreads over "alten", up to the function word "am".
  EXPECT_EQ(r.highlights[0], "Die <b>alten H\xE4user</b> am Markt werden saniert.");
}

const std::string& news() {
  static const std::string text =
      phx_test::read_file(phx_test::golden_dir("german") + "news_bahn.txt");
  return text;
}

TEST_F(GermanPipeline, EveryInputCodeGivesTheSameResult) {
  const RunResult latin1 = run_document(news(), german());
  ASSERT_FALSE(latin1.phrases.empty());
  for (int code : {1, 2}) {
    for (int output : {0, 1, 2}) {
      LanguageRun run = german();
      run.input_code = code;
      run.output_code = output;
      const RunResult r = run_document(news(), run);
      EXPECT_EQ(r.phrases, latin1.phrases) << code << " " << output;
      EXPECT_EQ(r.scores, latin1.scores) << code << " " << output;
      EXPECT_EQ(r.word_count, latin1.word_count);
    }
  }
}

TEST_F(GermanPipeline, EveryCutOfAShortDocumentGivesTheSameResult) {
  const std::string text = news().substr(0, 600);
  const HighlightResult whole = run_with_highlights(text, {.language = kGermanId, .highlight_type = 13});
  ASSERT_FALSE(whole.phrases.empty());
  for (std::size_t cut = 1; cut < text.size(); ++cut) {
    const HighlightResult split = run_with_highlights(
        text, {.language = kGermanId, .highlight_type = 13, .cuts = {cut}});
    ASSERT_EQ(split.phrases, whole.phrases) << "cut at " << cut;
    ASSERT_EQ(split.scores, whole.scores) << "cut at " << cut;
    ASSERT_EQ(split.highlights, whole.highlights) << "cut at " << cut;
    ASSERT_EQ(split.sentences, whole.sentences) << "cut at " << cut;
  }
}

const char* const kCorpus[] = {"regierung_hand", "news_bahn", "abstract_waerme", "report_wasser"};

TEST_F(GermanPipeline, BufferSizesDoNotChangeTheCorpus) {
  for (const char* name : kCorpus) {
    const std::string text = phx_test::read_file(phx_test::golden_dir("german") + name + ".txt");
    const HighlightResult whole =
        run_with_highlights(text, {.language = kGermanId, .highlight_type = 29});
    for (std::size_t size : {1u, 3u, 64u, 1000u}) {
      const HighlightResult split = run_with_highlights(
          text, {.language = kGermanId, .highlight_type = 29, .cuts = cuts_every(size, text.size())});
      EXPECT_EQ(split.phrases, whole.phrases) << name << " in buffers of " << size;
      EXPECT_EQ(split.scores, whole.scores) << name << " in buffers of " << size;
      EXPECT_EQ(split.highlights, whole.highlights) << name << " in buffers of " << size;
      EXPECT_EQ(split.sentences, whole.sentences) << name << " in buffers of " << size;
    }
  }
}

// A document the identifier gives to German is read exactly as with
// language 4: phrases, scores, highlights and properties. (The hand-worked
// document is too short to tell from English.)
TEST_F(GermanPipeline, AutomaticModeEqualsLanguageFour) {
  for (const char* name : {"news_bahn", "abstract_waerme", "report_wasser"}) {
    const std::string text = phx_test::read_file(phx_test::golden_dir("german") + name + ".txt");
    for (int type : {0, 13}) {
      int identified = -1;
      LanguageRun run = german_with_highlights(type);
      run.language = 0;
      run.inspect = [&](DocumentMemory* doc) { identified = phx::effective_language(*doc); };
      const RunResult automatic = run_document(text, run);
      const RunResult forced = run_document(text, german_with_highlights(type));
      EXPECT_EQ(identified, kGermanId) << name;
      EXPECT_EQ(automatic.read_result, 0);
      EXPECT_FALSE(forced.phrases.empty()) << name;
      EXPECT_EQ(automatic.phrases, forced.phrases) << name;
      EXPECT_EQ(automatic.scores, forced.scores) << name;
      EXPECT_EQ(automatic.highlights, forced.highlights) << name;
      EXPECT_EQ(automatic.word_count, forced.word_count) << name;
      EXPECT_EQ(automatic.content_word_count, forced.content_word_count) << name;
      EXPECT_EQ(automatic.whole_document, forced.whole_document) << name;
    }
  }
}

}  // namespace
}  // namespace phx::testing
