// French selection and key sentences: the adjective test looks at the first
// word of a phrase (French adjectives follow their noun), a linking word in
// the middle of a phrase keeps its spelling when the phrase is capitalised
// ("Banque de France"), elided phrases are shown and matched with their
// apostrophe back ("taux d'intérêt"), and the sentence quality score knows
// French fragments and unbalanced quotes.
#include <algorithm>
#include <iterator>
#include <string>

#include "core/sentence_buffer.h"
#include "latin/display_form.h"
#include "latin/french.h"
#include "latin/key_sentence.h"
#include "latin/stemmer.h"
#include "stopmem/stop_memory.h"
#include "text/latin1.h"

namespace phx {
namespace {

// A sentence ending in one of these is a fragment.
constexpr std::string_view kFrenchFragmentEndings[] = {
    " a",  " \xE0", " au",  " ou",  " un",   " et",   " si",
    " en", " une",  " que", " qui", " avec", " pour", " quand",
};

// Brackets and quotes that come in pairs; a sentence with one half too many
// was cut out of a longer text.
struct BytePair {
  char open;
  char close;
};
constexpr BytePair kPairs[] = {{'(', ')'}, {'[', ']'}, {'{', '}'}, {'\x93', '\x94'}, {'\xAB', '\xBB'}};
constexpr int kUnbalancedPairPenalty = 2;

}  // namespace

int unbalanced_pair_penalty(std::string_view sentence) {
  int penalty = 0;
  for (const BytePair& pair : kPairs) {
    const auto opened = std::count(sentence.begin(), sentence.end(), pair.open);
    const auto closed = std::count(sentence.begin(), sentence.end(), pair.close);
    if (opened != closed) penalty += kUnbalancedPairPenalty;
  }
  return penalty;
}

namespace {

// Words a mark should not end on: it stops before them.
bool is_trailing_function_word(const LatinContext& context, std::string_view word) {
  std::string lowered(word);
  for (char& c : lowered) lower_char(c);
  return is_french_article(lowered) || lowered == "d'un" || lowered == "d'une" ||
         context.language.lists(context.stop).link_words.has(lowered);
}

}  // namespace

const SentenceQualityRules kFrenchSentenceQuality{
    .clutter = ByteSet(std::string_view("|~^\\#=")),
    .leading_skip = ByteSet(std::string_view("0123456789.) \"'`\x91\x93\xAB")),
    .fragment_endings = kFrenchFragmentEndings,
    .fragment_ending_count = std::size(kFrenchFragmentEndings),
    .fold_before_endings = nullptr,
    .extra_penalty = unbalanced_pair_penalty,
};

bool has_french_adjective_ending(std::string_view text) {
  const std::string_view word = text.substr(0, text.find(' '));
  for (std::string_view ending :
       {"al", "als", "ale", "ant", "if", "ifs", "ive", "eux", "el", "els", "en", "ens"}) {
    if (word.ends_with(ending)) return true;
  }
  if (word.size() >= 4) {
    for (std::string_view ending :
         {"ales", "ante", "able", "ible", "uble", "ives", "euse", "elle", "enne", "ente"}) {
      if (word.ends_with(ending)) return true;
    }
  }
  if (word.size() >= 5) {
    for (std::string_view ending : {"ables", "ibles", "ubles", "euses", "elles", "ennes"}) {
      if (word.ends_with(ending)) return true;
    }
  }
  return false;
}

void restore_elision(std::string_view phrase, PhraseBuffer& out) {
  std::string_view words[kMaxPhraseWords];
  int count = 0;
  bool more = false;
  std::size_t start = 0;
  while (start <= phrase.size()) {
    std::size_t end = phrase.find(' ', start);
    if (end == std::string_view::npos) end = phrase.size();
    if (count == kMaxPhraseWords) {
      more = true;
      break;
    }
    words[count++] = phrase.substr(start, end - start);
    start = end + 1;
  }
  const std::string_view middle = words[1];
  const bool elided = !more && count == 3 && middle.size() == 1 &&
                      (to_lower(middle[0]) == 'd' || to_lower(middle[0]) == 'l');
  out.assign(phrase);
  // The space after the middle word becomes the apostrophe.
  const std::size_t space = words[0].size() + 2;
  if (elided && space < out.size()) out.data()[space] = '\'';
}

void french_display_form(const LatinContext& context, std::string_view variant, PhraseBuffer& out) {
  // "banque de France" becomes "Banque de France": the linking word in the
  // middle keeps its spelling and does not count for the capitals.
  unsigned kept_words = 0;
  int count = 0;
  bool middle_links = false;
  for_each_phrase_word(variant, [&](std::string_view word) {
    if (count == 1) middle_links = is_french_linking_word(context, word);
    ++count;
  });
  if (count == 3 && middle_links) kept_words = 1U << 1;
  display_form_keeping(context.doc, variant, kept_words, out);
}

void french_key_phrase_for(const LatinContext& context, std::string_view variant,
                           std::string_view display, KeyPhrase& phrase) {
  key_phrase_for(context, variant, display, phrase);
  // Sentences are rebuilt with their apostrophes.
  restore_elision(variant, phrase.text);
}

void french_after_marking(const LatinContext& context, HighlightSlot& slot, int, int last,
                          int, int to) {
  // The mark spread over the words after the match; it should not end on a
  // linking word or an article ("taux de la" shows as "taux" de la).
  unmark_trailing_words(context, slot, last, to, is_trailing_function_word);
}

void unmark_trailing_words(const LatinContext& context, HighlightSlot& slot, int last, int to,
                           WordTest is_trailing) {
  std::string& mask = slot.mask;
  const std::string_view text = slot.text;
  int end = to;
  while (end > last) {
    int word_end = end;
    while (word_end > last && text[word_end] == ' ') --word_end;
    if (word_end <= last) break;
    int begin = word_end;
    while (begin > last + 1 && text[begin - 1] != ' ') --begin;
    if (!is_trailing(context, text.substr(begin, word_end - begin + 1))) break;
    for (int i = begin; i <= end; ++i) {
      if (mask[i] == kMaskKeyPhrase) mask[i] = kMaskOrdinary;
    }
    end = begin - 1;
  }
}

}  // namespace phx
