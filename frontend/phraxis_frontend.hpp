// phraxis_frontend.hpp - real documents in, the document's own text out.
//
// The engine (phraxis.hpp) reads Latin-1 for its Latin-script languages and
// its own legacy codes; this front end stands between it and the documents
// people have. It reads a document from any source in buffers, so memory
// stays bounded whatever its size, and:
//   - decodes UTF-8, UTF-16 (with a byte-order mark, or without one when the
//     text is plainly UTF-16) or any charset iconv knows, as named or as an
//     HTML page or a MIME part declares it; bytes that are not valid in the
//     charset are kept (as Windows-1252) and counted in a warning;
//   - decodes e-mail (base64, quoted-printable, charsets, attachments
//     skipped) before the engine's e-mail filter, and character references
//     of web pages before the engine's HTML filter;
//   - spells every character for the engine (Dvořák as Dvorak, ’ as ') and
//     gives the key phrases and key sentences back in the document's own
//     spelling, as UTF-8;
//   - stops reading once the engine has read all it will;
//   - falls back to a language of the caller's choice when the engine cannot
//     tell which language a (short) document is in.
// Japanese and Korean text goes to the engine as UCS2, or in the engine's own
// legacy code when that is what the caller names.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phraxis.hpp"

namespace phraxis::frontend {

enum class DocumentFormat { plain, html, email };

struct ReadOptions {
  Language language = Language::automatic;
  // Used when the engine cannot identify the language; none keeps the
  // document unidentified.
  std::optional<Language> fallback_language = Language::english;
  // Empty: detected (byte-order mark, UTF-16 without one, an HTML page's
  // declaration, else UTF-8). Otherwise any name iconv knows.
  std::string charset;
  // Set: the bytes are in this engine code and go to the engine untouched
  // (Shift-JIS, JIS, EUC-JP, KSC, Johap, code page 437).
  std::optional<CharCode> engine_code;
  DocumentFormat format = DocumentFormat::plain;
  double phrases = 7.0;
  bool text_filter = true;
  bool highlights = false;
  std::optional<int> highlight_type;  // the engine's default when unset
  std::size_t buffer_size = 64 * 1024;
};

// A key sentence as runs of text; the styles are those its HighlightType asks
// for (key phrases in bold, elided text in grey).
struct HighlightRun {
  enum class Style { text, key_phrase, elided };
  Style style = Style::text;
  std::string text;  // UTF-8
  bool operator==(const HighlightRun&) const = default;
};
using Highlight = std::vector<HighlightRun>;

struct DocumentResult {
  Language language = Language::automatic;  // automatic: not identified
  bool fallback_used = false;
  std::vector<Phrase> phrases;  // UTF-8
  std::vector<Highlight> highlights;
  int word_count = 0;
  int content_word_count = 0;
  bool whole_document_read = true;
  std::string charset;  // how the bytes were read
  // For people: invalid bytes, a document cut short; one line each.
  std::vector<std::string> warnings;
  bool empty = false;  // no text at all
};

// Where the bytes come from. read() fills up to `size` bytes and returns how
// many, 0 at the end; it throws std::system_error when reading fails.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t read(char* buffer, std::size_t size) override;

 private:
  std::string_view bytes_;
};

// A stdio stream, not owned.
class StreamSource : public ByteSource {
 public:
  explicit StreamSource(std::FILE* stream) : stream_(stream) {}
  std::size_t read(char* buffer, std::size_t size) override;

 private:
  std::FILE* stream_;
};

// Reads one document. Throws phraxis::Error for an engine failure and
// std::system_error when the source cannot be read.
DocumentResult read_document(StopMemory& stop, ByteSource& source, const ReadOptions& options);
inline DocumentResult read_document(StopMemory& stop, std::string_view bytes,
                                    const ReadOptions& options) {
  MemorySource source(bytes);
  return read_document(stop, source, options);
}

// A key sentence as HTML (<b> for key phrases, grey <font> for elided text,
// the text escaped) or as plain text (elided runs left out unless kept).
std::string to_html(const Highlight& highlight);
std::string to_plain(const Highlight& highlight);

}  // namespace phraxis::frontend
