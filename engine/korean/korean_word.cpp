#include "korean/korean_word.h"

#include <algorithm>

#include "korean/korean_characters.h"
#include "text/wide_classes.h"
#include "text/wide_conversions.h"

namespace phx {
namespace {

constexpr WideChar kFullwidthAt = 0xFF20;
constexpr WideChar kFullwidthHyphen = 0xFF0D;
constexpr WideChar kFullwidthSlash = 0xFF0F;
// So many equal units in a row are a rule or a laugh, not a word.
constexpr std::size_t kRepeatedRun = 5;

bool is_hangul_letter(WideChar unit) { return is_hangul(unit) && !is_korean_punctuation(unit); }
bool is_hanja_letter(WideChar unit) { return is_kanji(unit) && !is_korean_punctuation(unit); }

bool has_pair(WideView text, WideChar unit) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i - 1] == unit && text[i] == unit) return true;
  }
  return false;
}

// Tokens that are no words: runs of one character, two characters repeated
// (abab, 하하하하), addresses, paths and dangling hyphens or slashes.
bool is_junk(WideView token, WideView wide) {
  if (wide.size() >= kRepeatedRun &&
      std::all_of(wide.begin(), wide.end(), [&](WideChar u) { return u == wide[0]; })) {
    return true;
  }
  if (wide.find(kFullwidthAt) != WideView::npos) return true;
  if (has_pair(wide, kFullwidthSlash) || has_pair(wide, kFullwidthHyphen)) return true;
  if (token.size() > 3) {
    // The token with its second unit appended when odd is the first two
    // units repeated.
    bool repeated = true;
    const std::size_t length = wide.size() + (wide.size() % 2);
    for (std::size_t i = 2; i < length && repeated; ++i) {
      const WideChar unit = i < wide.size() ? wide[i] : wide[1];
      repeated = unit == wide[i % 2];
    }
    if (repeated) return true;
  }
  const WideChar last = wide.back();
  return last == kFullwidthHyphen || last == kFullwidthSlash;
}

// The first run of units of a kind, starting at the first unit of that kind.
template <class Kind>
WideView first_run(WideView text, Kind kind) {
  std::size_t start = 0;
  while (start < text.size() && !kind(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && kind(text[end])) ++end;
  return text.substr(start, end - start);
}

bool is_stop_or_adverb(WideView head, const StopMemory& stop) {
  return stop.KoreanStopWords.has(head) || stop.KoreanAdverbs.has(head);
}

// A stop noun or adverb with a particle or the plural 들 after it.
bool is_function_word_with_tail(WideView word, const StopMemory& stop) {
  // Every split is tried: the caller's stop words may be longer than the
  // built-in ones, and words are short.
  for (std::size_t split = 1; split < word.size(); ++split) {
    const WideView head = word.substr(0, split);
    const WideView tail = word.substr(split);
    if (!is_stop_or_adverb(head, stop)) continue;
    if (tail[0] == kPluralSuffix || stop.KoreanParticles.has(tail)) return true;
  }
  return false;
}

}  // namespace

void korean_word(WideView token, KoreanToken& word, const StopMemory& stop) {
  word.clear();
  if (token.size() <= 1 || token.size() > kMaxKoreanWordToken) return;
  std::u16string wide(token);
  wide_to_fullwidth_keep_space(wide);
  if (is_junk(token, wide)) return;

  std::size_t hangul = 0;
  std::size_t hanja = 0;
  for (WideChar unit : wide) {
    if (is_hangul_letter(unit)) ++hangul;
    if (is_hanja_letter(unit)) ++hanja;
  }
  if (hangul == 0 && hanja == 0) return;

  if (hangul < hanja) {
    const WideView run = first_run(token, is_hanja_letter);
    if (run.size() < 2) return;
    std::u16string full(run);
    wide_to_fullwidth_keep_space(full);
    if (stop.KoreanDateCharacters.has(full)) return;
    word.assign(full);
    return;
  }
  const WideView run = first_run(token, is_hangul_letter);
  if (run.size() < 2) return;
  std::u16string full(run);
  wide_to_fullwidth_keep_space(full);
  if (is_stop_or_adverb(full, stop) || stop.KoreanParticles.has(full) ||
      is_function_word_with_tail(full, stop)) {
    return;
  }
  word.assign(full);
}

bool korean_punctuation_between(WideView left, WideView right) {
  for (std::size_t i = 2; i < left.size(); ++i) {
    if (is_korean_punctuation(left[i])) return true;
  }
  for (std::size_t i = 0; i + 1 < right.size(); ++i) {
    if (is_korean_punctuation(right[i])) return true;
  }
  return false;
}

}  // namespace phx
