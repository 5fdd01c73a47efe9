// French: the reference pipeline with the apostrophe as a word separator,
// linking words that may stand only inside a phrase, verbs kept out by a list
// and by their endings, and French sentence and highlight rules.
//
// The apostrophe splits elided forms (l'homme gives "l" and "homme"); they
// are put back together wherever text is shown: "taux d intérêt" is output
// as "taux d'intérêt", and sentences are rebuilt with "l'", "qu'" and
// "aujourd'hui". The steps French replaces live in french_word_filter.cpp,
// french_sentences.cpp and french_selection.cpp; its tuned tables in
// french_parameters.cpp.
#pragma once

#include <string_view>

#include "latin/latin_language.h"

namespace phx {

// The French scoring parameters (french_parameters.cpp).
extern const ParameterTable kFrenchParameters;

// The description, as the manifest registers it.
LatinLanguage french_description();
extern const LatinLanguage kFrenchLanguage;

// Vowels and h: before one, an elidable letter takes an apostrophe. î is
// among them for l'île and d'îlots.
inline constexpr std::string_view kFrenchVowelsAndH =
    "a\xE0\xE1\xE2" "e\xE8\xE9\xEA" "i\xEE\xEF" "o\xF4" "u\xF9" "yh";
// The longest of the built-in linking words ("aux", "des", "non", "par").
inline constexpr std::size_t kLongestLinkingWord = 3;
// Letters that are elided before a vowel: c' d' j' l' m' n' s' t'.
inline constexpr std::string_view kElidableLetters = "cdjlmnst";

// "l", "le", "la", "les", "un", "une" (lower case, without punctuation).
inline bool is_french_article(std::string_view word) {
  return word == "l" || word == "le" || word == "la" || word == "les" || word == "un" ||
         word == "une";
}

// Reader steps (french_word_filter.cpp).
void normalise_french_word(const LatinContext& context, std::string_view token,
                           PhraseBuffer& normal);
bool is_french_linking_word(const LatinContext& context, std::string_view word);
// A word as spelled in the text (case kept) ends like a French verb form.
// A capitalised word never does.
bool has_verb_ending(std::string_view spelling);

// Selection steps (french_selection.cpp).
// The first word of the text ends like a French adjective.
bool has_french_adjective_ending(std::string_view text);
// "taux d intérêt" -> "taux d'intérêt": a three-word phrase whose middle
// word is a lone "d" or "l" (either case); anything else is copied.
void restore_elision(std::string_view phrase, PhraseBuffer& out);
void french_display_form(const LatinContext& context, std::string_view variant, PhraseBuffer& out);

// Sentence steps (french_sentences.cpp).
bool french_ends_sentence_before(const LatinContext& context, std::string_view token);
// 0 no separator, 1 a space, 2 an apostrophe.
int french_join(std::string_view sentence, std::string_view token);
char french_join_token(const LatinContext& context, SentenceBuffer& sentence,
                       std::string_view token);
void french_mark_function_word(const LatinContext& context, SentenceBuffer& sentence,
                               std::size_t start, std::string_view token);

// Rules Spanish shares.
// A capitalised function word ("Le", "Dans") or a section number ("1.2.")
// at the start of a line begins a new sentence even without a full stop
// before it: the line before was a heading or an unfinished list item.
bool opens_sentence_at_line_start(const LatinContext& context, std::string_view token);
// "McDonald's" read as "McDonald" and "s": before a word that could not have
// elided it, the "s" is a possessive and takes its apostrophe back.
void restore_possessive(SentenceBuffer& sentence, std::string_view token);
// 2 points for each pair of brackets or quotes whose halves do not match in
// number: the sentence was cut out of a longer text.
int unbalanced_pair_penalty(std::string_view sentence);
// Sets the words that the spreading of a mark added after the match back to
// ordinary, from the last one back, as long as `is_trailing` holds for them.
void unmark_trailing_words(const LatinContext& context, HighlightSlot& slot, int last, int to,
                           WordTest is_trailing);

// The French side of key sentences (french_selection.cpp).
extern const SentenceQualityRules kFrenchSentenceQuality;
void french_key_phrase_for(const LatinContext& context, std::string_view variant,
                           std::string_view display, KeyPhrase& phrase);
void french_after_marking(const LatinContext& context, HighlightSlot& slot, int first, int last,
                          int from, int to);

}  // namespace phx
