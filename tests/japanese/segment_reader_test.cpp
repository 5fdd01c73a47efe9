// The segment reader, and trimming and key forms of the segments it cuts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "japanese/segment_reader.h"
#include "japanese/segment_trim.h"
#include "reader_test_support.h"

namespace phx::testing {
namespace {

// Every segment of a text read in buffers cut at `cuts`.
std::vector<std::u16string> segments_of(std::u16string_view text,
                                        const std::vector<std::size_t>& cuts = {}) {
  JapaneseReaderState state;
  std::vector<std::u16string> out;
  std::size_t from = 0;
  std::vector<std::size_t> ends = cuts;
  ends.push_back(text.size());
  for (std::size_t to : ends) {
    const std::u16string_view buffer = text.substr(from, to - from);
    while (read_segment(buffer, state) != kBufferUsedUp) out.emplace_back(state.collected());
    from = to;
  }
  // The end of the document: a block mark ends the last segment.
  while (read_segment(u"\u001E\n", state) != kBufferUsedUp) out.emplace_back(state.collected());
  return out;
}

struct SegmentCase {
  std::u16string text;
  std::vector<std::u16string> segments;
};

TEST(SegmentReader, CutsWhereTheScriptChanges) {
  const SegmentCase cases[] = {
      {u"東京都に住んでいる田中さんはコンピュータを使います。",
       {u"東京都に", u"住んでいる", u"田中さんは", u"コンピュータを", u"使います"}},
      {u"ＩＢＭのパソコン(PC)を2000台買った。",
       {u"ＩＢＭの", u"パソコン", u"(PC)", u"2000台買った"}},
      {u"「日本語」と中国語、英語。", {u"「日本語」", u"中国語", u"英語"}},
      {u"1.5倍", {u"1.", u"5倍"}},
      {u"AB ab", {u"AB ab"}},
      {u"漢字 ABC", {u"漢字", u"ABC"}},
      // Katakana keep their dashes and middle dots; digits after a middle dot
      // stay.
      {u"データ・ベース", {u"データ・ベース"}},
      {u"ウィンドウズ・95", {u"ウィンドウズ・95"}},
      // Latin words keep dots, hyphens and @; a kanji after them starts anew.
      {u"e-mail.com漢字", {u"e-mail.com", u"漢字"}},
      // A slash joins Latin words only.
      {u"TCP/IPの設定", {u"TCP/IPの", u"設定"}},
      {u"漢字/かな", {u"漢字"}},
      // A short line ends a segment; a long wrapped line does not.
      {u"情報\n処理", {u"情報", u"処理"}},
      {std::u16string(29, u'漢') + u"字\n処理", {std::u16string(29, u'漢') + u"字処理"}},
      {std::u16string(29, u'漢') + u"字\r\n処理", {std::u16string(29, u'漢') + u"字処理"}},
      // An empty line ends a paragraph, even after a long line.
      {std::u16string(29, u'漢') + u"字\n\n処理", {std::u16string(29, u'漢') + u"字", u"処理"}},
      {std::u16string(29, u'漢') + u"字\r\n\r\n処理",
       {std::u16string(29, u'漢') + u"字", u"処理"}},
      // Heading and block marks end segments and are never part of one.
      {u"見出し\u001D本文", {u"見出し", u"本文"}},
  };
  for (const SegmentCase& c : cases) {
    EXPECT_EQ(joined(segments_of(c.text)), joined(c.segments)) << utf8(c.text);
  }
}

TEST(SegmentReader, SegmentSplitAcrossBuffersIsReadOnce) {
  EXPECT_EQ(joined(segments_of(u"カタカナ", {2})), "カタカナ");
  const std::u16string text = u"東京都に住んでいる田中さんはコンピュータを使います。";
  const std::string whole = joined(segments_of(text));
  for (std::size_t cut = 1; cut < text.size(); ++cut) {
    EXPECT_EQ(joined(segments_of(text, {cut})), whole) << cut;
  }
}

TEST(SegmentReader, LongSegmentsAreCut) {
  const std::u16string text(300, u'ア');
  JapaneseReaderState state;
  ASSERT_EQ(read_segment(text, state), kTextCut);
  EXPECT_EQ(state.collected().size(), static_cast<std::size_t>(kMaxSegmentUnits));
  ASSERT_EQ(read_segment(text, state), kBufferUsedUp);
  EXPECT_EQ(state.length, 300 - kMaxSegmentUnits);
}

TEST(SegmentReader, PositionsSkipLineBreaks) {
  JapaneseReaderState state;
  ASSERT_EQ(read_segment(u"、\n\n漢字。", state), kTextComplete);
  EXPECT_EQ(state.start, 1);
  EXPECT_EQ(state.position, 3);
}

struct TrimCase {
  std::u16string segment;
  std::u16string trimmed;
  std::u16string key;
};

TEST(SegmentTrim, TrimsToTheContent) {
  const TrimCase cases[] = {
      {u"東京都に", u"東京都", u"東京都"},
      {u"住んでいる", u"", u""},
      {u"田中さんは", u"田中", u"田中"},
      {u"コンピュータを", u"コンピュータ", u"コンピュータ"},
      {u"ＩＢＭの", u"ＩＢＭ", u"ｉｂｍ"},
      {u"IBMの", u"IBM", u"ｉｂｍ"},
      {u"(PC)", u"", u""},
      {u"2000台買った", u"", u""},
      {u"「日本語」", u"日本語", u"日本語"},
      // 的 goes after な or に, stays otherwise.
      {u"合理的な", u"合理", u"合理"},
      {u"合理的に", u"合理", u"合理"},
      {u"合理的", u"合理的", u"合理的"},
      {u"本システム", u"システム", u"システム"},
      {u"各データ", u"データ", u"データ"},
      {u"本年度", u"年度", u"年度"},
      {u"本日", u"本日", u"本日"},
      {u"ソフト上", u"ソフト", u"ソフト"},
      {u"今年度予算", u"予算", u"予算"},
      // A number stays when no counter follows; counters go, longest first,
      // as often as numbers come.
      {u"１２３", u"１２３", u"１２３"},
      {u"3キロメートル道路", u"道路", u"道路"},
      {u"2000年3月決算", u"決算", u"決算"},
      {u"二〇〇〇年三月決算", u"決算", u"決算"},
      {u"何人もの", u"", u""},
      {u"5倍", u"", u""},
      {u"1.", u"", u""},
      // Halfwidth katakana are composed and widened in the key.
      {u"ｺﾝﾋﾟｭｰﾀ", u"ｺﾝﾋﾟｭｰﾀ", u"コンピュータ"},
      {u"ﾃﾞｰﾀ", u"ﾃﾞｰﾀ", u"データ"},
      {u"AB ab", u"AB ab", u"ａｂ　ａｂ"},
      {u"e-mail", u"e-mail", u"ｅ－ｍａｉｌ"},
      // Rejected shapes.
      {u"ーーーーー", u"", u""},
      {u"ああああああ", u"", u""},
      {u"user@example", u"", u""},
      {u"www.example", u"", u""},
      {u"a/b/c", u"", u""},
      {u"東", u"", u""},
      {u"PC", u"", u""},
  };
  for (const TrimCase& c : cases) {
    const std::u16string trimmed = trim_segment(built_in_lists(), c.segment);
    EXPECT_EQ(utf8(trimmed), utf8(c.trimmed)) << utf8(c.segment);
    EXPECT_EQ(utf8(key_form(trimmed)), utf8(c.key)) << utf8(c.segment);
  }
}

TEST(SegmentTrim, ScriptMask) {
  const std::pair<std::u16string, int> cases[] = {
      {u"漢字", 1}, {u"カナ", 2}, {u"漢字カナ", 3}, {u"ａｂ", 4}, {u"ab", 4},
      {u"かな", 8}, {u"漢字かな", 9}, {u"１２３", 0}, {u"\u309B", 2}, {u"ー", 0},
  };
  for (const auto& [text, mask] : cases) EXPECT_EQ(script_mask(text), mask) << utf8(text);
}

}  // namespace
}  // namespace phx::testing
