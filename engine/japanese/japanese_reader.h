// The Japanese reader: the per-buffer half of the Japanese pipeline. Each
// buffer is decoded into wide text; when highlights are on, its sentences are
// collected with their masks; then its segments are trimmed to candidates and
// counted, with the verb-use counter, the particle marks, the Latin display
// spellings and the first position of each key for the highlights.
#pragma once

#include <string_view>

struct DocumentMemory;
struct StopMemory;

namespace phx {

// Reading stops at this many content words (segments that keep some text
// after trimming); the rest of the document is not read.
inline constexpr int kJapaneseContentWordLimit = 30001;

// Reads one buffer in the document's input code (or Shift-JIS bytes when the
// HTML filter has rewritten it). 0 or an engine error code.
int read_japanese_buffer(DocumentMemory& doc, const StopMemory& stop, std::string_view bytes);

}  // namespace phx
