// Spanish selection and key sentences: the adjective test looks at the first
// word of a phrase, a two-word phrase that begins with an adjective is shown
// turned around ("nueva tecnología" as "tecnología nueva") and matched in the
// text in its own order, and the sentence quality score knows Spanish
// fragments, unbalanced brackets and lone capitals.
#include <iterator>
#include <string>

#include "core/document_memory.h"
#include "latin/french.h"
#include "latin/key_sentence.h"
#include "latin/selection.h"
#include "latin/spanish.h"
#include "latin/stemmer.h"
#include "stopmem/stop_memory.h"
#include "text/folding.h"
#include "text/latin1.h"

namespace phx {
namespace {

// A sentence ending in one of these (lower-cased, accents folded) is a
// fragment.
constexpr std::string_view kSpanishFragmentEndings[] = {
    " a",  " o",   " u",   " y",   " si",  " un",  " una",
    " esa", " ese", " que", " con", " por",
};

// Points off for a sentence with lone capitals, and more when it is heavy
// with capitals besides: a list of labels or initials, not a sentence.
constexpr int kCapitalHeavyPenalty = 3;
// Shorter sentences are not looked at.
constexpr std::size_t kMinCapitalTestBytes = 7;

void fold_lowered(std::string& lowered) { fold_accents(lowered); }

int spanish_extra_penalty(std::string_view sentence) {
  return unbalanced_pair_penalty(sentence) + isolated_capitals_penalty(sentence);
}

// Endings that make an unlisted word an adjective, each with the length a
// word needs for the ending to count.
struct AdjectiveEnding {
  std::size_t min_length;
  std::string_view ending;
};
constexpr AdjectiveEnding kAdjectiveEndings[] = {
    {4, "al"},   {5, "ada"},  {5, "ado"},  {5, "ida"},  {5, "ido"},
    {6, "adas"}, {6, "ados"}, {6, "ales"}, {6, "idas"}, {6, "idos"},
};

// ácido and ácidos end like participles but are nouns.
bool is_acid(std::string_view word) {
  return word == "acido" || word == "\xE1" "cido" || word == "acidos" || word == "\xE1" "cidos";
}

std::string_view first_word(std::string_view text) { return text.substr(0, text.find(' ')); }

PhraseBuffer lowered(std::string_view text) {
  PhraseBuffer out;
  for (char c : text) out.push_back(to_lower(c));
  return out;
}

bool first_word_is_adjective(const LatinContext& context, std::string_view text) {
  return is_spanish_adjective(context, lowered(first_word(text)));
}

bool is_trailing_linking_word(const LatinContext& context, std::string_view word) {
  std::string comparable(word);
  for (char& c : comparable) lower_char(c);
  fold_accents(comparable);
  return is_spanish_linking_word(context, comparable);
}

}  // namespace

const SentenceQualityRules kSpanishSentenceQuality{
    .clutter = ByteSet(std::string_view("|~^\\#=")),
    .leading_skip = ByteSet(std::string_view("0123456789.) \"'`\x91\x93\xAB")),
    .fragment_endings = kSpanishFragmentEndings,
    .fragment_ending_count = std::size(kSpanishFragmentEndings),
    .fold_before_endings = fold_lowered,
    .extra_penalty = spanish_extra_penalty,
};

int isolated_capitals_penalty(std::string_view sentence) {
  const std::size_t n = sentence.size();
  if (n < kMinCapitalTestBytes) return 0;
  int isolated = 0;
  std::size_t capitals = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!is_upper(sentence[i])) continue;
    ++capitals;
    const char next = sentence[i + 1];
    if ((i == 0 || sentence[i - 1] == ' ') && (next == ' ' || next == ',' || next == '.')) {
      ++isolated;
    }
  }
  if (isolated == 0) return 0;
  return isolated + (capitals * 10 > n ? kCapitalHeavyPenalty : 0);
}

bool is_spanish_adjective(const LatinContext& context, std::string_view word) {
  std::int32_t value = 0;
  if (context.language.lists(context.stop).adjectives.get_int(word, &value) == kTableOk) {
    return value == 1;
  }
  if (is_acid(word)) return false;
  for (const AdjectiveEnding& row : kAdjectiveEndings) {
    if (word.size() >= row.min_length && word.ends_with(row.ending)) return true;
  }
  return false;
}

void swap_two_words(PhraseBuffer& phrase) {
  const std::string_view text = phrase.view();
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos || text.find(' ', space + 1) != std::string_view::npos) {
    return;
  }
  PhraseBuffer turned(text.substr(space + 1));
  turned.push_back(' ');
  turned.append(text.substr(0, space));
  phrase = turned;
}

bool spanish_order_phrase(const LatinContext& context, PhraseBuffer& variant,
                          PhraseBuffer& display) {
  if (!first_word_is_adjective(context, display)) return true;
  int words = 0;
  for_each_phrase_word(display.view(), [&](std::string_view) { ++words; });
  // A name keeps its order: "Nueva York" is no "York Nueva".
  if (words > 1 && all_words_capitalised(display)) return true;
  // A lone adjective, or three words that begin with one, make no phrase.
  if (words != 2) return false;
  swap_two_words(display);
  swap_two_words(variant);
  return true;
}

bool spanish_passes_output_tests(const LatinContext& context, const SelectionTables& tables,
                                 std::string_view variant, std::string_view display) {
  if (is_rejected_as_capitalised(tables, display)) return false;
  std::int32_t value = 0;
  if (context.language.lists(context.stop).adjectives.get_int(variant, &value) == kTableOk &&
      value == 1) {
    return false;
  }
  return passes_list_and_length_tests(context, tables, variant, display);
}

bool spanish_adjective_first(const LatinContext& context, std::string_view candidate) {
  return first_word_is_adjective(context, candidate);
}

void spanish_key_phrase_for(const LatinContext& context, std::string_view variant,
                            std::string_view display, KeyPhrase& phrase) {
  // A turned phrase is looked for in the order the text has it.
  if (context.doc.first_position.has(variant)) {
    key_phrase_for(context, variant, display, phrase);
    return;
  }
  PhraseBuffer as_read(variant);
  swap_two_words(as_read);
  key_phrase_for(context, as_read, display, phrase);
}

void spanish_after_marking(const LatinContext& context, HighlightSlot& slot, int, int last, int,
                           int to) {
  // A mark spread after the match should not end on a linking word
  // ("agua del" shows as "agua" del).
  unmark_trailing_words(context, slot, last, to, is_trailing_linking_word);
}

}  // namespace phx
