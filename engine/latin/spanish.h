// Spanish: the reference pipeline with the French design of linking words,
// verb and adjective tests and the line-start rule, and three rules of its
// own. Accents are folded out of normal forms (educación and educacion are
// one candidate; ñ stays). Adjectives come before their noun less often than
// after it, so a two-word phrase that begins with one is shown turned around
// ("nueva tecnología" is output as "tecnología nueva"), and a phrase of one
// or three words that begins with one is not output. The apostrophe is a
// word character (d'Alembert stays one word).
//
// The steps Spanish replaces live in spanish_word_filter.cpp,
// spanish_sentences.cpp and spanish_selection.cpp; its tuned tables in
// spanish_parameters.cpp.
#pragma once

#include <string_view>

#include "latin/latin_language.h"

namespace phx {

// The Spanish scoring parameters (spanish_parameters.cpp).
extern const ParameterTable kSpanishParameters;

// The description, as the manifest registers it.
LatinLanguage spanish_description();
extern const LatinLanguage kSpanishLanguage;

// Reader steps (spanish_word_filter.cpp).
void normalise_spanish_word(const LatinContext& context, std::string_view token,
                            PhraseBuffer& normal);
bool is_spanish_linking_word(const LatinContext& context, std::string_view word);
// A word as spelled in the text (case and accents kept) ends like a Spanish
// verb form. A capitalised word never does.
bool has_spanish_verb_ending(std::string_view spelling);

// Selection steps (spanish_selection.cpp).
// Whether a lower-case word is taken for an adjective: the adjective list
// decides (its exceptions say no), then the endings.
bool is_spanish_adjective(const LatinContext& context, std::string_view word);
// The first word of a candidate, lower-cased, is an adjective.
bool spanish_adjective_first(const LatinContext& context, std::string_view candidate);
// "nueva tecnología" -> "tecnología nueva": a phrase of exactly two words is
// turned around in place; any other is left as it is.
void swap_two_words(PhraseBuffer& phrase);
bool spanish_order_phrase(const LatinContext& context, PhraseBuffer& variant,
                          PhraseBuffer& display);
bool spanish_passes_output_tests(const LatinContext& context, const SelectionTables& tables,
                                 std::string_view variant, std::string_view display);

// Sentence steps (spanish_sentences.cpp).
bool spanish_ends_sentence_before(const LatinContext& context, std::string_view token);
char spanish_join_token(const LatinContext& context, SentenceBuffer& sentence,
                        std::string_view token);

// The Spanish side of key sentences (spanish_selection.cpp).
extern const SentenceQualityRules kSpanishSentenceQuality;
void spanish_key_phrase_for(const LatinContext& context, std::string_view variant,
                            std::string_view display, KeyPhrase& phrase);
void spanish_after_marking(const LatinContext& context, HighlightSlot& slot, int first, int last,
                           int from, int to);
// Points off for lone capitals ("A", "B." as in a list of labels or
// initials); more when capitals make up over a tenth of the sentence.
int isolated_capitals_penalty(std::string_view sentence);

}  // namespace phx
