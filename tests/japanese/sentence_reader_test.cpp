// The sentence reader and the masks the sentence preparer gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "japanese/sentence_reader.h"
#include "reader_test_support.h"

namespace phx::testing {
namespace {

struct Sentence {
  std::u16string text;
  std::u16string mask;  // empty: dropped
  int start = 0;
};

std::vector<Sentence> sentences_of(std::u16string_view text,
                                   const std::vector<std::size_t>& cuts = {}) {
  JapaneseReaderState state;
  std::vector<Sentence> out;
  auto read = [&](std::u16string_view buffer) {
    for (;;) {
      const ReaderStep step = read_sentence(buffer, state);
      if (step == kBufferUsedUp) return;
      if (step == kTextCut) {
        out.push_back({u"(cut)", u"", state.start});
        continue;
      }
      Sentence s{std::u16string(state.collected()), u"", state.start};
      s.mask = prepare_sentence(built_in_lists(), s.text);
      out.push_back(s);
    }
  };
  std::size_t from = 0;
  std::vector<std::size_t> ends = cuts;
  ends.push_back(text.size());
  for (std::size_t to : ends) {
    read(text.substr(from, to - from));
    from = to;
  }
  read(u"\u001E\n");
  return out;
}

std::string shown(const std::vector<Sentence>& sentences) {
  std::string out;
  for (const Sentence& s : sentences) {
    out += utf8(s.text) + " [" + utf8(s.mask) + "] @" + std::to_string(s.start) + "\n";
  }
  return out;
}

struct SentenceCase {
  std::u16string text;
  std::string expected;  // text [mask] @start, one line a sentence
};

TEST(SentenceReader, SentencesAndMasks) {
  const SentenceCase cases[] = {
      // The numbering with its blank and the leading connective with its
      // comma are greyed; the "1." stays with the sentence that follows.
      {u"1. しかし、これは例です。", "1. しかし、これは例です。 [xxxxxxxooooooo] @0\n"},
      {u"これは文です。次の文です。",
       "これは文です。 [ooooooo] @0\n次の文です。 [oooooo] @7\n"},
      // A full stop inside a quotation does not end the sentence.
      {u"彼は「はい。行きます。」と言った。",
       "彼は「はい。行きます。」と言った。 [ooooooooooooooooo] @0\n"},
      // Brackets and what they hold are greyed, except the 株 of （株）.
      {u"日本（東京）の会社（株）です。",
       "日本（東京）の会社（株）です。 [ooxxxxoooooxooo] @0\n"},
      {u"【速報】地震がありました。", "【速報】地震がありました。 [xxxxooooooooo] @0\n"},
      {u"図3 システムの構成", "図3 システムの構成 [xxxooooooo] @0\n"},
      // Trailing commas and blanks go; a sentence without letters is dropped.
      {u"項目、\n", "項目 [oo] @0\n"},
      {u"１２３４。", "１２３４。 [] @0\n"},
      {u"ああああああ", "ああああああ [] @0\n"},
      // A full stop followed by a blank ends a Latin sentence.
      {u"It works. 次へ", "It works [oooooooo] @0\n次へ [oo] @10\n"},
      // A short line ends a sentence; a long wrapped one goes on.
      {u"見出し\n本文です。", "見出し [ooo] @0\n本文です。 [ooooo] @3\n"},
  };
  for (const SentenceCase& c : cases) {
    EXPECT_EQ(shown(sentences_of(c.text)), c.expected) << utf8(c.text);
  }
}

TEST(SentenceReader, WrappedLinesJoinUntilAnEmptyLine) {
  const std::u16string line(40, u'字');
  for (const char16_t* line_end : {u"\n", u"\r\n"}) {
    const auto sentences = sentences_of(line + line_end + line + u"。");
    ASSERT_EQ(sentences.size(), 1u);
    EXPECT_EQ(sentences[0].text.size(), 81u);
  }
  // A headline over a paragraph: the empty line ends the headline.
  for (const char16_t* empty_line : {u"\n\n", u"\r\n\r\n"}) {
    const auto sentences = sentences_of(line + empty_line + u"\u3000本文です。");
    ASSERT_EQ(sentences.size(), 2u);
    EXPECT_EQ(sentences[0].text, line);
    EXPECT_EQ(utf8(sentences[1].text), "本文です。");
  }
}

TEST(SentenceReader, SplitAnywhereGivesTheSameSentences) {
  const std::u16string text = u"1. しかし、これは例です。「はい。」と\n言った。【注】図2 表です。";
  const std::string whole = shown(sentences_of(text));
  for (std::size_t cut = 1; cut < text.size(); ++cut) {
    EXPECT_EQ(shown(sentences_of(text, {cut})), whole) << cut;
  }
}

TEST(SentenceReader, OverlongSentenceIsDroppedAndPositionsStayInStep) {
  const std::u16string text = std::u16string(3000, u'字') + u"。次の文。";
  const auto sentences = sentences_of(text, {1000, 2500});
  ASSERT_EQ(sentences.size(), 2u);
  EXPECT_EQ(utf8(sentences[0].text), "(cut)");
  EXPECT_EQ(utf8(sentences[1].text), "次の文。");
  EXPECT_EQ(sentences[1].start, 3001);
}

}  // namespace
}  // namespace phx::testing
