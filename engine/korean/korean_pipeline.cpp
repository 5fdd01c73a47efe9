/*
 * Joins the Korean reader and the Korean end step into the Korean pipeline; neither step uses the
 * language entry it is given.
 */
#include "korean/korean_pipeline.h"

#include "korean/korean_reader.h"
#include "korean/korean_selection.h"

namespace phx {
namespace {

int read(const LanguageEntry&, DocumentMemory& doc, const StopMemory& stop, std::string_view text) {
  return read_korean_buffer(doc, stop, text);
}

int end(const LanguageEntry&, DocumentMemory& doc, const StopMemory& stop) {
  return select_korean_keyphrases(doc, stop);
}

}  // namespace

const LanguagePipeline kKoreanPipeline{read, end};

}  // namespace phx
