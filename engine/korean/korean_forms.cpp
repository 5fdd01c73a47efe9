/*
 * Shortens Korean words and phrases: stems cut each word to a length chosen by script, and
 * particle stripping removes a listed particle from a Hangul word. The display form rebuilds a
 * phrase's last word from the recorded base forms. Phrases are handled word by word.
 */
#include "korean/korean_forms.h"

#include "korean/korean_characters.h"
#include "text/wide_classes.h"

namespace phx {
namespace {

bool has_hangul(WideView text) {
  for (WideChar unit : text) {
    if (is_hangul(unit)) return true;
  }
  return false;
}

bool has_hanja(WideView text) {
  for (WideChar unit : text) {
    if (is_kanji(unit)) return true;
  }
  return false;
}

bool hangul_only(WideView text) {
  for (WideChar unit : text) {
    if (!is_hangul(unit)) return false;
  }
  return !text.empty();
}

WideView prefix(WideView text, int length) {
  return text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

// Calls f(word) for each word of a phrase, split at U+0020 and U+3000.
template <class F>
void for_each_word(WideView phrase, F&& f) {
  // Blanks at an end or in a row yield empty words, and an empty phrase yields one empty word.
  std::size_t start = 0;
  for (;;) {
    std::size_t end = start;
    while (end < phrase.size() && !is_blank(phrase[end])) ++end;
    f(phrase.substr(start, end - start));
    if (end >= phrase.size()) return;
    start = end + 1;
  }
}

}  // namespace

bool begins_with_hangul_or_hanja(WideView word) {
  return !word.empty() && (is_hangul(word[0]) || is_kanji(word[0]));
}

int korean_window_length(WideView word, KoreanStemLengths lengths) {
  // word[0] is read unchecked, so the word must not be empty.
  return is_hangul(word[0]) ? lengths.hangul : lengths.hanja;
}

WideView korean_stem(WideView word, KoreanStemLengths lengths) {
  // Any Hangul selects the Hangul length, even when hanja come first.
  if (has_hangul(word)) return prefix(word, lengths.hangul);
  if (has_hanja(word)) return prefix(word, lengths.hanja);
  return word;
}

std::u16string korean_phrase_stem(WideView phrase, KoreanStemLengths lengths) {
  std::u16string stem;
  for_each_word(phrase, [&](WideView word) {
    // Words are rejoined with U+0020, so a U+3000 becomes a plain space.
    if (!stem.empty()) stem.push_back(u' ');
    stem.append(korean_stem(word, lengths));
  });
  return stem;
}

WideView strip_korean_particle(WideView word, const StopMemory& stop) {
  if (!has_hangul(word)) return word;
  // Starting at the second unit finds the longest particle suffix first and never removes the
  // whole word.
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (!stop.KoreanParticles.has(word.substr(i))) continue;
    // 사람들이 → 사람: the plural goes with the particle.
    if (word[i - 1] == kPluralSuffix && i > 1) return word.substr(0, i - 1);
    return word.substr(0, i);
  }
  return word;
}

std::u16string strip_korean_particles(WideView phrase, const StopMemory& stop) {
  std::u16string out;
  bool first = true;
  for_each_word(phrase, [&](WideView word) {
    if (!first) out.push_back(u' ');
    first = false;
    out.append(strip_korean_particle(word, stop));
  });
  return out;
}

std::u16string korean_display_form(WideView phrase, const KoreanBaseForms& bases,
                                   const StopMemory& stop) {
  const std::size_t space = phrase.rfind(u' ');
  const std::size_t start = space == WideView::npos ? 0 : space + 1;
  const WideView last = phrase.substr(start);
  std::u16string out(phrase.substr(0, start));
  // The words before the last keep their text; a last word of one unit, or one holding any
  // non-Hangul unit, is shown as it is.
  if (last.size() <= 1 || !hangul_only(last)) {
    out.append(last);
    return out;
  }
  const WideView base = strip_korean_particle(last, stop);
  const TermValue* first = bases.first.find(base);
  if (first == nullptr) {
    out.append(last);
    return out;
  }
  const WideView seen = first->wide_text_view();
  if (!bases.first.has(seen)) {
    // One form seen: show it as read; several: show what they share.
    const TermValue* count = bases.count.find(base);
    out.append(count != nullptr && count->as_int() == 1 ? seen : base);
    return out;
  }
  // The first candidate is itself a base: cut the word after the longest
  // beginning it shares with that candidate, but never inside the base.
  std::size_t common = 0;
  while (common < last.size() && common < seen.size() && last[common] == seen[common]) ++common;
  // The shared prefix length decides, but never less than the base: with a 2-unit base and 3
  // shared units, 3 units are shown.
  out.append(last.substr(0, std::max(common, base.size())));
  return out;
}

}  // namespace phx
