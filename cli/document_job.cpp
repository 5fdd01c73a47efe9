/*
 * Runs one document through the phraxis front end and turns the outcome into a DocumentResult.
 * process_file and process_bytes only wrap a file, standard input or a memory buffer in a byte
 * source and pass it to process_source. process_source builds the read options from the Settings,
 * with the charset from choose_encoding and the format from markup_for and format_for, then calls
 * read_document. An engine error, an I/O error, an unidentified language and an unsupported
 * language each return early with their own failure. Only a document that passes every check
 * carries counts, phrases and highlights.
 */
#include "document_job.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "input_encoding.h"
#include "languages.h"

namespace phraxis_cli {
namespace {

using phraxis::Language;

// Deleter for the unique_ptr in process_file; the stream is closed when that function returns,
// after process_source has finished reading it.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Shared by a failed fopen and a std::system_error thrown while reading; the errno value goes into
// both the message and code.
DocumentResult unreadable(const std::string& file, int error) {
  DocumentResult result;
  result.file = file;
  result.error = std::string("cannot read: ") + std::strerror(error);
  result.failure = DocumentResult::Failure::unreadable;
  result.code = error;
  return result;
}

// Takes the text after the last dot, lower-cased: "Mail/Inbox.MBOX" gives "mbox", while
// "v1.2/notes" gives nothing because that dot lies in a directory name.
std::string lower_extension(const std::string& file) {
  const auto slash = file.find_last_of('/');
  const auto dot = file.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = file.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// Declared ahead so format_for can call it; the definition follows choose_encoding.
MarkupFilter markup_for(const Settings& settings, const std::string& file);

// Only the html and email filters have their own format; none, and any other filter value, read as
// plain text.
phraxis::frontend::DocumentFormat format_for(const Settings& settings, const std::string& file) {
  switch (markup_for(settings, file)) {
    case MarkupFilter::html:
      return phraxis::frontend::DocumentFormat::html;
    case MarkupFilter::email:
      return phraxis::frontend::DocumentFormat::email;
    default:
      return phraxis::frontend::DocumentFormat::plain;
  }
}

// The charset the front end decodes, or the engine code it passes on.
void choose_encoding(const Settings& settings, phraxis::frontend::ReadOptions& options) {
  using phraxis::CharCode;
  // With kind utf8 the charset comes from settings.charset, which the --encoding parser fills for
  // an iconv charset and clears for a named encoding.
  const InputEncoding& encoding = settings.encoding;
  switch (encoding.kind) {
    case InputEncoding::Kind::utf8:
      options.charset = settings.charset;
      return;
    case InputEncoding::Kind::utf16:
      options.charset = "utf-16le";
      return;
    case InputEncoding::Kind::engine_code:
      break;
  }
  // Latin-1, CP437 and UCS2 are decoded by the front end as charsets; every other engine code is
  // left for the engine through engine_code.
  switch (encoding.code) {
    case CharCode::latin1:
      options.charset = "iso-8859-1";
      return;
    case CharCode::cp437:
      options.charset = "cp437";
      return;
    case CharCode::ucs2:
      options.charset = "utf-16le";
      return;
    default:
      options.engine_code = encoding.code;
  }
}

MarkupFilter markup_for(const Settings& settings, const std::string& file) {
  if (settings.markup != MarkupFilter::by_extension) return settings.markup;
  const std::string extension = lower_extension(file);
  if (extension == "html" || extension == "htm" || extension == "xhtml") return MarkupFilter::html;
  if (extension == "eml" || extension == "mbox" || extension == "mbx") return MarkupFilter::email;
  return MarkupFilter::none;
}

}  // namespace

std::string engine_message(int code) {
  std::string text = phraxis::error_message(code);
  // Drops the 7-character "ERROR: " prefix when present.
  if (text.starts_with("ERROR: ")) text.erase(0, 7);
  std::string line;
  // Collapses each run of blanks, tabs and line breaks into one space; a leading run is dropped
  // because nothing precedes it. "no\n  memory\n" becomes "no memory".
  for (char c : text) {
    const bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (space) {
      if (!line.empty() && line.back() != ' ') line.push_back(' ');
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  // For code 3 and that text the result is "engine error 3: no memory".
  return "engine error " + std::to_string(code) + ": " + line;
}

std::string unsupported_message(Language language) {
  return std::string(language_name(language)) + " is not supported yet by this engine";
}

DocumentResult process_file(const RunContext& context, const std::string& file) {
  // Standard input is wrapped directly, not in a unique_ptr, so it is not closed here.
  if (file == "-") {
    phraxis::frontend::StreamSource source(stdin);
    return process_source(context, file, source);
  }
  // Binary mode keeps the bytes unaltered; errno is read right after a failed fopen, before any
  // other call can change it.
  std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
  if (!stream) return unreadable(file, errno);
  phraxis::frontend::StreamSource source(stream.get());
  return process_source(context, file, source);
}

DocumentResult process_bytes(const RunContext& context, const std::string& file,
                             std::string_view bytes) {
  phraxis::frontend::MemorySource source(bytes);
  return process_source(context, file, source);
}

DocumentResult process_source(const RunContext& context, const std::string& file,
                              phraxis::frontend::ByteSource& source) {
  const Settings& settings = context.settings;
  DocumentResult result;
  result.file = file;

  phraxis::frontend::ReadOptions options;
  options.language = settings.language;
  options.fallback_language = settings.fallback_language;
  choose_encoding(settings, options);
  options.format = format_for(settings, file);
  options.phrases = settings.phrases;
  options.text_filter = settings.text_filter;
  options.highlights = settings.highlights;
  if (settings.highlights) options.highlight_type = settings.highlight_type;

  phraxis::frontend::DocumentResult read;
  // Engine errors keep the engine's own code; a std::system_error is reported as an unreadable
  // file with its error value.
  try {
    read = phraxis::frontend::read_document(context.stop, source, options);
  } catch (const phraxis::Error& error) {
    result.error = engine_message(error.code());
    result.failure = DocumentResult::Failure::engine;
    result.code = error.code();
    return result;
  } catch (const std::system_error& error) {
    return unreadable(file, error.code().value());
  }
  // Front-end warnings are copied before any check, so they still reach standard error when the
  // document then fails.
  result.notes = read.warnings;
  // An empty document is not a failure; its language is the one given on the command line, which
  // stays automatic under --lang auto.
  if (read.empty) {
    // No text: the language named, if any, is the document's.
    result.language = settings.language;
    return result;
  }

  result.language = read.language;
  // Still automatic after reading means the engine could not identify the language and no fallback
  // applied.
  if (read.language == Language::automatic) {
    result.error =
        "the language could not be identified (the engine tells English, French, German and "
        "Spanish apart); name it with --lang";
    result.failure = DocumentResult::Failure::unidentified;
    return result;
  }
  // Support is checked only once a concrete language is known.
  if (!context.support.supports(read.language)) {
    result.error = unsupported_message(read.language);
    result.failure = DocumentResult::Failure::unsupported;
    return result;
  }
  // The fallback note goes after the front end's warnings.
  if (read.fallback_used) {
    result.notes.push_back("the language could not be identified; read as " +
                           std::string(language_name(read.language)) + " (--fallback-lang)");
  }
  result.words = read.word_count;
  result.content_words = read.content_word_count;
  result.whole_document = read.whole_document_read;
  // Moved out because read is discarded when this function returns.
  result.phrases = std::move(read.phrases);
  result.highlights = std::move(read.highlights);
  return result;
}

}  // namespace phraxis_cli
