// The stemmer and the shape tests of selection, on tables of cases.
#include "latin/stemmer.h"

#include <gtest/gtest.h>

#include <string>

#include "latin/candidates.h"
#include "latin/english.h"
#include "latin/latin_characters.h"

namespace phx {
namespace {

// One row of the stemmer table: the candidate text, the stem length n passed as the last argument,
// and the stem expected.
struct StemCase {
  const char* text;
  int n;
  const char* stem;
};

// Per the rows, a final "s" is dropped and the last word is then cut to n bytes, while earlier
// words stay whole. For example, "analysis" at n = 6 loses its s to give "analysi" and is cut to
// "analys", "networks" at n = 8 gives "network", and a lone "s" leaves an empty stem.
TEST(Stemmer, Table) {
  const StemCase cases[] = {
      {"network", 6, "networ"},
      {"networks", 6, "networ"},
      {"models", 6, "model"},
      {"model", 6, "model"},
      {"analysis", 6, "analys"},
      {"analyses", 6, "analys"},
      {"news", 6, "new"},
      {"bus", 6, "bu"},
      {"crisis", 6, "crisi"},
      {"s", 6, ""},
      {"networks", 8, "network"},
      {"networks", 10, "network"},
      {"neural networks", 6, "neural networ"},
      {"deep neural networks", 6, "deep neural networ"},
      {"solar panels", 6, "solar panel"},
  };
  for (const StemCase& c : cases) {
    PhraseBuffer stem;
    stem_candidate(c.text, stem, c.n);
    EXPECT_EQ(stem.view(), c.stem) << c.text << " n=" << c.n;
  }
  // The buffer starts as "old", so the check shows that stem_word replaces the buffer's contents
  // rather than appending to them.
  PhraseBuffer stem("old");
  stem_word("networks", stem, 6);
  EXPECT_EQ(stem.view(), "networ");
}

// One row of the shape table: the text and the expected answer of each of the four shape tests
// called below.
struct ShapeCase {
  const char* text;
  bool adjective;
  bool two_capitals;
  bool capitalised;
  bool all_capitalised;
};

// The rows set the tests apart. "NASA" starts with two capitals but is neither capitalised nor all
// capitalised, "information Retrieval" is not capitalised because its first word is lower case,
// and a lone "P" passes none of the tests.
TEST(ShapeTests, Table) {
  const ShapeCase cases[] = {
      {"national", true, false, false, false},
      {"electronic", true, false, false, false},
      {"quickly", true, false, false, false},
      {"famous", true, false, false, false},
      {"active", true, false, false, false},
      {"primary", true, false, false, false},
      {"scientist", true, false, false, false},
      {"neural networks", false, false, false, false},
      {"trained", true, false, false, false},
      {"golden", true, false, false, false},
      {"usable", true, false, false, false},
      {"able", true, false, false, false},
      {"ble", false, false, false, false},
      {"Paris", false, false, true, true},
      {"NASA", false, true, false, false},
      {"NASA mission", false, true, false, false},
      {"TV set", false, true, false, false},
      {"British Columbia", false, false, true, true},
      {"information Retrieval", true, false, false, false},
      {"Information Retrieval", true, false, true, true},
      {"paris", false, false, false, false},
      {"P", false, false, false, false},
  };
  for (const ShapeCase& c : cases) {
    EXPECT_EQ(starts_with_two_capitals(c.text), c.two_capitals) << c.text;
    EXPECT_EQ(is_capitalised(c.text), c.capitalised) << c.text;
    EXPECT_EQ(all_words_capitalised(c.text), c.all_capitalised) << c.text;
    EXPECT_EQ(has_english_adjective_ending(c.text), c.adjective) << c.text;
  }
}

// A left word, a right word, and whether the punctuation between them breaks a phrase.
struct BreakCase {
  const char* left;
  const char* right;
  bool breaks;
};

// Two opening brackets before the left word still join, but three break. A comma, a full stop, or
// an opening bracket or quote at the seam breaks. "energy))." breaks while "en)." does not.
TEST(PunctuationBetween, Table) {
  const BreakCase cases[] = {
      {"(solar", "energy).", false},
      {"solar", "energy", false},
      {"\"solar", "energy\"", false},
      {"solar,", "energy", true},
      {"solar.", "energy", true},
      {"solar", "(energy", true},
      {"solar", "\"energy", true},
      {"((solar", "energy", false},
      {"(((solar", "energy", true},
      {"solar", "energy)).", true},
      {"solar", "en).", false},
      {"solar\x1E", "energy", true},
      {"so", "en", false},
  };
  for (const BreakCase& c : cases) {
    EXPECT_EQ(punctuation_between(c.left, c.right, kEnglishLanguage.punctuation), c.breaks)
        << c.left << " | " << c.right;
  }
}

}  // namespace
}  // namespace phx
