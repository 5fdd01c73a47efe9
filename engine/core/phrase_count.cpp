#include "core/phrase_count.h"

#include <cmath>

namespace phx {

int desired_phrase_rows(double phrase_target) {
  // Round half up (add 0.5, truncate toward zero); NaN fails every comparison.
  const double rounded = std::trunc(phrase_target + 0.5);
  if (!(rounded >= kFewestPhrases)) return kFewestPhrases;
  if (rounded > kMostPhrases) return kMostPhrases;
  return static_cast<int>(rounded);
}

}  // namespace phx
