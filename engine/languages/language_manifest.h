// The manifest of languages: one row per language the engine knows, with
// everything the rest of the engine asks about it (core/language_entry.h).
// The frame, the input path, identification and the exported functions read
// it instead of switching on language ids.
//
// Adding a language's pipeline is its own files plus its row here: the row
// names the pipeline and, for a Latin-script language, the description from
// which the one Latin-script pipeline reads it (latin/latin_language.h).
#pragma once

#include <span>

#include "core/language_entry.h"

namespace phx {

// Every language, in id order (1 to 6).
std::span<const LanguageEntry> languages();

// The row of a language, or null for automatic mode and unknown ids.
const LanguageEntry* language_entry(int id);

// 0 when documents of `language` may be read in `code` (automatic mode: any
// code of an identified language); 4 for a code the language does not take;
// 5 for an unknown language.
int check_input_code(int language, int code);

}  // namespace phx
