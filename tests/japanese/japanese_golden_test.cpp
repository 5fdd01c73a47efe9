// A small corpus of Japanese documents with their expected key phrases,
// scores, properties and highlights in golden files, compared exactly; one
// short document worked out by hand; and the same documents in every
// Japanese code and split at every byte. After a deliberate change, rewrite
// the golden files with PHX_UPDATE_GOLDEN=1 and review the difference.
#include <gtest/gtest.h>

#include <string>

#include "japanese_run.h"
#include "reader_test_support.h"
#include "support/golden.h"

namespace phx::testing {
namespace {

const std::string kGoldenDir = std::string(PHX_SOURCE_DIR) + "/tests/japanese/golden/";

std::u16string document(const std::string& name) {
  return from_utf8(phx_test::read_file(kGoldenDir + name + ".txt"));
}

StopMemory* shared_stop() {
  static StopMemory* stop = [] {
    StopMemory* made = nullptr;
    PhxCreateStopMemory(&made);
    return made;
  }();
  return stop;
}

struct GoldenCase {
  const char* document;
  double phrases_wanted;
  int highlight_type;  // -1: no highlights
};

class JapaneseGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(JapaneseGolden, MatchesTheExpectedPhrases) {
  const GoldenCase& c = GetParam();
  const std::u16string text = document(c.document);
  ASSERT_FALSE(text.empty()) << c.document;
  JapaneseRun run;
  run.shared_stop = shared_stop();
  run.phrases_wanted = c.phrases_wanted;
  run.highlights = c.highlight_type >= 0;
  run.highlight_type = c.highlight_type >= 0 ? c.highlight_type : 0;
  const JapaneseResult result = run_japanese(text, run);
  ASSERT_EQ(result.read_result, 0);
  for (std::size_t i = 1; i < result.scores.size(); ++i) {
    EXPECT_LE(result.scores[i], result.scores[i - 1]) << "scores rise at " << i;
  }
  std::string name = std::string(c.document) + ".n" + std::to_string(static_cast<int>(c.phrases_wanted));
  if (c.highlight_type >= 0) name += ".h" + std::to_string(c.highlight_type);
  const std::string difference = phx_test::compare_with_golden(kGoldenDir + name + ".expected", render(result));
  EXPECT_TRUE(difference.empty()) << difference;
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, JapaneseGolden,
    ::testing::Values(GoldenCase{"news_earthquake", 7, -1}, GoldenCase{"news_earthquake", 7, 15},
                      GoldenCase{"tech_database", 7, -1}, GoldenCase{"tech_database", 12, 11},
                      GoldenCase{"tech_database", 3, -1}, GoldenCase{"long_library_report", 7, -1},
                      GoldenCase{"long_library_report", 20, 10},
                      // Ten texts of other kinds, for reviewing the phrases.
                      GoldenCase{"quality_recipe", 7, -1}, GoldenCase{"quality_legal", 7, -1},
                      GoldenCase{"quality_novel", 7, -1}, GoldenCase{"quality_business_mail", 7, -1},
                      GoldenCase{"quality_medical", 7, -1}, GoldenCase{"quality_sports", 7, -1},
                      GoldenCase{"quality_travel", 7, 8}, GoldenCase{"quality_review", 7, -1},
                      GoldenCase{"quality_economy", 7, -1}, GoldenCase{"quality_science", 7, -1}),
    [](const ::testing::TestParamInfo<GoldenCase>& test) {
      std::string name = test.param.document;
      name += "_n" + std::to_string(static_cast<int>(test.param.phrases_wanted));
      if (test.param.highlight_type >= 0) name += "_h" + std::to_string(test.param.highlight_type);
      return name;
    });

// Worked out by hand with the parameter row for three phrases: segments
// 音声認識装置の, 研究, 音声認識装置を, 作る, データベースが, 必要だ (six
// words; 作る trims to nothing, so five content words). The units are the
// candidates themselves; all first positions are early (below 62), so each
// unit scores its count times 5.117647, and relative to the best:
// 音声認識装置 1.0, the others 0.5. Weights: 音声認識装置 (six kanji, best
// length 5) (0.761491 - 1 * 0.33107) * 10.235294 > 0; データベース (six
// katakana, best length 8) (0.867061 - 2 * 0.133809) * 5.117647 > 0; 研究 and
// 必要 (two kanji) are negative and represent nothing. Both winners were met
// before a particle (の, を, が are context bits of the row), so each gets
// the bonus 0.6: 1.0 * 0.547874 + 0.6 and 0.5 * 0.462126 + 0.6.
TEST(JapaneseWorkedExample, ScoresAsComputedByHand) {
  JapaneseRun run;
  run.shared_stop = shared_stop();
  run.phrases_wanted = 3;
  const JapaneseResult r =
      run_japanese(u"音声認識装置の研究。音声認識装置を作る。データベースが必要だ。", run);
  ASSERT_EQ(r.read_result, 0);
  EXPECT_EQ(r.word_count, 6);
  EXPECT_EQ(r.content_word_count, 5);
  ASSERT_EQ(r.phrases.size(), 2u) << joined(r.phrases);
  EXPECT_EQ(utf8(r.phrases[0]), "音声認識装置");
  EXPECT_NEAR(r.scores[0], 1.147874, 1e-9);
  EXPECT_EQ(utf8(r.phrases[1]), "データベース");
  EXPECT_NEAR(r.scores[1], 0.831063, 1e-9);
}

// The same document in every Japanese code, and in buffers cut at every
// byte, gives the same phrases, scores and highlights.
class JapaneseEveryCode : public ::testing::TestWithParam<const char*> {};

TEST_P(JapaneseEveryCode, SameResultInEveryCodeAndEverySplit) {
  const std::u16string text = document(GetParam());
  JapaneseRun run;
  run.shared_stop = shared_stop();
  run.highlights = true;
  run.highlight_type = 15;
  const std::string expected = render(run_japanese(text, run));
  ASSERT_NE(expected.find('\t'), std::string::npos) << "no phrases";
  for (int code : {2, 3, 4, 5}) {
    SCOPED_TRACE(code);
    run.input_code = code;
    run.cuts.clear();
    EXPECT_EQ(render(run_japanese(text, run)), expected);
    const std::string bytes = encode_japanese(text, code);
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
      run.cuts = {cut};
      const std::string actual = render(run_japanese_bytes(bytes, run));
      if (actual != expected) {
        ADD_FAILURE() << "cut at byte " << cut << "\n" << actual;
        break;
      }
    }
    // Many small buffers: three bytes at a time.
    run.cuts.clear();
    for (std::size_t at = 3; at < bytes.size(); at += 3) run.cuts.push_back(at);
    EXPECT_EQ(render(run_japanese_bytes(bytes, run)), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, JapaneseEveryCode,
                         ::testing::Values("news_earthquake", "tech_database"));

// With the HTML filter on, UCS2 and JIS text is rewritten as Shift-JIS
// before the filter; the phrases are those of the plain document.
TEST(JapaneseHtml, EveryCodeThroughTheHtmlFilter) {
  const std::u16string text =
      u"<html><body><p>" + document("news_earthquake") + u"</p></body></html>";
  JapaneseRun run;
  run.shared_stop = shared_stop();
  run.html_filter = true;
  const std::string expected = render(run_japanese(text, run));
  ASSERT_NE(expected.find('\t'), std::string::npos);
  for (int code : {2, 4, 5}) {
    run.input_code = code;
    EXPECT_EQ(render(run_japanese(text, run)), expected) << code;
  }
}

}  // namespace
}  // namespace phx::testing
