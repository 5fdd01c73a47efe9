// From segment to candidate: trimming removes what a segment holds besides
// its content (brackets, a leading number with its counter, a leading time
// word, trailing hiragana and punctuation, a few prefixes and suffixes), and
// the key form is what the trimmed segment is counted under (case folded,
// halfwidth katakana composed, everything fullwidth, dashes unified).
#pragma once

#include <string>

#include "containers/term_value.h"

struct StopMemory;

namespace phx {

// The trimmed segment; empty when nothing worth counting is left.
std::u16string trim_segment(const StopMemory& stop, WideView segment);

// The key under which a trimmed segment is counted; empty for an empty one.
std::u16string key_form(WideView trimmed);

// Script bits of a text: 1 kanji, 2 katakana, 4 Latin letters, 8 hiragana
// (a unit counts in the first of these classes that holds it; digits and
// other characters add nothing).
inline constexpr int kScriptKanji = 1;
inline constexpr int kScriptKatakana = 2;
inline constexpr int kScriptLatin = 4;
inline constexpr int kScriptHiragana = 8;
int script_mask(WideView text);

// Whether a key is a candidate: kanji and katakana only, or Latin only.
inline bool is_candidate_mask(int mask) { return mask >= 1 && mask <= 4; }

}  // namespace phx
