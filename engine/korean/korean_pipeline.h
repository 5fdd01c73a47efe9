// The Korean pipeline, as the document frame reaches it through the manifest
// of languages: the Korean reader and the Korean end step.
#pragma once

#include "core/language_entry.h"

namespace phx {

extern const LanguagePipeline kKoreanPipeline;

}  // namespace phx
