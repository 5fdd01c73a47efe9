/*
 * Fills highlight slots with key sentences and renders them. choose_korean_key_sentence maps a
 * key's first position to a stored sentence through sentence_at, copies that sentence's text and
 * mask into the next free slot (or reuses the slot already holding it when one highlight per
 * sentence is set), and bolds the phrase with mark_korean_phrase. build_korean_highlights passes
 * the slots to emit_wide_highlights, with tidy_korean_highlight as the tidy step.
 * doc.highlight_count counts filled slots until rendering sets it to the number rendered.
 */
#include "korean/korean_highlights.h"

#include "korean/korean_characters.h"
#include "text/wide_classes.h"
#include "text/wide_find_phrase.h"

namespace phx {
namespace {

// The index of the last sentence that begins at or before `position`, or -1.
int sentence_at(const DocumentMemory& doc, int position) {
  // The count can exceed what the store holds, so the scan is bounded by both.
  const int count = std::min(doc.sentence_count, doc.sentences.size());
  if (count == 0 || position < doc.sentences[0].position) return -1;
  // Past the last start of a full store the sentence may never have been
  // kept.
  if (count >= kSentenceStoreSize && position >= doc.sentences[count - 1].position) return -1;
  // Starts are read as ascending: with starts 0, 40 and 90, position 55 stops at 90 and gives 1.
  int found = -1;
  for (int i = 0; i < count; ++i) {
    if (doc.sentences[i].position > position) break;
    found = i;
  }
  return found;
}

// Bold spreads over neighbouring Hangul or kanji units and stops at a boundary mark, a blank or
// Korean punctuation, so the whole word holding the match turns bold.
bool extends_bold(WideChar unit, WideChar mark) {
  return mark != kWideMaskBoundary && (is_hangul(unit) || is_kanji(unit)) &&
         !is_korean_punctuation(unit) && unit != u' ';
}

// Marks are settled left to right, so the unit before has already been resolved. Text is indexed
// by the mask's length; tidy_korean_highlight makes the two lengths equal first.
void resolve_boundaries(const std::u16string& text, std::u16string& mask) {
  const std::size_t n = mask.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (mask[i] != kWideMaskBoundary) continue;
    if (i > 0 && text[i - 1] != u' ') {
      mask[i] = mask[i - 1] == kWideMaskBoundary ? kWideMaskOrdinary : mask[i - 1];
    } else if (i > 0 && i + 1 == n) {
      mask[i] = kWideMaskOrdinary;
    } else if (i + 1 < n && text[i + 1] != u' ' && mask[i + 1] != kWideMaskBoundary) {
      mask[i] = mask[i + 1];
    } else {
      mask[i] = kWideMaskOrdinary;
    }
  }
}

// Bracketed text without a key phrase is elided; brackets whose marks then
// differ are shown plainly.
void balance_brackets(const std::u16string& text, std::u16string& mask) {
  // Each open bracket pairs with the next closing one, without regard to nesting; an open bracket
  // with no close ends the scan for that kind.
  static constexpr char16_t kPairs[][2] = {{u'(', u')'}, {u'[', u']'}, {u'{', u'}'}, {u'<', u'>'}};
  for (const auto& pair : kPairs) {
    std::size_t at = 0;
    for (;;) {
      const std::size_t open = text.find(pair[0], at);
      if (open == std::u16string::npos) break;
      const std::size_t close = text.find(pair[1], open + 1);
      if (close == std::u16string::npos) break;
      bool key = false;
      for (std::size_t i = open; i <= close; ++i) key = key || mask[i] == kWideMaskKeyPhrase;
      if (!key) {
        for (std::size_t i = open; i <= close; ++i) mask[i] = kWideMaskElided;
      }
      // Brackets whose two ends show different marks are both shown plainly, so that no bracket
      // appears without its partner.
      if (mask[open] != mask[close]) mask[open] = mask[close] = kWideMaskOrdinary;
      at = close + 1;
    }
  }
}

}  // namespace

// Nothing is marked when the mask does not match the sentence or the phrase is not found.
void mark_korean_phrase(WideView sentence, std::u16string& mask, WideView text, int match_type) {
  int first = -1;
  int last = -1;
  if (mask.size() != sentence.size()) return;
  if (wide_find_phrase(sentence, text, match_type, first, last) != kWideFound) return;
  for (int i = first; i <= last; ++i) {
    // Boundary marks inside the match stay, for resolve_boundaries to settle.
    if (mask[i] != kWideMaskBoundary) mask[i] = kWideMaskKeyPhrase;
  }
  for (int i = first - 1; i >= 0 && extends_bold(sentence[i], mask[i]); --i) {
    mask[i] = kWideMaskKeyPhrase;
  }
  for (std::size_t i = static_cast<std::size_t>(last) + 1;
       i < sentence.size() && extends_bold(sentence[i], mask[i]); ++i) {
    mask[i] = kWideMaskKeyPhrase;
  }
}

void choose_korean_key_sentence(DocumentMemory& doc, std::vector<WideHighlightSlot>& slots,
                                WideView key, WideView text, int match_type) {
  const TermValue* first = doc.wide_first_position.find(key);
  if (first == nullptr) return;
  const int index = sentence_at(doc, first->as_int());
  if (index < 0) return;
  const SentenceRecord& sentence = doc.sentences[index];
  // A sentence that grew too long was kept without its text.
  if (sentence.wide_text.empty()) return;
  // A later key whose sentence is already in a slot adds its bold there instead of using another
  // slot.
  if ((doc.highlight_bits & kHighlightOnePerSentence) != 0) {
    for (int i = 0; i < doc.highlight_count && i < static_cast<int>(slots.size()); ++i) {
      if (slots[i].position == sentence.position) {
        mark_korean_phrase(slots[i].text, slots[i].mask, text, match_type);
        return;
      }
    }
  }
  // Once every slot is filled, further keys are dropped.
  if (doc.highlight_count >= static_cast<int>(slots.size())) return;
  WideHighlightSlot& slot = slots[doc.highlight_count];
  slot.position = sentence.position;
  slot.text = sentence.wide_text;
  slot.mask = sentence.wide_mask;
  mark_korean_phrase(slot.text, slot.mask, text, match_type);
  ++doc.highlight_count;
}

void tidy_korean_highlight(std::u16string& text, std::u16string& mask) {
  if (mask.size() != text.size()) mask.assign(text.size(), kWideMaskOrdinary);
  resolve_boundaries(text, mask);
  balance_brackets(text, mask);
}

int build_korean_highlights(DocumentMemory& doc, std::vector<WideHighlightSlot>& slots) {
  WideHighlightOutput how;
  how.highlight_bits = doc.highlight_bits;
  how.output_code = doc.output_char_code;
  how.tidy = tidy_korean_highlight;
  how.strip_trailing_blanks = true;
  // The highlight count was advanced as slots were filled; rendering counts
  // what actually goes to the list.
  int rendered = 0;
  const int result = emit_wide_highlights(slots, how, doc.highlight_list, rendered);
  doc.highlight_count = rendered;
  return result;
}

}  // namespace phx
