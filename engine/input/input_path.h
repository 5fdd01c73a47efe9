// The input path: every buffer a caller passes in is checked against the
// document's language, decoded into the internal form and passed through the
// active filters before a reader sees it.
#pragma once

#include <string_view>

#include "text/text_buffer.h"

struct DocumentMemory;
struct StopMemory;

namespace phx {

// A decoded buffer: a view of the caller's bytes, of a new text it owns, or
// of one of the document's kept filter areas (`kept_area`, else -1).
struct DecodedText {
  std::string_view text;
  OwnedText owned;
  int kept_area = -1;
};

// 0, or 4 (code not accepted by the language), 21 (odd UCS2 length), 1.
int decode_and_filter(DocumentMemory& doc, const StopMemory& stop, std::string_view buffer,
                      DecodedText& out);

}  // namespace phx
