// Bytes in a character set, read buffer by buffer, become Unicode code points.
//
// A decoder keeps whatever a buffer ends in the middle of (half a UTF-8
// sequence, an odd UTF-16 byte, a shift state) for the next buffer, so a
// document may be split anywhere. Nothing is ever dropped: a byte that is not
// valid in the charset is read as the Windows-1252 character of that byte
// (which is what such stray bytes nearly always are) and counted, so the
// caller can warn once per document.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace phraxis::frontend {

class ByteDecoder {
 public:
  virtual ~ByteDecoder() = default;
  // Appends the characters of `bytes` to `out`.
  virtual void decode(std::string_view bytes, std::u32string& out) = 0;
  // The end of the text: anything still held is flushed as invalid bytes.
  virtual void finish(std::u32string& out) = 0;
  // Bytes (or UTF-16 units) that were not valid in the charset.
  std::size_t invalid_count() const { return invalid_; }

 protected:
  std::size_t invalid_ = 0;
};

// A decoder for a charset name as found in a command line, a MIME header or
// an HTML meta tag ("UTF-8", "iso-8859-2", "windows-1250", "latin1", ...);
// case and the "x-" prefix do not matter. ISO-8859-1 and US-ASCII are read
// as Windows-1252, as browsers and mail readers do. Null for a name the C
// library's iconv does not know.
std::unique_ptr<ByteDecoder> make_decoder(std::string_view charset);

// The canonical spelling of a charset name that make_decoder accepts:
// "utf-8", "utf-16le", "utf-16be", or the name iconv is opened with.
std::string canonical_charset(std::string_view charset);

// The Windows-1252 character of a byte (0x80-0x9F are the typographic
// characters of that code page; the five bytes it leaves undefined, and
// every other byte, stand for themselves).
char32_t windows_1252_character(unsigned char byte);

}  // namespace phraxis::frontend
