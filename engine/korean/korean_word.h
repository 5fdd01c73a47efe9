// From a Korean token to its candidate word. Korean writes a space after each
// word, and a word is a noun or verb with its particles and endings attached,
// so a token yields its first run of Hangul (or, where hanja dominate, its
// first run of hanja), particles still on. A token is dropped when that run
// is a stop noun, an adverb or a particle, or a stop noun or adverb followed
// by a particle (가능성이) or by the plural 들 (사람들이).
#pragma once

#include "containers/term_value.h"
#include "core/korean_reader_state.h"
#include "stopmem/stop_memory.h"

namespace phx {

// Tokens longer than this many units are no words.
inline constexpr std::size_t kMaxKoreanWordToken = 20;

// The candidate word of a token, or an empty text.
void korean_word(WideView token, KoreanToken& word, const StopMemory& stop);

// True when punctuation stands between two tokens: in `left` from its third
// unit on, or in `right` before its last unit. Two punctuation units may open
// the first word of a phrase and one may close its last word.
bool korean_punctuation_between(WideView left, WideView right);

}  // namespace phx
