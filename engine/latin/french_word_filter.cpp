// The French word filter: the reference steps with the French punctuation
// set, linking words let through as they are, and verbs kept out three ways:
// the built-in verb forms, the verb-ending table below (for verbs the list
// lacks), and pronoun endings after a hyphen (dit-il, celle-ci).
#include <iterator>

#include "latin/french.h"
#include "latin/word_filter.h"
#include "stopmem/stop_memory.h"
#include "text/latin1.h"

namespace phx {
namespace {

// A word ending in `ending` is taken for a verb form when it has at least
// `min_length` bytes and the byte before the ending is none of `not_after`.
struct VerbEnding {
  std::size_t min_length;
  std::string_view ending;
  std::string_view not_after;
};

// The exclusions keep common nouns and adjectives: "développement" (m before
// "ent"), "question" (i before "ons"), "centre" (t before "re").
constexpr VerbEnding kVerbEndings[] = {
    {4, "ez", ""},                           // parlez
    {6, "ra", "\xE9"},                       // parlera (not "-éra")
    {7, "iens", "dv"},                       // soutiens
    {6, "re", "aiou\xE8\xE9" "bvpt"},        // prendre (not nombre, centre)
    {6, "er", "iug"},                        // donner (not papier)
    {6, "ons", "is"},                        // donnons (not questions, maisons)
    {7, "ent", "mgr"},                       // donnent (not développement)
    {7, "res", "aiou\xE8\xE9" "bvpt"},
    {5, "ont", ""},                          // feront
    {6, "is", "otns"},                       // agrandis
    {7, "ise", "otnrmd"},                    // acquise
    {6, "it", "ulr"},                        // interdit
    {7, "its", "ulr"},
    {7, "ite", "uacsl"},                     // interdite
    {8, "ites", "uacsl"},
    {4, "u", "eadnt"},                       // voulu
    {5, "ue", "qgs"},                        // venue
    {6, "ues", "qgs"},
    {4, "ir", ""},                           // finir
    {5, "rt", "eo"},
    {6, "rte", "eo"},
    {7, "rtes", "eo"},
    {5, "end", ""},                          // prend
    {6, "ends", ""},
    {6, "and", "l"},                         // répand
    {7, "ands", "l"},
    {4, "li", ""},                           // rempli
    {5, "lie", ""},
    {6, "lies", ""},
};

bool ends_like(std::string_view word, const VerbEnding& row) {
  if (word.size() < row.min_length || !word.ends_with(row.ending)) return false;
  const char before = word[word.size() - row.ending.size() - 1];
  return row.not_after.find(before) == std::string_view::npos;
}

// dit-il, celle-ci, vous-même: the part after the last hyphen is a pronoun.
bool has_pronoun_ending(std::string_view form, const TextTable& pronoun_endings) {
  const std::size_t hyphen = form.rfind('-');
  return hyphen != std::string_view::npos && pronoun_endings.has(form.substr(hyphen + 1));
}

}  // namespace

bool has_verb_ending(std::string_view spelling) {
  if (spelling.empty() || is_upper(spelling.front())) return false;
  for (const VerbEnding& row : kVerbEndings) {
    if (ends_like(spelling, row)) return true;
  }
  return false;
}

bool is_french_linking_word(const LatinContext& context, std::string_view word) {
  // Asked of every word and phrase edge: most words are longer than any
  // linking word and need no lookup.
  return word.size() <= kLongestLinkingWord &&
         context.language.lists(context.stop).link_words.has(word);
}

void normalise_french_word(const LatinContext& context, std::string_view token,
                           PhraseBuffer& normal) {
  const LatinLanguage& language = context.language;
  if (!strip_word(language, token, normal)) return;
  // Linking words are kept whatever their length: they join phrases.
  if (is_french_linking_word(context, normal)) return;
  // Every test rejects, so their order only decides the cost: the list
  // lookups (stop words, verb forms, parts of compounds) come first.
  if (!has_word_shape(language, normal) || !passes_stop_lists(language, normal, context.stop) ||
      has_verb_ending(spelling_of(language, token)) ||
      has_pronoun_ending(normal, language.lists(context.stop).pronoun_endings)) {
    normal.clear();
  }
}

}  // namespace phx
