// German, told as its differences from the English reference description:
// its word filter and stems, its selection steps and display form, its
// sentence rules and fragment endings, and its tuned tables. Its lists
// (stop words, stop phrases, verbs, abbreviations, adjective endings) are
// the German lists of the StopMemory.
#include "latin/german.h"

#include "latin/display_form.h"
#include "latin/english.h"

namespace phx {

LatinLanguage german_description() {
  LatinLanguage german = english_description();
  german.language_id = kGerman;
  german.parameters = &kGermanParameters;
  german.normalise_word = normalise_german_word;
  german.ends_sentence_before = ends_german_sentence_before;
  german.sentence_ends_after = german_sentence_ends_after;
  german.keeps_sentence = keeps_german_sentence;
  german.stem_candidate = german_stem_candidate;
  german.merge_by_stem = merge_german_stems;
  german.has_adjective_ending = has_german_adjective_ending;
  german.choose_variants = choose_german_variants;
  german.add_go_phrases = add_german_go_phrases;
  german.output_phrases = output_german_phrases;
  // Capital spellings are not used: in German a word's capital is part of
  // its spelling, not of a title.
  german.display_form = plain_display_form;
  german.passes_output_tests = passes_german_output_tests;
  german.key_phrase_for = german_key_phrase_for;
  german.sentence_quality = &kGermanSentenceQuality;
  return german;
}

const LatinLanguage kGermanLanguage = german_description();

}  // namespace phx
