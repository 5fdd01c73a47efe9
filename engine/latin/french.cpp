// French, told as its differences from the English reference: the
// apostrophes separate words, the French punctuation and spacing sets, the
// French tables, and the steps below. Every other step is the reference one,
// reading the French lists through the description's language id.
#include "latin/french.h"

#include "latin/english.h"
#include "latin/french_characters.h"
#include "latin/french_tokens.h"
#include "text/char_codes.h"

namespace phx {
namespace {

bool french_adjective_ending(const LatinContext&, std::string_view text) {
  return has_french_adjective_ending(text);
}

void shown_with_elision(const LatinContext&, PhraseBuffer& display) {
  PhraseBuffer shown;
  restore_elision(display.view(), shown);
  display = shown;
}

}  // namespace

LatinLanguage french_description() {
  LatinLanguage french = english_description();
  french.language_id = kFrench;
  french.token_characters = french_token_characters();
  french.punctuation = kFrenchPunctuation;
  french.sentence_characters = kFrenchSentenceCharacters;
  french.parameters = &kFrenchParameters;

  french.normalise_word = normalise_french_word;
  french.is_linking_word = is_french_linking_word;

  french.ends_sentence_before = french_ends_sentence_before;
  french.join_token = french_join_token;
  french.mark_function_word = french_mark_function_word;

  french.has_adjective_ending = french_adjective_ending;
  french.display_form = french_display_form;
  french.shown_form = shown_with_elision;

  french.key_phrase_for = french_key_phrase_for;
  french.sentence_quality = &kFrenchSentenceQuality;
  french.after_marking = french_after_marking;
  return french;
}

const LatinLanguage kFrenchLanguage = french_description();

}  // namespace phx
