// English, the reference description: its character sets, its adjective and
// fragment endings, the rules of its sentence quality score, and the
// reference steps. Its tuned parameter tables are in english_parameters.cpp.
#include "latin/english.h"

#include <iterator>

#include "latin/display_form.h"
#include "latin/go_phrases.h"
#include "latin/highlight_markup.h"
#include "latin/key_sentence.h"
#include "latin/latin_characters.h"
#include "latin/latin_reader.h"
#include "latin/selection.h"
#include "latin/sentence_collector.h"
#include "latin/stemmer.h"
#include "latin/token_reader.h"
#include "latin/word_filter.h"
#include "text/char_codes.h"
#include "text/punctuation.h"

namespace phx {
namespace {

// Punctuation: stripped from the edges of a word, and inside a phrase it
// breaks the phrase. GS and RS stick to the word they touch and act as
// punctuation. The marks, the apostrophe, the Windows quotes 0x91 to 0x94.
constexpr ByteSet kEnglishPunctuation = join_sets(kMarkBytes, "'\x91\x92\x93\x94\x1D\x1E");

// Letters a normal form may hold: a-z, à-ö, ß and ù-ý. ø, þ and ÿ are none,
// so a word holding them is not taken.
constexpr std::string_view kEnglishLetterBytes =
    "abcdefghijklmnopqrstuvwxyz"
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6"
    "\xDF"
    "\xF9\xFA\xFB\xFC\xFD";
// Letters, digits, "-", "/" and the apostrophe.
constexpr ByteSet kEnglishWordCharacters = join_sets(kEnglishLetterBytes, "0123456789-/'");

// A token from which more punctuation bytes are removed is no word.
constexpr int kEnglishMaxPunctuationRemoved = 3;

// A sentence ending in one of these is a fragment.
constexpr std::string_view kEnglishFragmentEndings[] = {
    " a",   " or",  " an",   " of",   " if",   " in",    " and",
    " but", " for", " with", " that", " when", " where", " which",
};

constexpr SentenceQualityRules kEnglishSentenceQuality{
    .clutter = ByteSet(std::string_view("|\xAB\xBB~^\\#=")),
    .leading_skip = ByteSet(std::string_view("0123456789.) \"'`\x91\x93")),
    .fragment_endings = kEnglishFragmentEndings,
    .fragment_ending_count = std::size(kEnglishFragmentEndings),
    .fold_before_endings = nullptr,
    .extra_penalty = nullptr,
};

bool english_adjective_ending(const LatinContext&, std::string_view text) {
  return has_english_adjective_ending(text);
}

void english_stem_candidate(const LatinContext&, std::string_view candidate, PhraseBuffer& stem,
                            int stem_length) {
  stem_candidate(candidate, stem, stem_length);
}

}  // namespace

bool has_english_adjective_ending(std::string_view text) {
  const std::size_t space = text.rfind(' ');
  if (space != std::string_view::npos) text = text.substr(space + 1);
  for (std::string_view ending : {"al", "ic", "ly", "ous", "ive", "ary", "ist", "ed", "en"}) {
    if (text.ends_with(ending)) return true;
  }
  return text.size() >= 4 && (text.ends_with("able") || text.ends_with("ible"));
}

LatinLanguage english_description() {
  return LatinLanguage{
      .language_id = kEnglish,
      .token_characters = {kSeparators, kLayout},
      .punctuation = kEnglishPunctuation,
      .word_characters = kEnglishWordCharacters,
      .letters = ByteSet(kEnglishLetterBytes),
      .max_punctuation_removed = kEnglishMaxPunctuationRemoved,
      .sentence_characters = {.bullets = ByteSet(kBulletBytes),
                              .opening = ByteSet(kOpeningBytes),
                              .closing = ByteSet(kClosingBytes),
                              .closing_quotes = ByteSet(kClosingQuoteBytes),
                              .strong_before_stop = ByteSet(kStrongBeforeStopBytes)},
      .matching = kReferenceMatchCharacters,
      .parameters = &kEnglishParameters,
      .read_token = read_token,
      .normalise_word = normalise_word,
      .is_linking_word = nullptr,
      .count_word = count_word,
      .collect_sentence = collect_sentence,
      .activate_for_go_phrases = activate_for_go_phrases,
      .ends_sentence_before = ends_sentence_before,
      .sentence_ends_after = sentence_ends_after,
      .join_token = join_token,
      .mark_function_word = mark_function_word,
      .keeps_sentence = nullptr,
      .stem_candidate = english_stem_candidate,
      .merge_by_stem = merge_by_stem,
      .score_stems = score_stems,
      .keep_best_words = keep_best_words,
      .best_phrase_per_word = best_phrase_per_word,
      .choose_representatives = choose_representatives,
      .has_adjective_ending = english_adjective_ending,
      .choose_variants = choose_variants,
      .add_go_phrases = add_go_phrases,
      .output_phrases = output_phrases,
      .display_form = display_form,
      .order_phrase = nullptr,
      .passes_output_tests = passes_output_tests,
      .shown_form = nullptr,
      .choose_key_sentence = choose_key_sentence,
      .build_highlight_list = build_highlight_list,
      .key_phrase_for = key_phrase_for,
      .sentence_quality = &kEnglishSentenceQuality,
      .after_marking = nullptr,
  };
}

const LatinLanguage kEnglishLanguage = english_description();

}  // namespace phx
