// Highlight masks: the marking of a phrase over the whole words that hold
// it, and the tidying of boundary marks and brackets before the markup.
#include <gtest/gtest.h>

#include <string>

#include "korean/korean_highlights.h"

namespace {

struct MarkCase {
  std::u16string sentence;
  std::u16string mask;  // before
  std::u16string text;  // the phrase to mark
  std::u16string marked;
};

TEST(KoreanHighlight, BoldSpreadsOverTheWholeWord) {
  const MarkCase cases[] = {
      {u"나는 학교에서 공부한다", u"oooooooooooo", u"학교", u"oooOOOOoooooo"},
      {u"서울 대학교에서 공부", u"ooooooooooo", u"서울 대학교", u"OOOOOOOOooo"},
      // Punctuation and a boundary mark stop it.
      {u"(학교)에서", u"oooooooo", u"학교", u"oOOooooo"},
      {u"학교에서", u"oo\u001Doo", u"학교", u"OO\u001Doo"},
      // Latin letters are not spread over.
      {u"ab학교cd", u"oooooooo", u"학교", u"ooOOoooo"},
      // Not found: unchanged.
      {u"서울", u"oo", u"부산", u"oo"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    std::u16string mask = cases[i].mask;
    mask.resize(cases[i].sentence.size(), u'o');
    std::u16string expected = cases[i].marked;
    expected.resize(cases[i].sentence.size(), u'o');
    phx::mark_korean_phrase(cases[i].sentence, mask, cases[i].text, 0x30);
    EXPECT_EQ(mask, expected);
  }
}

struct TidyCase {
  std::u16string text;
  std::u16string mask;
  std::u16string tidied;
};

TEST(KoreanHighlight, BoundaryMarksAndBracketsAreResolved) {
  const TidyCase cases[] = {
      // A boundary mark takes the mark of the unit before it...
      {u"학교 서울", u"oO\u001DOO", u"oOOOO"},
      {u"학교서울", u"O\u001DOO", u"OOOO"},
      // ...after a space at the end it is ordinary...
      {u"학교 가", u"OOo\u001D", u"OOoo"},
      // ...and at the start it takes the mark after it.
      {u"학교", u"\u001DO", u"OO"},
      // Bracketed text without a key phrase is elided.
      {u"서울 (참고) 학교", u"OOooooooOO", u"OOoxxxxoOO"},
      // With one, it stays; brackets whose marks differ become ordinary.
      {u"서울 (학교) 가", u"ooooOOooo", u"ooooOOooo"},
      {u"(학교) 가", u"oOOooo", u"oOOooo"},
      {u"(학교)", u"oOOO", u"oOOo"},  // bracket marks differ: both plain
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    std::u16string text = cases[i].text;
    std::u16string mask = cases[i].mask;
    phx::tidy_korean_highlight(text, mask);
    EXPECT_EQ(mask, cases[i].tidied);
  }
}

}  // namespace
