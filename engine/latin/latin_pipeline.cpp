/*
 * Adapts the Latin reader and selector to the generic pair of LanguagePipeline functions. Each
 * call is passed on with the entry's Latin language description.
 */
#include "latin/latin_pipeline.h"

#include "latin/latin_reader.h"
#include "latin/selection.h"

namespace phx {
namespace {

int read_buffer(const LanguageEntry& entry, DocumentMemory& doc, const StopMemory& stop,
                std::string_view text) {
  // entry.latin is dereferenced, so only entries that carry a Latin description can use this
  // pipeline.
  return read_latin_buffer(*entry.latin, doc, stop, text);
}

int select_keyphrases(const LanguageEntry& entry, DocumentMemory& doc, const StopMemory& stop) {
  return select_latin_keyphrases(*entry.latin, doc, stop);
}

}  // namespace

const LanguagePipeline kLatinPipeline{read_buffer, select_keyphrases};

}  // namespace phx
