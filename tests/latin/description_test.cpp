// The description contract of the Latin-script pipeline: every registered
// description fills the required steps, a copy of English with one step
// swapped changes that step's part of the result and nothing else, and the
// selection rules that no larger test pins down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document_memory.h"
#include "languages/language_manifest.h"
#include "latin/english.h"
#include "latin/latin_reader.h"
#include "latin/selection.h"
#include "latin/word_filter.h"
#include "phx_api.h"
#include "support/latin_context.h"
#include "support/records.h"

namespace phx {
namespace {

using phx::testing::record_of;

TEST(LatinDescriptions, EveryRegisteredDescriptionFillsTheRequiredSteps) {
  int descriptions = 0;
  for (const LanguageEntry& entry : languages()) {
    if (entry.latin == nullptr) continue;
    ++descriptions;
    EXPECT_EQ(missing_required_steps(*entry.latin), std::vector<std::string_view>{}) << entry.name;
  }
  EXPECT_GE(descriptions, 1);
}

TEST(LatinDescriptions, AnEmptyRequiredStepIsNamed) {
  LatinLanguage broken = english_description();
  broken.score_stems = nullptr;
  broken.collect_sentence = nullptr;  // key sentences without sentences
  EXPECT_EQ(missing_required_steps(broken),
            (std::vector<std::string_view>{"score_stems", "collect_sentence"}));
}

// ASCII letters to capitals.
void shout(char* text) {
  for (; *text != '\0'; ++text) {
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
  }
}

struct Extraction {
  std::vector<std::string> phrases;
  std::vector<double> scores;
  int words = 0;
  int content_words = 0;
};

// Reads a document straight through one description, as the frame would
// with the language set: the text, the closing block end, then selection.
Extraction extract(const LatinLanguage& language, StopMemory& stop, const std::string& text) {
  DocumentMemory doc;
  doc.stamp = kValidStamp;
  EXPECT_EQ(read_latin_buffer(language, doc, stop, text), 0);
  EXPECT_EQ(read_latin_buffer(language, doc, stop, "\x1E\n"), 0);
  EXPECT_EQ(select_latin_keyphrases(language, doc, stop), 0);
  Extraction result;
  for (const TermList::Node* node = doc.phrase_list.head(); node != nullptr; node = node->next) {
    result.phrases.emplace_back(node->item.text_view());
  }
  for (const TermList::Node* node = doc.score_list.head(); node != nullptr; node = node->next) {
    result.scores.push_back(node->item.as_pair().as_double());
  }
  result.words = doc.word_count;
  result.content_words = doc.content_word_count;
  return result;
}

class SwappedStep : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(PhxCreateStopMemory(&stop_), 0); }
  void TearDown() override { EXPECT_EQ(PhxClearStopMemory(stop_), 0); }
  StopMemory* stop_ = nullptr;

  const std::string text_ =
      "Solar panels turn sunlight into power. Cheap solar panels changed the power market, "
      "and battery storage keeps the power of solar panels for the night. Battery storage "
      "grows every year.";
};

TEST_F(SwappedStep, ShownFormChangesOnlyTheOutputText) {
  LatinLanguage shouting = english_description();
  shouting.shown_form = [](const LatinContext&, PhraseBuffer& display) {
    shout(display.data());
  };
  const Extraction reference = extract(kEnglishLanguage, record_of(stop_), text_);
  const Extraction swapped = extract(shouting, record_of(stop_), text_);
  ASSERT_FALSE(reference.phrases.empty());
  ASSERT_EQ(swapped.phrases.size(), reference.phrases.size());
  for (std::size_t i = 0; i < reference.phrases.size(); ++i) {
    std::string upper = reference.phrases[i];
    shout(upper.data());
    EXPECT_EQ(swapped.phrases[i], upper);
  }
  EXPECT_EQ(swapped.scores, reference.scores);
  EXPECT_EQ(swapped.words, reference.words);
  EXPECT_EQ(swapped.content_words, reference.content_words);
}

TEST_F(SwappedStep, WordFilterDecidesWhichWordsCount) {
  // A filter that takes no word but "battery" leaves one candidate.
  LatinLanguage only_battery = english_description();
  only_battery.normalise_word = [](const LatinContext& context, std::string_view token,
                                   PhraseBuffer& normal) {
    normalise_word(context, token, normal);
    if (normal.view() != "battery") normal.clear();
  };
  const Extraction reference = extract(kEnglishLanguage, record_of(stop_), text_);
  const Extraction swapped = extract(only_battery, record_of(stop_), text_);
  EXPECT_EQ(swapped.phrases, std::vector<std::string>{"battery"});
  EXPECT_EQ(swapped.words, reference.words);
  EXPECT_EQ(swapped.content_words, 2);
}

// Stems with scores, in order of first occurrence, all single words.
void add_scored_stems(SelectionTables& tables, std::initializer_list<double> scores, int top_words) {
  tables.parameters.top_word_count = top_words;
  char name = 'a';
  for (double score : scores) {
    const int index = add_to_stem(tables, std::string(1, name++), 1, 1);
    tables.stem_list[static_cast<std::size_t>(index)].score = score;
  }
}

std::string top_words(const SelectionTables& tables) {
  std::string names;
  for (int index : tables.top_words) names += tables.stem_list[static_cast<std::size_t>(index)].stem;
  return names;
}

TEST(KeepBestWords, EqualScoresRankTheLaterStemFirst) {
  StopMemory* stop = nullptr;
  ASSERT_EQ(PhxCreateStopMemory(&stop), 0);
  testing::StepContext step(kEnglishLanguage, record_of(stop));
  struct Case {
    std::initializer_list<double> scores;
    int top_words;
    const char* expected;
  };
  const Case cases[] = {
      {{2, 2, 2}, 5, "cba"},     // among equals, the stem met later first
      {{1, 3, 3, 2}, 5, "cbda"},
      {{2, 2}, 1, "a"},          // a full list keeps out a stem that only equals the lowest
      {{2, 3, 3}, 2, "cb"},      // one that beats the lowest pushes it out
      {{2, 2}, 0, ""},
  };
  for (const Case& c : cases) {
    SelectionTables tables(31, 3);
    add_scored_stems(tables, c.scores, c.top_words);
    EXPECT_EQ(keep_best_words(step.context, tables), 0);
    EXPECT_EQ(top_words(tables), c.expected) << c.expected;
  }
  EXPECT_EQ(PhxClearStopMemory(stop), 0);
}

}  // namespace
}  // namespace phx
