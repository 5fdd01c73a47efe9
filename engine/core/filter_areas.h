// The output areas of the filters, kept by a document from one buffer to the
// next. Every filter needs an area of filter_area_bytes(n) for an input of n
// bytes, more than 10 kB even for a buffer of one byte; callers who pass a
// document line by line would otherwise pay for a fresh area per filter and
// buffer. Two areas are kept because two filters may run on one buffer (the
// e-mail filter, then the HTML filter on its output). Areas above
// kKeptFilterAreaBytes are not kept: one huge buffer should not pin its
// memory for the rest of the document.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <span>

namespace phx {

inline constexpr std::size_t kKeptFilterAreaBytes = 256 * 1024;

class FilterAreas {
 public:
  // An area of exactly `bytes` bytes (so that a filter sees the same room as
  // in an area of its own) from keeper `which` (0 or 1); an empty span when
  // `bytes` is above kKeptFilterAreaBytes or memory runs out.
  std::span<char> get(int which, std::size_t bytes) {
    if (which < 0 || which > 1 || bytes == 0 || bytes > kKeptFilterAreaBytes) return {};
    Kept& kept = kept_[which];
    if (kept.size < bytes) {
      // Grow by at least half, so that slowly growing buffers reallocate
      // rarely.
      std::size_t size = kept.size + kept.size / 2;
      if (size < bytes) size = bytes;
      if (size > kKeptFilterAreaBytes) size = kKeptFilterAreaBytes;
      kept.area.reset(new (std::nothrow) char[size]);
      kept.size = kept.area != nullptr ? size : 0;
      if (kept.area == nullptr) return {};
    }
    return {kept.area.get(), bytes};
  }

 private:
  struct Kept {
    std::unique_ptr<char[]> area;
    std::size_t size = 0;
  };
  Kept kept_[2];
};

}  // namespace phx
