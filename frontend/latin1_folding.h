// How a character that Latin-1 lacks reaches the engine, whose Latin-script
// pipelines read Latin-1 only.
//
// Letters become their closest Latin-1 spelling (ř r, ł l, ő ö, œ oe), so
// that Dvořák is read as the word Dvorak; typographic punctuation becomes its
// plain counterpart (’ ', “ ", … ..., the dashes -, the many spaces a
// space); zero-width characters vanish. A character with no such counterpart
// (a symbol, a letter of another script) is carried through the engine as an
// escape: DEL (0x7F) and six lower-case hexadecimal digits. The engine takes
// a word holding it for no key phrase, but keeps it in key sentences, from
// which the restorer brings the character back. A DEL of the input itself
// becomes a space, so every escape in the engine's output is one of ours.
#pragma once

#include <string>

namespace phraxis::frontend {

inline constexpr char kEscapeByte = '\x7F';
inline constexpr std::size_t kEscapeDigits = 6;

// Appends the Latin-1 spelling of `character` to `out`.
void append_latin1_spelling(char32_t character, std::string& out);

// What folding a character means for restoring it.
enum class FoldKind {
  same,         // a Latin-1 character, kept as it is
  letter,       // a letter spelled differently (part of a word)
  punctuation,  // typographic punctuation given its plain counterpart
  space,        // a separator
  removed,      // spelled as nothing
  escaped,      // carried as an escape
};
FoldKind fold_kind(char32_t character);

}  // namespace phraxis::frontend
