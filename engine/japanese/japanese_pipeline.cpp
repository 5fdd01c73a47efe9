/*
 * Binds the Japanese reader and end step into the pipeline record; each stage ignores the language
 * entry it is given.
 */
#include "japanese/japanese_pipeline.h"

#include "japanese/japanese_reader.h"
#include "japanese/japanese_selection.h"

namespace phx {
namespace {

int read(const LanguageEntry&, DocumentMemory& doc, const StopMemory& stop, std::string_view text) {
  return read_japanese_buffer(doc, stop, text);
}

int end(const LanguageEntry&, DocumentMemory& doc, const StopMemory& stop) {
  return select_japanese_keyphrases(doc, stop);
}

}  // namespace

const LanguagePipeline kJapanesePipeline{read, end};

}  // namespace phx
