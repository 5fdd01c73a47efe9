/*
 * Peels a segment in a fixed order: brackets anywhere, leading numbers with counters, one leading
 * time word, trailing hiragana and punctuation, then a few one-unit prefixes and suffixes. What is
 * left is cleared when rejected judges it noise. The leading strips look words up in stop-memory
 * tables, each searched no longer than that table's own maximum.
 */
#include "japanese/segment_trim.h"

#include <algorithm>

#include "stopmem/stop_memory.h"
#include "text/wide_classes.h"
#include "text/wide_conversions.h"
#include "text/wide_strings.h"

namespace phx {
namespace {

constexpr WideView kBrackets = u"()\uFF08\uFF09\uFF62\uFF63\u300C\u300D";
// Besides the numerals: the decimal points, middle dots, 何 and 数 of
// "何台", "数人".
constexpr WideView kNumberExtras = u".\u30FB\u4F55\u6570\uFF0E\uFF65";
constexpr WideView kTrailingPunctuation = u" \u3000',-./@_\u2010\u30FB\uFF65";

constexpr char16_t kEach = 0x5404;     // 各
constexpr char16_t kThis = 0x5F53;     // 当
constexpr char16_t kMain = 0x672C;     // 本
constexpr char16_t kOn = 0x4E0A;       // 上
constexpr char16_t kAdjectival = 0x7684;  // 的
constexpr char16_t kParticleNi = 0x306B;  // に
constexpr char16_t kParticleNa = 0x306A;  // な

constexpr bool is_middle_dot(char16_t u) { return u == 0x30FB || u == 0xFF65; }

// Length of the longest prefix of `text` (at most `longest` units) that is
// in `table`, or 0.
std::size_t longest_listed_prefix(const WideTable& table, WideView text, std::int32_t longest) {
  // A negative maximum counts as 0, so nothing matches; trying the longest length first makes the
  // longest listed entry win.
  const std::size_t limit = std::min(text.size(), static_cast<std::size_t>(std::max(longest, 0)));
  for (std::size_t n = limit; n > 0; --n) {
    if (table.has(text.substr(0, n))) return n;
  }
  return 0;
}

// A leading number with the counter after it, as often as they come
// (二〇〇〇年三月 loses both).
void strip_numbers_with_counters(const StopMemory& stop, std::u16string& text) {
  for (;;) {
    std::size_t run = 0;
    while (run < text.size() && (stop.JapaneseNumerals.has(WideView(&text[run], 1)) ||
                                 wide_set_has(kNumberExtras, text[run]))) {
      ++run;
    }
    // A run ending in a middle dot is left whole, and so is text without a leading numeral.
    if (run == 0 || is_middle_dot(text[run - 1])) return;
    const std::size_t counter =
        longest_listed_prefix(stop.JapaneseCounters, WideView(text).substr(run), stop.JapaneseCountersMax);
    // The loop repeats only after both a number and its counter were erased, so each pass shortens
    // the text.
    if (counter == 0) return;
    text.erase(0, run + counter);
  }
}

bool all_equal_to_first(WideView text) {
  return std::all_of(text.begin(), text.end(), [&](char16_t u) { return u == text.front(); });
}

bool rejected(WideView text) {
  // A single unit or less, five or more copies of one unit, any @ and two or more slashes are
  // rejected.
  if (text.size() <= 1) return true;
  if (text.size() >= 5 && all_equal_to_first(text)) return true;
  if (wide_find_char(text, u'@') != WideView::npos) return true;
  if (std::count(text.begin(), text.end(), u'/') >= 2) return true;
  bool has_latin = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!is_latin_letter(text[i])) continue;
    has_latin = true;
    // A Latin letter after a dot: a file name, a host name, an initial.
    if (i > 0 && (text[i - 1] == u'.' || text[i - 1] == 0xFF0E)) return true;
  }
  // Text of at most two units that holds a Latin letter is also rejected.
  return has_latin && text.size() <= 2;
}

}  // namespace

std::u16string trim_segment(const StopMemory& stop, WideView segment) {
  std::u16string text(segment);
  wide_remove_chars(text, kBrackets);
  strip_numbers_with_counters(stop, text);
  // Only one time word is taken off: the longest listed one.
  if (const std::size_t time_word =
          longest_listed_prefix(stop.JapaneseTimeWords, text, stop.JapaneseTimeWordsMax)) {
    text.erase(0, time_word);
  }
  // Each pop overwrites this, so it ends as the leftmost hiragana cut, the one right after the
  // kept text. The loop keeps one unit, so all-hiragana text shrinks to its first unit and is then
  // rejected.
  char16_t removed_hiragana = 0;
  while (text.size() > 1 && is_hiragana(text.back())) {
    removed_hiragana = text.back();
    text.pop_back();
  }
  while (text.size() > 1 && wide_set_has(kTrailingPunctuation, text.back())) text.pop_back();

  // 各, 当 or 本 is dropped before katakana; 本 before kanji is dropped only when at least two units
  // stay.
  if (text.size() >= 2 && (text[0] == kEach || text[0] == kThis || text[0] == kMain) &&
      is_katakana(text[1])) {
    text.erase(0, 1);
  }
  if (text.size() > 2 && text[0] == kMain && is_kanji(text[1])) text.erase(0, 1);
  if (text.size() > 1 && text.back() == kOn && is_katakana(text[text.size() - 2])) text.pop_back();
  // 的 goes only when the hiragana cut after it began with に or な.
  if (!text.empty() && text.back() == kAdjectival &&
      (removed_hiragana == kParticleNi || removed_hiragana == kParticleNa)) {
    text.pop_back();
  }
  if (rejected(text)) text.clear();
  return text;
}

std::u16string key_form(WideView trimmed) {
  std::u16string key(trimmed);
  wide_fold_case(key);
  wide_compose_voiced(key);
  wide_normalise_dashes(key);
  wide_strip_trailing(key, kWideBlankSet);
  return key;
}

int script_mask(WideView text) {
  int mask = 0;
  for (char16_t u : text) {
    if (is_kanji(u)) {
      mask |= kScriptKanji;
    } else if (is_katakana(u)) {
      mask |= kScriptKatakana;
    } else if (is_latin_letter(u)) {
      mask |= kScriptLatin;
    } else if (is_hiragana(u)) {
      mask |= kScriptHiragana;
    }
  }
  return mask;
}

}  // namespace phx
