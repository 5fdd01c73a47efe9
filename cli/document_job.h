// One document through the front end: choose the format, charset, language
// and filters from the settings, read the file in buffers, and keep the
// results (UTF-8, in the document's own spelling) and the notes for people.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "language_support.h"
#include "options.h"
#include "phraxis.hpp"
#include "phraxis_frontend.hpp"

namespace phraxis_cli {

struct DocumentResult {
  std::string file;   // as named on the command line; "-" for standard input
  std::string error;  // empty when the document was read
  // Why it was not, for callers that map failures to their own errors.
  enum class Failure { none, unreadable, engine, unidentified, unsupported };
  Failure failure = Failure::none;
  int code = 0;  // the engine's error code (engine) or errno (unreadable)
  phraxis::Language language = phraxis::Language::automatic;
  int words = 0;
  int content_words = 0;
  bool whole_document = true;
  using Phrase = phraxis::Phrase;  // UTF-8
  std::vector<Phrase> phrases;
  std::vector<phraxis::frontend::Highlight> highlights;
  // Warnings and notes for standard error, one line each.
  std::vector<std::string> notes;

  bool failed() const { return !error.empty(); }
};

// What every document of a run shares. The StopMemory is only read here.
struct RunContext {
  const Settings& settings;
  phraxis::StopMemory& stop;
  LanguageSupport& support;
};

// Reads `file` ("-" for standard input) and extracts its key phrases.
DocumentResult process_file(const RunContext& context, const std::string& file);

// The same for a document already in memory; `file` names it in messages
// and decides the markup filter by its extension.
DocumentResult process_bytes(const RunContext& context, const std::string& file,
                             std::string_view bytes);

// The same for any source of bytes.
DocumentResult process_source(const RunContext& context, const std::string& file,
                              phraxis::frontend::ByteSource& source);

// The engine's message text of a code, on one line and without its
// "ERROR: " prefix.
std::string engine_message(int code);

// "... is not supported yet" for a language the engine cannot read.
std::string unsupported_message(phraxis::Language language);

}  // namespace phraxis_cli
