/*
 * Builds the highlight slot for one output phrase. The key's first position, taken from the
 * highlight table, is binary-searched among the stored sentences, and a copy of that sentence's
 * mask gets the phrase's units marked as key. With one highlight per sentence, the marks are also
 * written back to the sentence, so later phrases of the same sentence add to them.
 */
#include "japanese/japanese_highlights.h"

#include <algorithm>

#include "core/document_memory.h"
#include "text/wide_find_phrase.h"
#include "text/wide_markup.h"

namespace phx {
namespace {

// The last sentence that starts at or before `position`, or -1.
int sentence_holding(const DocumentMemory& doc, int position) {
  int low = 0;
  // Searches only sentences that are both counted and stored. With starts 0, 40 and 90 and
  // position 50, the loop ends with low 2, giving sentence 1.
  int high = std::min(doc.sentence_count, doc.sentences.size());
  while (low < high) {
    const int middle = (low + high) / 2;
    if (doc.sentences[middle].position <= position) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low - 1;
}

}  // namespace

void prepare_japanese_highlight(DocumentMemory& doc, std::span<WideHighlightSlot> slots, int i,
                                WideView display, WideView key, int match_type) {
  if (doc.sentence_count == 0 || i < 0 || static_cast<std::size_t>(i) >= slots.size()) return;
  std::int32_t position = -1;
  if (doc.japanese_highlight_table.get_int(key, &position) != 0) return;
  const int s = sentence_holding(doc, position);
  if (s < 0) return;
  SentenceRecord& sentence = doc.sentences[s];

  std::u16string marks = sentence.wide_mask;
  bool touches_trimmed = false;
  int first = -1, last = -1;
  if (wide_find_phrase(sentence.wide_text, display, match_type, first, last) == kWideFound) {
    const auto from = marks.begin() + first;
    const auto to = marks.begin() + std::min<long>(last + 1, static_cast<long>(marks.size()));
    // A phrase that overlaps a trimmed unit gets no key marks.
    touches_trimmed = std::find(from, to, kMarkTrimmed) != to;
    if (!touches_trimmed) std::replace(from, to, kMarkPlain, kMarkKey);
  }

  WideHighlightSlot* slot = &slots[static_cast<std::size_t>(i)];
  if ((doc.highlight_bits & kHighlightOnePerSentence) != 0) {
    if (!touches_trimmed) sentence.wide_mask = marks;
    // Only slots up to i are searched, so a phrase reuses the earliest slot that already holds its
    // sentence.
    for (int j = 0; j <= i; ++j) {
      if (slots[static_cast<std::size_t>(j)].position == sentence.position) {
        slot = &slots[static_cast<std::size_t>(j)];
        break;
      }
    }
    slot->position = sentence.position;
  } else {
    slot->position = position;
  }
  slot->text = sentence.wide_text;
  slot->mask = std::move(marks);
}

}  // namespace phx
