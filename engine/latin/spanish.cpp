// Spanish, told as its differences from the English reference: the Spanish
// punctuation set (¿ ¡ · but not the apostrophe), the Spanish tables, and
// the steps below. Every other step is the reference one, reading the
// Spanish lists through the description's language id.
#include "latin/spanish.h"

#include "latin/english.h"
#include "latin/latin_characters.h"
#include "text/char_codes.h"
#include "text/punctuation.h"

namespace phx {
namespace {

// The marks, ¡ ¿ ·, the Windows quotes 0x91, 0x93 and 0x94, GS and RS. The
// apostrophe and 0x92 are word characters: d'Alembert is one word.
constexpr ByteSet kSpanishPunctuation =
    join_sets(kMarkBytes, "\xA1\xBF\xB7\x91\x93\x94\x1D\x1E");

// A token from which more punctuation bytes are removed is no word: ¿ and ¡
// already take one each.
constexpr int kSpanishMaxPunctuationRemoved = 2;

}  // namespace

LatinLanguage spanish_description() {
  LatinLanguage spanish = english_description();
  spanish.language_id = kSpanish;
  spanish.punctuation = kSpanishPunctuation;
  spanish.max_punctuation_removed = kSpanishMaxPunctuationRemoved;
  spanish.parameters = &kSpanishParameters;

  spanish.normalise_word = normalise_spanish_word;
  spanish.is_linking_word = is_spanish_linking_word;

  spanish.ends_sentence_before = spanish_ends_sentence_before;
  spanish.join_token = spanish_join_token;

  spanish.has_adjective_ending = spanish_adjective_first;
  spanish.order_phrase = spanish_order_phrase;
  spanish.passes_output_tests = spanish_passes_output_tests;

  spanish.key_phrase_for = spanish_key_phrase_for;
  spanish.sentence_quality = &kSpanishSentenceQuality;
  spanish.after_marking = spanish_after_marking;
  return spanish;
}

const LatinLanguage kSpanishLanguage = spanish_description();

}  // namespace phx
