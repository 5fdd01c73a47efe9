// The wide phrase finder under each MatchType bit.
#include <gtest/gtest.h>

#include <string>

#include "text/wide_find_phrase.h"

namespace phx {
namespace {

struct FindCase {
  std::u16string sentence;
  std::u16string phrase;
  int match_type;
  int result;
  int first;
  int last;
};

class WideFindPhrase : public ::testing::TestWithParam<FindCase> {};

TEST_P(WideFindPhrase, FindsWhereExpected) {
  const FindCase& c = GetParam();
  int first = 99, last = 99;
  EXPECT_EQ(wide_find_phrase(c.sentence, c.phrase, c.match_type, first, last), c.result);
  EXPECT_EQ(first, c.first);
  EXPECT_EQ(last, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideFindPhrase,
    ::testing::Values(
        // Whole words, case-, width- and accent-sensitive.
        FindCase{u"ab cd ef", u"cd", 0x0F, 1, 3, 4},
        FindCase{u"ab (cd) ef", u"cd", 0x0F, 1, 4, 5},
        FindCase{u"abcdef", u"cd", 0x0F, 0, -1, -1},
        // Without whole words a substring is enough; the later hit that is
        // a whole word is found when the first is not.
        FindCase{u"abcdef", u"cd", 0x0D, 1, 2, 3},
        FindCase{u"xcdx cd", u"cd", 0x0F, 1, 5, 6},
        // Word by word: each word of the phrase inside one word.
        FindCase{u"ab cd ef", u"c e", 0x1D, 1, 3, 7},
        FindCase{u"ab cd ef", u"  c e ", 0x1D, 1, 3, 7},
        FindCase{u"ab cd ef", u"e c", 0x1D, 0, -1, -1},
        // Ignoring blanks.
        FindCase{u"ab c d ef", u"cd", 0x2D, 1, 3, 5},
        FindCase{u"ab c\u3000d ef", u"c d", 0x2D, 1, 3, 5},
        // Case folds unless bit 1; width folds unless bit 4.
        FindCase{u"\uFF29\uFF22\uFF2D\u306E", u"ibm", 0x00, 1, 0, 2},
        FindCase{u"\uFF29\uFF22\uFF2D\u306E", u"ibm", 0x01, 0, -1, -1},
        FindCase{u"\uFF29\uFF22\uFF2D\u306E", u"IBM", 0x05, 0, -1, -1},
        FindCase{u"IBM", u"\uFF29\uFF22\uFF2D", 0x01, 1, 0, 2},
        // Accents fold unless bit 8.
        FindCase{u"caf\u00E9", u"cafe", 0x04, 1, 0, 3},
        FindCase{u"caf\u00E9", u"cafe", 0x0C, 0, -1, -1},
        // Kana-normalising: halfwidth katakana with voiced marks compose and
        // the positions refer to the sentence as passed in.
        FindCase{u"\uFF76\uFF9E\uFF77", u"\u30AC\u30AD", 0x48, 1, 0, 2},
        FindCase{u"\uFF76\uFF9E\uFF77", u"\u30AC\u30AD", 0x08, 0, -1, -1},
        FindCase{u"\u3042\uFF76\uFF9E\uFF77\uFF9E", u"\u30AE", 0x48, 1, 3, 4},
        // A mark that does not compose stays a character of its own.
        FindCase{u"\uFF71\uFF9E\uFF76\uFF9E", u"\u30AC", 0x48, 1, 2, 3},
        // Dashes after katakana are all the prolonged sound mark.
        FindCase{u"\u30B3\u30D4\u30FC", u"\u30B3\u30D4-", 0x40, 1, 0, 2},
        // An empty phrase is never found.
        FindCase{u"abc", u"", 0x00, 0, -1, -1},
        FindCase{u"abc", u"   ", 0x30, 0, -1, -1}));

TEST(WideFindPhraseLimits, LongTextsAreNotSearched) {
  int first = 7, last = 7;
  const std::u16string longest(kWideMatchLimit, u'a');
  EXPECT_EQ(wide_find_phrase(longest, u"a", 0, first, last), kWideFound);
  EXPECT_EQ(first, 0);
  first = last = 7;
  const std::u16string too_long(kWideMatchLimit + 1, u'a');
  EXPECT_EQ(wide_find_phrase(too_long, u"a", 0, first, last), kWideTooLong);
  EXPECT_EQ(wide_find_phrase(u"a", too_long, 0, first, last), kWideTooLong);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(last, 7);
}

TEST(WideFindPhraseLimits, OverlongWordEndsTheWordByWordSplit) {
  // A word of 300 units is cut at 253; the word after it is not reached.
  std::u16string sentence(300, u'a');
  sentence += u" b";
  int first = 0, last = 0;
  EXPECT_EQ(wide_find_phrase(sentence, u"a  b", 0x10, first, last), kWideNotFound);
  EXPECT_EQ(wide_find_phrase(u"aa ab", u"a  b", 0x10, first, last), kWideFound);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 4);
}

}  // namespace
}  // namespace phx
