// The Japanese pipeline through the public interface: the steps of the
// selection, the output filter, go phrases and highlights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document_memory.h"
#include "japanese/japanese_selection.h"
#include "japanese_run.h"
#include "reader_test_support.h"

namespace phx::testing {
namespace {

// Joins the phrases for failure messages.
std::string phrases(const JapaneseResult& r) { return joined(r.phrases); }

// Repeats a sentence to raise the counts of its candidates; zero or fewer times gives an empty
// text.
std::u16string repeated(std::u16string_view sentence, int times) {
  std::u16string out;
  for (int i = 0; i < times; ++i) out += sentence;
  return out;
}

// Single kanji form no units, so nothing is output, while reading still succeeds.
TEST(JapanesePipeline, SingleKanjiGiveNoUnitsAndNoPhrases) {
  const JapaneseResult r = run_japanese(u"東は円だ。東と円。");
  EXPECT_EQ(r.read_result, 0);
  EXPECT_TRUE(r.phrases.empty());
}

// With three phrases wanted, 60 units survive. Every candidate below is
// its own unit and occurs once, early, so all score alike; the last one,
// met before の, would come first with the particle bonus if its unit
// survived. A unit that only ties the lowest score of a full ranking is
// dropped.
TEST(JapanesePipeline, UnitTiedWithTheLowestOfAFullRankingIsDropped) {
  // document(n) writes n plain candidates, each a fresh kanji before 研究所長 and a comma, then one
  // more before の; document(59) thus has 60 candidates, all kept, and document(60) has 61, one too
  // many.
  auto document = [](int plain_candidates) {
    std::u16string text;
    // The post-increment gives each plain candidate its own kanji and leaves the next for the last
    // candidate: with 59 plain ones they use 0x8A00 to 0x8A3A and the last uses 0x8A3B, which is
    // 0x8A00 + 59.
    char16_t first = 0x8A00;  // 言 and the kanji after it: none a numeral or prefix
    for (int i = 0; i < plain_candidates; ++i) {
      text += std::u16string(1, first++) + u"研究所長、";
    }
    return text + std::u16string(1, first) + u"研究所長の話。";
  };
  JapaneseRun run;
  run.input_code = 2;  // not all of these kanji have a Shift-JIS code
  run.phrases_wanted = 3;
  const JapaneseResult not_full = run_japanese(document(59), run);
  ASSERT_FALSE(not_full.phrases.empty());
  // With room for every unit, the last candidate leads on the particle bonus.
  EXPECT_EQ(not_full.phrases[0], std::u16string(1, char16_t{0x8A00 + 59}) + u"研究所長");
  const JapaneseResult full = run_japanese(document(60), run);
  ASSERT_FALSE(full.phrases.empty());
  // One candidate more and the last one, tied with the lowest score, appears nowhere.
  for (const auto& p : full.phrases) {
    EXPECT_NE(p, std::u16string(1, char16_t{0x8A00 + 60}) + u"研究所長") << phrases(full);
  }
}

TEST(JapanesePipeline, CountsSegmentsAndContentWords) {
  const JapaneseResult r = run_japanese(u"東京都に住んでいる田中さんはコンピュータを使います。");
  EXPECT_EQ(r.word_count, 5);
  EXPECT_EQ(r.content_word_count, 3);  // 東京都, 田中, コンピュータ
  // whole_document 1 says the text was read to its end; the content word limit test below gets 0.
  EXPECT_EQ(r.whole_document, 1);
}

// ibm and ＩＢＭ must come out in the full-width capital spelling, and the two-letter ab and AB not
// at all.
TEST(JapanesePipeline, LatinCandidateShownInItsMostCapitalisedSpelling) {
  const JapaneseResult r = run_japanese(
      repeated(u"ibmのパソコンを買った。ＩＢＭのサーバーを使う。ab社とAB社。", 3));
  ASSERT_EQ(r.read_result, 0);
  bool ibm = false;
  for (const auto& p : r.phrases) {
    EXPECT_NE(utf8(p), "ibm");
    EXPECT_NE(utf8(p), "ab");
    EXPECT_NE(utf8(p), "AB");
    ibm = ibm || utf8(p) == "ＩＢＭ";
  }
  EXPECT_TRUE(ibm) << phrases(r);
}

TEST(JapanesePipeline, MostlyVerbStemsAreNeverOutput) {
  auto has = [](const JapaneseResult& r, std::string_view phrase) {
    for (const auto& p : r.phrases) {
      if (utf8(p) == phrase) return true;
    }
    return false;
  };
  // 自動翻訳 is met before の three times and before して once here, and the other way round in the
  // second text; only the first text outputs it.
  const JapaneseResult noun = run_japanese(
      repeated(u"文書を自動翻訳の仕組みで読む。", 3) + u"自動翻訳して読む。");
  EXPECT_TRUE(has(noun, "自動翻訳")) << phrases(noun);
  const JapaneseResult verb = run_japanese(
      repeated(u"文書を自動翻訳して読む。", 3) + u"自動翻訳の仕組みで読む。");
  EXPECT_FALSE(has(verb, "自動翻訳")) << phrases(verb);
}

TEST(JapanesePipeline, ScoresFallAndAtMostNPhrases) {
  const std::u16string text = repeated(
      u"情報処理学会は自然言語処理技術の国際会議を開いた。機械翻訳システムと音声認識システム、"
      u"画像処理装置、データベース管理システム、人工知能研究所、分散処理環境が話題だった。",
      2);
  // The size bound is wanted + 0.5 truncated, so 4.4 allows 4 phrases and 4.5 allows 5.
  for (double wanted : {3.0, 4.4, 4.5, 7.0}) {
    JapaneseRun run;
    run.phrases_wanted = wanted;
    const JapaneseResult r = run_japanese(text, run);
    EXPECT_LE(r.phrases.size(), static_cast<std::size_t>(wanted + 0.5)) << wanted;
    EXPECT_FALSE(r.phrases.empty());
    for (std::size_t i = 1; i < r.scores.size(); ++i) EXPECT_LE(r.scores[i], r.scores[i - 1]);
  }
}

TEST(JapanesePipeline, OutputFilterRejectsTimeWordsStopPhrasesAndShortLatin) {
  JapaneseRun run;
  // inspect receives the document after reading and tests the output filter directly against the
  // built-in lists.
  run.inspect = [](DocumentMemory* doc) {
    const StopMemory& stop = built_in_lists();
    const std::pair<std::u16string, bool> cases[] = {
        {u"今年度", false},         // time word
        {u"システム", false},       // stop phrase
        {u"ａｂ", false},           // two Latin letters
        {u"ｔｈｅ", false},         // an English stop word
        {u"ｉｂｍ", true},
        {u"ｏ’ｎｅｉｌｌ", false},  // apostrophe
        {u"ａａ　ｂｂ　ｃｃ　ｄｄ", false},  // four Latin words
        {u"ａａ　ｂｂ　ｃｃ", true},
        {u"画像認識", true},
    };
    // Three Latin words pass and four do not; ｉｂｍ passes where ａｂ and the stop word ｔｈｅ fail.
    for (const auto& [c, passes] : cases) {
      EXPECT_EQ(passes_output_filter(*doc, stop, c), passes) << utf8(c);
    }
  };
  // The short text only gives inspect a read document.
  run_japanese(u"画像認識。", run);
}

TEST(JapanesePipeline, UserStopPhrasesAreNotOutput) {
  const std::u16string text = repeated(u"画像認識技術の研究。画像認識技術を使う。", 3);
  const JapaneseResult plain = run_japanese(text);
  ASSERT_FALSE(plain.phrases.empty());
  // The top phrase of the plain run becomes a user stop phrase, encoded in code 3 as the run reads
  // code 3.
  const std::u16string first = plain.phrases[0];
  JapaneseRun run;
  run.input_code = 3;
  run.prepare_stop = [&](StopMemory* stop) {
    const std::string bytes = encode_japanese(first, 3);
    ASSERT_EQ(PhxAddStopPhrase(stop, 3, 3, bytes.c_str()), 0);
  };
  const JapaneseResult r = run_japanese(text, run);
  for (const auto& p : r.phrases) EXPECT_NE(p, first);
}

TEST(JapanesePipeline, UserStopPhraseInLatinLettersMatchesTheShownSpelling) {
  const std::u16string text = repeated(u"IBMのサーバーとIBMのパソコン。", 3);
  auto has_ibm = [](const JapaneseResult& r) {
    for (const auto& p : r.phrases) {
      if (utf8(p) == "IBM") return true;
    }
    return false;
  };
  // Without the stop phrase IBM must be output, so its absence below comes from the stop phrase
  // given in plain letters.
  ASSERT_TRUE(has_ibm(run_japanese(text)));
  JapaneseRun run;
  run.prepare_stop = [](StopMemory* stop) { ASSERT_EQ(PhxAddStopPhrase(stop, 3, 3, "IBM"), 0); };
  EXPECT_FALSE(has_ibm(run_japanese(text, run)));
}

TEST(JapanesePipeline, GoPhrasesComeFirstWithScoreZero) {
  const std::u16string text =
      u"自然言語処理の研究が進んだ。形態素解析と構文解析が基本である。"
      u"自然言語処理の応用として機械翻訳システムがある。形態素解析を使う。";
  JapaneseRun run;
  run.highlights = false;  // the reader switches them on for go phrases
  run.highlight_type = 8;
  run.prepare_stop = [](StopMemory* stop) {
    // 存在しない does not occur in the text; the checks below place only the other two at the head.
    for (const char16_t* go : {u"構文解析", u"存在しない", u"機械翻訳"}) {
      const std::string bytes = encode_japanese(go, 3);
      ASSERT_EQ(PhxAddGoPhrase(stop, 3, 3, bytes.c_str(), 0), 0);
    }
  };
  const JapaneseResult r = run_japanese(text, run);
  ASSERT_GE(r.phrases.size(), 2u);
  EXPECT_EQ(utf8(r.phrases[0]), "構文解析");
  EXPECT_EQ(utf8(r.phrases[1]), "機械翻訳");
  // Go phrases carry score 0 exactly and are not repeated among the scored phrases.
  EXPECT_EQ(r.scores[0], 0.0);
  EXPECT_EQ(r.scores[1], 0.0);
  for (std::size_t i = 2; i < r.phrases.size(); ++i) {
    EXPECT_NE(utf8(r.phrases[i]), "構文解析");
    EXPECT_NE(utf8(r.phrases[i]), "機械翻訳");
  }
  // Each go phrase is bolded in its sentence, although highlights were left off.
  ASSERT_GE(r.highlights.size(), 2u);
  EXPECT_EQ(utf8(r.highlights[0]), "形態素解析と<b>構文解析</b>が基本である。");
  EXPECT_EQ(utf8(r.highlights[1]), "自然言語処理の応用として<b>機械翻訳</b>システムがある。");
}

// Two phrases of one sentence share its highlight with one highlight per
// sentence; the second phrase's slot stays empty.
TEST(JapanesePipeline, OneHighlightPerSentenceCarriesBothPhrases) {
  const std::u16string text = repeated(u"機械翻訳システムと音声認識装置。", 3) +
                              u"別の話題です。";
  JapaneseRun run;
  run.highlights = true;
  run.phrases_wanted = 3;
  run.highlight_type = 9;
  const JapaneseResult r = run_japanese(text, run);
  ASSERT_GE(r.phrases.size(), 2u) << phrases(r);
  // Type 9 gives one highlight for the sentence holding both phrases, each bold; type 8 below
  // gives one highlight per phrase.
  ASSERT_EQ(r.highlights.size(), 1u) << joined(r.highlights);
  const std::string h = utf8(r.highlights[0]);
  EXPECT_NE(h.find("<b>" + utf8(r.phrases[0]) + "</b>"), std::string::npos) << h;
  EXPECT_NE(h.find("<b>" + utf8(r.phrases[1]) + "</b>"), std::string::npos) << h;

  run.highlight_type = 8;
  const JapaneseResult each = run_japanese(text, run);
  EXPECT_EQ(each.highlights.size(), each.phrases.size());
}

TEST(JapanesePipeline, PhraseInATrimmedPartIsNotBold) {
  const std::u16string text = u"【機械翻訳システム】の紹介。" + repeated(u"機械翻訳システムを使う。", 2);
  JapaneseRun run;
  run.highlights = true;
  // 8 | 16 | 4 is 28; the bracketed part comes out grey and the phrase inside it is not bold.
  run.highlight_type = 8 | 16 | 4;
  const JapaneseResult r = run_japanese(text, run);
  ASSERT_FALSE(r.highlights.empty());
  EXPECT_EQ(utf8(r.highlights[0]),
            "<font color=\"999999\">【機械翻訳システム】</font>の紹介。");
}

TEST(JapanesePipeline, NumberedSentenceKeepsItsNumbering) {
  JapaneseRun run;
  run.highlights = true;
  run.highlight_type = 8 | 16 | 4;
  run.phrases_wanted = 3;
  const JapaneseResult r = run_japanese(u"1. しかし、画像認識技術は難しい。2. また、画像認識技術を使う。", run);
  ASSERT_FALSE(r.highlights.empty()) << phrases(r);
  // The number 1. and the connective しかし、 before the phrase stay in the highlight, in grey.
  EXPECT_EQ(utf8(r.highlights[0]),
            "<font color=\"999999\">1. しかし、</font><b>画像認識技術</b>は難しい。");
}

TEST(JapanesePipeline, DocumentOrderOfHighlights) {
  const std::u16string text = u"音声合成装置の説明。" + repeated(u"画像認識技術の話。", 3) +
                              u"音声合成装置の話。";
  JapaneseRun run;
  run.highlights = true;
  run.highlight_type = 2;
  // With type 2 the document's first sentence leads, although 画像認識技術 occurs three times to
  // 音声合成装置's two.
  const JapaneseResult r = run_japanese(text, run);
  ASSERT_GE(r.highlights.size(), 2u) << phrases(r);
  EXPECT_EQ(utf8(r.highlights[0]), "音声合成装置の説明。");
}

TEST(JapanesePipeline, ContentWordLimitStopsReading) {
  std::u16string text;
  // Each 漢字、 is one word and one content word; 30051 are given, and reading stops at 30001.
  for (int i = 0; i < 30001 + 50; ++i) text += u"漢字、";
  const JapaneseResult r = run_japanese(text);
  EXPECT_EQ(r.content_word_count, 30001);
  EXPECT_EQ(r.whole_document, 0);
  // word_count stops with the content words, so words after the limit are not counted.
  EXPECT_EQ(r.word_count, 30001);
}

TEST(JapanesePipeline, BadInputNeverCrashes) {
  // Undefined Shift-JIS pairs, stray bytes, control characters, a lead byte
  // at the very end.
  const std::string bytes = std::string("\x81\x20\xFF\x00\x1D\x1E\x85\x40\xEF\xFC") + "\x82";
  JapaneseRun run;
  run.highlights = true;
  run.highlight_type = 31;
  // Only the result code is checked, with 31 as the highlight type.
  const JapaneseResult r = run_japanese_bytes(bytes, run);
  EXPECT_EQ(r.read_result, 0);
}

}  // namespace
}  // namespace phx::testing
