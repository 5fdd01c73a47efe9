/*
 * Scans the text once. A kanji, katakana or Latin letter starts a run that grows while continues
 * accepts the next unit, and other units are passed over. A dash or blank can extend a run but
 * never start one.
 */
#include "japanese/unit_windows.h"

#include <algorithm>

#include "text/wide_classes.h"

namespace phx {
namespace {

enum class Run { kNone, kKanji, kKatakana, kLatin };

Run run_starting_at(char16_t u) {
  if (is_kanji(u)) return Run::kKanji;
  if (is_katakana(u)) return Run::kKatakana;
  if (is_latin_letter(u)) return Run::kLatin;
  return Run::kNone;
}

bool continues(Run run, char16_t u) {
  switch (run) {
    case Run::kKanji: return is_kanji(u);
    case Run::kKatakana: return is_katakana(u) || is_dash(u);
    case Run::kLatin: return is_latin_letter(u) || is_blank(u) || is_dash(u);
    case Run::kNone: return false;
  }
  return false;
}

int limit_of(Run run, const UnitLimits& limits) {
  switch (run) {
    case Run::kKanji: return limits.kanji;
    case Run::kKatakana: return limits.katakana;
    case Run::kLatin: return limits.latin;
    case Run::kNone: return 0;
  }
  return 0;
}

}  // namespace

void enumerate_units(WideView text, const UnitLimits& limits,
                     const std::function<void(WideView unit)>& each) {
  std::size_t at = 0;
  while (at < text.size()) {
    const Run run = run_starting_at(text[at]);
    if (run == Run::kNone) {
      ++at;
      continue;
    }
    std::size_t end = at + 1;
    while (end < text.size() && continues(run, text[end])) ++end;
    const std::size_t length = end - at;
    // A negative limit counts as 0. Runs within the limit give one unit; longer runs slide, so
    // five kanji with limit 3 give three windows.
    const std::size_t window =
        std::min(length, static_cast<std::size_t>(std::max(limit_of(run, limits), 0)));
    if (window > 1) {
      for (std::size_t from = at; from + window <= end; ++from) each(text.substr(from, window));
    }
    at = end;
  }
}

}  // namespace phx
