/*
 * Keeps an owned, singly linked list of texts and pairs with one persistent cursor and a cached
 * predecessor of that cursor. Cursor moves set the predecessor or mark it unknown. Inserting
 * before the cursor and removing read it through previous(), which walks from the head only when
 * last() left it unknown. Appends link after the cursor and move onto the new node, and each
 * failing insertion releases the item it was given.
 */
#include "containers/term_list.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace phx {
namespace {

// Every release here hands memory back to this resource, so items must be allocated from it.
std::pmr::memory_resource* heap() { return std::pmr::new_delete_resource(); }

template <class Unit>
int copy_text_out(const TermValue* item, Unit* destination, std::size_t capacity) {
  // Checks run in this order, so a missing destination is reported even when the cursor is off the
  // list; a capacity of zero writes nothing.
  if (destination == nullptr) return kListNoOut;
  if (item == nullptr) return kListNoCursor;
  if (capacity == 0) return kListOk;
  std::basic_string_view<Unit> text;
  if constexpr (sizeof(Unit) == 1) {
    text = item->text_view();
  } else {
    text = item->wide_text_view();
  }
  // One unit is kept for the terminator: with capacity 4 and a 5-unit text, n is 3, three units
  // are copied and the fourth gets the zero.
  std::size_t n = std::min(text.size(), capacity - 1);
  if (n != 0) std::memcpy(destination, text.data(), n * sizeof(Unit));
  destination[n] = Unit{0};
  return kListOk;
}

}  // namespace

int TermList::first() {
  if (head_ == nullptr) return kListEmpty;
  cursor_ = head_;
  previous_ = nullptr;
  previous_known_ = true;
  return kListOk;
}

int TermList::next() {
  if (cursor_ == nullptr) return kListNoCursor;
  if (cursor_->next == nullptr) return kListAtEnd;
  previous_ = cursor_;
  previous_known_ = true;
  cursor_ = cursor_->next;
  return kListOk;
}

int TermList::last() {
  if (head_ == nullptr) return kListEmpty;
  // Moving onto the tail makes its predecessor unknown; if the cursor is already there, what was
  // known stays valid.
  if (cursor_ != tail_) {
    cursor_ = tail_;
    previous_known_ = false;
  }
  return kListOk;
}

TermList::Node* TermList::previous() {
  if (!previous_known_) {
    previous_ = nullptr;
    for (Node* node = head_; node != cursor_; node = node->next) previous_ = node;
    previous_known_ = true;
  }
  return previous_;
}

int TermList::get(const TermValue** out) const {
  if (cursor_ == nullptr) return kListNoCursor;
  if (out != nullptr) *out = &cursor_->item;
  return kListOk;
}

int TermList::get_pair(Pair* out) const {
  if (out == nullptr) return kListNoOut;
  if (cursor_ == nullptr) return kListNoCursor;
  *out = cursor_->item.as_pair();
  return kListOk;
}

int TermList::get_text(char* destination, std::size_t capacity) const {
  return copy_text_out(cursor_ != nullptr ? &cursor_->item : nullptr, destination, capacity);
}

int TermList::get_text(WideChar* destination, std::size_t capacity) const {
  return copy_text_out(cursor_ != nullptr ? &cursor_->item : nullptr, destination, capacity);
}

TermList::Node* TermList::make_node(TermValue item) {
  Node* node = new (std::nothrow) Node{item, nullptr};
  // Releasing here keeps the ownership rule: the caller's item is gone whether or not a node was
  // made.
  if (node == nullptr) item.release(heap());
  return node;
}

int TermList::append(TermValue item) {
  // A non-empty list whose cursor ran off the end, as after removing the last node, refuses the
  // item until first() or last() places the cursor again.
  if (head_ != nullptr && cursor_ == nullptr) {
    item.release(heap());
    return kListNoCursor;
  }
  Node* node = make_node(item);
  if (node == nullptr) return kListNoMemory;
  if (head_ == nullptr) {
    head_ = cursor_ = tail_ = node;
    previous_ = nullptr;
  } else {
    // Linking after the cursor rather than at the tail keeps consecutive appends in order; the
    // tail moves only when the new node ends the list.
    node->next = cursor_->next;
    cursor_->next = node;
    previous_ = cursor_;
    cursor_ = node;
    if (node->next == nullptr) tail_ = node;
  }
  previous_known_ = true;
  ++count_;
  return kListOk;
}

int TermList::append_text(std::string_view text) {
  TermValue item;
  if (!item.assign_text(text, heap())) return kListNoMemory;
  return append(item);
}

int TermList::append_text(WideView text) {
  TermValue item;
  if (!item.assign_wide_text(text, heap())) return kListNoMemory;
  return append(item);
}

int TermList::append_pair(Pair pair) { return append(TermValue::of_pair(pair)); }

int TermList::insert_before(TermValue item) {
  if (head_ != nullptr && cursor_ == nullptr) {
    item.release(heap());
    return kListNoCursor;
  }
  Node* node = make_node(item);
  if (node == nullptr) return kListNoMemory;
  node->next = cursor_;
  if (Node* before = previous(); before == nullptr) {
    head_ = node;
  } else {
    before->next = node;
  }
  if (cursor_ == nullptr) tail_ = node;
  cursor_ = node;
  ++count_;
  return kListOk;
}

int TermList::insert_text_before(std::string_view text) {
  TermValue item;
  if (!item.assign_text(text, heap())) return kListNoMemory;
  return insert_before(item);
}

int TermList::insert_text_before(WideView text) {
  TermValue item;
  if (!item.assign_wide_text(text, heap())) return kListNoMemory;
  return insert_before(item);
}

int TermList::remove() {
  if (cursor_ == nullptr) return kListNoCursor;
  Node* node = cursor_;
  // This predecessor is also the predecessor of the node after the removed one, so previous_ needs
  // no update.
  Node* before = previous();
  if (before == nullptr) {
    head_ = node->next;
  } else {
    before->next = node->next;
  }
  // Removing the last node leaves the cursor null; on a single-node list the head and tail both
  // become null.
  if (node == tail_) tail_ = before;
  cursor_ = node->next;
  node->item.release(heap());
  delete node;
  --count_;
  return kListOk;
}

int TermList::free() noexcept {
  if (head_ == nullptr) return kListEmpty;
  Node* node = head_;
  while (node != nullptr) {
    Node* next = node->next;
    node->item.release(heap());
    delete node;
    node = next;
  }
  init();
  return kListOk;
}

const TermValue* TermList::at(std::int32_t index) {
  // An out-of-range index returns null with the cursor on the last node; on an empty list the
  // cursor is not moved.
  if (index < 0 || first() != kListOk) return nullptr;
  for (std::int32_t i = 0; i < index; ++i) {
    if (next() != kListOk) return nullptr;
  }
  return &cursor_->item;
}

}  // namespace phx
