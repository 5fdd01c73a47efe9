// The forms the Korean selection works with. A word's stem is its first few
// syllables (a single word counts towards every stem found inside it, through
// its windows); its base is the word without its particle (학교에서 → 학교);
// and the form shown for a phrase chooses, for its last word, between the
// word as read and its base.
#pragma once

#include <algorithm>
#include <string>

#include "containers/term_table.h"
#include "containers/term_value.h"
#include "stopmem/stop_memory.h"

namespace phx {

struct KoreanStemLengths {
  int hangul = 0;
  int hanja = 0;
};

// The first `hangul` units of a word with Hangul, else the first `hanja`
// units of a word with hanja, else the whole word.
WideView korean_stem(WideView word, KoreanStemLengths lengths);
// The stems of the words of a phrase (split at blanks), joined with spaces.
std::u16string korean_phrase_stem(WideView phrase, KoreanStemLengths lengths);

// Calls f(window) for every window of a word: the runs of the stem length
// starting at each position, the last one being the rest of the word. A word
// that begins with neither Hangul nor hanja has one window, itself.
template <class F>
void for_each_korean_window(WideView word, KoreanStemLengths lengths, F&& f);

// The word without the particle at its end (and without 들 before it); the
// word itself when no tail is a particle or it holds no Hangul.
WideView strip_korean_particle(WideView word, const StopMemory& stop);
// The same for every word of a phrase, joined with spaces.
std::u16string strip_korean_particles(WideView phrase, const StopMemory& stop);

// Bases and the one-word candidates that have them.
struct KoreanBaseForms {
  explicit KoreanBaseForms(std::uint32_t buckets) : first(buckets), count(buckets) {}
  WideTable first;  // base -> the first candidate with that base
  WideTable count;  // base -> how many distinct candidates have it
};

// The form a phrase is shown in: its last word, when it is Hangul only, is
// shown with its particle when it is the only form seen of its base, else as
// the base (or cut after the beginning it shares with a candidate that is
// itself a base).
std::u16string korean_display_form(WideView phrase, const KoreanBaseForms& bases,
                                   const StopMemory& stop);

// --- details ---

bool begins_with_hangul_or_hanja(WideView word);
// The stem length for a word that begins with Hangul or with hanja.
int korean_window_length(WideView word, KoreanStemLengths lengths);

template <class F>
void for_each_korean_window(WideView word, KoreanStemLengths lengths, F&& f) {
  if (word.empty()) return;
  if (!begins_with_hangul_or_hanja(word)) {
    f(word);
    return;
  }
  const std::size_t length = static_cast<std::size_t>(
      std::max(1, korean_window_length(word, lengths)));
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (i + length < word.size()) {
      f(word.substr(i, length));
    } else {
      f(word.substr(i));
      return;
    }
  }
}

}  // namespace phx
