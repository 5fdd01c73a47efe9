/*
 * Cuts decoded Japanese text into segments, one per call, and resumes across buffers through
 * JapaneseReaderState. A call in state 0 first skips separators. It then collects units until
 * ends_before finds a boundary, a line break ends the segment, or the size limit is reached. When
 * the buffer runs out, index returns to 0 and the partial segment stays in the state for the next
 * buffer.
 */
#include "japanese/segment_reader.h"

#include "text/wide_classes.h"

namespace phx {
namespace {

constexpr char16_t kLineFeed = u'\n';
constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kHeadingMark = 0x1D;
constexpr char16_t kBlockMark = 0x1E;
constexpr char16_t kMiddleDot = 0x30FB;
constexpr char16_t kHalfwidthMiddleDot = 0xFF65;
constexpr char16_t kFullwidthOpenParen = 0xFF08;
constexpr char16_t kFullwidthCloseParen = 0xFF09;
constexpr char16_t kOpenQuote = 0x300C;
constexpr char16_t kCloseQuote = 0x300D;
constexpr char16_t kHalfwidthOpenQuote = 0xFF62;
constexpr char16_t kHalfwidthCloseQuote = 0xFF63;
constexpr char16_t kFullwidthHyphen = 0xFF0D;

// A segment reaches over a line break when the line is this long (text
// wrapped at a fixed width), unless too many line breaks come together.
constexpr int kWrappedLineLength = 30;
constexpr int kMaxLineBreaksInSegment = 5;

constexpr bool is_line_break(char16_t u) { return u == kLineFeed || u == kCarriageReturn; }
// A line break right after another one (but not the LF of a CR LF pair):
// an empty line, which ends a paragraph even in text wrapped at a fixed width.
constexpr bool ends_empty_line(char16_t last, char16_t c) {
  return is_line_break(last) && is_line_break(c) && !(last == kCarriageReturn && c == kLineFeed);
}
constexpr bool is_middle_dot(char16_t u) { return u == kMiddleDot || u == kHalfwidthMiddleDot; }
// Characters that join the parts of a Latin word: @ . _ '
constexpr bool is_latin_joiner(char16_t u) {
  return u == u'@' || u == u'.' || u == u'_' || u == u'\'';
}

// Skipped between segments.
bool skipped_between(char16_t u) {
  switch (u) {
    case u'/': case u'.': case u'_': case u'\'': case kHeadingMark: case kBlockMark:
    case kLineFeed: case kCarriageReturn: case u')': case kMiddleDot: case kHalfwidthMiddleDot:
    case kFullwidthCloseParen: case kHalfwidthCloseQuote: case kCloseQuote:
      return true;
    default:
      return is_dash(u) || is_hiragana(u) || is_blank(u) || is_segment_breaker(u);
  }
}

// Whether the segment ends before `c`, which follows `p`.
bool ends_before(char16_t p, char16_t c, int length) {
  const bool p_latin = is_latin_letter(p);
  const bool c_latin = is_latin_letter(c);
  const bool c_kanji_or_katakana = is_kanji(c) || is_katakana(c);
  // The rules are checked in order and the first match ends the segment. For kanji, then hiragana,
  // then kanji, the hiragana join the first segment and the second kanji starts a new one.
  if (is_segment_breaker(c) || c == kHeadingMark || c == kBlockMark) return true;
  if (p == u')' || p == kFullwidthCloseParen) return true;
  // An opening paren or quote ends only a segment that already has text; at the start, it becomes
  // the segment's first unit.
  if ((c == u'(' || c == kFullwidthOpenParen) && length > 0) return true;
  if (p == kHalfwidthCloseQuote || p == kCloseQuote) return true;
  if ((c == kHalfwidthOpenQuote || c == kOpenQuote) && length > 0) return true;
  if (is_hiragana(p) && (c_kanji_or_katakana || c_latin || is_dash(c) || is_latin_joiner(c))) {
    return true;
  }
  if (!p_latin && is_blank(c)) return true;
  if (p_latin && c_kanji_or_katakana) return true;
  if (is_blank(p) && !c_latin && !is_any_digit(c)) return true;
  if (!is_any_digit(p) && !is_middle_dot(p) && is_any_digit(c)) return true;
  if (is_katakana(p) && !is_middle_dot(p) && c_latin) return true;
  if (is_latin_joiner(p) && c_kanji_or_katakana) return true;
  if (!is_kana(p) && !p_latin && is_dash(c)) return true;
  if (is_kanji(p) && (c_latin || is_middle_dot(c) || is_latin_joiner(c))) return true;
  if (!p_latin && c == u'/') return true;
  if (p == u'/' && !c_latin) return true;
  if (is_dash(p) && p != u'-' && p != kFullwidthHyphen && c_latin) return true;
  return false;
}

ReaderStep end_segment(JapaneseReaderState& s, ReaderStep step) {
  // Writes a zero after the collected units and returns to state 0, so the next call skips
  // separators first.
  s.text[static_cast<std::size_t>(s.length)] = 0;
  s.state = 0;
  return step;
}

}  // namespace

// A breaker is any unit outside the letter, digit, blank and dash classes, except the listed
// punctuation, which other rules handle.
bool is_segment_breaker(char16_t u) {
  switch (u) {
    case kLineFeed: case kCarriageReturn: case u'\'': case u'(': case u')': case u'.': case u'/':
    case u'@': case u'_': case kOpenQuote: case kCloseQuote: case kFullwidthOpenParen:
    case kFullwidthCloseParen: case kHalfwidthOpenQuote: case kHalfwidthCloseQuote:
      return false;
    default:
      return !is_blank(u) && !is_dash(u) && !is_hiragana(u) && !is_kanji(u) &&
             !is_latin_letter(u) && !is_katakana(u) && !is_any_digit(u);
  }
}

ReaderStep read_segment(WideView buffer, JapaneseReaderState& s) {
  const auto size = static_cast<int>(buffer.size());
  auto at = [&](int i) { return buffer[static_cast<std::size_t>(i)]; };
  if (s.state == 0) {
    s.length = 0;
    while (s.index < size && skipped_between(at(s.index))) {
      if (is_line_break(at(s.index))) {
        // Between segments, line breaks reset the line length and add to line_breaks, while other
        // skipped units still advance position.
        s.line_length = 0;
        ++s.line_breaks;
      } else {
        ++s.position;
      }
      s.last_unit = at(s.index);
      ++s.index;
    }
    if (s.index >= size) {
      // index restarts at 0 because the next buffer is read from its start.
      s.index = 0;
      return kBufferUsedUp;
    }
    // A middle dot as the previous unit keeps a leading digit or Latin letter from tripping the
    // rules that look at the previous unit.
    s.previous = kMiddleDot;
    s.start = s.position;
    s.state = 1;
  }
  for (;;) {
    if (s.index >= size) {
      s.index = 0;
      return kBufferUsedUp;
    }
    if (s.length >= kMaxSegmentUnits) return end_segment(s, kTextCut);
    const char16_t c = at(s.index);
    if (ends_before(s.previous, c, s.length)) return end_segment(s, kTextComplete);
    ++s.index;
    ++s.line_length;
    const char16_t last = s.last_unit;
    s.last_unit = c;
    if (is_line_break(c)) {
      ++s.line_breaks;
      // A break inside a segment is consumed but not stored. After a line of 40 units and an LF,
      // the next unit continues the segment. A line under 30 units, more than five breaks in a
      // row, or an empty line ends the segment.
      if (s.line_length < kWrappedLineLength || s.line_breaks > kMaxLineBreaksInSegment ||
          ends_empty_line(last, c)) {
        s.line_length = 0;
        s.line_breaks = 0;
        return end_segment(s, kTextComplete);
      }
      continue;
    }
    s.text[static_cast<std::size_t>(s.length++)] = c;
    ++s.position;
    // A stored unit clears the break run, so only consecutive breaks count toward the limit.
    s.line_breaks = 0;
    s.previous = c;
  }
}

}  // namespace phx
