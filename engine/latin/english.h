// English: the reference description of the Latin-script pipeline. Every
// other Latin-script language starts from english_description() and
// replaces what it does differently.
#pragma once

#include <string_view>

#include "latin/latin_language.h"

namespace phx {

// The English scoring parameters (english_parameters.cpp).
extern const ParameterTable kEnglishParameters;

// A fresh copy of the reference description, for a variant to start from.
LatinLanguage english_description();

// The reference description, as the manifest registers it.
extern const LatinLanguage kEnglishLanguage;

// The text (for a phrase: its last word) ends like an English adjective:
// al, ic, ly, ous, ive, ary, ist, ed, en, or (4 bytes or more) able, ible.
bool has_english_adjective_ending(std::string_view text);

}  // namespace phx
