// The built-in Korean lists: their sizes, the entries named for them, the
// words that must stay content words, and their form (precomposed Hangul
// within each list's longest length).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/word_lists.h"
#include "korean/korean_test_stop.h"

namespace {

// Each row ties a raw built-in list to the StopMemory table loaded from it through a member
// pointer. entries is the raw count, distinct is the expected entry_count once loaded, and longest
// is the maximum entry length in UTF-16 units.
struct KoreanList {
  const char* name;
  const phx::data::WideList* list;
  const phx::WideTable StopMemory::*table;
  std::uint32_t entries;
  std::int32_t distinct;
  std::size_t longest;
  std::vector<std::u16string> named;
};

TEST(KoreanLists, SizesNamedEntriesAndForm) {
  namespace d = phx::data;
  using S = StopMemory;
  const KoreanList lists[] = {
      {"KoreanStopWords", &d::kKoreanStopWords, &S::KoreanStopWords, 1797, 1797, 6,
       {u"가", u"가급적", u"가능", u"가능성", u"가량", u"가로", u"가운데", u"가장", u"각종", u"간단",
        u"감안", u"개별", u"개월", u"네번", u"년도", u"사람"}},
      {"KoreanParticles", &d::kKoreanParticles, &S::KoreanParticles, 479, 479, 7,
       {u"가", u"같이", u"같이나", u"같이는", u"고", u"과", u"과는", u"과의", u"까지", u"까지가",
        u"까지는", u"까지도", u"까지로", u"까지라도", u"에서", u"에", u"는", u"를", u"이"}},
      {"KoreanAdverbs", &d::kKoreanAdverbs, &S::KoreanAdverbs, 4438, 4438, 8,
       {u"가급적", u"가까스로", u"가까이", u"가끔", u"가끔가끔", u"가득", u"가령", u"가만히",
        u"가물가물"}},
      {"KoreanAdjectiveStems", &d::kKoreanAdjectiveStems, &S::KoreanAdjectiveStems, 1793, 1793, 6,
       {u"가깝", u"가냘프", u"가느다랗", u"가늘", u"가득하", u"가렵", u"가볍", u"가쁘"}},
      {"KoreanVerbStems", &d::kKoreanVerbStems, &S::KoreanVerbStems, 4473, 4473, 6,
       {u"가라앉히", u"가로누이", u"갈리", u"감기", u"건네", u"걸리", u"굳히", u"깨", u"깨우",
        u"끓이", u"끝내", u"나타내"}},
      {"KoreanEndings", &d::kKoreanEndings, &S::KoreanEndings, 743, 743, 8,
       {u"거나", u"거늘", u"거니", u"거니와", u"거든", u"건", u"건대", u"게", u"게끔", u"고",
        u"고는", u"고서"}},
      {"KoreanStopPhrases", &d::kKoreanStopPhrases, &S::KoreanStopPhrases, 5, 5, 3,
       {u"가", u"가급적", u"가능", u"가능성", u"가량"}},
  };
  // One shared stop memory serves every list, so these checks look at the tables as the reader
  // loads them.
  const StopMemory& stop = phx_test::korean_stop();
  for (const KoreanList& l : lists) {
    SCOPED_TRACE(l.name);
    EXPECT_EQ(l.list->entries, l.entries);
    // For these seven lists the raw and distinct counts are equal, which means no entry is
    // repeated.
    EXPECT_EQ((stop.*l.table).entry_count, l.distinct);
    for (const std::u16string& entry : l.named) EXPECT_TRUE((stop.*l.table).has(entry));
    // The second view passed for each entry is not used here.
    d::for_each_entry(*l.list, [&](std::u16string_view entry, std::u16string_view) {
      EXPECT_LE(entry.size(), l.longest);
      for (char16_t unit : entry) {
        // 0xAC00 to 0xD7A3 is the Unicode block of precomposed Hangul syllables, so a stray jamo,
        // a space or a hanja fails this check.
        EXPECT_TRUE(unit >= 0xAC00 && unit <= 0xD7A3) << "not a precomposed syllable";
      }
    });
  }
  // Nine date characters, 月 twice.
  EXPECT_EQ(d::kKoreanDateCharacters.entries, 9u);
  // The loaded table keeps each character once, so its count is one below the raw entries.
  EXPECT_EQ(stop.KoreanDateCharacters.entry_count, 8);
  for (const char16_t* c : {u"月", u"火", u"水", u"木", u"金", u"土", u"年", u"日"}) {
    EXPECT_TRUE(stop.KoreanDateCharacters.has(c));
  }
}

// A word found in any of these three tables would be dropped or split off, and key content words
// such as 학교 would then never become candidates.
TEST(KoreanLists, ContentWordsAreInNoListThatDropsTokens) {
  const StopMemory& stop = phx_test::korean_stop();
  for (const char16_t* word : {u"학교", u"정부", u"컴퓨터", u"서울", u"대학교", u"한국", u"경제적",
                               u"발전", u"연구", u"개발", u"정도", u"참가"}) {
    EXPECT_FALSE(stop.KoreanStopWords.has(word));
    EXPECT_FALSE(stop.KoreanAdverbs.has(word));
    EXPECT_FALSE(stop.KoreanParticles.has(word));
  }
  // One-syllable entries that would swallow 정도 and 참가 (정 + 도, 참 + 가).
  for (const char16_t* head : {u"정", u"참"}) {
    // Both the stop-word and the adverb tables are checked for each one-syllable head.
    EXPECT_FALSE(stop.KoreanStopWords.has(head));
    EXPECT_FALSE(stop.KoreanAdverbs.has(head));
  }
}

}  // namespace
