// A context for calling one step of the Latin-script pipeline directly: a
// description, a document of its own and a StopMemory.
#pragma once

#include "core/document_memory.h"
#include "latin/latin_language.h"

namespace phx::testing {

struct StepContext {
  StepContext(const LatinLanguage& language, const StopMemory& stop) : context{language, doc, stop} {}
  StepContext(const StepContext&) = delete;
  StepContext& operator=(const StepContext&) = delete;

  DocumentMemory doc;
  LatinContext context;
};

}  // namespace phx::testing
