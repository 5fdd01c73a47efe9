// The number of key phrases a caller asks for, as the selections use it: the
// desired count (a double) rounded half up and held within 3 to 30. Every
// parameter table has one row per number in that range.
#pragma once

namespace phx {

inline constexpr int kFewestPhrases = 3;
inline constexpr int kMostPhrases = 30;
inline constexpr int kDefaultPhrases = 7;

// The row number for a desired count; a value that is not a number gives 3.
int desired_phrase_rows(double phrase_target);

}  // namespace phx
