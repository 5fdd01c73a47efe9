// The boundary bytes and the separators every Latin-script reader starts
// from. The English description (english.cpp) holds the other sets;
// variants build theirs from those.
#pragma once

#include <string_view>

#include "text/byte_set.h"

namespace phx {

inline constexpr char kGroupSeparator = '\x1D';   // GS: a soft boundary (a heading)
inline constexpr char kRecordSeparator = '\x1E';  // RS: the end of a block

// Space, LF, TAB, VT, FF, CR, BS and the no-break space.
inline constexpr std::string_view kSeparatorBytes = " \n\t\v\f\r\b\xA0";

constexpr ByteSet join_sets(std::string_view a, std::string_view b) {
  ByteSet set(a);
  for (char c : b) set.add(static_cast<unsigned char>(c));
  return set;
}

inline constexpr ByteSet kSeparators(kSeparatorBytes);
inline constexpr ByteSet kLayout = join_sets(kSeparatorBytes, "\x1D\x1E");

}  // namespace phx
