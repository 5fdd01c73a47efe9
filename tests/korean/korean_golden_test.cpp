// A small corpus of Korean documents (a news article, an abstract, an essay,
// and a two-sentence text worked out by hand) with their expected key
// phrases, scores, properties and highlights in golden files, compared
// exactly. After a deliberate change, rewrite the files with
// PHX_UPDATE_GOLDEN=1 and review the difference before committing it.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "korean/korean_run.h"
#include "support/golden.h"

namespace {

const std::string kGoldenDir = std::string(PHX_SOURCE_DIR) + "/tests/korean/golden/";

struct GoldenCase {
  const char* document;  // in the golden folder, UTF-8
  double phrases_wanted;
  int highlight_type;  // -1: no highlights
};

// Printed in test listings, which must not change from build to build.
void PrintTo(const GoldenCase& c, std::ostream* out) {
  *out << c.document << " n=" << c.phrases_wanted << " highlights=" << c.highlight_type;
}

class KoreanGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(KoreanGolden, MatchesTheExpectedPhrases) {
  const GoldenCase& c = GetParam();
  const std::u16string text =
      phx_test::from_utf8(phx_test::read_file(kGoldenDir + c.document + ".txt"));
  ASSERT_FALSE(text.empty()) << c.document;
  phx_test::KoreanRun run;
  run.phrases_wanted = c.phrases_wanted;
  run.highlights = c.highlight_type >= 0;
  run.highlight_type = c.highlight_type;
  const phx_test::KoreanResult result = phx_test::run_korean(text, run);
  ASSERT_EQ(result.read_result, 0);
  char suffix[48];
  if (c.highlight_type >= 0) {
    std::snprintf(suffix, sizeof suffix, ".n%g.h%d.expected", c.phrases_wanted, c.highlight_type);
  } else {
    std::snprintf(suffix, sizeof suffix, ".n%g.expected", c.phrases_wanted);
  }
  EXPECT_EQ(phx_test::compare_with_golden(kGoldenDir + c.document + suffix,
                                          phx_test::render_korean(result)),
            "");
}

const GoldenCase kCases[] = {
    {"news_subway", 7, -1},       {"news_subway", 7, 8},        {"abstract_sensor", 5, -1},
    {"abstract_sensor", 10, -1},  {"abstract_sensor", 7, 27},   {"essay_library", 7, -1},
    {"essay_library", 15, -1},    {"essay_library", 7, 1 + 8},
};
// Test names such as news_subway_n7_h8.
std::string case_name(const ::testing::TestParamInfo<GoldenCase>& param) {
  const GoldenCase& c = param.param;
  std::string name = std::string(c.document) + "_n" + std::to_string(static_cast<int>(c.phrases_wanted));
  if (c.highlight_type >= 0) name += "_h" + std::to_string(c.highlight_type);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, KoreanGolden, ::testing::ValuesIn(kCases), case_name);

// The two-sentence text, worked out by hand: 서울 도서관. 서울 도서관에서
// 학생들이 공부한다.
// Words 서울 도서관. 서울 도서관에서 학생들이 공부한다. give six content words and
// eleven candidates (no phrase crosses the full stop after 도서관); the
// average candidate is 79 / 11 = 7 units long. Row 7 of the short table:
// every stem is first seen before word 14, so every score is multiplied by
// 12.145098. 서울 and 도서관 (from 도서관 and the window 도서관 of 도서관에서)
// count twice: 24.290196. 서울 도서관 (from 서울 도서관 and 서울 도서관에서) scores
// 24.290196 × 2.913725 and becomes the best phrase of both; 학생들 is best
// shown by 서울 도서관 학생들 (12.145098 × 2.945098), 공부한 by 도서관 학생들
// 공부한. The representatives in rank order: 서울 도서관 (24.290196), 도서관 학생들
// 공부한 (12.145098, its candidate ends in the verb 공부한다: not output), 서울
// 도서관 학생들 (12.145098). 서울 도서관 is shown as 서울 도서관 (도서관 is itself a
// base); 서울 도서관에서 학생들이 keeps 학생들이, the only form of the base 학생.
TEST(KoreanGoldenByHand, TwoSentences) {
  const phx_test::KoreanResult r =
      phx_test::run_korean(u"서울 도서관. 서울 도서관에서 학생들이 공부한다.");
  ASSERT_EQ(r.phrases.size(), 2u);
  EXPECT_EQ(r.phrases[0], u"서울 도서관");
  EXPECT_NEAR(r.scores[0], 24.290196, 1e-9);
  EXPECT_EQ(r.phrases[1], u"서울 도서관에서 학생들이");
  EXPECT_NEAR(r.scores[1], 12.145098, 1e-9);
  EXPECT_EQ(r.word_count, 6);
  EXPECT_EQ(r.content_word_count, 6);
}

}  // namespace
