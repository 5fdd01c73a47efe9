/*
 * Holds the compile-time table of supported languages and answers lookups and input-code checks
 * from it. Each entry ties a language id to its name, ISO code, accepted input codes, the code its
 * end-of-document text is passed in, and its pipeline. Static asserts tie the table's size to
 * kLanguageCount and its order and facts to PHX_LANGUAGES of the public header, so the two must
 * change together. For automatic detection, check_input_code accepts a code that any identified
 * language takes.
 */
#include "languages/language_manifest.h"

#include <iterator>

#include "core/error_codes.h"
#include "japanese/japanese_pipeline.h"
#include "korean/korean_pipeline.h"
#include "latin/english.h"
#include "latin/french.h"
#include "latin/german.h"
#include "latin/latin_pipeline.h"
#include "latin/spanish.h"
#include "text/char_codes.h"

namespace phx {
namespace {

// Masks of the input codes each family of languages accepts, compared with the public header's
// masks.
constexpr std::uint32_t kLatinCodes = PHX_LATIN_SCRIPT_CODES;
constexpr std::uint32_t kJapaneseCodes = PHX_JAPANESE_CODES;
constexpr std::uint32_t kKoreanCodes = PHX_KOREAN_CODES;

// The end-of-document text passes through the Japanese and Korean readers as
// Shift-JIS or KSC bytes, through the Latin-script ones as Latin-1.
constexpr LanguageEntry kLanguages[] = {
    // id, name, ISO code, input codes, closing code, identified, pipeline, description
    {kEnglish, "English", "en", kLatinCodes, kLatin1, true, &kLatinPipeline, &kEnglishLanguage},
    {kFrench, "French", "fr", kLatinCodes, kLatin1, true, &kLatinPipeline, &kFrenchLanguage},
    {kJapanese, "Japanese", "ja", kJapaneseCodes, kShiftJis, false, &kJapanesePipeline, nullptr},
    {kGerman, "German", "de", kLatinCodes, kLatin1, true, &kLatinPipeline, &kGermanLanguage},
    {kSpanish, "Spanish", "es", kLatinCodes, kLatin1, true, &kLatinPipeline, &kSpanishLanguage},
    {kKorean, "Korean", "ko", kKoreanCodes, kKsc, false, &kKoreanPipeline, nullptr},
};
// A new language needs kLanguageCount raised along with its entry.
static_assert(std::size(kLanguages) == kLanguageCount - 1);

// The public header lists the same languages with the same facts.
struct PublicLanguage {
  int id;
  std::string_view iso_code;
  std::string_view name;
  std::uint32_t input_codes;
};
// Built from the same PHX_LANGUAGES macro list as the public header, so the check below compares
// it against that list.
constexpr PublicLanguage kPublicLanguages[] = {
#define PHX_PUBLIC_LANGUAGE(id, iso_code, name, input_codes) {id, iso_code, name, input_codes},
    PHX_LANGUAGES(PHX_PUBLIC_LANGUAGE)
#undef PHX_PUBLIC_LANGUAGE
};

// Compares entry by entry in order, so a reordered, renamed or re-coded language in either list
// fails the build.
constexpr bool agrees_with_public_header() {
  if (std::size(kPublicLanguages) != std::size(kLanguages)) return false;
  for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
    const LanguageEntry& entry = kLanguages[i];
    const PublicLanguage& listed = kPublicLanguages[i];
    if (entry.id != listed.id || entry.iso_code != listed.iso_code || entry.name != listed.name ||
        entry.input_codes != listed.input_codes) {
      return false;
    }
  }
  return true;
}
static_assert(agrees_with_public_header(), "the manifest and PHX_LANGUAGES of phx_api.h disagree");

}  // namespace

std::span<const LanguageEntry> languages() { return kLanguages; }

// A linear search over the table; returns null for an id that is not listed.
const LanguageEntry* language_entry(int id) {
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

int check_input_code(int language, int code) {
  // Only entries marked identified are consulted, so a code that only Japanese or Korean accepts
  // gives kBadCharCode.
  if (language == kAutomatic) {
    for (const LanguageEntry& entry : kLanguages) {
      if (entry.identified && entry.accepts(code)) return kOk;
    }
    return kBadCharCode;
  }
  const LanguageEntry* entry = language_entry(language);
  // An unknown language is reported before its code is checked.
  if (entry == nullptr) return kBadLanguage;
  return entry->accepts(code) ? kOk : kBadCharCode;
}

}  // namespace phx
