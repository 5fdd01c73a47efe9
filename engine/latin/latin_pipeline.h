// The one Latin-script pipeline, as the document frame reaches it: it reads
// and selects in the language its manifest row describes.
#pragma once

#include "core/language_entry.h"

namespace phx {

extern const LanguagePipeline kLatinPipeline;

}  // namespace phx
