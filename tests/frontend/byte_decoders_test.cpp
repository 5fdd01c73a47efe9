// Charset decoding: each charset's characters, the bytes that are not valid
// in it, and the same result however the bytes are split into buffers.
#include "byte_decoders.h"

#include <gtest/gtest.h>

namespace {

using phraxis::frontend::make_decoder;

// One expectation: the charset name passed to make_decoder, the raw bytes, the text they must
// give, and how many bytes count as invalid.
struct DecodeCase {
  const char* charset;
  std::string bytes;
  std::u32string text;
  std::size_t invalid;
};

// A fresh decoder gets c.bytes in pieces of split bytes, the last piece possibly shorter. finish
// is called before the invalid count is read. With split 3 and six bytes, decode sees bytes 0–2
// and then 3–5.
std::u32string decode_split(const DecodeCase& c, std::size_t split, std::size_t& invalid) {
  auto decoder = make_decoder(c.charset);
  std::u32string text;
  std::string_view bytes = c.bytes;
  for (std::size_t at = 0; at < bytes.size(); at += split) {
    decoder->decode(bytes.substr(at, split), text);
  }
  decoder->finish(text);
  invalid = decoder->invalid_count();
  return text;
}

TEST(ByteDecoders, CharsetsAndInvalidBytesWhateverTheBufferSplit) {
  // In UTF-8 each stray byte counts once: the sequence cut off after "cut " gives two characters
  // and an invalid count of 2, and the three stray bytes in the café case give 3.
  const DecodeCase cases[] = {
      {"utf-8", "Dvo\xC5\x99\xC3\xA1k", U"Dvořák", 0},
      {"UTF8", "emoji \xF0\x9F\x98\x80!", U"emoji 😀!", 0},
      // Stray bytes are the Windows-1252 characters they nearly always are.
      {"utf-8", "caf\xE9 \x93quoted\x94", U"café “quoted”", 3},
      {"utf-8", "cut \xE2\x82", U"cut â‚", 2},
      {"utf-8", "overlong \xC0\xAF", U"overlong À¯", 2},
      {"utf-16le",
       std::string("O\0\x19\x20"
                   "N\0",
                   6),
       U"O’N", 0},
      {"utf-16be", std::string("\xD8\x3D\xDE\x00", 4), U"😀", 0},
      {"utf-16le",
       std::string("\x00\xDC"
                   "a\0",
                   4),
       U"\uFFFDa", 1},
      {"utf-16le", std::string("a\0b", 3), U"a\uFFFD", 1},
      {"iso-8859-2", "\xA3\xF3\x64\xBC", U"Łódź", 0},
      {"windows-1250", "\x8A\x9A", U"Šš", 0},
      {"latin1",
       "\x93"
       "caf\xE9\x94",
       U"“café”", 0},
      {"x-windows-1252", "\x85", U"…", 0},
      {"cp437", "\x82", U"é", 0},
      {"iso-8859-15", "\xA4", U"€", 0},
      {"shift_jis", "\x93\xFA\x96\x7B", U"日本", 0},
  };
  for (const auto& c : cases) {
    // Splits of 1, 2 and 3 bytes cut multi-byte sequences at every position, and size+1 hands over
    // the whole input at once, so each case must give the same text and count however it is cut.
    for (std::size_t split : {std::size_t{1}, std::size_t{2}, std::size_t{3}, c.bytes.size() + 1}) {
      std::size_t invalid = 0;
      EXPECT_EQ(decode_split(c, split, invalid), c.text) << c.charset << " split " << split;
      EXPECT_EQ(invalid, c.invalid) << c.charset << " split " << split;
    }
  }
}

TEST(ByteDecoders, UnknownCharsetHasNoDecoder) {
  // Both an unrecognised name and an empty name give nullptr, so callers must check the result
  // before using it.
  EXPECT_EQ(make_decoder("klingon-8"), nullptr);
  EXPECT_EQ(make_decoder(""), nullptr);
}

TEST(ByteDecoders, CanonicalNames) {
  // Case, a missing hyphen and surrounding quotes are all normalised. Several Latin-1-family names
  // resolve to windows-1252, and ucs-2 resolves to utf-16le.
  EXPECT_EQ(phraxis::frontend::canonical_charset("UTF8"), "utf-8");
  EXPECT_EQ(phraxis::frontend::canonical_charset("\"ISO-8859-1\""), "windows-1252");
  EXPECT_EQ(phraxis::frontend::canonical_charset("us-ascii"), "windows-1252");
  EXPECT_EQ(phraxis::frontend::canonical_charset("ucs-2"), "utf-16le");
}

}  // namespace
