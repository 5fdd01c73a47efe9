// A wide text in a fixed buffer of N units, zero-terminated: the wide twin of
// BoundedText, for the fixed token and word buffers of the wide readers.
// Whatever is assigned or appended, the text is cut to N - 1 units, so a long
// input can never overrun the buffer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "containers/term_value.h"

namespace phx {

template <std::size_t N>
class WideBoundedText {
  static_assert(N >= 2);

 public:
  static constexpr std::size_t kCapacity = N - 1;  // units of text, without the zero

  WideBoundedText() { data_[0] = 0; }
  explicit WideBoundedText(WideView text) { assign(text); }
  WideBoundedText(const WideBoundedText& other) { assign(other.view()); }
  WideBoundedText& operator=(const WideBoundedText& other) {
    if (this != &other) assign(other.view());
    return *this;
  }

  // Each returns false when the text had to be cut.
  bool assign(WideView text) {
    length_ = 0;
    return append(text);
  }
  bool append(WideView text) {
    const std::size_t n = std::min(text.size(), kCapacity - length_);
    std::memmove(data_ + length_, text.data(), n * sizeof(WideChar));
    length_ += n;
    data_[length_] = 0;
    return n == text.size();
  }
  bool push_back(WideChar unit) { return append(WideView(&unit, 1)); }
  void pop_back() {
    if (length_ > 0) data_[--length_] = 0;
  }
  void clear() {
    length_ = 0;
    data_[0] = 0;
  }

  WideView view() const { return {data_, length_}; }
  operator WideView() const { return view(); }  // NOLINT: implicit on purpose
  const WideChar* c_str() const { return data_; }
  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  WideChar back() const { return length_ > 0 ? data_[length_ - 1] : WideChar{0}; }
  WideChar operator[](std::size_t i) const { return data_[i]; }

 private:
  WideChar data_[N];
  std::size_t length_ = 0;
};

}  // namespace phx
