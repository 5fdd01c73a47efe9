/*
 * Builds the stems and truncations that let variants of a candidate meet, one word at a time.
 * join_word_stems clears the output, walks the candidate's words (at most three) and hands each to
 * a per-word step, with a space between results. The capital tests look only at a word's first two
 * bytes.
 */
#include "latin/stemmer.h"

#include <algorithm>

#include "text/latin1.h"

namespace phx {
namespace {

// A negative n acts as 0, so every non-empty word stems to nothing.
std::size_t byte_limit(int n) { return static_cast<std::size_t>(n < 0 ? 0 : n); }

void append_word_stem(std::string_view word, PhraseBuffer& stem, int n) {
  const std::size_t limit = byte_limit(n);
  if (word.size() > limit) {
    stem.append(word.substr(0, limit));
  } else if (!word.empty() && word.back() == 's') {
    stem.append(word.substr(0, word.size() - 1));
  } else {
    stem.append(word);
  }
}

void append_truncated_word(std::string_view word, PhraseBuffer& stem, int n) {
  stem.append(word.substr(0, std::min(word.size(), byte_limit(n))));
}

template <class AppendWord>
void join_word_stems(std::string_view candidate, PhraseBuffer& stem, int n, AppendWord append) {
  stem.clear();
  bool first = true;
  for_each_phrase_word(candidate, [&](std::string_view word) {
    if (!first) stem.push_back(' ');
    first = false;
    append(word, stem, n);
  });
}

}  // namespace

void stem_word(std::string_view word, PhraseBuffer& stem, int n) {
  stem.clear();
  append_word_stem(word, stem, n);
}

void stem_candidate(std::string_view candidate, PhraseBuffer& stem, int n) {
  join_word_stems(candidate, stem, n, append_word_stem);
}

void truncate_candidate(std::string_view candidate, PhraseBuffer& stem, int n) {
  join_word_stems(candidate, stem, n, append_truncated_word);
}

bool starts_with_two_capitals(std::string_view text) {
  return text.size() >= 2 && is_upper(text[0]) && is_upper(text[1]);
}

bool is_capitalised(std::string_view word) {
  return word.size() >= 2 && is_upper(word[0]) && is_lower(word[1]);
}

bool all_words_capitalised(std::string_view phrase) {
  bool all = true;
  // An empty phrase still yields one empty word, which is not capitalised, so the result is false.
  for_each_phrase_word(phrase, [&](std::string_view word) { all = all && is_capitalised(word); });
  return all;
}

}  // namespace phx
