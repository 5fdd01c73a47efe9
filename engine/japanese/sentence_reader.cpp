/*
 * read_sentence is a resumable scanner whose state carries across buffers: a phase (0 between
 * sentences, 1 in one, 2 inside a 「 quotation), the kept units, the character position, and the
 * line and gap counters. Most endings are found on the unit after the last one kept, and that unit
 * is left unread for the next call. prepare_sentence then builds a mask of the sentence's length
 * and lets each marker grey out what it recognises.
 */
#include "japanese/sentence_reader.h"

#include <algorithm>

#include "stopmem/stop_memory.h"
#include "text/wide_classes.h"
#include "text/wide_markup.h"
#include "text/wide_strings.h"

namespace phx {
namespace {

constexpr char16_t kLineFeed = u'\n';
constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kHeadingMark = 0x1D;
constexpr char16_t kBlockMark = 0x1E;
constexpr char16_t kFullStop = 0x3002;    // 。
constexpr char16_t kOpenQuote = 0x300C;   // 「
constexpr char16_t kCloseQuote = 0x300D;  // 」
constexpr char16_t kMiddleDot = 0x30FB;

// A sentence goes on over a line break when the line is this long and the
// gap before it is light; a gap this heavy ends it.
constexpr int kWrappedLineLength = 30;
constexpr int kLightGap = 5;
constexpr int kSentenceGap = 6;
// line_breaks is a gap weight: each line break adds 1 and each blank adds 2, while any other kept
// unit resets it. Three blanks in a row reach 6 and end the sentence.
constexpr int kBlankGapWeight = 2;

constexpr WideView kSkippedBetween =
    u"\n\r\u001D\u001E')./_\u25C6\u25C7\u25CB\u25CF\u300D\u30FB\uFF09\uFF63\uFF65";
constexpr WideView kTrailingPunctuation = u" \u3000',-./@_\u2010\u3001\u30FB\uFF65";

constexpr bool is_line_break(char16_t u) { return u == kLineFeed || u == kCarriageReturn; }
// A line break right after another one (but not the LF of a CR LF pair):
// an empty line, which ends a paragraph even in text wrapped at a fixed width.
constexpr bool ends_empty_line(char16_t last, char16_t c) {
  // Only CR followed by LF is one break; LF CR, CR CR and LF LF each make an empty line.
  return is_line_break(last) && is_line_break(c) && !(last == kCarriageReturn && c == kLineFeed);
}

bool skipped_between(char16_t u) {
  return wide_set_has(kSkippedBetween, u) || is_dash(u) || is_blank(u);
}

// The "1." of a numbered sentence: digits and the full stop just read.
bool only_numbering(const JapaneseReaderState& s) {
  // Called when the last kept unit is '.', so every unit before it must be a digit: "12."
  // qualifies, a lone "." does not.
  if (s.length < 2) return false;
  for (int i = 0; i < s.length - 1; ++i) {
    if (!is_any_digit(s.text[static_cast<std::size_t>(i)])) return false;
  }
  return true;
}

ReaderStep end_sentence(JapaneseReaderState& s) {
  s.text[static_cast<std::size_t>(s.length)] = 0;
  s.state = 0;
  const bool cut = s.overlong;
  s.overlong = false;
  return cut ? kTextCut : kTextComplete;
}

void keep(JapaneseReaderState& s, char16_t c) {
  if (s.length < kMaxSentenceUnits) {
    s.text[static_cast<std::size_t>(s.length++)] = c;
  } else {
    // Units past the limit are dropped, and the flag turns the ending into kTextCut.
    s.overlong = true;
  }
}

}  // namespace

ReaderStep read_sentence(WideView buffer, JapaneseReaderState& s) {
  const auto size = static_cast<int>(buffer.size());
  auto at = [&](int i) { return buffer[static_cast<std::size_t>(i)]; };
  if (s.state == 0) {
    s.length = 0;
    s.overlong = false;
    // Line breaks raise the gap and reset the line length without advancing the position; every
    // other skipped unit advances it.
    while (s.index < size && skipped_between(at(s.index))) {
      if (is_line_break(at(s.index))) {
        s.line_length = 0;
        ++s.line_breaks;
      } else {
        ++s.position;
      }
      ++s.index;
    }
    // The phase stays 0, so the next buffer goes on skipping.
    if (s.index >= size) {
      s.index = 0;
      return kBufferUsedUp;
    }
    // A middle dot as the previous unit passes none of the checks on it below, so the first unit
    // can never end the sentence.
    s.previous = kMiddleDot;
    s.start = s.position;
    s.state = 1;
  }
  for (;;) {
    if (s.index >= size) {
      s.index = 0;
      return kBufferUsedUp;
    }
    const char16_t c = at(s.index);
    const char16_t p = s.previous;
    // The block mark is left unread, and the skip loop of the next call consumes it.
    if (c == kBlockMark) return end_sentence(s);
    if (p == u'.' && is_blank(c) && !only_numbering(s)) return end_sentence(s);
    if (s.state == 1) {
      // The 。 was the previous unit, so it closes this sentence and the current unit opens the
      // next one. In phase 2 it does not end anything.
      if (p == kFullStop) return end_sentence(s);
      if (p == kOpenQuote) s.state = 2;
    } else if (p == kCloseQuote) {
      s.state = 1;
    }
    ++s.index;
    ++s.line_length;
    if (is_line_break(c)) {
      s.previous = c;
      // The gap is judged before this break is added. A line of at least 30 units with under 5 gap
      // points and no empty line carries the sentence on, and the break is not kept.
      const bool light_gap = s.line_breaks < kLightGap;
      ++s.line_breaks;
      if (s.line_length >= kWrappedLineLength && light_gap && !ends_empty_line(p, c)) continue;
      s.line_length = 0;
      s.line_breaks = 0;
      return end_sentence(s);
    }
    ++s.position;
    if (c == kHeadingMark) {
      s.previous = c;
      continue;
    }
    keep(s, c);
    if (is_line_break(p)) s.line_length = 0;
    if (is_blank(c)) {
      s.line_breaks += kBlankGapWeight;
    } else {
      s.line_breaks = 0;
    }
    if (s.line_breaks >= kSentenceGap) {
      s.line_length = 0;
      s.line_breaks = 0;
      return end_sentence(s);
    }
    s.previous = c;
  }
}

namespace {

constexpr char16_t kKabushiki = 0x682A;  // 株, as in （株）
constexpr char16_t kLenticularOpen = 0x3010;
constexpr char16_t kLenticularClose = 0x3011;
constexpr char16_t kFigure = 0x56F3;  // 図
constexpr char16_t kTable = 0x8868;   // 表

std::size_t first_plain(const std::u16string& mask) {
  const std::size_t at = mask.find(kMarkPlain);
  return at == std::u16string::npos ? mask.size() : at;
}

// A leading digit run followed by a blank, ), . or a fullwidth form of those is marked with that
// unit and the blanks after it: "3. " marks 3 units.
void mark_numbering(const std::u16string& s, std::u16string& m) {
  std::size_t d = 0;
  while (d < s.size() && is_any_digit(s[d])) ++d;
  if (d >= s.size()) return;
  const char16_t after = s[d];
  if (!is_blank(after) && after != u')' && after != u'.' && after != 0xFF09 && after != 0xFF0E) {
    return;
  }
  std::size_t end = d + 1;
  while (end < s.size() && is_blank(s[end])) ++end;
  std::fill(m.begin(), m.begin() + static_cast<long>(end), kMarkTrimmed);
}

void mark_brackets(const std::u16string& s, std::u16string& m) {
  int depth = 0;
  // Parentheses nest by depth; everything from an opening one to its matching close is marked, as
  // is a stray close.
  for (std::size_t i = first_plain(m); i < s.size(); ++i) {
    const char16_t u = s[i];
    const bool open = u == u'(' || u == 0xFF08;
    const bool close = u == u')' || u == 0xFF09;
    if (open) ++depth;
    if (open || close || depth > 0) m[i] = kMarkTrimmed;
    if (u == kKabushiki && depth > 0) {
      m[i] = kMarkPlain;
      if (i > 0) m[i - 1] = kMarkPlain;
    }
    if (close && depth > 0) --depth;
  }
}

void mark_lenticular(const std::u16string& s, std::u16string& m) {
  bool inside = false;
  for (std::size_t i = first_plain(m); i < s.size(); ++i) {
    // No nesting: the first 】 ends the marked part, and an unclosed 【 marks to the end.
    if (s[i] == kLenticularOpen) inside = true;
    if (inside) m[i] = kMarkTrimmed;
    if (s[i] == kLenticularClose) inside = false;
  }
}

void mark_connective(const StopMemory& stop, const std::u16string& s, std::u16string& m) {
  const std::size_t k = first_plain(m);
  if (k >= s.size()) return;
  const WideView rest = WideView(s).substr(k);
  const std::size_t limit =
      std::min(rest.size(), static_cast<std::size_t>(std::max(stop.JapaneseConnectivesMax, 0)));
  // Only the longest listed connective at the first plain unit is marked, with the commas and
  // blanks after it.
  for (std::size_t n = limit; n > 0; --n) {
    if (!stop.JapaneseConnectives.has(rest.substr(0, n))) continue;
    std::size_t end = k + n;
    while (end < s.size() && (is_comma(s[end]) || is_blank(s[end]))) ++end;
    std::fill(m.begin() + static_cast<long>(k), m.begin() + static_cast<long>(end), kMarkTrimmed);
    return;
  }
}

void mark_caption(const std::u16string& s, std::u16string& m) {
  // From the first plain unit, one unit, its digits and one blank are marked: "図3 " loses 3 units.
  if (s.empty() || (s[0] != kFigure && s[0] != kTable)) return;
  const std::size_t k = first_plain(m);
  if (k >= s.size()) return;
  std::size_t e = k + 1;
  while (e < s.size() && is_any_digit(s[e])) ++e;
  if (e < s.size() && is_blank(s[e])) ++e;
  std::fill(m.begin() + static_cast<long>(k), m.begin() + static_cast<long>(e), kMarkTrimmed);
}

bool worth_keeping(const std::u16string& s) {
  // Kept only with at least two units, not five or more copies of one unit, and some kanji, kana
  // or Latin letter.
  if (s.size() < 2) return false;
  if (s.size() >= 5 && std::all_of(s.begin(), s.end(), [&](char16_t u) { return u == s[0]; })) {
    return false;
  }
  return std::any_of(s.begin(), s.end(), [](char16_t u) {
    return is_kanji(u) || is_katakana(u) || is_hiragana(u) || is_latin_letter(u);
  });
}

}  // namespace

std::u16string prepare_sentence(const StopMemory& stop, std::u16string& s) {
  std::u16string m(s.size(), kMarkPlain);
  mark_numbering(s, m);
  mark_brackets(s, m);
  mark_lenticular(s, m);
  mark_connective(stop, s, m);
  mark_caption(s, m);
  // Sentence and mask shrink together so their indices stay aligned. At least one unit stays, and
  // this set also holds 、.
  while (s.size() > 1 && wide_set_has(kTrailingPunctuation, s.back())) {
    s.pop_back();
    m.pop_back();
  }
  if (!worth_keeping(s)) m.clear();
  return m;
}

}  // namespace phx
