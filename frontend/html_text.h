// What the front end does for web pages before the engine's HTML filter
// reads them: find the charset the page declares, and turn the character
// references that Latin-1 cannot hold (&#8217; &ndash; &hellip;) into their
// characters, which the folder then spells for the engine and the restorer
// brings back. References within Latin-1 stay for the engine's own filter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace phraxis::frontend {

// The charset named by a <meta charset>, a <meta http-equiv="Content-Type"
// content="...; charset=..."> or an XML declaration in the first bytes of a
// page; nothing when there is none.
std::optional<std::string> declared_html_charset(std::string_view first_bytes);

// Replaces references beyond Latin-1, chunk by chunk: a reference cut by the
// end of a chunk is completed with the next.
class HtmlReferenceDecoder {
 public:
  void decode(std::u32string_view text, std::u32string& out);
  void finish(std::u32string& out);

  // A reference is never longer than this; a longer "&..." is text.
  static constexpr std::size_t kMaxReference = 32;

 private:
  void flush_reference(std::u32string& out);
  std::u32string pending_;  // "&..." not yet ended
};

// The character of a named reference beyond Latin-1 ("mdash"), or 0.
char32_t named_reference(std::string_view name);

}  // namespace phraxis::frontend
