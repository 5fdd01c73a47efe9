// The English word filter on a table of tokens, with the built-in lists.
#include "latin/word_filter.h"

#include <gtest/gtest.h>

#include <string>

#include "latin/english.h"
#include "phx_api.h"
#include "stopmem/stop_memory.h"
#include "support/latin_context.h"
#include "support/records.h"

namespace phx {
namespace {

using phx::testing::record_of;

// One stop memory serves the whole suite. A word added by one test stays for every test that runs
// after it in this suite.
class WordFilterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(PhxCreateStopMemory(&stop_), 0); }
  static void TearDownTestSuite() { PhxClearStopMemory(stop_); }

  // Normalises with the English rules against the shared stop memory. An empty result means the
  // token is not a content word.
  static std::string normal_of(const std::string& token) {
    PhraseBuffer normal;
    testing::StepContext step(kEnglishLanguage, record_of(stop_));
    normalise_word(step.context, token, normal);
    return std::string(normal.view());
  }

  static StopMemory* stop_;
};
StopMemory* WordFilterTest::stop_ = nullptr;

struct FilterCase {
  const char* token;
  const char* normal;  // "" when the token is no content word
};

// Rows that keep a word show brackets, quotes and trailing punctuation stripped and the word
// lower-cased. Two layers of brackets, more than two digits, or punctuation inside a word reject
// it. A compound is rejected only as some rows show, such as "well-being", while
// "state-of-the-art" is kept.
TEST_F(WordFilterTest, Table) {
  const FilterCase cases[] = {
      {"Internet,", "internet"},
      {"\"model\"", "model"},
      {"(model),", "model"},
      {"network", "network"},
      {"NETWORKS", "networks"},
      {"students'", "students"},
      {"'tis", "tis"},
      {"caf\xE9", "caf\xE9"},
      {"CAF\xC9", "caf\xE9"},
      {"stra\xDF" "e", "stra\xDF" "e"},
      {"self-evident", "self-evident"},
      {"input/output", "input/output"},
      {"mp3", "mp3"},
      {"b52s", "b52s"},
      {"model\x1E", "model"},
      {"\x1D" "model", "model"},
      // Digits: more than two make no word.
      {"2005", ""},
      {"a1b2c3", ""},
      // Punctuation inside a word, or too much of it.
      {"e.g.", ""},
      {"don't", ""},
      {"word.'", ""},
      {"((xy)).", ""},
      {"((xyz)).", ""},
      {"(xyz).", "xyz"},
      {"1.5", ""},
      // Characters that are neither word characters nor punctuation.
      {"\xD8resund", ""},
      {"caf\xFF", ""},
      {"a\\b", ""},
      // Shape.
      {"ab", ""},
      {"ab.", ""},
      {"3com", ""},
      {"-abc", ""},
      {"/abc", ""},
      {"tcp/", ""},
      {"abc-", ""},
      {"co--op", ""},
      {"a4b", ""},
      {"a4bc", "a4bc"},
      {"aaa", ""},
      {"ZZZZ", ""},
      {"aab", "aab"},
      // Stop words and stop verbs, whole and in parts.
      {"the", ""},
      {"The", ""},
      {"new", ""},
      {"accepts", ""},
      {"well-being", ""},
      {"and/or", ""},
      {"well-known", ""},
      {"state-of-the-art", "state-of-the-art"},
      {"x/-model", "x/-model"},
  };
  for (const FilterCase& c : cases) {
    // EXPECT rather than ASSERT, so every failing row is reported with its token.
    EXPECT_EQ(normal_of(c.token), c.normal) << "token: " << c.token;
  }
}

// 1 + 253 = 254 bytes, the same length the token reader cuts runs at, is still kept.
TEST_F(WordFilterTest, LongestWordIsKept) {
  const std::string word = "a" + std::string(253, 'b');
  EXPECT_EQ(normal_of(word), word);
}

// The added word stays in stop_ for later tests of this suite.
TEST_F(WordFilterTest, UserStopWordIsNoContentWord) {
  EXPECT_EQ(normal_of("photovoltaic"), "photovoltaic");
  ASSERT_EQ(PhxAddStopWord(stop_, 1, 0, "photovoltaic"), 0);
  // The comma and capital are removed before the lookup, so the user stop word still matches. The
  // compound on the next line is kept, because only the whole token is looked up.
  EXPECT_EQ(normal_of("Photovoltaic,"), "");
  EXPECT_EQ(normal_of("photovoltaic-cell"), "photovoltaic-cell");
}

// strip_word lower-cases and removes one layer of brackets and punctuation, even when the result
// then fails the shape check. With two layers it returns false and leaves normal empty.
TEST(WordShape, StripAndShapeStepsAreReusable) {
  PhraseBuffer normal;
  EXPECT_TRUE(strip_word(kEnglishLanguage, "(Ab).", normal));
  EXPECT_EQ(normal.view(), "ab");
  EXPECT_FALSE(has_word_shape(kEnglishLanguage, normal));
  EXPECT_FALSE(strip_word(kEnglishLanguage, "((a)).", normal));
  EXPECT_TRUE(normal.empty());
}

}  // namespace
}  // namespace phx
