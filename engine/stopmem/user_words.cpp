// The caller's stop words, stop phrases and go phrases: checked, turned into
// the internal form of their language and added to the StopMemory.
#include <string>
#include <string_view>

#include "core/error_codes.h"
#include "stopmem/stop_memory.h"
#include "text/byte_set.h"
#include "text/char_codes.h"
#include "convert/convert_word.h"
#include "text/folding.h"
#include "text/latin1.h"
#include "text/ucs2.h"
#include "text/wide_classes.h"

namespace phx {
namespace {

// A go phrase must be shorter than this, in bytes or, for UCS2, in units.
constexpr std::size_t kGoPhraseLimit = 255;

// The characters a Latin-script stop word may hold: lower-case letters,
// digits, "-" and "/". No capital, space or apostrophe, so a French elision
// such as j'ai is two words.
constexpr std::string_view kStopWordCharacters =
    "a\xE0\xE1\xE2\xE3\xE4\xE5\xE6"
    "bc\xE7"
    "d\xF0"
    "e\xE8\xE9\xEA\xEB"
    "fghi\xEC\xED\xEE\xEF"
    "jklmn\xF1"
    "o\xF2\xF3\xF4\xF5\xF6"
    "pqrs\xDF"
    "tu\xF9\xFA\xFB\xFC"
    "vwxy\xFD"
    "z0123456789-/";
constexpr ByteSet kStopWordSet(kStopWordCharacters);

constexpr ByteSet make_stop_phrase_set() {
  ByteSet set(kStopWordCharacters);
  set.add(' ');
  return set;
}
constexpr ByteSet kStopPhraseSet = make_stop_phrase_set();

// Spanish stop phrases: lower-case letters, space, "-" and "/" only.
constexpr ByteSet make_spanish_phrase_set() {
  ByteSet set(" -/");
  for (int c = 0; c < 256; ++c) {
    if (is_lower(static_cast<unsigned char>(c))) set.add(static_cast<unsigned char>(c));
  }
  return set;
}
constexpr ByteSet kSpanishPhraseSet = make_spanish_phrase_set();

bool all_in(std::string_view text, const ByteSet& set) {
  for (char c : text) {
    if (!set.contains(c)) return false;
  }
  return true;
}

// How each language takes the caller's words, by language id: the error
// codes of a word or phrase it refuses (0: the language takes none), the
// characters a Latin-script stop phrase may hold, and the folding whose copy
// is stored beside the word as given, so that folded normal forms meet it.
struct UserWordRules {
  int stop_word_error;
  int stop_phrase_error;
  const ByteSet* phrase_characters;
  void (*fold)(std::string& text);
};

// German folded copies are made only of words and phrases up to this length.
constexpr std::size_t kGermanFoldLimit = 126;

void fold_german(std::string& text) {
  if (text.size() <= kGermanFoldLimit) text = fold_umlauts(text);
}
void fold_spanish(std::string& text) { fold_accents(text); }  // whole, however long

constexpr UserWordRules kUserWordRules[kLanguageCount] = {
    /* automatic */ {0, 0, nullptr, nullptr},
    /* English */ {kEnglishStopWord, kEnglishStopPhrase, &kStopPhraseSet, nullptr},
    /* French */ {kFrenchStopWord, kFrenchStopPhrase, &kStopPhraseSet, nullptr},
    /* Japanese: stop phrases only */ {0, kJapaneseStopPhrase, nullptr, nullptr},
    /* German */ {kGermanStopWord, kGermanStopPhrase, &kStopPhraseSet, fold_german},
    /* Spanish */ {kSpanishStopWord, kSpanishStopPhrase, &kSpanishPhraseSet, fold_spanish},
    /* Korean */ {kKoreanStopWord, kKoreanStopPhrase, nullptr, nullptr},
};

// Stores the text, and its folded copy when the language folds.
int put_with_folded(TextTable& table, const UserWordRules& rules, const std::string& text) {
  int result = table.put_int(text, 1);
  if (result == kTableNoMemory) return kNoMemory;  // an empty key adds nothing
  if (rules.fold == nullptr) return kOk;
  try {
    std::string folded = text;
    rules.fold(folded);
    return table.put_int(folded, 1) == kTableNoMemory ? kNoMemory : kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

// The internal form of a caller's text: Latin-1 for the Latin-script
// languages, UCS2 for Japanese and Korean.
int to_internal_form(const char* text, int language, int char_code, EncodedText& out) {
  int internal = is_latin_script(language) ? kLatin1 : kUcs2;
  return convert_word(text, char_code, internal, out) == 0 ? kOk : kNoMemory;
}

int put_one(WideTable& table, WideView key) {
  int result = table.put_int(key, 1);
  return result == kTableNoMemory ? kNoMemory : kOk;
}

bool is_language(int language) { return language >= kEnglish && language < kLanguageCount; }

bool is_empty_text(const char* text, int char_code) {
  if (text == nullptr) return true;
  return char_code == kUcs2 ? wide_unit_at(text, 0) == 0 : text[0] == '\0';
}

}  // namespace

bool takes_stop_words(int language) {
  return is_language(language) && kUserWordRules[language].stop_word_error != 0;
}

int add_stop_word(StopMemory& stop, int language, int char_code, const char* word) {
  if (!takes_stop_words(language)) return kBadLanguage;
  const UserWordRules& rules = kUserWordRules[language];
  if (word == nullptr) return rules.stop_word_error;
  EncodedText converted;
  if (to_internal_form(word, language, char_code, converted) != kOk) return kNoMemory;
  if (language == kKorean) {
    for (char16_t unit : converted.wide) {
      if (!is_hangul(unit)) return kKoreanStopWord;
    }
    return put_one(stop.KoreanStopWords, converted.wide);
  }
  if (!all_in(converted.bytes, kStopWordSet)) return rules.stop_word_error;
  return put_with_folded(stop.latin[language].stop_words, rules, converted.bytes);
}

int add_stop_phrase(StopMemory& stop, int language, int char_code, const char* phrase) {
  if (!is_language(language)) return kBadLanguage;
  const UserWordRules& rules = kUserWordRules[language];
  if (is_empty_text(phrase, char_code)) return rules.stop_phrase_error;

  EncodedText converted;
  if (to_internal_form(phrase, language, char_code, converted) != kOk) return kNoMemory;
  if (language == kJapanese) return put_one(stop.JapaneseStopPhrases, converted.wide);
  if (language == kKorean) return put_one(stop.KoreanStopPhrases, converted.wide);
  if (!all_in(converted.bytes, *rules.phrase_characters)) return rules.stop_phrase_error;
  return put_with_folded(stop.latin[language].stop_phrases, rules, converted.bytes);
}

int add_go_phrase(StopMemory& stop, int language, int char_code, const char* phrase,
                  int match_type) {
  if (!is_language(language)) return kBadLanguage;
  if (match_type < 0 || match_type > 127) return kBadMatchType;
  if (phrase == nullptr) return kBadGoPhrase;
  std::size_t length = char_code == kUcs2 ? wide_length_at(phrase) : std::string_view(phrase).size();
  if (length == 0 || length >= kGoPhraseLimit) return kBadGoPhrase;

  EncodedText converted;
  if (to_internal_form(phrase, language, char_code, converted) != kOk) return kNoMemory;
  GoPhraseList& go = stop.go_lists[language];
  go.list.last();
  if (is_latin_script(language)) {
    std::string_view text = converted.bytes;
    if (go.list.append_text(text) != kListOk) return kNoMemory;
    if (go.table.put_int(text, match_type) == kTableNoMemory) return kNoMemory;
  } else {
    WideView text = converted.wide;
    if (go.list.append_text(text) != kListOk) return kNoMemory;
    // A phrase that converts to nothing is kept in the list but has no key.
    if (go.wide_table.put_int(text, match_type) == kTableNoMemory) return kNoMemory;
  }
  ++go.count;
  return kOk;
}

}  // namespace phx
