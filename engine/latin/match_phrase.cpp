/*
 * Finds a phrase in a sentence after folding both by the match type, trying three searches in
 * turn. The first is a plain or whole-word substring search, the second a word-by-word containment
 * search, the third a byte comparison that ignores gaps. The first always runs; the other two run
 * only when their MatchType bit is set. match_phrase folds into fixed buffers through Comparable,
 * while fold_for_match and match_folded split the same work so that a sentence is folded once for
 * many phrases. Spans are byte positions in the folded text, and folding keeps each byte in place.
 */
#include "latin/match_phrase.h"

#include <algorithm>


#include "core/sentence_record.h"
#include "text/byte_set.h"
#include "text/folding.h"
#include "text/latin1.h"

namespace phx {
namespace {

bool ends_word(const MatchCharacters& characters, std::string_view text, int at) {
  // Positions before the start or past the end count as boundaries, so a phrase at either edge of
  // the text can still match as a whole word.
  if (at < 0 || at >= static_cast<int>(text.size())) return true;
  const char c = text[static_cast<std::size_t>(at)];
  return characters.gaps.contains(c) || characters.word_boundaries.contains(c);
}

// A copy of a text for comparing, in a buffer that fits every text the
// matcher accepts.
class Comparable {
 public:
  // The copy is cut at kSentenceBufferBytes, but match_phrase refuses longer texts before
  // constructing one.
  Comparable(std::string_view text, int match_type)
      : length_(std::min(text.size(), kSentenceBufferBytes)) {
    const bool fold_case = (match_type & kMatchCase) == 0;
    const bool fold_accents = (match_type & kMatchAccents) == 0;
    for (std::size_t i = 0; i < length_; ++i) {
      char c = text[i];
      // Case is folded before accents, one byte at a time, so the copy has exactly the input's
      // length.
      if (fold_case) lower_char(c);
      if (fold_accents) c = fold_accent(c);
      bytes_[i] = c;
    }
  }
  std::string_view view() const { return {bytes_, length_}; }

 private:
  char bytes_[kSentenceBufferBytes];
  std::size_t length_;
};

std::string_view trim_spaces(std::string_view text) {
  const std::size_t from = text.find_first_not_of(' ');
  if (from == std::string_view::npos) return {};
  // Both ends are trimmed, and a text of only spaces becomes empty. Example: "  ab " gives from 2
  // and a last non-space at 3, so the length is 2.
  return text.substr(from, text.find_last_not_of(' ') - from + 1);
}

bool find_substring(const MatchCharacters& characters, std::string_view text,
                    std::string_view phrase, bool whole_words, MatchSpan& span) {
  // Each occurrence is tried in turn, stepping one byte past its start, so overlapping occurrences
  // are checked too until one sits between boundaries.
  for (std::size_t at = text.find(phrase); at != std::string_view::npos;
       at = text.find(phrase, at + 1)) {
    const int first = static_cast<int>(at);
    const int last = first + static_cast<int>(phrase.size()) - 1;
    if (!whole_words ||
        (ends_word(characters, text, first - 1) && ends_word(characters, text, last + 1))) {
      span = {first, last};
      return true;
    }
  }
  return false;
}

// The next space-separated word of `text` at or after `at`; empty at the end.
std::string_view next_word(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
  // Leading spaces are skipped first, and `at` is left just past the word, ready for the next
  // call.
  const std::size_t from = at;
  while (at < text.size() && text[at] != ' ') ++at;
  return text.substr(from, at - from);
}

// Each word of the phrase inside the corresponding word of the text.
bool find_word_by_word(std::string_view text, std::string_view phrase, MatchSpan& span) {
  phrase = trim_spaces(phrase);
  if (phrase.empty()) return false;
  std::size_t start = 0;
  for (;;) {
    std::size_t text_at = start;
    const std::string_view first_word = next_word(text, text_at);
    // The search ends only when no start word remains, so every word of the text is tried once as
    // the start.
    if (first_word.empty()) return false;
    // The offset is valid because next_word returns a substring of text itself.
    const auto word_start = static_cast<int>(first_word.data() - text.data());
    std::size_t compare_at = static_cast<std::size_t>(word_start);
    std::size_t phrase_at = 0;
    int word_end = -1;
    bool matched = true;
    for (;;) {
      const std::string_view phrase_word = next_word(phrase, phrase_at);
      if (phrase_word.empty()) break;
      const std::string_view text_word = next_word(text, compare_at);
      // Each phrase word must lie inside the next text word, in order. "neural net" matches
      // "neural networks" because "neural" is found in "neural" and "net" in "networks".
      if (text_word.empty() || text_word.find(phrase_word) == std::string_view::npos) {
        matched = false;
        break;
      }
      word_end = static_cast<int>(text_word.data() - text.data() + text_word.size()) - 1;
    }
    if (matched && word_end >= 0) {
      span = {word_start, word_end};
      return true;
    }
    // The next attempt starts at the word after the one just tried.
    start = text_at;
  }
}

// The phrase byte by byte, with gaps on either side skipped.
bool find_ignoring_gaps(const ByteSet& gaps, std::string_view text, std::string_view phrase,
                        MatchSpan& span) {
  phrase = trim_spaces(phrase);
  if (phrase.empty()) return false;
  for (std::size_t start = 0; start < text.size(); ++start) {
    // A match never starts on a gap, so the span starts on a real byte.
    if (gaps.contains(text[start])) continue;
    std::size_t t = start;
    std::size_t p = 0;
    int last = -1;
    for (;;) {
      while (p < phrase.size() && gaps.contains(phrase[p])) ++p;
      if (p == phrase.size()) break;
      while (t < text.size() && gaps.contains(text[t])) ++t;
      // Gaps are skipped on both sides before each comparison. For "data base" in "database", the
      // phrase's space is skipped after "data" and "b" is then compared with "b".
      if (t == text.size() || text[t] != phrase[p]) {
        last = -1;
        break;
      }
      last = static_cast<int>(t);
      ++t;
      ++p;
    }
    // last is the last compared text byte, so trailing gaps in the text stay outside the span.
    if (last >= 0) {
      span = {static_cast<int>(start), last};
      return true;
    }
  }
  return false;
}

}  // namespace

// Uses the same per-byte folding as Comparable, but into a std::string of any length; match_folded
// refuses it later if it is too long.
std::string fold_for_match(std::string_view text, int match_type) {
  const bool fold_case = (match_type & kMatchCase) == 0;
  const bool fold_accents = (match_type & kMatchAccents) == 0;
  std::string folded(text);
  for (char& c : folded) {
    if (fold_case) lower_char(c);
    if (fold_accents) c = fold_accent(c);
  }
  return folded;
}

MatchResult match_folded(const MatchCharacters& characters, std::string_view text,
                         std::string_view phrase, int match_type, MatchSpan& span) {
  span = {};
  // The same length limit as match_phrase applies here, so both entry points accept exactly the
  // same inputs.
  if (text.size() >= kSentenceBufferBytes || phrase.size() >= kSentenceBufferBytes) {
    return kTooLongToMatch;
  }
  if (phrase.empty()) return kNotMatched;
  if (find_substring(characters, text, phrase, (match_type & kMatchWholeWords) != 0, span)) {
    return kMatched;
  }
  // The word-by-word and gap-ignoring searches do not apply the whole-word rule.
  if ((match_type & kMatchWordByWord) != 0 && find_word_by_word(text, phrase, span)) return kMatched;
  if ((match_type & kMatchIgnoringGaps) != 0 &&
      find_ignoring_gaps(characters.gaps, text, phrase, span)) {
    return kMatched;
  }
  // The span is reset so that a result of no match always carries the default pair of -1.
  span = {};
  return kNotMatched;
}

MatchResult match_phrase(std::string_view text, std::string_view phrase, int match_type,
                         MatchSpan& span) {
  return match_phrase(kReferenceMatchCharacters, text, phrase, match_type, span);
}

MatchResult match_phrase(const MatchCharacters& characters, std::string_view text,
                         std::string_view phrase, int match_type, MatchSpan& span) {
  span = {};
  if (text.size() >= kSentenceBufferBytes || phrase.size() >= kSentenceBufferBytes) {
    return kTooLongToMatch;
  }
  if (phrase.empty()) return kNotMatched;
  // Both texts are folded into the fixed buffers; the length check above guarantees that neither
  // is cut.
  const Comparable text_copy(text, match_type);
  const Comparable phrase_copy(phrase, match_type);
  return match_folded(characters, text_copy.view(), phrase_copy.view(), match_type, span);
}

}  // namespace phx
