/*
 * Finds a phrase in a UCS2 sentence, with match-type bits choosing the folding and the search.
 * wide_find_phrase copies each text up to its first zero unit and normalises both the same way. It
 * then tries a plain substring search (whole words only if asked), then word by word, then
 * ignoring blanks, and stops at the first that finds the phrase. The resulting span is inclusive
 * and counted in units of the normalised sentence. When kana matching composes voiced marks,
 * map_composition turns the span back into positions in the sentence as it stood after case and
 * accent folding alone.
 */
#include "text/wide_find_phrase.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "text/wide_classes.h"
#include "text/wide_conversions.h"
#include "text/wide_strings.h"

namespace phx {
namespace {

// Words of the word-by-word match are cut at this many units (less one for
// the terminator), and whatever follows an over-long word is skipped.
constexpr std::size_t kWordLimit = 254;

// Positions before the start or past the end count as boundaries, so a phrase at either edge of
// the sentence passes the whole-word test.
bool ends_word(WideView text, long at) {
  if (at < 0 || at >= static_cast<long>(text.size())) return true;
  const char16_t unit = text[static_cast<std::size_t>(at)];
  return is_break_space(unit) || wide_set_has(kWideBoundarySet, unit);
}

WideView trim_blanks(WideView text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

struct Span {
  int first = -1;
  int last = -1;
};

// Each occurrence is tried in turn, and the next search starts one unit past the last one, so
// overlapping hits are seen: "aa" in "aaa" is tried at 0 and then at 1. A 3-unit phrase found at 4
// gives the span 4..6.
bool find_plain(WideView s, WideView p, bool whole_words, Span& span) {
  for (std::size_t at = s.find(p); at != WideView::npos; at = s.find(p, at + 1)) {
    const long first = static_cast<long>(at);
    const long last = first + static_cast<long>(p.size()) - 1;
    if (!whole_words || (ends_word(s, first - 1) && ends_word(s, last + 1))) {
      span = {static_cast<int>(first), static_cast<int>(last)};
      return true;
    }
  }
  return false;
}

// A blank-separated word: where it starts and how much of it counts.
struct Word {
  std::size_t start = 0;
  std::size_t length = 0;
};

// The words of a text as the tokeniser cuts them: a word longer than
// kWordLimit - 1 units is cut there and ends the text.
std::vector<Word> split_words(WideView text) {
  std::vector<Word> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && is_blank(text[at])) ++at;
    if (at == text.size()) break;
    const std::size_t start = at;
    while (at < text.size() && !is_blank(text[at])) ++at;
    // A word of 300 units is recorded as 253 units and ends the split, so no word after it is ever
    // compared.
    if (at - start > kWordLimit - 1) {
      words.push_back({start, kWordLimit - 1});
      break;
    }
    words.push_back({start, at - start});
  }
  return words;
}

// The phrase's words must fall in consecutive sentence words, each as a substring rather than an
// equal word. "ab cd" matches sentence words "xaby" and "cdz", and the span runs from the first of
// these to the counted end of the last.
bool find_word_by_word(WideView s, WideView p, Span& span) {
  p = trim_blanks(p);
  const std::vector<Word> phrase_words = split_words(p);
  if (phrase_words.empty()) return false;
  const std::vector<Word> sentence_words = split_words(s);
  for (std::size_t start = 0; start + phrase_words.size() <= sentence_words.size(); ++start) {
    bool matched = true;
    for (std::size_t k = 0; k < phrase_words.size() && matched; ++k) {
      const Word& in = sentence_words[start + k];
      const Word& want = phrase_words[k];
      matched = s.substr(in.start, in.length).find(p.substr(want.start, want.length)) !=
                WideView::npos;
    }
    if (matched) {
      const Word& last = sentence_words[start + phrase_words.size() - 1];
      span = {static_cast<int>(sentence_words[start].start),
              static_cast<int>(last.start + last.length) - 1};
      return true;
    }
  }
  return false;
}

// Break spaces are skipped in both texts, and every other phrase unit must equal the next
// non-space unit of the sentence. "ab" matches "a b" with the span 0..2. last stays -1 when a unit
// differs, which rejects that start.
bool find_ignoring_blanks(WideView s, WideView p, Span& span) {
  p = trim_blanks(p);
  if (p.empty()) return false;
  for (std::size_t start = 0; start < s.size(); ++start) {
    if (is_break_space(s[start])) continue;
    std::size_t t = start;
    std::size_t q = 0;
    long last = -1;
    for (;;) {
      while (q < p.size() && is_break_space(p[q])) ++q;
      if (q == p.size()) break;
      while (t < s.size() && is_break_space(s[t])) ++t;
      if (t == s.size() || s[t] != p[q]) {
        last = -1;
        break;
      }
      last = static_cast<long>(t);
      ++t;
      ++q;
    }
    if (last >= 0) {
      span = {static_cast<int>(start), static_cast<int>(last)};
      return true;
    }
  }
  return false;
}

constexpr bool is_halfwidth_voiced_mark(char16_t u) { return u == 0xFF9E || u == 0xFF9F; }

// For each unit of the composed text, the first and last unit of `original`
// it stands for: a katakana that took a halfwidth voiced mark stands for
// both. A mark that did not compose stays a unit of its own.
struct OriginMap {
  std::vector<int> first;
  std::vector<int> last;
};

// The loop stops when either text runs out, so the map can hold fewer entries than the composed
// text has units. The caller checks for that.
OriginMap map_composition(WideView original, WideView composed) {
  OriginMap map;
  map.first.reserve(composed.size());
  map.last.reserve(composed.size());
  std::size_t i = 0;
  for (std::size_t j = 0; j < composed.size() && i < original.size(); ++j) {
    const bool took_mark = i + 1 < original.size() && is_halfwidth_voiced_mark(original[i + 1]) &&
                           composed[j] != to_fullwidth(original[i]);
    map.first.push_back(static_cast<int>(i));
    i += took_mark ? 2 : 1;
    map.last.push_back(static_cast<int>(i) - 1);
  }
  return map;
}

void normalise(std::u16string& text, int match_type) {
  if ((match_type & kWideMatchCase) == 0) wide_fold_case(text);
  if ((match_type & kWideMatchAccents) == 0) wide_fold_accents(text);
  // Width is kept when either the width or the kana bit is set, so kana composition works on the
  // text's own widths.
  if ((match_type & (kWideMatchWidth | kWideMatchKana)) == 0) wide_to_fullwidth(text);
  if ((match_type & kWideMatchKana) != 0) {
    wide_compose_voiced(text);
    wide_normalise_dashes(text);
  }
}

}  // namespace

WideMatchResult wide_find_phrase(WideView sentence, WideView phrase, int match_type, int& first,
                                 int& last) {
  // On kWideTooLong, first and last are returned unchanged. On every other result they are set,
  // and stay -1 unless a match is found.
  if (sentence.size() > kWideMatchLimit || phrase.size() > kWideMatchLimit) return kWideTooLong;
  first = -1;
  last = -1;
  try {
    // A zero unit would end the string forms early: the texts end there.
    std::u16string s(sentence.substr(0, std::min(sentence.size(), sentence.find(u'\0'))));
    std::u16string p(phrase.substr(0, std::min(phrase.size(), phrase.find(u'\0'))));
    const std::u16string before_composition = [&] {
      std::u16string t = s;
      if ((match_type & kWideMatchCase) == 0) wide_fold_case(t);
      if ((match_type & kWideMatchAccents) == 0) wide_fold_accents(t);
      return t;
    }();
    normalise(s, match_type);
    normalise(p, match_type);
    // An empty phrase would match at 0 in find_plain, so it is reported as not found here.
    if (p.empty()) return kWideNotFound;

    Span span;
    const bool found =
        find_plain(s, p, (match_type & kWideMatchWholeWords) != 0, span) ||
        ((match_type & kWideMatchWordByWord) != 0 && find_word_by_word(s, p, span)) ||
        ((match_type & kWideMatchIgnoringBlanks) != 0 && find_ignoring_blanks(s, p, span));
    if (!found) return kWideNotFound;
    if ((match_type & kWideMatchKana) != 0) {
      const OriginMap map = map_composition(before_composition, s);
      // A span that reaches past the mapped units cannot be translated back and is reported as not
      // found.
      if (span.last >= static_cast<int>(map.last.size())) return kWideNotFound;
      span = {map.first[static_cast<std::size_t>(span.first)],
              map.last[static_cast<std::size_t>(span.last)]};
    }
    first = span.first;
    last = span.last;
    return kWideFound;
  } catch (const std::bad_alloc&) {
    return kWideNotFound;
  }
}

}  // namespace phx
