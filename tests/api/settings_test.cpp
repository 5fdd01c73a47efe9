// The setters store what the documented rules make of their arguments.
#include <cmath>
#include <limits>

#include "api_fixture.h"
#include "core/phrase_count_parameters.h"

namespace {

// A requested phrase number, the value stored after clamping, and the row it selects; the row's
// column1 is 20 times the row.
struct NumberCase {
  double given;
  double stored;
  int row;
};

// Inputs are held within 3 to 30 and stored unrounded: 2.2 becomes 3.0 and 1e300 becomes 30.0. NaN
// falls to 3 and infinity to 30. The row rounds half up, so 7.4 gives row 7 with column1 140, and
// 7.5 gives row 8 with column1 160.
TEST_F(ApiTest, NumberOfPhrasesIsHeldWithinThreeToThirtyAndRoundedForItsRow) {
  const NumberCase cases[] = {
      {2.2, 3.0, 3},   {31, 30.0, 30}, {7.4, 7.4, 7},   {7.5, 7.5, 8},   {3, 3.0, 3},
      {30, 30.0, 30},  {29.5, 29.5, 30}, {-5, 3.0, 3},  {1e300, 30.0, 30},
      {std::numeric_limits<double>::quiet_NaN(), 3.0, 3},
      {std::numeric_limits<double>::infinity(), 30.0, 30},
  };
  for (const NumberCase& c : cases) {
    ASSERT_EQ(PhxSetNumberPhrases(doc, c.given), 0) << c.given;
    EXPECT_EQ(record_of(doc).phrase_target, c.stored) << c.given;
    // This is the same 20 × row relation as in row 30, where column1 is 600.
    EXPECT_EQ(record_of(doc).japanese_parameters.column1, 20 * c.row) << c.given;
  }
}

TEST(PhraseCountParameters, RowsConvertWholeColumnsByTruncation) {
  phx::JapaneseParameters seven = phx::load_japanese_parameters(7.0);
  EXPECT_EQ(seven.column1, 140);
  EXPECT_EQ(seven.column2, 9);
  EXPECT_EQ(seven.column3, 16);
  EXPECT_EQ(seven.column4, 42);
  EXPECT_DOUBLE_EQ(seven.column5, 0.6);
  EXPECT_EQ(seven.column6, 188);
  EXPECT_EQ(seven.column7, 511);
  EXPECT_EQ(seven.column8, 1842);
  EXPECT_DOUBLE_EQ(seven.column9, 9.290196);
  EXPECT_DOUBLE_EQ(seven.column15, 0.796681);
  EXPECT_EQ(seven.column16, 5);
  EXPECT_EQ(seven.column19, 9);
  EXPECT_EQ(seven.column22, 9);
  EXPECT_EQ(seven.column24, 5);
  EXPECT_DOUBLE_EQ(seven.column25, 0.033226);
  phx::JapaneseParameters thirty = phx::load_japanese_parameters(30.0);
  EXPECT_EQ(thirty.column1, 600);
  EXPECT_DOUBLE_EQ(thirty.column23, 0.021507);
  EXPECT_EQ(phx::phrase_count_row(2.49), 3);
  EXPECT_EQ(phx::phrase_count_row(12.5), 13);
}

// A new document targets 7 phrases and loads row 7 (column1 140). Its language is automatic (0),
// both codes are 0, every filter and the highlights are off, and both tables have
// kDocumentTableBuckets buckets.
TEST_F(ApiTest, AFreshDocumentHasTheDocumentedSettings) {
  EXPECT_EQ(record_of(doc).stamp, phx::kValidStamp);
  EXPECT_EQ(record_of(doc).phrase_target, 7.0);
  EXPECT_EQ(record_of(doc).japanese_parameters.column1, 140);
  EXPECT_EQ(record_of(doc).language, 0);
  EXPECT_EQ(record_of(doc).input_char_code, 0);
  EXPECT_EQ(record_of(doc).output_char_code, 0);
  EXPECT_EQ(record_of(doc).HtmlFilterOn, 0);
  EXPECT_EQ(record_of(doc).EmailFilterOn, 0);
  EXPECT_EQ(record_of(doc).TextFilterState.TextFilterOff, 0);
  EXPECT_EQ(record_of(doc).highlights_active, 0);
  EXPECT_EQ(record_of(doc).candidate_count.bucket_count, phx::kDocumentTableBuckets);
  EXPECT_EQ(record_of(doc).japanese_highlight_table.bucket_count, phx::kDocumentTableBuckets);
}

// Bit 16 also sets bit 4: 16 gives 20 and 17 gives 21. Values that already have bit 4, or lack bit
// 16, are stored as given.
TEST_F(ApiTest, HighlightTypeSixteenImpliesFour) {
  const std::pair<int, int> cases[] = {{16, 20}, {17, 21}, {31, 31}, {0, 0}, {11, 11}, {20, 20}};
  for (auto [given, stored] : cases) {
    ASSERT_EQ(PhxSetHighlightType(doc, given), 0);
    EXPECT_EQ(record_of(doc).highlight_bits, stored) << given;
  }
}

// Setting a fixed language marks identification as not needed (-1). Setting 0 resets it to 0. In
// automatic mode, the getter returns the identified language, here 5.
TEST_F(ApiTest, LanguageAndItsIdentification) {
  int language = -1;
  ASSERT_EQ(PhxGetDocumentLanguage(doc, &language), 0);
  EXPECT_EQ(language, 0);
  ASSERT_EQ(PhxSetDocumentLanguage(doc, 2), 0);
  EXPECT_EQ(record_of(doc).identified_language, -1);
  ASSERT_EQ(PhxGetDocumentLanguage(doc, &language), 0);
  EXPECT_EQ(language, 2);
  ASSERT_EQ(PhxSetDocumentLanguage(doc, 0), 0);
  EXPECT_EQ(record_of(doc).identified_language, 0);
  record_of(doc).identified_language = 5;  // as the identifier leaves it once it has chosen
  ASSERT_EQ(PhxGetDocumentLanguage(doc, &language), 0);
  EXPECT_EQ(language, 5);
}

// The email filter sets only its own flag, yet points the HTML entity table at the stop memory
// too. The filters hold pointers into the StopMemory they were given.
TEST_F(ApiTest, FiltersPointAtTheTablesOfTheirStopMemory) {
  ASSERT_EQ(PhxActivateEmailFilter(doc, stop), 0);
  EXPECT_EQ(record_of(doc).EmailFilterOn, 1);
  EXPECT_EQ(record_of(doc).HtmlFilterOn, 0);  // HTML parts are filtered, the document is not
  EXPECT_EQ(record_of(doc).EmailFilterState.header_names, &record_of(stop).HeaderNameTable);
  EXPECT_EQ(record_of(doc).EmailFilterState.salutations, &record_of(stop).SalutationTable);
  EXPECT_EQ(record_of(doc).HtmlFilterState.entities, &record_of(stop).HtmlEntityTable);
  // in_tag is set by hand to show that activating the HTML filter resets it to 0.
  record_of(doc).HtmlFilterState.in_tag = 1;
  ASSERT_EQ(PhxActivateHTMLFilter(doc, stop), 0);
  EXPECT_EQ(record_of(doc).HtmlFilterOn, 1);
  EXPECT_EQ(record_of(doc).HtmlFilterState.in_tag, 0);
  EXPECT_EQ(record_of(doc).HtmlFilterState.tags, &record_of(stop).HtmlTagTable);
  ASSERT_EQ(PhxDeactivateTextFilter(doc), 0);
  EXPECT_EQ(record_of(doc).TextFilterState.TextFilterOff, 1);
}

// Activation makes an empty, active sentence store with a sentence count of 0.
TEST_F(ApiTest, HighlightsMakeTheSentenceStore) {
  ASSERT_EQ(PhxActivateHighlights(doc), 0);
  EXPECT_EQ(record_of(doc).highlights_active, 1);
  EXPECT_TRUE(record_of(doc).sentences.active());
  EXPECT_EQ(record_of(doc).sentences.size(), 0);
  EXPECT_EQ(record_of(doc).sentence_count, 0);
  // The store takes at most its size of sentences.
  for (int i = 0; i < phx::kSentenceStoreSize; ++i) {
    // Each new record starts at position -1. Once kSentenceStoreSize records are taken, the next
    // append returns null.
    phx::SentenceRecord* record = record_of(doc).sentences.append();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->position, -1);
  }
  EXPECT_EQ(record_of(doc).sentences.append(), nullptr);
}

}  // namespace
