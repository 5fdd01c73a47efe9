// The Spanish word filter: the reference stripping and shape tests with the
// Spanish punctuation set, then accents folded out of the form, then stop
// words, then verbs kept out by the verb list (whose value-0 entries are
// words that only look like verbs) or, for words the list lacks, by the
// verb-ending table below.
#include <iterator>

#include "latin/spanish.h"
#include "latin/word_filter.h"
#include "stopmem/stop_memory.h"
#include "text/folding.h"
#include "text/latin1.h"

namespace phx {
namespace {

// What must hold besides the ending for a row to apply.
enum class EndingCondition {
  kAlways,
  kNoAcuteBefore,  // no acute vowel before the ending (hablábamos is no "abas" form)
  kNotAfter,       // the bytes just before the ending are not `not_after`
  kNotImagen,      // the word does not end in imagen or imágen
};

struct VerbEnding {
  std::size_t min_length;
  std::string_view ending;
  EndingCondition condition = EndingCondition::kAlways;
  std::string_view not_after = {};
};

using enum EndingCondition;

// Endings are Latin-1 bytes: \xE1 á, \xE9 é, \xED í, \xF3 ó.
constexpr VerbEnding kVerbEndings[] = {
    {10, "ar\xED" "amos"}, {10, "er\xED" "amos"}, {10, "i\xE9" "ramos"},  // hablaríamos
    {10, "i\xE9" "semos"}, {10, "ir\xED" "amos"},
    {9, "aremos"}, {9, "\xE1" "ramos"}, {9, "\xE1" "bamos"}, {9, "\xE1" "semos"},
    {9, "iremos"}, {9, "isteis"},
    {8, "ar\xED" "an"}, {8, "er\xED" "an"}, {8, "ieran"}, {8, "ieron"}, {8, "iesen"},
    {8, "ieses"}, {8, "ir\xED" "an"}, {8, "\xED" "amos"},
    {7, "aban"}, {7, "ando"}, {7, "aran"}, {7, "ar\xE1n"}, {7, "aron"}, {7, "asen"},
    {7, "emos"}, {7, "iera"}, {7, "iese"}, {7, "ir\xE1n"}, {7, "ir\xED" "a"}, {7, "iste"},
    {7, "abas", kNoAcuteBefore}, {7, "imos", kNoAcuteBefore},
    {7, "amos", kNotAfter, "gr"},          // not kilogramos
    {7, "ar\xED" "a", kNotAfter, "t"},     // not secretaría
    {6, "aba", kNoAcuteBefore}, {6, "ara", kNoAcuteBefore},
    {6, "ar\xE1"}, {6, "ar\xE9"}, {6, "\xE9is"}, {6, "ir\xE9"}, {6, "\xED" "an"},
    {6, "ase", kNotAfter, "f"},            // not interfase
    {5, "an", kNotAfter, "ph"},
    {5, "\xE1n"}, {5, "ed"}, {5, "er"}, {5, "i\xF3"}, {5, "ir"},
    {6, "en", kNotImagen},
    {4, "\xE1"}, {4, "\xE9"}, {4, "\xED"}, {4, "\xF3"},  // habló, comeré
};

bool is_acute_vowel(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xE1: case 0xE9: case 0xED: case 0xF3: case 0xFA:
    case 0xC1: case 0xC9: case 0xCD: case 0xD3: case 0xDA:
      return true;
    default:
      return false;
  }
}

bool ends_like(std::string_view word, const VerbEnding& row) {
  if (word.size() < row.min_length || !word.ends_with(row.ending)) return false;
  const std::string_view before = word.substr(0, word.size() - row.ending.size());
  switch (row.condition) {
    case kAlways:
      return true;
    case kNoAcuteBefore:
      for (char c : before) {
        if (is_acute_vowel(c)) return false;
      }
      return true;
    case kNotAfter:
      return !before.ends_with(row.not_after);
    case kNotImagen:
      return !word.ends_with("imagen") && !word.ends_with("im\xE1gen");
  }
  return false;
}

// The value of a form in the verb list: 1 a verb form, 0 a word that only
// looks like one, -1 not listed.
int verb_value(const TextTable& verbs, std::string_view form) {
  std::int32_t value = -1;
  return verbs.get_int(form, &value) == kTableOk ? value : -1;
}

}  // namespace

bool has_spanish_verb_ending(std::string_view spelling) {
  if (spelling.empty() || is_upper(spelling.front())) return false;
  for (const VerbEnding& row : kVerbEndings) {
    if (ends_like(spelling, row)) return true;
  }
  return false;
}

bool is_spanish_linking_word(const LatinContext& context, std::string_view word) {
  return context.language.lists(context.stop).link_words.has(word);
}

void normalise_spanish_word(const LatinContext& context, std::string_view token,
                            PhraseBuffer& normal) {
  const LatinLanguage& language = context.language;
  if (!strip_word(language, token, normal) || !has_word_shape(language, normal)) {
    normal.clear();
    return;
  }
  // Linking words long enough to be words (con, del, para) join phrases:
  // they are kept, although they are stop words too.
  if (is_spanish_linking_word(context, normal)) return;

  const LatinWordLists& lists = language.lists(context.stop);
  // An exception written with its accent (bebé) must not be lost to the verb
  // form its folded spelling shares (bebe).
  const bool written_exception = verb_value(lists.verbs, normal) == 0;
  fold_accents(normal.data());
  if (lists.stop_words.has(normal)) {
    normal.clear();
    return;
  }
  if (!written_exception) {
    const int value = verb_value(lists.verbs, normal);
    if (value == 1 || (value < 0 && has_spanish_verb_ending(spelling_of(language, token)))) {
      normal.clear();
      return;
    }
  }
  if (normal.view().find_first_of("-/") != std::string_view::npos &&
      !has_part_not_in(normal, lists.stop_words)) {
    normal.clear();
  }
}

}  // namespace phx
