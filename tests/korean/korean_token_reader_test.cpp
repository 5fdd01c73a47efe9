// The Korean token reader: tokens and the gaps between them, line ends and
// wide gaps that break phrases, hyphenated Latin words joined across a line
// end, and tokens cut at the limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document_memory.h"
#include "korean/korean_token_reader.h"

namespace {

struct Token {
  std::u16string text;
  int read;          // what the reader returned
  int phrase_break;  // the flag after the token was read
};

std::vector<Token> read_all(std::u16string_view text, std::size_t limit = 254) {
  auto doc = std::make_unique<DocumentMemory>();
  std::vector<Token> out;
  std::size_t position = 0;
  for (;;) {
    phx::KoreanToken token;
    const int read = phx::read_korean_token(token, limit, text, position, *doc);
    out.push_back({std::u16string(token.view()), read, doc->phrase_break});
    doc->phrase_break = 0;
    if (read == phx::kKoreanTextEnded) return out;
  }
}

struct ReaderCase {
  std::u16string text;
  std::vector<Token> tokens;
};

TEST(KoreanTokenReader, TokensGapsAndBreaks) {
  const ReaderCase cases[] = {
      {u"서울 대학교 ", {{u"서울", 0, 0}, {u"대학교", 0, 0}, {u"", 1, 0}}},
      // The text ends inside a token: it waits for the next buffer.
      {u"서울 대학", {{u"서울", 0, 0}, {u"대학", 1, 0}}},
      // Every separator ends a token; the ideographic and no-break spaces too.
      {u"가나\u3000다라\u00A0마바\t사아\r\n", {{u"가나", 0, 0}, {u"다라", 0, 0}, {u"마바", 0, 0},
                                                {u"사아", 0, 0}, {u"", 1, 0}}},
      // An empty line, or a gap of more than 12 columns, breaks phrases.
      {u"가나\n\n다라 ", {{u"가나", 0, 0}, {u"다라", 0, 1}, {u"", 1, 0}}},
      {u"가나\n다라 ", {{u"가나", 0, 0}, {u"다라", 0, 0}, {u"", 1, 0}}},
      {u"가나\t\t\t다라 ", {{u"가나", 0, 0}, {u"다라", 0, 1}, {u"", 1, 0}}},
      // A Latin word broken at a line end is joined; a capital keeps the hyphen.
      {u"inter-\nnational ", {{u"international", 0, 0}, {u"", 1, 0}}},
      {u"Jean-\nPaul ", {{u"Jean-Paul", 0, 0}, {u"", 1, 0}}},
      // Not at a line end the hyphen stays; other tokens always keep it.
      {u"inter- national ", {{u"inter-", 0, 0}, {u"national", 0, 0}, {u"", 1, 0}}},
      {u"서울- 학교 ---- ", {{u"서울-", 0, 0}, {u"학교", 0, 0}, {u"----", 0, 0}, {u"", 1, 0}}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const std::vector<Token> tokens = read_all(cases[i].text);
    ASSERT_EQ(tokens.size(), cases[i].tokens.size());
    for (std::size_t t = 0; t < tokens.size(); ++t) {
      EXPECT_EQ(tokens[t].text, cases[i].tokens[t].text) << "token " << t;
      EXPECT_EQ(tokens[t].read, cases[i].tokens[t].read) << "token " << t;
      EXPECT_EQ(tokens[t].phrase_break, cases[i].tokens[t].phrase_break) << "token " << t;
    }
  }
}

TEST(KoreanTokenReader, ATokenAtTheLimitGoesOnInTheNext) {
  const std::vector<Token> tokens = read_all(u"가나다라마 바", 3);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].text, u"가나다");
  EXPECT_EQ(tokens[0].read, phx::kKoreanTokenFull);
  EXPECT_EQ(tokens[1].text, u"라마");  // nothing is skipped
  EXPECT_EQ(tokens[2].text, u"바");
  EXPECT_EQ(tokens[2].read, phx::kKoreanTextEnded);
}

}  // namespace
