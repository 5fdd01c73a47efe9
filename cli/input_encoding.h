// The names of --encoding, and a whole document turned into the engine's
// UCS2 in one piece.
//
// phraxis itself reads documents through the front end
// (frontend/phraxis_frontend.hpp), which streams them and handles every
// charset; prepare_input is the in-memory conversion of UTF-8 and UTF-16
// (a byte-order mark decides and is dropped) that passes the engine's legacy
// codes through untouched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "phraxis.hpp"

namespace phraxis_cli {

struct InputEncoding {
  enum class Kind { utf8, utf16, engine_code };
  Kind kind = Kind::utf8;
  phraxis::CharCode code = phraxis::CharCode::ucs2;  // for engine_code
};

// "utf-8", "utf-16", "latin1", "cp437", "ucs2", "sjis", "jis", "euc-jp",
// "ksc", "johap", their usual aliases, or a CharCodeID 0 to 7. Case does not
// matter. Nothing when the name is unknown.
std::optional<InputEncoding> parse_encoding(std::string_view name);

// The names accepted, for the help text and error messages.
std::string_view encoding_names();

// A document ready for the engine: its bytes in `code`, and for UCS2 also
// the units (which the script guesser looks at).
struct EngineInput {
  phraxis::CharCode code = phraxis::CharCode::ucs2;
  std::string bytes;
  std::u16string units;  // filled for UCS2 only
};

EngineInput prepare_input(std::string_view file_bytes, const InputEncoding& encoding);

}  // namespace phraxis_cli
