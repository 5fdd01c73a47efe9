/*
 * Renders the filled highlight slots into a term list, in slot order or, under
 * kHighlightDocumentOrder, by repeatedly picking the filled slot of smallest position. Each slot
 * is tidied, marked up, stripped of trailing blanks when asked, converted and appended, then
 * emptied.
 */
#include "wide/wide_highlight_slots.h"

#include <new>

#include "convert/convert_word.h"
#include "text/wide_markup.h"
#include "text/wide_strings.h"

namespace phx {
namespace {

int emit_one(WideHighlightSlot& slot, const WideHighlightOutput& how, TermList& list, int& count) {
  try {
    if (how.tidy) how.tidy(slot.text, slot.mask);
    std::optional<std::u16string> markup =
        wide_markup_sentence(how.highlight_bits, slot.text, slot.mask);
    if (!markup) return 1;
    if (how.strip_trailing_blanks) wide_strip_trailing(*markup, kWideBlankSet);
    if (append_converted(list, WideView(*markup), how.output_code) != 0) return 1;
  } catch (const std::bad_alloc&) {
    return 1;
  }
  ++count;
  // Emptying the slot is what ends the document-order loop, since each pass then finds one fewer
  // filled slot; a slot whose rendering fails stays filled and count is left unchanged.
  slot.position = -1;
  return 0;
}

}  // namespace

int emit_wide_highlights(std::span<WideHighlightSlot> slots, const WideHighlightOutput& how,
                         TermList& list, int& count) {
  list.last();  // highlights go after any already in the list
  if ((how.highlight_bits & kHighlightDocumentOrder) == 0) {
    for (WideHighlightSlot& slot : slots) {
      if (slot.position == -1) continue;
      if (emit_one(slot, how, list, count) != 0) return 1;
    }
    return 0;
  }
  // Document order: the slot with the smallest position next, the lowest
  // index among equal positions.
  for (;;) {
    WideHighlightSlot* next = nullptr;
    for (WideHighlightSlot& slot : slots) {
      if (slot.position != -1 && (next == nullptr || slot.position < next->position)) next = &slot;
    }
    if (next == nullptr) return 0;
    if (emit_one(*next, how, list, count) != 0) return 1;
  }
}

}  // namespace phx
