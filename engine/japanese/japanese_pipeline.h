// The Japanese pipeline, as the document frame reaches it through the
// manifest of languages: the Japanese reader and the Japanese end step.
#pragma once

#include "core/language_entry.h"

namespace phx {

extern const LanguagePipeline kJapanesePipeline;

}  // namespace phx
