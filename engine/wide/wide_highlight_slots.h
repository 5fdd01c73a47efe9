// Highlight slots of a wide-text end step: one record for each phrase
// output, holding the key sentence chosen for it (text and mask) and the
// sentence's character position. When all phrases are out, the filled slots
// are rendered with wide_markup_sentence and appended, in the output code,
// to the document's highlight list: in document order when the HighlightType
// asks for it, else in slot order.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "containers/term_list.h"

namespace phx {

// HighlightType bits that decide which slots become highlights and in what
// order.
inline constexpr int kHighlightOnePerSentence = 0x01;
inline constexpr int kHighlightDocumentOrder = 0x02;

struct WideHighlightSlot {
  int position = -1;  // -1 while the slot is empty
  std::u16string text;
  std::u16string mask;
};

struct WideHighlightOutput {
  int highlight_bits = 0;
  int output_code = 0;
  // Called on each slot's text and mask before it is rendered (a language
  // tidies its marks there); may be empty.
  std::function<void(std::u16string& text, std::u16string& mask)> tidy;
  // Blanks at the end of a rendered highlight are dropped.
  bool strip_trailing_blanks = false;
};

// Renders the filled slots (position not -1) into `list`, adding one to
// `count` for each. Slots are emptied as they are rendered. 0, or 1 when
// memory ran out.
int emit_wide_highlights(std::span<WideHighlightSlot> slots, const WideHighlightOutput& how,
                         TermList& list, int& count);

}  // namespace phx
