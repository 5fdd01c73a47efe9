/*
 * Runs one command: parses the arguments, answers --help or --version at once, loads a single
 * StopMemory with the user's words, checks an explicit language, then processes every file and
 * passes each result to one writer. Usage mistakes return 2; load, language, document and write
 * failures return 1, a write failure taking precedence.
 */
#include "phraxis_cli.h"

#include <cerrno>
#include <cstring>

#include "document_job.h"
#include "highlight_text.h"
#include "language_support.h"
#include "options.h"
#include "ordered_batch.h"
#include "result_writer.h"
#include "user_words.h"

#ifndef PHRAXIS_VERSION
#define PHRAXIS_VERSION "unknown"
#endif

namespace phraxis_cli {
namespace {

int usage_error(std::ostream& err, const std::string& message) {
  err << "phraxis: " << message << "\nTry 'phraxis --help' for more information.\n";
  return kExitUsage;
}

// The output could not be written (a full disk, a closed pipe).
int write_error(std::ostream& err, int error) {
  err << "phraxis: cannot write the output: "
      << (error != 0 ? std::strerror(error) : "write error") << '\n';
  return kExitDocumentFailed;
}

}  // namespace

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
        bool out_is_terminal) {
  ParsedArguments parsed = parse_arguments(arguments);
  if (!parsed.error.empty()) return usage_error(err, parsed.error);
  Settings& settings = parsed.settings;
  if (settings.help) {
    out << help_text();
    return kExitOk;
  }
  if (settings.version) {
    out << "phraxis " << PHRAXIS_VERSION << '\n';
    return kExitOk;
  }
  // Filled before the writer settings are built, so a lone standard input counts as one file and
  // gets no name header.
  if (settings.files.empty()) settings.files.push_back("-");

  // Held in an optional so that a failure while constructing it is caught here and reported with
  // status 1.
  std::optional<phraxis::StopMemory> stop;
  try {
    stop.emplace();
  } catch (const phraxis::Error& error) {
    err << "phraxis: cannot load the word lists: " << engine_message(error.code()) << '\n';
    return kExitDocumentFailed;
  }
  // User words go into the shared memory before any document is read; a refused entry or an
  // unreadable word file is a usage error.
  if (std::string error = add_user_words(settings, *stop); !error.empty()) {
    return usage_error(err, error);
  }

  LanguageSupport support(*stop);
  if (settings.language != phraxis::Language::automatic && !support.supports(settings.language)) {
    err << "phraxis: " << unsupported_message(settings.language) << '\n';
    return kExitDocumentFailed;
  }

  WriterSettings writer_settings;
  writer_settings.format = settings.format;
  writer_settings.several_documents = settings.files.size() > 1;
  // An explicit choice wins; otherwise names are shown only for two or more files.
  writer_settings.with_filename = settings.with_filename.value_or(settings.files.size() > 1);
  writer_settings.highlights = settings.highlights;
  writer_settings.markup = resolve_markup(settings.highlight_markup, out_is_terminal);
  const auto writer = make_writer(writer_settings, out);

  const RunContext context{settings, *stop, support};
  bool any_failed = false;
  int write_errno = 0;
  // The first callback turns an index into a DocumentResult; the second reports and writes it,
  // updating any_failed and write_errno by reference.
  run_in_order(
      settings.files.size(), settings.jobs,
      [&](std::size_t index) { return process_file(context, settings.files[index]); },
      [&](std::size_t index, DocumentResult& result) {
        if (result.file.empty()) result.file = settings.files[index];
        // Flushes results written so far before any message, so they come first when both streams
        // share a terminal.
        if (!result.notes.empty() || result.failed()) out.flush();
        for (const auto& note : result.notes) {
          err << "phraxis: " << display_name(result.file) << ": " << note << '\n';
        }
        if (result.failed()) {
          any_failed = true;
          err << "phraxis: " << display_name(result.file) << ": " << result.error << '\n';
        }
        writer->write(result);
        // Keeps only the first write failure's errno, with EIO when errno was left at 0.
        if (!out && write_errno == 0) write_errno = errno != 0 ? errno : EIO;
      });
  writer->finish();
  out.flush();
  // A failed write wins over failed documents; write_error prints a generic text when no errno is
  // known.
  if (!out) return write_error(err, write_errno != 0 ? write_errno : errno);
  return any_failed ? kExitDocumentFailed : kExitOk;
}

}  // namespace phraxis_cli
