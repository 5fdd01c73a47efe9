// Highlight slots rendered into the highlight list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wide/wide_highlight_slots.h"

namespace phx {
namespace {

// Collects each node's wide text in list order, from the head along next.
std::vector<std::u16string> wide_items(TermList& list) {
  std::vector<std::u16string> out;
  for (const TermList::Node* node = list.head(); node != nullptr; node = node->next) {
    out.emplace_back(node->item.wide_text_view());
  }
  return out;
}

// The middle slot, at position -1, is the empty one; the other two are stored out of position
// order, 30 before 10.
std::vector<WideHighlightSlot> three_slots() {
  return {
      {30, u"c c", u"oOo"},
      {-1, u"unused", u"oooooo"},
      {10, u"a ", u"Oo"},
  };
}

TEST(WideHighlightSlots, SlotOrderSkipsEmptySlots) {
  auto slots = three_slots();
  TermList list;
  int count = 0;
  // The expected list keeps the stored slot order and skips the empty slot, with the O under each
  // blank or letter in bold; afterwards every slot's position has been reset to -1.
  ASSERT_EQ(emit_wide_highlights(slots, {0x08, 2, {}, false}, list, count), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(wide_items(list), (std::vector<std::u16string>{u"c<b> </b>c", u"<b>a</b> "}));
  for (const auto& slot : slots) EXPECT_EQ(slot.position, -1);
}

TEST(WideHighlightSlots, DocumentOrderAndTrailingBlanks) {
  auto slots = three_slots();
  slots[1].position = 10;  // same position as slot 2: the lower index first
  TermList list;
  int count = 0;
  // The expected output is sorted by position, 10, 10, 30, and the blank after "a" is gone.
  ASSERT_EQ(emit_wide_highlights(slots, {0x02, 2, {}, true}, list, count), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(wide_items(list), (std::vector<std::u16string>{u"unused", u"a", u"c c"}));
}

TEST(WideHighlightSlots, TidyRunsBeforeRendering) {
  std::vector<WideHighlightSlot> slots = {{0, u"ab", u"oo"}};
  TermList list;
  int count = 0;
  // The tidy callback runs before rendering and turns the first mark into x, so the first
  // character renders as the empty grey font run and the second stays plain; the result is read as
  // narrow text.
  WideHighlightOutput how{0x10, 3, [](std::u16string&, std::u16string& mask) { mask[0] = u'x'; },
                          false};
  ASSERT_EQ(emit_wide_highlights(slots, how, list, count), 0);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(list.head()->item.text_view(), "<font color=\"999999\"></font>b");
}

}  // namespace
}  // namespace phx
