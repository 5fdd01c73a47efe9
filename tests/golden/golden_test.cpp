// The golden corpus of every language: documents with their expected key
// phrases, scores and properties in golden files (tests/golden/<language>/),
// compared exactly. The documents are Latin-1 text read without the
// plain-text filter, so that the files record the language's pipeline alone.
// A language's corpus is its rows in the table below. After a deliberate
// change, rewrite the files with PHX_UPDATE_GOLDEN=1 and review the
// difference before committing it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/language_run.h"
#include "support/golden.h"
#include "text/char_codes.h"

namespace phx::testing {
namespace {

using phx_test::golden_dir;
using phx_test::read_file;

// The engine's answer in the form of a golden file.
std::string render(const RunResult& r) {
  std::string out;
  char line[512];
  std::snprintf(line, sizeof line, "words %d\ncontent_words %d\nwhole_document %d\n", r.word_count,
                r.content_word_count, r.whole_document);
  out += line;
  for (std::size_t i = 0; i < r.phrases.size(); ++i) {
    std::snprintf(line, sizeof line, "%s\t%.6f\n", r.phrases[i].c_str(), r.scores[i]);
    out += line;
  }
  return out;
}

struct GoldenCase {
  int language;          // LanguageId the document is read as
  const char* folder;    // under tests/golden
  const char* document;  // in the folder, Latin-1
  double phrases_wanted;
};

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, MatchesTheExpectedPhrases) {
  const GoldenCase& c = GetParam();
  const std::string dir = golden_dir(c.folder);
  const std::string text = read_file(dir + c.document + ".txt");
  ASSERT_FALSE(text.empty()) << c.document;
  LanguageRun run;
  run.language = c.language;
  run.phrases_wanted = c.phrases_wanted;
  run.text_filter = false;
  const RunResult result = run_document(text, run);
  ASSERT_EQ(result.read_result, 0);
  for (std::size_t i = 1; i < result.scores.size(); ++i) {
    EXPECT_LE(result.scores[i], result.scores[i - 1]) << "scores rise at " << i;
  }

  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".n%g.expected", c.phrases_wanted);
  const std::string expected_path = dir + c.document + suffix;
  const std::string actual = render(result);
  EXPECT_EQ(phx_test::compare_with_golden(expected_path, actual), "");
}

const GoldenCase kGoldenCases[] = {
    {kEnglish, "english", "solar_hand", 7},
    {kEnglish, "english", "news_storage", 7},
    {kEnglish, "english", "news_storage", 10},
    {kEnglish, "english", "abstract_networks", 7},
    {kEnglish, "english", "abstract_networks", 3},
    {kEnglish, "english", "report_water", 7},
    {kEnglish, "english", "report_water", 15},
    {kFrench, "french", "banque_main", 7},
    {kFrench, "french", "actualite_tramway", 7},
    {kFrench, "french", "actualite_tramway", 10},
    {kFrench, "french", "resume_reconnaissance", 7},
    {kFrench, "french", "resume_reconnaissance", 3},
    {kFrench, "french", "rapport_eau", 7},
    {kFrench, "french", "rapport_eau", 15},
    {kGerman, "german", "regierung_hand", 7},
    {kGerman, "german", "news_bahn", 7},
    {kGerman, "german", "news_bahn", 10},
    {kGerman, "german", "abstract_waerme", 7},
    {kGerman, "german", "abstract_waerme", 3},
    {kGerman, "german", "report_wasser", 7},
    {kGerman, "german", "report_wasser", 15},
    {kSpanish, "spanish", "cafe_hand", 7},
    {kSpanish, "spanish", "biblioteca", 7},
    {kSpanish, "spanish", "agua_riego", 7},
    {kSpanish, "spanish", "agua_riego", 12},
    {kSpanish, "spanish", "vacunas", 7},
    {kSpanish, "spanish", "vacunas", 4},
};

INSTANTIATE_TEST_SUITE_P(Corpus, Golden, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& test) {
                           return std::string(test.param.folder) + "_" + test.param.document + "_n" +
                                  std::to_string(static_cast<int>(test.param.phrases_wanted));
                         });

// The golden file of the shortest document was worked out by hand from the
// rules (see HandWorkedDocument in tests/latin/english_pipeline_test.cpp), not recorded:
// it must never be rewritten to anything else.
TEST(GoldenFiles, HandWorkedFileHoldsTheHandWorkedResult) {
  EXPECT_EQ(read_file(golden_dir("english") + "solar_hand.n7.expected"),
            "words 8\ncontent_words 6\nwhole_document 1\n"
            "Solar panels\t9.466666\n"
            "panels convert sunlight\t4.733333\n"
            "Solar panels convert\t4.733333\n");
}

// Worked out by hand from the German rules (see GermanPipeline.HandWorkedDocument
// in tests/latin/german_pipeline_test.cpp), not recorded: it must never be
// rewritten to anything else.
TEST(GoldenFiles, GermanHandWorkedFileHoldsTheHandWorkedResult) {
  EXPECT_EQ(read_file(golden_dir("german") + "regierung_hand.n7.expected"),
            "words 10\ncontent_words 6\nwhole_document 1\n"
            "Bundesregierung\t20.337254\n"
            "Reformen\t20.337254\n");
}

// The French golden file of the shortest document was worked out by hand
// (see HandWorkedDocument in tests/latin/french_selection_test.cpp).
TEST(GoldenFiles, FrenchHandWorkedFileHoldsTheHandWorkedResult) {
  EXPECT_EQ(read_file(golden_dir("french") + "banque_main.n7.expected"),
            "words 18\ncontent_words 13\nwhole_document 1\n"
            "Banque de France\t6.062746\n"
            "taux d'int\xE9r\xEAt\t6.062746\n");
}

// Worked out by hand as well (see HandWorkedDocument in
// tests/latin/spanish_pipeline_test.cpp); never to be rewritten.
TEST(GoldenFiles, SpanishHandWorkedFileHoldsTheHandWorkedResult) {
  EXPECT_EQ(read_file(golden_dir("spanish") + "cafe_hand.n7.expected"),
            "words 8\ncontent_words 7\nwhole_document 1\n"
            "caf\xE9 con leche\t22.643138\n"
            "leche caliente\t11.321569\n");
}

}  // namespace
}  // namespace phx::testing
