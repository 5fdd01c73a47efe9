// What the Korean reader carries from one buffer to the next: the last two
// tokens and their words (for two- and three-word candidates), the token cut
// off at the end of a buffer, and the sentence being collected.
#pragma once

#include <cstddef>

#include "core/sentence_record.h"
#include "containers/term_value.h"
#include "text/wide_bounded_text.h"

namespace phx {

// Tokens and words hold at most 254 units; candidates of two and three words
// are built to the same bound.
inline constexpr std::size_t kKoreanTokenUnits = 256;
inline constexpr std::size_t kMaxKoreanTokenUnits = 254;
using KoreanToken = WideBoundedText<kKoreanTokenUnits>;

struct KoreanWordHistory {
  KoreanToken token_before_previous;
  KoreanToken previous_token;
  KoreanToken word_before_previous;
  KoreanToken previous_word;
  KoreanToken pending_token;  // read up to the end of a buffer, not yet complete

  void forget_phrase() {
    token_before_previous.clear();
    previous_token.clear();
    word_before_previous.clear();
    previous_word.clear();
  }
};

// Mask units of wide sentences.
inline constexpr WideChar kWideMaskOrdinary = u'o';
inline constexpr WideChar kWideMaskKeyPhrase = u'O';
inline constexpr WideChar kWideMaskElided = u'x';
inline constexpr WideChar kWideMaskBoundary = 0x001D;

// A sentence longer than this many units is not kept.
inline constexpr std::size_t kWideSentenceUnits = kSentenceBufferBytes - 2;

// The sentence being collected and its mask, unit for unit.
struct WideSentenceBuffer {
  WideChar text[kSentenceBufferBytes] = {};
  WideChar mask[kSentenceBufferBytes] = {};
  std::size_t length = 0;

  WideView text_view() const { return {text, length}; }
  WideView mask_view() const { return {mask, length}; }
  bool empty() const { return length == 0; }
  void clear() {
    length = 0;
    text[0] = 0;
    mask[0] = 0;
  }
  // False (nothing appended) when full.
  bool push(WideChar unit, WideChar mark) {
    if (length >= kWideSentenceUnits) return false;
    text[length] = unit;
    mask[length] = mark;
    ++length;
    text[length] = 0;
    mask[length] = 0;
    return true;
  }
};

}  // namespace phx
