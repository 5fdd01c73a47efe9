// German: a variant of the English reference description. It folds umlauts
// and ß in normal forms, splits compounds when it merges stems, keeps one
// word per German suffix stem in the output, wants output phrases to look
// like nouns, and knows German day numbers, web addresses and fragment
// endings in its sentences. Everything else is the reference pipeline.
//
// The steps German replaces, by file:
//   german_word_filter.cpp  normalise_word (the reference filter, then folding)
//   german_stemmer.cpp      stem_candidate, the suffix stemmer, compound pieces
//   german_selection.cpp    merge_by_stem, choose_variants, output_phrases and
//                           their tests, display_form, key_phrase_for,
//                           add_go_phrases
//   german_sentences.cpp    the sentence end tests, keeps_sentence, the
//                           fragment endings
//   german_parameters.cpp   the tuned parameter tables
#pragma once

#include <string_view>

#include "latin/latin_language.h"

namespace phx {

extern const ParameterTable kGermanParameters;
extern const SentenceQualityRules kGermanSentenceQuality;

LatinLanguage german_description();
extern const LatinLanguage kGermanLanguage;

// Reader.
// The reference filter, then umlauts and ß folded (Häuser -> hauser,
// Straße -> strasse); the stop lists are consulted with the folded form.
void normalise_german_word(const LatinContext& context, std::string_view token,
                           PhraseBuffer& normal);

// Stemming.
// Each word cut to n bytes; a shorter word stays whole.
void german_stem_candidate(const LatinContext& context, std::string_view candidate,
                           PhraseBuffer& stem, int stem_length);
// Strips German suffixes (isation, ation, ismus, itat, tion, ier, ing, sch,
// ung, em, er, e, n, s) from the end of a folded word until none is left;
// the first three bytes always stay, and a final "ss" stops it.
// organisationen and organisation both give orga; prozess stays.
void german_suffix_stem(std::string_view word, PhraseBuffer& stem);
// The pieces of a word that may be words of their own, in order: the n-byte
// windows at every offset, then the tails shorter than a window, down to
// kMinCompoundTailBytes (the whole word is always a piece). Bundesregierung
// holds regierun (n = 8); Forschungsprojekt holds projekt.
inline constexpr std::size_t kMinCompoundTailBytes = 4;
struct CompoundPieces {
  std::string_view pieces[kMaxPhraseBytes];
  int count = 0;
};
void compound_pieces(std::string_view word, int n, CompoundPieces& out);

// Selection steps.
int merge_german_stems(const LatinContext& context, SelectionTables& tables);
int choose_german_variants(const LatinContext& context, SelectionTables& tables);
int output_german_phrases(const LatinContext& context, SelectionTables& tables);
int add_german_go_phrases(const LatinContext& context, SelectionTables& tables);
// The display form's last word, unless capitalised or starting with two
// capitals, has a German adjective ending of 2 to 7 bytes.
bool has_german_adjective_ending(const LatinContext& context, std::string_view variant);
// The reference tests, and the phrase must look like a noun phrase.
bool passes_german_output_tests(const LatinContext& context, const SelectionTables& tables,
                                std::string_view variant, std::string_view display);
// Whether a phrase looks like it holds a noun: a capital in its display
// form, a noun ending (er, up, ing, ist, tion, en, eln, ern) or a word the
// document also spelled with a capital.
bool looks_like_noun_phrase(const LatinContext& context, std::string_view variant,
                            std::string_view display);
// Positions are those of the variant; sentences are matched with the
// display form, which keeps the umlauts the sentences have.
void german_key_phrase_for(const LatinContext& context, std::string_view variant,
                           std::string_view display, KeyPhrase& phrase);

// Sentence steps.
bool ends_german_sentence_before(const LatinContext& context, std::string_view token);
bool german_sentence_ends_after(const LatinContext& context, std::string_view token,
                                std::string_view sentence);
bool keeps_german_sentence(const LatinContext& context, std::string_view sentence);
// One or two digits forming 1 to 31, then "." ("3.", "31."), after any
// leading punctuation.
bool is_day_number(std::string_view token);

}  // namespace phx
