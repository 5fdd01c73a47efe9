/*
 * Maps between phraxis::Language values and the names users type, using the engine's languages
 * table; lookups ignore case and a language missing from the table shows as "unknown".
 */
#include "languages.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace phraxis_cli {
namespace {

using phraxis::Language;

std::string lower_case(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

std::optional<Language> parse_language(std::string_view name) {
  const std::string lower = lower_case(name);
  // "auto" is checked first; then the table is scanned in order and the first entry whose iso_code
  // or lower-cased name equals the lower-cased input wins, so "German" and "GERMAN" match alike.
  if (lower == "auto" || lower == "automatic") return Language::automatic;
  for (const phraxis::LanguageInfo& info : phraxis::languages) {
    if (lower == info.iso_code || lower == lower_case(info.name)) return info.language;
  }
  return std::nullopt;
}

std::string_view language_tag(Language language) {
  const phraxis::LanguageInfo* info = phraxis::language_info(language);
  return info != nullptr ? info->iso_code : "unknown";
}

std::string_view language_name(Language language) {
  const phraxis::LanguageInfo* info = phraxis::language_info(language);
  return info != nullptr ? info->name : "unknown";
}

// Used by the option checks to reject an engine code that the chosen language cannot read.
bool code_suits_language(phraxis::CharCode code, Language language) {
  return phraxis::accepts_code(language, code);
}

}  // namespace phraxis_cli
