// Key sentences as the output shows them: with ANSI styles (bold key
// phrases, grey elided text) for a terminal, with the engine's HTML tags, or
// as plain text.
#pragma once

#include <string>

#include "options.h"
#include "phraxis_frontend.hpp"

namespace phraxis_cli {

// `markup` is never automatic here (see resolve_markup).
std::string render_highlight(const phraxis::frontend::Highlight& highlight, HighlightMarkup markup);

// Automatic markup for an output that is, or is not, a terminal.
HighlightMarkup resolve_markup(HighlightMarkup markup, bool terminal);

}  // namespace phraxis_cli
