// The reduction of a token to its candidate word, and the punctuation test
// that keeps phrases from spanning punctuation.
#include <gtest/gtest.h>

#include <string>

#include "korean/korean_word.h"
#include "korean/korean_test_stop.h"

namespace {

struct WordCase {
  std::u16string token;
  std::u16string word;  // empty: the token gives nothing
};

TEST(KoreanWord, TokensReduceToTheirCandidateWords) {
  const WordCase cases[] = {
      {u"학교에서", u"학교에서"},   // particles stay on until the end step
      {u"정부는", u"정부는"},
      {u"컴퓨터를", u"컴퓨터를"},
      {u"서울", u"서울"},
      {u"대학교", u"대학교"},
      {u"정도", u"정도"},           // no one-syllable stop word swallows it
      {u"참가", u"참가"},
      {u"가능성이", u""},           // stop noun + particle
      {u"사람들이", u""},           // stop noun + 들 + particle
      {u"에서", u""},               // a particle alone
      {u"가끔", u""},               // an adverb
      {u"(한국)", u"한국"},         // punctuation around the word
      {u"A학교", u"학교"},          // the first run of Hangul
      {u"2000년", u""},             // a one-syllable run
      {u"韓國語", u"韓國語"},       // hanja dominate
      {u"月日", u"月日"},           // only single hanja are date characters
      {u"月", u""},                 // one unit
      {u"하하하하", u""},           // two units repeated
      {u"ㅋㅋㅋㅋㅋ", u""},         // five equal units
      {u"abab", u""},
      {u"abc", u""},                // no Hangul or hanja
      {u"학교-", u""},              // a dangling hyphen
      {u"a@b.co.kr학교", u""},      // an address
      {u"서울//대학", u""},         // a path
      {u"대한민국의국회의사당에서열린회의에참석하다", u""},  // over 20 units
      {u"ﾊﾝ학교", u"학교"},         // halfwidth letters are no Hangul
  };
  for (const WordCase& c : cases) {
    phx::KoreanToken word;
    phx::korean_word(c.token, word, phx_test::korean_stop());
    EXPECT_EQ(std::u16string(word.view()), c.word)
        << "token of " << c.token.size() << " units";
  }
}

TEST(KoreanWord, HalfwidthJamoAreWidened) {
  phx::KoreanToken word;
  phx::korean_word(u"\uFFA1\uFFA4", word, phx_test::korean_stop());  // halfwidth ㄱㄴ
  EXPECT_EQ(std::u16string(word.view()), u"\u3131\u3134");
}

struct PunctuationCase {
  std::u16string left;
  std::u16string right;
  bool between;
};

TEST(KoreanWord, PunctuationBetweenTokens) {
  const PunctuationCase cases[] = {
      {u"서울", u"대학교", false},
      {u"서울,", u"대학교", true},      // a comma closes the first word
      {u"(서울", u"대학교", false},     // an opening bracket before the first word
      {u"((서울", u"대학교", false},    // up to two units may open it
      {u"서울", u"대학교.", false},     // one unit may close the last word
      {u"서울", u"대학교.)", true},
      {u"서울", u"(대학교", true},
      {u"서", u"울", false},
  };
  for (const PunctuationCase& c : cases) {
    EXPECT_EQ(phx::korean_punctuation_between(c.left, c.right), c.between);
  }
}

}  // namespace
