// The token reader on tables of buffers: words split between buffers, words
// broken at line ends, long runs, and the layout notes it keeps.
#include "latin/token_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "latin/english.h"

namespace phx {
namespace {

// Reads every token of the buffers in turn; a final " " buffer completes the
// last token. Lone tokens are returned as read.
std::vector<std::string> tokens_of(const std::vector<std::string>& buffers) {
  // The token and position are reset for each buffer while doc is shared by the whole call, so the
  // tables below check that a word cut by a buffer end still comes out as one token.
  auto doc = std::make_unique<DocumentMemory>();
  std::vector<std::string> tokens;
  std::vector<std::string> all = buffers;
  // Without this buffer the last word of the last real buffer would be held waiting for more text
  // and never returned. For example, {"a key", "board here"} yields "here" only once the " "
  // buffer is read.
  all.push_back(" ");
  for (const std::string& buffer : all) {
    std::size_t position = 0;
    TokenBuffer token;
    for (;;) {
      // Reads from position onwards and advances it. kTokenBufferEnded means this buffer is used
      // up, possibly with part of a token still held, so no token is pushed for that result.
      TokenRead read = read_separated_token(token, kMaxTokenBytes, buffer, position, *doc,
                                  kEnglishLanguage.token_characters);
      if (read == kTokenBufferEnded) break;
      // The token buffer is reused by the next read, so its text is copied out here.
      tokens.emplace_back(token.view());
    }
  }
  return tokens;
}

// One named row: its buffers are fed in order, and tokens is the complete expected output,
// including what the final " " buffer completes.
struct TokenCase {
  const char* name;
  std::vector<std::string> buffers;
  std::vector<std::string> tokens;
};

class TokenReaderCases : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenReaderCases, GivesTheTokens) {
  EXPECT_EQ(tokens_of(GetParam().buffers), GetParam().tokens);
}

// Taken together, the rows show these rules. A hyphen followed by a line end joins the two parts
// and drops the hyphen. It keeps the hyphen when the next part starts with a capital or the word
// already holds a hyphen. A hyphen followed by a space on the same line ends the token. In
// "ContinuationEndsAtBufferEnd", "exam-\npl" then " next" gives "exampl", because whitespace
// opening the next buffer completes the joined word.
const TokenCase kTokenCases[] = {
    {"Plain", {"solar  energy\tgrid"}, {"solar", "energy", "grid"}},
    {"WordSplitBetweenBuffers", {"a key", "board here"}, {"a", "keyboard", "here"}},
    {"SplitAfterWord", {"key", " board"}, {"key", "board"}},
    {"SplitInsideWhiteSpace", {"key ", " board"}, {"key", "board"}},
    {"PunctuationStays", {"(model), e.g."}, {"(model),", "e.g."}},
    {"NoBreakSpaceSeparates", {"a\xA0" "b"}, {"a", "b"}},
    {"GroupAndRecordSeparatorsStick", {"end\x1E next \x1D"}, {"end\x1E", "next", "\x1D"}},
    {"HyphenAtLineEnd", {"exam-\nple next"}, {"example", "next"}},
    {"HyphenAtLineEndWithSpaces", {"exam-  \n   ple"}, {"example"}},
    {"HyphenThenBufferEnd", {"exam-", "\nple"}, {"example"}},
    {"LineEndInNextBuffer", {"exam- ", " \nple"}, {"example"}},
    {"ContinuationInNextBuffer", {"exam-\n", "ple"}, {"example"}},
    {"ContinuationSplit", {"exam-\npl", "e next"}, {"example", "next"}},
    {"ContinuationEndsAtBufferEnd", {"exam-\npl", " next"}, {"exampl", "next"}},
    {"HyphenInsideLine", {"well- known"}, {"well-", "known"}},
    {"HyphenInsideLineAcrossBuffers", {"well- ", " known"}, {"well-", "known"}},
    {"NameKeepsItsHyphen", {"Jean-\nPaul"}, {"Jean-Paul"}},
    {"CompoundKeepsItsHyphens", {"well-to-\ndo"}, {"well-to-do"}},
    {"RecordSeparatorEndsContinuation", {"exam-\nple\x1E"}, {"example", "\x1E"}},
    {"LoneHyphenWord", {"a - b"}, {"a", "-", "b"}},
};

// The test names come from the name field, so each name must be unique and made only of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Table, TokenReaderCases, ::testing::ValuesIn(kTokenCases),
                         [](const auto& test) { return std::string(test.param.name); });

// 300 bytes give a first token of 254 bytes. The remaining 300 - 254 = 46 bytes are not dropped
// but come out as a second token before "end".
TEST(TokenReader, LongRunIsCutAt254BytesAndKeepsTheRest) {
  const std::string run(300, 'x');
  std::vector<std::string> tokens = tokens_of({run + " end"});
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].size(), 254u);
  EXPECT_EQ(tokens[1].size(), 46u);
  EXPECT_EQ(tokens[2], "end");
}

// The cut counts across buffers: 200 bytes from the first buffer plus 54 from the second make the
// 254-byte token, leaving the same 46.
TEST(TokenReader, LongRunSplitBetweenBuffersIsCutTheSameWay) {
  const std::string run(300, 'x');
  std::vector<std::string> tokens = tokens_of({run.substr(0, 200), run.substr(200) + " end"});
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].size(), 254u);
  EXPECT_EQ(tokens[1].size(), 46u);
}

// The phrase-break flag as it stands after each token of one buffer.
std::vector<int> breaks_of(const std::string& text) {
  auto doc = std::make_unique<DocumentMemory>();
  std::vector<int> breaks;
  std::size_t position = 0;
  TokenBuffer token;
  // The trailing space completes the last token of the text.
  const std::string buffer = text + " ";
  while (read_separated_token(token, kMaxTokenBytes, buffer, position, *doc,
                    kEnglishLanguage.token_characters) != kTokenBufferEnded) {
    // The flag is set while the separator before a token is skipped. In "a\n\nb" it shows on "b",
    // not on "a".
    breaks.push_back(doc->phrase_break);
    doc->phrase_break = 0;  // the buffer reader consumes it
  }
  return breaks;
}

// The thresholds are as follows. One line end gives no break, but a blank line does, even with
// spaces on it. Twelve spaces give no break and thirteen do. Two tabs give a break and one does
// not.
TEST(TokenReader, BlankLineAndWideGapsBreakPhrases) {
  EXPECT_EQ(breaks_of("a\nb"), (std::vector<int>{0, 0}));
  EXPECT_EQ(breaks_of("a\n\nb"), (std::vector<int>{0, 1}));
  EXPECT_EQ(breaks_of("a \n \nb"), (std::vector<int>{0, 1}));
  EXPECT_EQ(breaks_of("a" + std::string(12, ' ') + "b"), (std::vector<int>{0, 0}));
  EXPECT_EQ(breaks_of("a" + std::string(13, ' ') + "b"), (std::vector<int>{0, 1}));
  EXPECT_EQ(breaks_of("a\t\tb"), (std::vector<int>{0, 1}));
  EXPECT_EQ(breaks_of("a\tb"), (std::vector<int>{0, 0}));
}

// line_word_position counts tokens within the current line from 1, and restarts at 1 after "\n",
// so "three" gets 1.
TEST(TokenReader, CountsTokensWithinTheLine) {
  auto doc = std::make_unique<DocumentMemory>();
  std::size_t position = 0;
  TokenBuffer token;
  const std::string buffer = "one two\nthree ";
  std::vector<int> positions;
  while (read_separated_token(token, kMaxTokenBytes, buffer, position, *doc,
                    kEnglishLanguage.token_characters) != kTokenBufferEnded) {
    positions.push_back(doc->line_word_position);
  }
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 1}));
}

// A word split between buffers is one token of the line, not two.
TEST(TokenReader, LinePositionOfAWordSplitBetweenBuffers) {
  const std::string text = "one two\nthree four ";
  // Every cut from 1 to size - 1 is tried, so cuts fall inside words, on spaces and on the line
  // end. The counts must not change with the cut.
  for (std::size_t cut = 1; cut < text.size(); ++cut) {
    // A fresh doc is made for each cut so counts do not carry over from the previous cut. It is
    // still shared by the two halves of one cut.
    auto doc = std::make_unique<DocumentMemory>();
    std::vector<int> positions;
    for (const std::string& buffer : {text.substr(0, cut), text.substr(cut)}) {
      std::size_t position = 0;
      TokenBuffer token;
      while (read_separated_token(token, kMaxTokenBytes, buffer, position, *doc,
                                  kEnglishLanguage.token_characters) != kTokenBufferEnded) {
        positions.push_back(doc->line_word_position);
      }
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 1, 2})) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace phx
