/*
 * Reduces a raw token to the normal form a candidate word uses, or to nothing. strip_word
 * lower-cases the token and peels off the punctuation around it. has_word_shape rejects forms that
 * look like no word. passes_stop_lists keeps out stop words, listed verbs and compounds made only
 * of stop words. normalise_word runs these three in that order, while language steps also call
 * spelling_of and has_part_not_in on their own.
 */
#include "latin/word_filter.h"

#include "stopmem/stop_memory.h"
#include "text/latin1.h"

namespace phx {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool strip_word(const LatinLanguage& language, std::string_view token, PhraseBuffer& normal) {
  // Whatever was stripped so far goes with a rejected token.
  auto reject = [&normal] {
    normal.clear();
    return false;
  };
  normal.clear();
  if (token.size() > kMaxPhraseBytes) return false;
  int digits = 0;
  bool word_started = false;
  bool trailer_started = false;
  std::size_t removed = 0;
  for (char c : token) {
    // The character sets are tested on the lower-cased byte, and the lower-cased byte is what goes
    // into the normal form.
    c = to_lower(c);
    if (is_digit(c) && ++digits > kMaxWordDigits) return reject();
    const bool word_character = language.word_characters.contains(c);
    const bool punctuation = language.punctuation.contains(c);
    if (!word_character && !punctuation) return reject();
    // Punctuation may surround the word but not stand inside it. The
    // apostrophe is both: inside a word it rejects it (don't), at its end it
    // is trailing punctuation (students').
    if (!word_started) {
      word_started = word_character;
    } else if (!trailer_started) {
      trailer_started = punctuation;
    } else if (word_character) {
      return reject();
    }
    // Every punctuation byte counts toward the limit, leading and trailing alike: "(word),"
    // removes three, so with a limit of 2 it is rejected.
    if (punctuation) {
      ++removed;
    } else {
      normal.push_back(c);
    }
  }
  if (removed > static_cast<std::size_t>(language.max_punctuation_removed)) return reject();
  return true;
}

// Keeps case and accents and drops only punctuation bytes, with no other test, so a caller can
// still look at the first letter as written.
PhraseBuffer spelling_of(const LatinLanguage& language, std::string_view token) {
  PhraseBuffer spelling;
  for (char c : token) {
    if (!language.punctuation.contains(c)) spelling.push_back(c);
  }
  return spelling;
}

bool has_word_shape(const LatinLanguage& language, std::string_view form) {
  if (form.size() < kMinWordBytes) return false;
  if (!language.letters.contains(form.front())) return false;
  if (form.back() == '-' || form.back() == '/') return false;
  if (form.find("--") != std::string_view::npos) return false;
  // A letter, a digit and a letter (b2b) make no word.
  if (form.size() == 3 && is_digit(form[1]) && language.letters.contains(form[2])) return false;
  // Nor does one byte repeated throughout (aaa).
  if (form.find_first_not_of(form.front()) == std::string_view::npos) return false;
  return true;
}

bool has_part_not_in(std::string_view form, const TextTable& stop_words) {
  std::size_t start = 0;
  // Parts are split at every - or /. The loop runs once past the last separator so the final part
  // is tested, and an empty form gives a single empty part and so false.
  while (start <= form.size()) {
    std::size_t end = form.find_first_of("-/", start);
    if (end == std::string_view::npos) end = form.size();
    const std::string_view part = form.substr(start, end - start);
    // An empty part (as in "x/-y") is no word and decides nothing.
    if (!part.empty() && !stop_words.has(part)) return true;
    start = end + 1;
  }
  return false;
}

bool passes_stop_lists(const LatinLanguage& language, std::string_view form,
                       const StopMemory& stop) {
  const LatinWordLists& lists = language.lists(stop);
  const TextTable& stop_words = lists.stop_words;
  // A form listed among the verbs is rejected as a whole, just like a stop word.
  if (stop_words.has(form) || lists.verbs.has(form)) return false;
  if (form.find_first_of("-/") == std::string_view::npos) return true;
  return has_part_not_in(form, stop_words);
}

void normalise_word(const LatinContext& context, std::string_view token, PhraseBuffer& normal) {
  const LatinLanguage& language = context.language;
  if (!strip_word(language, token, normal) || !has_word_shape(language, normal) ||
      !passes_stop_lists(language, normal, context.stop)) {
    // Clearing here matters for the shape and stop-list failures, where strip_word has left the
    // stripped form in place.
    normal.clear();
  }
}

}  // namespace phx
