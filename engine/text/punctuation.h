// Punctuation marks that never belong to a word: the ASCII marks and the
// guillemets. The e-mail line tests and language identification strip them;
// the Latin-script pipeline's punctuation set is built from them.
#pragma once

#include <string_view>

#include "text/byte_set.h"

namespace phx {

inline constexpr std::string_view kMarkBytes = "().,;:[]{}!?<>~\"`*&^%#$@|+=_\xAB\xBB";
inline constexpr ByteSet kMarks(kMarkBytes);

}  // namespace phx
