// The golden corpus read with highlights: the key phrases must be exactly
// those of the corpus read without them, and the highlights are compared
// with golden files. Also, on the same documents: the order and the
// one-per-sentence choice of the highlight types, and the same result
// whatever the buffer sizes.
//
// After a deliberate change, rewrite the files with PHX_UPDATE_GOLDEN=1 and
// review the difference before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/highlight_run.h"
#include "support/golden.h"
#include "text/char_codes.h"

namespace phx::testing {
namespace {

using phx_test::golden_dir;
using phx_test::read_file;

// The English corpus, read with highlights.
const std::string kGoldenDir = golden_dir("english");

// Only the English corpus folder is used here, so the HighlightTypes and HighlightSplits tests
// below read English documents alone.
std::string read_document(const char* name) { return read_file(kGoldenDir + name + ".txt"); }

// A document of a language's corpus.
std::string read_corpus_document(const char* folder, const char* name) {
  return read_file(golden_dir(folder) + name + ".txt");
}

// The phrases in the form of the corpus's phrase files, after its property
// lines.
std::string render_phrases(const HighlightResult& r, const std::string& properties) {
  // Starting from property lines copied out of the expected file makes the comparison below test
  // the phrase lines only; each phrase line is the phrase, a tab and the score to six decimals, as
  // in the plain corpus files.
  std::string out = properties;
  char line[512];
  for (std::size_t i = 0; i < r.phrases.size(); ++i) {
    std::snprintf(line, sizeof line, "%s\t%.6f\n", r.phrases[i].c_str(), r.scores[i]);
    out += line;
  }
  return out;
}

// The count comes first, then one highlight per line; the hand-worked file checked below is
// "highlights 1" followed by its single bold sentence.
std::string render_highlights(const HighlightResult& r) {
  std::string out = "highlights " + std::to_string(r.highlights.size()) + "\n";
  for (const std::string& highlight : r.highlights) out += highlight + "\n";
  return out;
}

// The defaults of the last two fields let an English row give only document, phrase count and
// highlight type; other languages fill all five.
struct HighlightGoldenCase {
  const char* document;
  int phrases_wanted;
  int highlight_type;
  int language = 1;                // LanguageId
  const char* folder = "english";  // under tests/golden
};

class HighlightGolden : public ::testing::TestWithParam<HighlightGoldenCase> {};

// One row checks two things: highlights leave the key phrases of the plain reading untouched, and
// the highlights match a golden file named after phrase count and type.
TEST_P(HighlightGolden, KeepsThePhrasesAndMatchesTheExpectedHighlights) {
  const HighlightGoldenCase& c = GetParam();
  const std::string text = read_corpus_document(c.folder, c.document);
  ASSERT_FALSE(text.empty()) << c.document;
  const HighlightResult result =
      run_with_highlights(text, {.language = c.language,
                                 .highlight_type = c.highlight_type,
                                 .phrases_wanted = static_cast<double>(c.phrases_wanted)});
  ASSERT_EQ(result.result, 0);

  // The phrase file of the corpus holds three property lines, then phrases.
  const std::string base =
      golden_dir(c.folder) + c.document + ".n" + std::to_string(c.phrases_wanted);
  const std::string phrases_expected = read_file(base + ".expected");
  std::size_t properties_end = 0;
  // Each pass moves just past the next newline; for the hand-worked English file, whose property
  // lines are 8, 16 and 17 bytes long, properties_end reaches 8, 24 and then 41.
  for (int line = 0; line < 3; ++line) properties_end = phrases_expected.find('\n', properties_end) + 1;
  EXPECT_EQ(render_phrases(result, phrases_expected.substr(0, properties_end)), phrases_expected)
      << "highlights changed the phrases of " << c.document;
  // The property lines were taken from the file, not from this run, so the word count is rechecked
  // against the run itself.
  EXPECT_EQ(phrases_expected.substr(0, phrases_expected.find('\n') + 1),
            "words " + std::to_string(result.word_count) + "\n");

  const std::string expected_path = base + ".h" + std::to_string(c.highlight_type) + ".expected";
  const std::string actual = render_highlights(result);
  EXPECT_EQ(phx_test::compare_with_golden(expected_path, actual), "");
}

// Each English document is read with type 0 and one other type, except report_water, which pairs
// type 1 at seven phrases with type 11 at fifteen.
const HighlightGoldenCase kHighlightGoldenCases[] = {
    {"solar_hand", 7, 0},         {"solar_hand", 7, 9},
    {"news_storage", 7, 0},       {"news_storage", 7, 29},
    {"abstract_networks", 7, 0},  {"abstract_networks", 7, 24},
    {"report_water", 7, 1},       {"report_water", 15, 11},
};

// The German rows mirror the English ones document for document, with the same counts and types
// and language 4.
const HighlightGoldenCase kGermanHighlightGoldenCases[] = {
    {"regierung_hand", 7, 0, 4, "german"},   {"regierung_hand", 7, 9, 4, "german"},
    {"news_bahn", 7, 0, 4, "german"},        {"news_bahn", 7, 29, 4, "german"},
    {"abstract_waerme", 7, 0, 4, "german"},  {"abstract_waerme", 7, 24, 4, "german"},
    {"report_wasser", 7, 1, 4, "german"},    {"report_wasser", 15, 11, 4, "german"},
};

// Builds names such as report_water_n15_type11; the folder is not part of the name, and each
// language's rows have their own instantiation prefix.
std::string highlight_case_name(const ::testing::TestParamInfo<HighlightGoldenCase>& test) {
  return std::string(test.param.document) + "_n" + std::to_string(test.param.phrases_wanted) +
         "_type" + std::to_string(test.param.highlight_type);
}

INSTANTIATE_TEST_SUITE_P(English, HighlightGolden, ::testing::ValuesIn(kHighlightGoldenCases),
                         highlight_case_name);
INSTANTIATE_TEST_SUITE_P(German, HighlightGolden,
                         ::testing::ValuesIn(kGermanHighlightGoldenCases), highlight_case_name);

const HighlightGoldenCase kFrenchHighlightGoldenCases[] = {
    {"banque_main", 7, 8, kFrench, "french"},
    {"actualite_tramway", 7, 0, kFrench, "french"},
    {"actualite_tramway", 7, 29, kFrench, "french"},
    {"resume_reconnaissance", 7, 24, kFrench, "french"},
    {"rapport_eau", 7, 1, kFrench, "french"},
    {"rapport_eau", 15, 11, kFrench, "french"},
};

INSTANTIATE_TEST_SUITE_P(French, HighlightGolden, ::testing::ValuesIn(kFrenchHighlightGoldenCases),
                         highlight_case_name);

// The hand-worked document: every phrase's key sentence is the first one;
// the mark spreads over the content words up to the full stop.
TEST(HighlightGoldenFiles, HandWorkedDocumentHighlights) {
  // Comparing with a literal means an update run that rewrites this file still fails here.
  EXPECT_EQ(read_file(kGoldenDir + "solar_hand.n7.h9.expected"),
            "highlights 1\n<b>Solar panels convert sunlight.</b>\n");
}

const char* const kDocuments[] = {"solar_hand", "news_storage", "abstract_networks",
                                  "report_water"};

// Where a highlight of kept text (type 4) comes from in the store.
std::vector<std::size_t> store_places(const HighlightResult& result) {
  // Each highlight maps to the index of the first stored sentence with equal text, so repeated
  // text maps to its first place; a highlight found nowhere fails the expectation and records
  // sentences.size().
  std::vector<std::size_t> places;
  for (const std::string& highlight : result.highlights) {
    auto it = std::find_if(result.sentences.begin(), result.sentences.end(),
                           [&](const StoredSentence& s) { return s.text == highlight; });
    EXPECT_NE(it, result.sentences.end()) << highlight;
    places.push_back(static_cast<std::size_t>(it - result.sentences.begin()));
  }
  return places;
}

// Type 6 must give the places of type 4 sorted ascending, repeats included: places 3, 0, 3 are
// expected as 0, 3, 3.
TEST(HighlightTypes, DocumentOrderSortsThePhraseOrder) {
  for (const char* name : kDocuments) {
    const std::string text = read_document(name);
    const HighlightResult phrase_order = run_with_highlights(text, {.highlight_type = 4});
    const HighlightResult document_order = run_with_highlights(text, {.highlight_type = 6});
    // Without this guard two empty lists would compare equal and nothing would be checked.
    ASSERT_FALSE(phrase_order.highlights.empty()) << name;
    std::vector<std::size_t> expected = store_places(phrase_order);
    std::stable_sort(expected.begin(), expected.end());
    EXPECT_EQ(store_places(document_order), expected) << name;
  }
}

// Type 5 must be type 4's list with each later repeat dropped and first appearances kept in order:
// A, B, A, C is expected as A, B, C.
TEST(HighlightTypes, OneHighlightPerSentenceDropsRepeats) {
  for (const char* name : kDocuments) {
    const std::string text = read_document(name);
    const HighlightResult every = run_with_highlights(text, {.highlight_type = 4});
    const HighlightResult once = run_with_highlights(text, {.highlight_type = 5});
    std::vector<std::string> expected;
    for (const std::string& highlight : every.highlights) {
      if (std::find(expected.begin(), expected.end(), highlight) == expected.end()) {
        expected.push_back(highlight);
      }
    }
    EXPECT_EQ(once.highlights, expected) << name;
  }
}

// The same document and type read with output code 2 must give highlight strings equal to the
// default run's.
TEST(HighlightTypes, OutputCodeUcs2GivesTheSameHighlights) {
  const std::string text = read_document("news_storage");
  const HighlightResult latin1 = run_with_highlights(text, {.highlight_type = 29});
  const HighlightResult ucs2 =
      run_with_highlights(text, {.highlight_type = 29, .output_code = 2});
  EXPECT_EQ(ucs2.highlights, latin1.highlights);
}

TEST(HighlightSplits, BufferSizesDoNotChangeSentencesOrHighlights) {
  for (const char* name : kDocuments) {
    const std::string text = read_document(name);
    const HighlightResult whole = run_with_highlights(text, {.highlight_type = 29});
    // Size 1 feeds one byte per buffer; 1000 makes no cut at all in a document of at most 1000
    // bytes.
    for (std::size_t size : {1u, 2u, 7u, 64u, 1000u}) {
      std::vector<std::size_t> cuts;
      // Cuts start at size and stay below the text length, so no buffer is empty: a 20-byte text
      // with size 7 is cut at 7 and 14, giving buffers of 7, 7 and 6 bytes.
      for (std::size_t at = size; at < text.size(); at += size) cuts.push_back(at);
      const HighlightResult split =
          run_with_highlights(text, {.highlight_type = 29, .cuts = cuts});
      EXPECT_EQ(split.phrases, whole.phrases) << name << " in buffers of " << size;
      EXPECT_EQ(split.highlights, whole.highlights) << name << " in buffers of " << size;
      // Stored sentences are compared too, so a sentence broken across buffers must still be
      // stored whole.
      EXPECT_EQ(split.sentences, whole.sentences) << name << " in buffers of " << size;
    }
  }
}

TEST(HighlightSplits, EveryCutOfAShortDocument) {
  const std::string text = read_document("abstract_networks");
  const HighlightResult whole = run_with_highlights(text, {.highlight_type = 13});
  // Every single cut from byte 1 to the last is tried; ASSERT stops at the first failing cut
  // instead of reporting one failure per byte.
  for (std::size_t cut = 1; cut < text.size(); ++cut) {
    const HighlightResult split = run_with_highlights(text, {.highlight_type = 13, .cuts = {cut}});
    ASSERT_EQ(split.highlights, whole.highlights) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace phx::testing
