// The engine's highlight markup (<b>, a grey <font>, "&lt;" and "&gt;"
// escapes when either is on) read into runs, and runs written back out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "phraxis_frontend.hpp"

namespace phraxis::frontend {

// Runs of an engine highlight, their text still in the engine's code (the
// tags are ASCII in every code the front end asks for). `escaped`: the
// HighlightType has bold or grey on, so "<" and ">" of the text came escaped.
std::vector<std::pair<HighlightRun::Style, std::string>> split_engine_markup(std::string_view text,
                                                                             bool escaped);

}  // namespace phraxis::frontend
