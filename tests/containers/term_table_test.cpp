/*
 * Tests TermTableHash, which maps a key to a bucket index, and the tables TextTable and WideTable,
 * which chain entries in buckets and hold int, text or Pair values. The hash tests check
 * siphash<2, 4> against fixed vectors, the spread of keys sharing long prefixes or suffixes,
 * stability, and the refusal of an empty key or null index. The table tests cover replacement on a
 * repeated put and whole, case-sensitive key comparison. They also check the status codes for
 * absence and missing output, removal inside a chain, free and init, growth to 40000 entries, and
 * abandon with an arena.
 */
#include "containers/term_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory_resource>
#include <string>
#include <vector>

namespace phx {
namespace {

using namespace std::string_view_literals;

TEST(KeyHash, SipHashMatchesThePublishedVectors) {
  // Key 00 01 .. 0F; messages 00 01 .. of length 0 and 15 (SipHash-2-4).
  HashKey key{0x0706050403020100ULL, 0x0F0E0D0C0B0A0908ULL};
  unsigned char message[15];
  for (int i = 0; i < 15; ++i) message[i] = static_cast<unsigned char>(i);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((siphash<2, 4>(key, message, 0)), 0x726FDB47DD0E0E31ULL);
  EXPECT_EQ((siphash<2, 4>(key, message, 15)), 0xA129CA6149BE45E5ULL);
}

// Keys that differ only in their first letters, or only in their last ones,
// must spread over the buckets alike: a file of words sharing a long ending
// must not fall into one chain.
TEST(TermTableHash, SpreadsKeysThatShareALongPrefixOrSuffix) {
  // 4000 keys over 4093 buckets average about one key a bucket.
  constexpr std::uint32_t kBuckets = 4093;
  constexpr int kKeys = 4000;
  const std::string shared(40, 'q');
  struct Case {
    const char* name;
    bool shared_at_front;
  };
  for (const Case& c : {Case{"shared ending", false}, Case{"shared beginning", true}}) {
    std::vector<int> chain(kBuckets, 0);
    std::vector<int> wide_chain(kBuckets, 0);
    for (int i = 0; i < kKeys; ++i) {
      std::string own;
      // Writes i in base 26 as letters, lowest digit first, so each key gets a distinct part: 0
      // gives a, and 27 gives bb since 27 = 1 + 1·26.
      for (int n = i; n > 0 || own.empty(); n /= 26) own += static_cast<char>('a' + n % 26);
      const std::string key = c.shared_at_front ? shared + own : own + shared;
      // Widens each byte to one char16_t, so both hash overloads see the same characters.
      const std::u16string wide_key(key.begin(), key.end());
      // Starting out of range lets ASSERT_LT also show that the hash wrote the index.
      std::uint32_t index = kBuckets;
      ASSERT_EQ(TermTableHash(std::string_view(key), kBuckets, &index), kTableOk);
      ASSERT_LT(index, kBuckets);
      ++chain[index];
      ASSERT_EQ(TermTableHash(std::u16string_view(wide_key), kBuckets, &index), kTableOk);
      ASSERT_LT(index, kBuckets);
      ++wide_chain[index];
    }
    // About one key a bucket: a chain of more than a dozen would be a sign of
    // a hash that ignores part of the key.
    EXPECT_LE(*std::max_element(chain.begin(), chain.end()), 12) << c.name;
    EXPECT_LE(*std::max_element(wide_chain.begin(), wide_chain.end()), 12) << c.name;
  }
}

TEST(TermTableHash, GivesTheSameIndexForTheSameKey) {
  std::uint32_t first = 0, again = 1;
  // Two separate buffers with equal bytes must give the same index, so the hash depends on
  // content, not address. With one bucket every key maps to 0.
  ASSERT_EQ(TermTableHash("candidate"sv, 30001, &first), kTableOk);
  const std::string copy = "candidate";
  ASSERT_EQ(TermTableHash(std::string_view(copy), 30001, &again), kTableOk);
  EXPECT_EQ(first, again);
  EXPECT_EQ(TermTableHash("a"sv, 1, &first), kTableOk);
  EXPECT_EQ(first, 0u);
}

TEST(TermTableHash, RefusesEmptyKeyAndMissingIndex) {
  std::uint32_t index = 7;
  EXPECT_EQ(TermTableHash(""sv, 10, &index), kTableBadKey);
  EXPECT_EQ(TermTableHash(std::string_view(), 10, &index), kTableBadKey);
  // A refused key leaves the destination untouched.
  EXPECT_EQ(index, 7u);
  EXPECT_EQ(TermTableHash("a"sv, 10, nullptr), kTableNoIndexOut);
}

class TermTableTest : public ::testing::Test {
 protected:
  // Each fixture test gets a fresh table of 101 buckets.
  TextTable table{101};
};

TEST_F(TermTableTest, PutTwiceKeepsOneEntryWithTheSecondValue) {
  EXPECT_EQ(table.put_int("word", 1), kTableOk);
  EXPECT_EQ(table.put_int("word", 2), kTableOk);
  // The second put replaced the value instead of adding a second entry.
  EXPECT_EQ(table.entry_count, 1);
  std::int32_t value = 0;
  EXPECT_EQ(table.get_int("word", &value), kTableOk);
  EXPECT_EQ(value, 2);
}

TEST_F(TermTableTest, EmptyKeyIsRefusedAndAddsNothing) {
  EXPECT_EQ(table.put_int("", 1), kTableBadKey);
  EXPECT_EQ(table.put_text("", "x"), kTableBadKey);
  EXPECT_EQ(table.entry_count, 0);
  // contains also refuses the empty key, instead of giving its usual 0 or 1.
  EXPECT_EQ(table.contains(""), kTableBadKey);
  EXPECT_EQ(table.remove(""), kTableBadKey);
}

TEST_F(TermTableTest, ContainsHasTheInvertedSense) {
  table.put_int("present", 1);
  // contains gives 0 when the key is present and 1 when it is absent; has gives a plain bool.
  EXPECT_EQ(table.contains("present"), 0);
  EXPECT_EQ(table.contains("absent"), 1);
}

TEST_F(TermTableTest, GetReportsAbsenceMissingValueAndMissingDestination) {
  std::int32_t value = 5;
  EXPECT_EQ(table.get_int("nothing", &value), kTableAbsent);
  // A failed get leaves the destination as it was.
  EXPECT_EQ(value, 5);
  EXPECT_EQ(table.get_int("nothing", nullptr), kTableNoDestination);
  table.put("bare", TermValue());
  const TermValue* stored = nullptr;
  // An entry put with a default TermValue exists but holds no value.
  EXPECT_EQ(table.get("bare", &stored), kTableNoValue);
}

TEST_F(TermTableTest, KeepsTextAndPairValues) {
  table.put_text("Sun", "sun");
  table.put_pair("score", Pair::from_double(2.5));
  const TermValue* text = nullptr;
  ASSERT_EQ(table.get("Sun", &text), kTableOk);
  EXPECT_STREQ(text->text(), "sun");
  Pair pair{};
  ASSERT_EQ(table.get_pair("score", &pair), kTableOk);
  EXPECT_EQ(pair.as_double(), 2.5);
  // Replacing a text value releases the old one (checked by the sanitizer build).
  table.put_text("Sun", "another spelling");
  EXPECT_EQ(table.find("Sun")->text_view(), "another spelling");
}

TEST_F(TermTableTest, RemoveTakesOnlyTheMatchingEntryOfAChain) {
  // With one bucket every key shares a chain.
  TextTable chained(1);
  for (const char* key : {"one", "two", "three"}) chained.put_int(key, 1);
  // Removing the middle of the one chain must relink one to three; a second remove then finds
  // nothing.
  EXPECT_EQ(chained.remove("two"), kTableOk);
  EXPECT_EQ(chained.remove("two"), kTableAbsent);
  EXPECT_EQ(chained.entry_count, 2);
  EXPECT_TRUE(chained.has("one"));
  EXPECT_TRUE(chained.has("three"));
}

TEST_F(TermTableTest, KeysAreComparedWholeAndCaseSensitively) {
  table.put_int("data", 1);
  EXPECT_FALSE(table.has("Data"));
  EXPECT_FALSE(table.has("dat"));
  EXPECT_FALSE(table.has("datab"));
  EXPECT_TRUE(table.has("data"));
}

TEST_F(TermTableTest, FreeEmptiesAndInitMakesItUsableAgain) {
  table.put_int("a", 1);
  table.free();
  EXPECT_EQ(table.bucket_count, 0u);
  EXPECT_EQ(table.entry_count, 0);
  EXPECT_FALSE(table.has("a"));
  // With zero buckets put reports kTableBadKey, the same code as an empty key, until init gives
  // the table buckets again.
  EXPECT_EQ(table.put_int("a", 1), kTableBadKey);  // no buckets until made again
  table.init(11);
  EXPECT_EQ(table.put_int("a", 1), kTableOk);
}

TEST(GrowingTermTable, KeepsEveryEntryFindableAsItGrowsToItsBucketCount) {
  for (TableSizing sizing : {TableSizing::kGrowing, TableSizing::kFullSize}) {
    // Both sizings must hold 40000 entries in 30001 buckets. Every seventh key is read back, then
    // the even keys are removed, leaving 20000.
    TextTable table(30001, std::pmr::new_delete_resource(), sizing);
    for (int i = 0; i < 40000; ++i) ASSERT_EQ(table.put_int(std::to_string(i), i), kTableOk);
    EXPECT_EQ(table.entry_count, 40000);
    for (int i = 0; i < 40000; i += 7) {
      std::int32_t value = -1;
      ASSERT_EQ(table.get_int(std::to_string(i), &value), kTableOk);
      EXPECT_EQ(value, i);
    }
    for (int i = 0; i < 40000; i += 2) ASSERT_EQ(table.remove(std::to_string(i)), kTableOk);
    EXPECT_EQ(table.entry_count, 20000);
    EXPECT_FALSE(table.has("10"));
    EXPECT_TRUE(table.has("11"));
  }
}

TEST(WideTermTable, BehavesLikeTheEightBitTable) {
  WideTable table(7);
  EXPECT_EQ(table.put_int(u"\uAC00\uAE09", 3), kTableOk);
  EXPECT_EQ(table.put_int(u"\uAC00\uAE09", 4), kTableOk);
  EXPECT_EQ(table.entry_count, 1);
  std::int32_t value = 0;
  EXPECT_EQ(table.get_int(u"\uAC00\uAE09", &value), kTableOk);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(table.contains(u"\uAC00"), 1);
  EXPECT_EQ(table.put_text(u"k", u"\u3042\u3044"), kTableOk);
  EXPECT_EQ(table.find(u"k")->wide_text_view(), u"\u3042\u3044");
}

TEST(ArenaTermTable, AbandonLeavesTheMemoryToTheArena) {
  std::pmr::monotonic_buffer_resource arena;
  TextTable table(13, &arena);
  for (int i = 0; i < 100; ++i) table.put_text(std::to_string(i), "value");
  EXPECT_EQ(table.entry_count, 100);
  // abandon drops the entries without freeing them, so their memory is released with the arena
  // when it goes out of scope.
  table.abandon();
  EXPECT_EQ(table.entry_count, 0);
}

}  // namespace
}  // namespace phx
