// English: the reference description of the Latin-script pipeline. Every
// other Latin-script language starts from a copy of it.
#pragma once

#include "latin/latin_language.h"

namespace phx {

// The English scoring parameters (english_parameters.cpp).
extern const ParameterTable kEnglishParameters;

// The reference description.
extern const LatinLanguage kEnglishLanguage;

}  // namespace phx
