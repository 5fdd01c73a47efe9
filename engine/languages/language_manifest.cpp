#include "languages/language_manifest.h"

#include <initializer_list>
#include <iterator>

#include "core/error_codes.h"
#include "latin/english.h"
#include "latin/french.h"
#include "latin/latin_pipeline.h"
#include "latin/spanish.h"
#include "text/char_codes.h"

namespace phx {
namespace {

constexpr std::uint32_t codes(std::initializer_list<int> list) {
  std::uint32_t mask = 0;
  for (int code : list) mask |= std::uint32_t{1} << code;
  return mask;
}

constexpr std::uint32_t kLatinCodes = codes({kLatin1, kCodePage437, kUcs2});
constexpr std::uint32_t kJapaneseCodes = codes({kUcs2, kShiftJis, kJis, kEucJp});
constexpr std::uint32_t kKoreanCodes = codes({kUcs2, kKsc, kJohab});

// The end-of-document text passes through the Japanese and Korean readers as
// Shift-JIS or KSC bytes, through the Latin-script ones as Latin-1.
constexpr LanguageEntry kLanguages[] = {
    // id, name, ISO code, input codes, closing code, identified, pipeline, description
    {kEnglish, "English", "en", kLatinCodes, kLatin1, true, &kLatinPipeline, &kEnglishLanguage},
    {kFrench, "French", "fr", kLatinCodes, kLatin1, true, &kLatinPipeline, &kFrenchLanguage},
    {kJapanese, "Japanese", "ja", kJapaneseCodes, kShiftJis, false, nullptr, nullptr},
    {kGerman, "German", "de", kLatinCodes, kLatin1, true, nullptr, nullptr},
    {kSpanish, "Spanish", "es", kLatinCodes, kLatin1, true, &kLatinPipeline, &kSpanishLanguage},
    {kKorean, "Korean", "ko", kKoreanCodes, kKsc, false, nullptr, nullptr},
};
static_assert(std::size(kLanguages) == kLanguageCount - 1);

}  // namespace

std::span<const LanguageEntry> languages() { return kLanguages; }

const LanguageEntry* language_entry(int id) {
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

int check_input_code(int language, int code) {
  if (language == kAutomatic) {
    for (const LanguageEntry& entry : kLanguages) {
      if (entry.identified && entry.accepts(code)) return kOk;
    }
    return kBadCharCode;
  }
  const LanguageEntry* entry = language_entry(language);
  if (entry == nullptr) return kBadLanguage;
  return entry->accepts(code) ? kOk : kBadCharCode;
}

}  // namespace phx
