// Is a Korean word a verb or adjective form? The Korean selection never
// outputs a phrase whose words are predicates (하는, 된, 먹었다, 아름다운),
// since a key phrase names a thing. The test knows no grammar beyond the
// stem and ending lists: it looks for a stem followed by an ending, for the
// syllables that mark tense and negation, and for the irregular ways stems
// meet endings (곱 + 은 = 고운, 춥 + 어 = 추워, 하 + 여 = 해).
#pragma once

#include <cstdint>

#include "containers/term_table.h"
#include "containers/term_value.h"
#include "stopmem/stop_memory.h"

namespace phx {

// `word` is one word of precomposed syllables.
bool korean_predicate(WideView word, const StopMemory& stop);
// The last word of a phrase is Hangul only and a predicate, or holds 적
// from its third syllable on (경제적 describes, it does not name).
bool korean_ends_in_predicate(WideView phrase, const StopMemory& stop);
// One of the first three words of a phrase is a predicate.
bool korean_has_predicate(WideView phrase, const StopMemory& stop);

// The same tests for the many phrases of one document, which share their
// words: each word is tested once.
class KoreanPredicates {
 public:
  KoreanPredicates(const StopMemory& stop, std::uint32_t buckets) : stop_(stop), known_(buckets) {}

  bool word(WideView word);
  bool ends_in_predicate(WideView phrase);
  bool has_predicate(WideView phrase);

 private:
  const StopMemory& stop_;
  WideTable known_;  // word -> 1 predicate, 0 not
};

}  // namespace phx
