// The caller's stop words, stop phrases and go phrases: every check in its
// order, the copies that are stored, and the go lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "phx_api.h"
#include "stopmem/stop_memory.h"
#include "support/records.h"

namespace {

using phx::testing::record_of;

// A fresh stop memory for each test, so additions never carry into another test. TearDown also
// checks that clearing succeeds.
class UserWords : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(PhxCreateStopMemory(&stop), 0); }
  void TearDown() override { EXPECT_EQ(PhxClearStopMemory(stop), 0); }
  StopMemory* stop = nullptr;
};

// UCS2 text as the caller passes it: little-endian units in a byte buffer.
std::string ucs2(std::u16string_view text) {
  std::string bytes;
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  // Two zero bytes make a full 16-bit terminator, since c_str() adds only one.
  bytes += std::string(2, '\0');
  return bytes;
}

// language and code are passed as the API takes them, and expected is the return code. Judging by
// the row comments, code 1 is code page 437 and code 2 is UCS2.
struct WordCase {
  int language;
  int code;
  std::string word;
  int expected;
};

TEST_F(UserWords, StopWordChecks) {
  // The language is checked before the code: Japanese gives 5 even with a valid code, and language
  // 0 or 7 gives 5. A bad code then gives 4, including Korean without code 2. After that, each
  // language rejects bad content with its own number, such as 7 for English capitals, spaces or
  // apostrophes. Hyphens, digits and slashes pass. An empty word returns 0 but adds nothing.
  const WordCase cases[] = {
      {3, 2, "word", 5},                // Japanese has no stop words
      {0, 0, "word", 5},
      {7, 0, "word", 5},
      {1, 3, "word", 4},
      {6, 0, "word", 4},
      {1, 0, "Data", 7},
      {1, 0, "data base", 7},
      {1, 0, "data-base", 0},
      {1, 0, "3d", 0},
      {1, 0, "and/or", 0},
      {1, 0, "it's", 7},
      {2, 0, "j'ai", 9},
      {2, 0, "\xE9t\xE9", 0},
      {4, 0, "Gr\xF6\xDF" "e", 12},
      {4, 0, "gr\xF6\xDF" "e", 0},
      {5, 0, "a\xF1o", 0},
      {5, 0, "A\xF1o", 14},
      {1, 0, "", 0},                    // an empty word adds nothing
      {1, 1, "caf\x82", 0},              // code page 437
      {1, 2, ucs2(u"caf\u00E9"), 0},
      {1, 2, ucs2(u"\u4E00"), 7},       // becomes "?"
      {6, 2, ucs2(u"\uAC00\uB098"), 0},
      {6, 2, ucs2(u"\uAC00a"), 16},     // a Latin letter in a Korean word
  };
  for (const WordCase& c : cases) {
    EXPECT_EQ(PhxAddStopWord(stop, c.language, c.code, c.word.c_str()), c.expected)
        << "language " << c.language << " word " << c.word;
  }
  // A null word returns the same code as bad content for that language.
  EXPECT_EQ(PhxAddStopWord(stop, 1, 0, nullptr), 7);
  EXPECT_EQ(PhxAddStopWord(stop, 6, 2, nullptr), 16);
  // Code page 437 input is stored converted, so "caf\x82" is found as "caf\xE9". Rejected words
  // such as "Data" are not stored.
  EXPECT_TRUE(record_of(stop).latin[phx::kEnglish].stop_words.has("data-base"));
  EXPECT_TRUE(record_of(stop).latin[phx::kEnglish].stop_words.has("caf\xE9"));
  EXPECT_FALSE(record_of(stop).latin[phx::kEnglish].stop_words.has("Data"));
  EXPECT_TRUE(record_of(stop).KoreanStopWords.has(u"\uAC00\uB098"));
}

// German and Spanish words are stored twice: once as given and once as a folded copy, such as
// "grosse" beside the form given. Phrases get the same treatment.
TEST_F(UserWords, GermanAndSpanishWordsAreAlsoStoredFolded) {
  ASSERT_EQ(PhxAddStopWord(stop, 4, 0, "gr\xF6\xDF" "e"), 0);
  EXPECT_TRUE(record_of(stop).latin[phx::kGerman].stop_words.has("gr\xF6\xDF" "e"));
  EXPECT_TRUE(record_of(stop).latin[phx::kGerman].stop_words.has("grosse"));
  ASSERT_EQ(PhxAddStopWord(stop, 5, 0, "educaci\xF3n"), 0);
  EXPECT_TRUE(record_of(stop).latin[phx::kSpanish].stop_words.has("educaci\xF3n"));
  EXPECT_TRUE(record_of(stop).latin[phx::kSpanish].stop_words.has("educacion"));
  ASSERT_EQ(PhxAddStopPhrase(stop, 5, 0, "a\xF1o"), 0);
  EXPECT_TRUE(record_of(stop).latin[phx::kSpanish].stop_phrases.has("a\xF1o"));  // n with tilde is kept when folding
  ASSERT_EQ(PhxAddStopPhrase(stop, 5, 0, "\xE1rea de trabajo"), 0);
  EXPECT_TRUE(record_of(stop).latin[phx::kSpanish].stop_phrases.has("area de trabajo"));
  ASSERT_EQ(PhxAddStopPhrase(stop, 4, 0, "gro\xDF" "e st\xE4" "dte"), 0);
  EXPECT_TRUE(record_of(stop).latin[phx::kGerman].stop_phrases.has("grosse stadte"));
  // A German word over 126 bytes is stored as given only.
  std::string long_word = std::string(126, 'x') + "\xFC";
  // 126 + 1 = 127 bytes: this word is stored as given, and its folded form is absent.
  ASSERT_EQ(PhxAddStopWord(stop, 4, 0, long_word.c_str()), 0);
  EXPECT_TRUE(record_of(stop).latin[phx::kGerman].stop_words.has(long_word));
  EXPECT_FALSE(record_of(stop).latin[phx::kGerman].stop_words.has(std::string(126, 'x') + "u"));
}

// An empty phrase is rejected with a per-language code (6, 8, 10, 11, 13, 15), unlike an empty
// word. For Japanese and Korean that check comes even before the invalid code 3 or 6. French
// phrases replace the apostrophe by a space. Spanish phrases refuse digits and the byte that
// German keeps. Korean phrases are not checked for content.
TEST_F(UserWords, StopPhraseChecks) {
  const WordCase cases[] = {
      {0, 0, "phrase", 5},
      {1, 6, "phrase", 4},
      {1, 0, "", 6},
      {2, 0, "", 8},
      {3, 3, "", 10},
      {4, 0, "", 11},
      {5, 0, "", 13},
      {6, 6, "", 15},
      {1, 2, ucs2(u""), 6},
      {1, 0, "solar energy", 0},
      {1, 0, "Solar energy", 6},
      {2, 0, "j'ai", 8},
      {2, 0, "j ai", 0},
      {4, 0, "gro\xDF" "e", 0},
      {5, 0, "a\xF1o 2000", 13},        // no digits in Spanish phrases
      {5, 0, "a\xF1o", 0},
      {5, 0, "gro\xDF", 13},            // nor sharp s
      {5, 0, "costa-rica/panam\xE1", 0},
      {6, 2, ucs2(u"\uAC00 a"), 0},     // Korean phrases are not checked
  };
  for (const WordCase& c : cases) {
    EXPECT_EQ(PhxAddStopPhrase(stop, c.language, c.code, c.word.c_str()), c.expected)
        << "language " << c.language << " phrase " << c.word;
  }
  // A null phrase gives the same code as an empty one.
  EXPECT_EQ(PhxAddStopPhrase(stop, 1, 0, nullptr), 6);
  EXPECT_EQ(PhxAddStopPhrase(stop, 6, 6, nullptr), 15);
  EXPECT_TRUE(record_of(stop).latin[phx::kEnglish].stop_phrases.has("solar energy"));
  EXPECT_TRUE(record_of(stop).latin[phx::kFrench].stop_phrases.has("j ai"));
}

TEST_F(UserWords, GoPhraseChecksAndLength) {
  // A match type of 128 gives 23. GoPhrasesKeep and the lifetime test use types up to 127.
  EXPECT_EQ(PhxAddGoPhrase(stop, 1, 0, "solar", 128), 23);
  EXPECT_EQ(PhxAddGoPhrase(stop, 1, 0, "", 0), 24);
  EXPECT_EQ(PhxAddGoPhrase(stop, 1, 2, ucs2(u"").c_str(), 0), 24);
  const std::string longest(254, 'g'), too_long(255, 'g');
  EXPECT_EQ(PhxAddGoPhrase(stop, 1, 0, longest.c_str(), 0), 0);
  // The limit is 254 bytes for byte text and 254 units for UCS2, and either limit plus one gives
  // 24.
  EXPECT_EQ(PhxAddGoPhrase(stop, 1, 0, too_long.c_str(), 0), 24);
  // For UCS2 the length counts units: 254 units are 508 bytes.
  const std::string wide_longest = ucs2(std::u16string(254, u'g'));
  const std::string wide_too_long = ucs2(std::u16string(255, u'g'));
  EXPECT_EQ(PhxAddGoPhrase(stop, 2, 2, wide_longest.c_str(), 0), 0);
  EXPECT_EQ(PhxAddGoPhrase(stop, 2, 2, wide_too_long.c_str(), 0), 24);
  // Only the two phrases at the limit were stored, one per language.
  EXPECT_EQ(record_of(stop).go_lists[phx::kEnglish].count, 1);
  EXPECT_EQ(record_of(stop).go_lists[phx::kFrench].count, 1);
}

TEST_F(UserWords, GoPhrasesKeepTheirOrderCountAndLatestMatchType) {
  // The count rises on every addition, but the table is keyed by text.
  ASSERT_EQ(PhxAddGoPhrase(stop, 1, 0, "Solar Energy", 3), 0);
  ASSERT_EQ(PhxAddGoPhrase(stop, 1, 0, "wind farm", 0), 0);
  EXPECT_EQ(record_of(stop).go_lists[phx::kEnglish].count, 2);
  record_of(stop).go_lists[phx::kEnglish].list.first();  // a reader walked the list meanwhile
  // Adding after the list was walked must still append at the end, so this repeat lands at index
  // 2.
  ASSERT_EQ(PhxAddGoPhrase(stop, 1, 0, "Solar Energy", 17), 0);
  EXPECT_EQ(record_of(stop).go_lists[phx::kEnglish].count, 3);
  ASSERT_EQ(record_of(stop).go_lists[phx::kEnglish].list.size(), 3);
  EXPECT_EQ(record_of(stop).go_lists[phx::kEnglish].list.at(0)->text_view(), "Solar Energy");  // not lower-cased
  EXPECT_EQ(record_of(stop).go_lists[phx::kEnglish].list.at(1)->text_view(), "wind farm");
  EXPECT_EQ(record_of(stop).go_lists[phx::kEnglish].list.at(2)->text_view(), "Solar Energy");
  // The list keeps all three additions in order, while the table holds the two distinct texts. The
  // later match type 17 replaced 3.
  EXPECT_EQ(record_of(stop).go_lists[phx::kEnglish].table.entry_count, 2);
  std::int32_t match = -1;
  ASSERT_EQ(record_of(stop).go_lists[phx::kEnglish].table.get_int("Solar Energy", &match), 0);
  EXPECT_EQ(match, 17);
  // go_count takes the API language number: 1 gives the English list's 3, and 2 gives the empty
  // French list.
  EXPECT_EQ(phx::go_count(record_of(stop), 1), 3);
  EXPECT_EQ(phx::go_count(record_of(stop), 2), 0);
}

TEST_F(UserWords, GoPhrasesOfEachLanguageGoToItsOwnList) {
  // Code page 437 input is stored converted, as the expectation for the German list shows.
  ASSERT_EQ(PhxAddGoPhrase(stop, 4, 1, "Gr\x94" "\xE1" "e", 0), 0);  // code page 437
  ASSERT_EQ(PhxAddGoPhrase(stop, 5, 0, "energ\xED" "a", 8), 0);
  ASSERT_EQ(PhxAddGoPhrase(stop, 6, 2, ucs2(u"\uD55C\uAD6D").c_str(), 2), 0);
  ASSERT_EQ(PhxAddGoPhrase(stop, 3, 2, ucs2(u"\u65E5\u672C").c_str(), 64), 0);
  EXPECT_EQ(record_of(stop).go_lists[phx::kGerman].list.at(0)->text_view(), "Gr\xF6" "\xDF" "e");
  EXPECT_TRUE(record_of(stop).go_lists[phx::kSpanish].table.has("energ\xED" "a"));
  // Korean and Japanese phrases are stored as UTF-16, read with wide_text_view and wide_table.
  // Japanese accepts go phrases even though it takes no stop words.
  EXPECT_EQ(record_of(stop).go_lists[phx::kKorean].list.at(0)->wide_text_view(), u"\uD55C\uAD6D");
  EXPECT_TRUE(record_of(stop).go_lists[phx::kJapanese].wide_table.has(u"\u65E5\u672C"));
  EXPECT_EQ(record_of(stop).go_lists[phx::kEnglish].count + record_of(stop).go_lists[phx::kFrench].count, 0);
}

TEST(StopMemoryLifetime, ClearingAfterManyAdditionsReleasesEverything) {
  // Leaks would be reported by the sanitizer build.
  for (int round = 0; round < 3; ++round) {
    StopMemory* stop = nullptr;
    ASSERT_EQ(PhxCreateStopMemory(&stop), 0);
    // Each round adds 2000 distinct words to English and French alternately, German phrases, and
    // Spanish go phrases with match types 0 to 127. The Spanish count therefore reaches exactly
    // 2000.
    for (int i = 0; i < 2000; ++i) {
      const std::string word = "w" + std::to_string(i);
      ASSERT_EQ(PhxAddStopWord(stop, 1 + (i % 2), 0, word.c_str()), 0);
      ASSERT_EQ(PhxAddStopPhrase(stop, 4, 0, (word + " x").c_str()), 0);
      ASSERT_EQ(PhxAddGoPhrase(stop, 5, 0, word.c_str(), i % 128), 0);
    }
    EXPECT_EQ(record_of(stop).go_lists[phx::kSpanish].count, 2000);
    EXPECT_EQ(PhxClearStopMemory(stop), 0);
  }
}

}  // namespace
