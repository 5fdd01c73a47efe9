/*
 * Tests TermList, a list with one cursor that first, next and last move and that get, remove,
 * append_text and insert_text_before act at. Each test builds a list, moves the cursor, edits at
 * it, then reads the result back through walk. The status codes show the rules: an empty list has
 * no cursor, and next stops on the last node with kListAtEnd. Remove moves the cursor to the
 * following node or drops it at the end, and an edit on a non-empty list without a cursor is
 * refused.
 */
#include "containers/term_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace phx {
namespace {

// Collects every node's text from head to tail. It moves the cursor, which ends on the last node
// because next keeps it there. An empty list gives an empty vector, since first() reports
// kListEmpty.
std::vector<std::string> walk(TermList& list) {
  std::vector<std::string> items;
  if (list.first() != kListOk) return items;
  do {
    const TermValue* item = nullptr;
    list.get(&item);
    items.emplace_back(item->text_view());
  } while (list.next() == kListOk);
  return items;
}

using Items = std::vector<std::string>;

// Without nodes every cursor operation gives kListNoCursor, while first and free give kListEmpty.
// get_pair checks its destination before the cursor, so a null destination gives kListNoOut even
// here.
TEST(TermList, EmptyListHasNoCursor) {
  TermList list;
  EXPECT_EQ(list.first(), kListEmpty);
  EXPECT_EQ(list.next(), kListNoCursor);
  EXPECT_EQ(list.get(nullptr), kListNoCursor);
  EXPECT_EQ(list.remove(), kListNoCursor);
  EXPECT_EQ(list.free(), kListEmpty);
  Pair pair{};
  EXPECT_EQ(list.get_pair(nullptr), kListNoOut);
  EXPECT_EQ(list.get_pair(&pair), kListNoCursor);
}

// The order holds because append_text leaves the cursor on the new node, so the next append goes
// after it. Otherwise the second append would meet a non-empty list without a cursor and be
// refused.
TEST(TermList, AppendsKeepTheirOrder) {
  TermList list;
  for (const char* item : {"one", "two", "three"}) ASSERT_EQ(list.append_text(item), kListOk);
  EXPECT_EQ(walk(list), (Items{"one", "two", "three"}));
  EXPECT_EQ(list.size(), 3);
}

// next reports kListAtEnd instead of dropping the cursor, so get still reads b.
TEST(TermList, NextOnTheLastNodeKeepsTheCursorThere) {
  TermList list;
  list.append_text("a");
  list.append_text("b");
  list.first();
  EXPECT_EQ(list.next(), kListOk);
  EXPECT_EQ(list.next(), kListAtEnd);
  const TermValue* item = nullptr;
  list.get(&item);
  EXPECT_EQ(item->text_view(), "b");
}

// append_text inserts after the cursor, not at the tail: with the cursor on a, x goes between a
// and b.
TEST(TermList, AppendAfterAWalkInsertsAfterTheCursor) {
  TermList list;
  for (const char* item : {"a", "b", "c"}) list.append_text(item);
  list.first();
  list.append_text("x");  // the cursor was on the head
  EXPECT_EQ(walk(list), (Items{"a", "x", "b", "c"}));
  list.last();
  list.append_text("z");
  EXPECT_EQ(walk(list), (Items{"a", "x", "b", "c", "z"}));
}

// Inserting before the head makes the new node the head, so walk starts from a.
TEST(TermList, InsertBeforeTheHeadMakesANewHead) {
  TermList list;
  list.append_text("b");
  list.first();
  ASSERT_EQ(list.insert_text_before("a"), kListOk);
  EXPECT_EQ(walk(list), (Items{"a", "b"}));
}

// The first word meets an empty list, where first gives kListEmpty and append_text needs no
// cursor. When no item compares greater, the loop ends with the cursor on the last node, so the
// append lands at the tail. Trace: apple goes before pear, quince is appended, and banana goes
// before pear.
TEST(TermList, SortedInsertionByWalkingToTheFirstLaterItem) {
  TermList list;
  for (const char* word : {"pear", "apple", "quince", "banana"}) {
    int walked = list.first();
    const TermValue* item = nullptr;
    bool placed = false;
    while (walked == kListOk) {
      list.get(&item);
      if (item->text_view() > word) {
        list.insert_text_before(word);
        placed = true;
        break;
      }
      walked = list.next();
    }
    if (!placed) list.append_text(word);
  }
  EXPECT_EQ(walk(list), (Items{"apple", "banana", "pear", "quince"}));
}

// Removing b leaves the cursor on c. Removing the tail has no following node, so the cursor is
// dropped.
TEST(TermList, RemoveMovesTheCursorToTheFollowingNode) {
  TermList list;
  for (const char* item : {"a", "b", "c"}) list.append_text(item);
  list.first();
  list.next();
  ASSERT_EQ(list.remove(), kListOk);
  const TermValue* item = nullptr;
  ASSERT_EQ(list.get(&item), kListOk);
  EXPECT_EQ(item->text_view(), "c");
  EXPECT_EQ(walk(list), (Items{"a", "c"}));
  list.last();
  list.remove();
  EXPECT_EQ(list.get(&item), kListNoCursor);
}

// The list keeps track of its last node through every kind of change; each
// row edits the list, then appends at the end after last().
TEST(TermList, LastFindsTheEndAfterEveryKindOfChange) {
  struct Case {
    const char* name;
    void (*edit)(TermList&);
    Items expected;
  };
  // In the removing-every-node row, each remove moves the cursor to the next head until the list
  // is empty. Then the end append needs no cursor.
  const Case cases[] = {
      {"appends", [](TermList&) {}, {"a", "b", "c", "end"}},
      {"removing the last node",
       [](TermList& l) { l.last(); l.remove(); },
       {"a", "b", "end"}},
      {"removing every node",
       [](TermList& l) { l.first(); while (l.remove() == kListOk && !l.empty()) {} },
       {"end"}},
      {"inserting before the last node",
       [](TermList& l) { l.last(); l.insert_text_before("x"); },
       {"a", "b", "x", "c", "end"}},
      {"inserting before the head",
       [](TermList& l) { l.first(); l.insert_text_before("x"); },
       {"x", "a", "b", "c", "end"}},
      {"appending in the middle",
       [](TermList& l) { l.first(); l.append_text("x"); },
       {"a", "x", "b", "c", "end"}},
      {"removing in the middle after last()",
       [](TermList& l) { l.last(); l.first(); l.next(); l.remove(); },
       {"a", "c", "end"}},
      {"freeing",
       [](TermList& l) { l.free(); },
       {"end"}},
  };
  // Each append is preceded by last(), so the three appends reach the tail whatever the cursor.
  // After the edit, "end" must follow the true tail, and size must match the walk.
  for (const Case& c : cases) {
    TermList list;
    for (const char* item : {"a", "b", "c"}) {
      list.last();
      ASSERT_EQ(list.append_text(item), kListOk);
    }
    c.edit(list);
    list.last();
    ASSERT_EQ(list.append_text("end"), kListOk) << c.name;
    EXPECT_EQ(walk(list), c.expected) << c.name;
    EXPECT_EQ(list.size(), static_cast<std::int32_t>(c.expected.size())) << c.name;
  }
}

TEST(TermList, RemoveAndInsertAfterLastFindTheNodeBefore) {
  TermList list;
  for (const char* item : {"a", "b", "c"}) {
    list.last();
    list.append_text(item);
  }
  list.last();
  // After c goes, last() must still find b, so x goes before b and the next last() removes b.
  ASSERT_EQ(list.remove(), kListOk);  // c; the cursor falls off the end
  list.last();
  ASSERT_EQ(list.insert_text_before("x"), kListOk);
  list.last();
  ASSERT_EQ(list.remove(), kListOk);  // b
  EXPECT_EQ(walk(list), (Items{"a", "x"}));
}

// Removing the tail b of a, b drops the cursor while a remains. Both edits are then refused and
// change nothing.
TEST(TermList, AppendWithoutCursorOnANonEmptyListIsRefused) {
  TermList list;
  list.append_text("a");
  list.first();
  list.remove();  // cursor gone, list empty again
  EXPECT_TRUE(list.empty());
  list.append_text("a");
  list.append_text("b");
  list.last();
  list.remove();  // cursor gone, list not empty
  EXPECT_EQ(list.append_text("c"), kListNoCursor);
  EXPECT_EQ(list.insert_text_before("c"), kListNoCursor);
  EXPECT_EQ(walk(list), (Items{"a"}));
}

// get_text copies at most size minus one characters plus a terminator, so a four-byte buffer holds
// phr.
TEST(TermList, PairsAndTextCopiesOut) {
  TermList list;
  list.append_pair(Pair::from_double(-1.25));
  list.append_text("phrase");
  list.first();
  Pair pair{};
  ASSERT_EQ(list.get_pair(&pair), kListOk);
  EXPECT_EQ(pair.as_double(), -1.25);
  list.next();
  char text[4];
  ASSERT_EQ(list.get_text(text, sizeof text), kListOk);
  EXPECT_STREQ(text, "phr");  // cut to the destination
  EXPECT_EQ(list.get_text(static_cast<char*>(nullptr), 4), kListNoOut);
}

// at counts from the head, whatever the cursor: after the appends the cursor is on c, yet at(0) is
// a. An index below zero or at size gives nullptr.
TEST(TermList, AtWalksFromTheHead) {
  TermList list;
  for (const char* item : {"a", "b", "c"}) list.append_text(item);
  EXPECT_EQ(list.at(2)->text_view(), "c");
  EXPECT_EQ(list.at(0)->text_view(), "a");
  EXPECT_EQ(list.at(3), nullptr);
  EXPECT_EQ(list.at(-1), nullptr);
}

TEST(TermList, FreeReleasesEverythingAndLeavesItEmpty) {
  TermList list;
  list.append_text("a");
  list.append_text(u"\u3042");
  EXPECT_EQ(list.free(), kListOk);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.first(), kListEmpty);
}

}  // namespace
}  // namespace phx
