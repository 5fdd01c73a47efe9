// A row of the manifest of languages (languages/language_manifest.h), and
// the pipeline through which the document frame reaches a language: a reader,
// which takes one buffer of text in the language's internal form, and an
// end step, which fills the phrase, score and highlight lists.
#pragma once

#include <cstdint>
#include <string_view>

struct DocumentMemory;
struct StopMemory;

namespace phx {

struct LanguageEntry;
struct LatinLanguage;

struct LanguagePipeline {
  // Reads one buffer (Latin-1 for the Latin-script languages; the caller's
  // bytes for Japanese and Korean). 0 or an engine error code.
  int (*read)(const LanguageEntry& language, DocumentMemory& doc, const StopMemory& stop,
              std::string_view text);
  // Runs once at the end of a document that has candidates. 0 or an error.
  int (*end)(const LanguageEntry& language, DocumentMemory& doc, const StopMemory& stop);
};

struct LanguageEntry {
  int id;                     // LanguageId; DO NOT CHANGE, callers pass it
  std::string_view name;      // "English"
  std::string_view iso_code;  // ISO 639-1: "en"
  std::uint32_t input_codes;  // one bit per CharCodeId its documents may be read in
  int closing_code;           // the code in which the end-of-document text is passed
  bool identified;            // automatic mode can choose it
  const LanguagePipeline* pipeline;  // null while the engine has none
  const LatinLanguage* latin;        // the description of a Latin-script language, or null

  bool accepts(int code) const {
    return code >= 0 && code < 32 && (input_codes & (std::uint32_t{1} << code)) != 0;
  }
};

}  // namespace phx
