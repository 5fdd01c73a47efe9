// The Korean token reader: cuts wide text into tokens at separators (space,
// tab, line ends, no-break and ideographic space), keeping track of the gaps
// between tokens. A wide gap (more than 12 columns, a tab counting 8) or an
// empty line sets `phrase_break`, so that no phrase runs across it. A Latin
// word broken with a hyphen at a line end is joined again.
#pragma once

#include <cstddef>

#include "core/document_memory.h"
#include "core/korean_reader_state.h"

namespace phx {

enum KoreanTokenRead : int {
  kKoreanTokenComplete = 0,  // stopped by a separator
  kKoreanTextEnded = 1,      // the text ended inside or before the token
  kKoreanTokenFull = 2,      // the token reached the limit
};

// Reads the next token from text[position...] and appends it to `token`,
// which takes at most `limit` more units. `position` moves past the separator
// that stopped the token; a token cut at the limit leaves `position` on the
// first unit that did not fit, which begins the next token.
KoreanTokenRead read_korean_token(KoreanToken& token, std::size_t limit, WideView text,
                                  std::size_t& position, DocumentMemory& doc);

}  // namespace phx
