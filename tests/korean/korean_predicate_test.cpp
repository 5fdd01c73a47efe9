// The predicate filter: verb and adjective forms against nouns, with the
// built-in stem and ending lists.
#include <gtest/gtest.h>

#include <string>

#include "korean/korean_predicate.h"
#include "korean/korean_test_stop.h"

namespace {

// Each row is a single word and whether korean_predicate should take it for a verb or adjective
// form.
struct PredicateCase {
  std::u16string word;
  bool predicate;
};

TEST(KoreanPredicate, VerbAndAdjectiveFormsAgainstNouns) {
  // The second block holds nouns and one noun with a particle (학교에서), none of which may be taken
  // for a predicate.
  const PredicateCase cases[] = {
      {u"된", true},        {u"먹었다", true},   {u"하는", true},     {u"고운", true},
      {u"추워", true},      {u"만든", true},     {u"예쁜", true},     {u"빨간", true},
      {u"싶은", true},      {u"보여", true},     {u"가지고", true},   {u"않는", true},
      {u"좋아요", true},    {u"아름다운", true}, {u"달리는", true},   {u"공부하다", true},
      {u"먹고", true},      {u"먹어서", true},   {u"세어", true},
      {u"학교", false},     {u"정부", false},    {u"경제적", false},  {u"학교에서", false},
      {u"대학교", false},   {u"발전", false},    {u"연구", false},    {u"개발", false},
      {u"서울", false},     {u"컴퓨터", false},  {u"도서관", false},  {u"핵심어", false},
      {u"네트워크", false}, {u"대역폭", false},  {u"논문", false},    {u"시스템", false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const PredicateCase& c = cases[i];
    SCOPED_TRACE(i);
    // The message gives the length and the expectation, and SCOPED_TRACE adds the row index to
    // locate the case.
    EXPECT_EQ(phx::korean_predicate(c.word, phx_test::korean_stop()), c.predicate)
        << "word of " << c.word.size() << " syllables, expected "
        << (c.predicate ? "a predicate" : "no predicate");
  }
}

// Each phrase is checked twice: once for its last word only, and once for any of its words.
struct PhraseCase {
  std::u16string phrase;
  bool ends_in_predicate;
  bool has_predicate;
};

TEST(KoreanPredicate, PhrasesEndingInOrHoldingPredicates) {
  // 경제적 is not a predicate as a single word, but as the last word of a phrase it counts as one.
  // The first two rows show this against 경제적.
  const PhraseCase cases[] = {
      {u"경제적", true, false},              // 적 from the third syllable
      {u"한국 경제적", true, false},
      {u"경제적 발전", false, false},        // as a first word it does not count
      {u"적금", false, false},               // 적 at the start
      {u"서울 대학교", false, false},
      {u"공부하는 학생", false, true},
      {u"학생 공부하는", true, true},
      {u"韓國 하는", true, true},
      {u"學校", false, false},               // no Hangul
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const PhraseCase& c = cases[i];
    SCOPED_TRACE(i);
    // Only the last word decides this result, which is why 공부하는 학생 is false here and true below.
    EXPECT_EQ(phx::korean_ends_in_predicate(c.phrase, phx_test::korean_stop()),
              c.ends_in_predicate);
    EXPECT_EQ(phx::korean_has_predicate(c.phrase, phx_test::korean_stop()), c.has_predicate);
  }
}

}  // namespace
