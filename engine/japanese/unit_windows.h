// The units of a candidate: maximal runs of one script (kanji; katakana with
// its dashes; Latin letters with their blanks and dashes), and for a run
// longer than its script's limit, every window of that many units.
// 日本語処理システム gives 日本語処理 and システム; a run of one unit gives
// nothing. Units are what the Japanese selection scores first: a candidate
// is scored through the best unit it holds.
#pragma once

#include <functional>

#include "containers/term_value.h"

namespace phx {

struct UnitLimits {
  int kanji = 0;
  int katakana = 0;
  int latin = 0;
};

// Calls `each` with every unit of `text`, in order (a unit may come twice).
void enumerate_units(WideView text, const UnitLimits& limits,
                     const std::function<void(WideView unit)>& each);

}  // namespace phx
