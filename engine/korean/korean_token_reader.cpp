#include "korean/korean_token_reader.h"

#include "korean/korean_characters.h"
#include "text/wide_classes.h"

namespace phx {
namespace {

constexpr int kTabWidth = 8;
constexpr int kWideGap = 12;
constexpr WideChar kSoftHyphen = 0x00AD;

WideChar unit_at(WideView text, std::size_t position) {
  return position < text.size() ? text[position] : WideChar{0};
}

// Skips separators, weighing the gap they make.
void skip_gap(WideView text, std::size_t& position, DocumentMemory& doc) {
  while (position < text.size() && is_korean_separator(text[position])) {
    const WideChar unit = text[position];
    doc.gap_width += unit == u'\t' ? kTabWidth : 1;
    if (doc.gap_width > kWideGap) {
      doc.phrase_break = 1;
      doc.newline_seen = 0;
    }
    if (unit == u'\n') {
      if (doc.newline_seen != 0) {
        doc.phrase_break = 1;
        doc.newline_seen = 0;
      } else if (doc.phrase_break == 0) {
        doc.newline_seen = 1;
      }
    }
    ++position;
  }
  if (position < text.size()) {
    doc.newline_seen = 0;
    doc.gap_width = 0;
  }
}

// Copies non-separators; false when the limit stopped the copy.
bool copy_token(KoreanToken& token, std::size_t& room, WideView text, std::size_t& position) {
  while (position < text.size() && !is_korean_separator(text[position])) {
    if (room == 0) return false;
    token.push_back(text[position]);
    --room;
    ++position;
  }
  return true;
}

bool all_latin_letters(WideView text) {
  for (WideChar unit : text) {
    if (!is_latin_letter(unit)) return false;
  }
  return true;
}

}  // namespace

KoreanTokenRead read_korean_token(KoreanToken& token, std::size_t limit, WideView text,
                                  std::size_t& position, DocumentMemory& doc) {
  const std::size_t start_length = token.size();
  std::size_t room = limit;
  bool fits = true;
  if (doc.hyphen_pending == 0) {
    skip_gap(text, position, doc);
    fits = copy_token(token, room, text, position);
    // A Latin word ending in a hyphen before a separator may go on after a
    // line end; the hyphen comes back unless it does. Any other token keeps
    // its hyphen (a rule of dashes stays whole).
    const WideChar last = token.back();
    if (token.size() > start_length && token.size() >= 2 && (last == u'-' || last == kSoftHyphen) &&
        is_korean_separator(unit_at(text, position)) &&
        all_latin_letters(token.view().substr(0, token.size() - 1))) {
      token.pop_back();
      ++room;
      doc.hyphen_pending = 1;
      doc.newline_seen = 0;
    }
  }
  if (doc.hyphen_pending != 0) {
    // A Latin word that ended in a hyphen goes on after a line end.
    const std::size_t before_gap = position;
    bool line_end = false;
    while (position < text.size() && is_korean_separator(text[position])) {
      if (text[position] == u'\n') {
        doc.newline_seen = 1;
        line_end = true;
      }
      ++position;
    }
    doc.hyphen_pending = 0;
    if (!line_end) {
      token.push_back(u'-');
      if (room > 0) --room;
      position = before_gap;
    } else {
      if (is_latin_capital(unit_at(text, position)) && room > 0) {
        token.push_back(u'-');
        --room;
      }
      fits = copy_token(token, room, text, position);
    }
  }
  if (!fits) return kKoreanTokenFull;
  if (position >= text.size()) return kKoreanTextEnded;
  // The separator that stopped the token.
  if (text[position] == u'\n') doc.newline_seen = 1;
  ++position;
  return kKoreanTokenComplete;
}

}  // namespace phx
