#include "api/handle_registry.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <new>
#include <random>

namespace phx {
namespace {

std::uintptr_t draw_salt() {
  std::uint64_t salt;
  try {
    std::random_device source;
    salt = (std::uint64_t{source()} << 32) ^ source();
  } catch (...) {
    salt = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  return static_cast<std::uintptr_t>(salt);
}

}  // namespace

HandleSlots::HandleSlots(HandleKind kind) : kind_(kind), salt_(draw_salt()) {}

std::uintptr_t HandleSlots::encode(std::size_t index, std::uint32_t generation) const {
  const std::uintptr_t packed = (static_cast<std::uintptr_t>(generation) << (kHandleIndexBits + 1)) |
                                (static_cast<std::uintptr_t>(index) << 1) |
                                static_cast<std::uintptr_t>(kind_);
  return packed ^ salt_;
}

std::uintptr_t HandleSlots::add(void* record) {
  std::lock_guard<std::mutex> lock(change_);
  for (;;) {
    std::size_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      if (slots_made_ >= kHandleSlotLimit) return 0;
      // Room for every slot in the free list, so that removing never
      // allocates.
      try {
        free_.reserve(slots_made_ + 1);
      } catch (...) {
        return 0;
      }
      index = slots_made_;
      const std::size_t chunk = index / kHandleChunkSlots;
      if (chunks_[chunk].load(std::memory_order_relaxed) == nullptr) {
        Slot* made = new (std::nothrow) Slot[kHandleChunkSlots];
        if (made == nullptr) return 0;
        chunks_[chunk].store(made, std::memory_order_release);
      }
      ++slots_made_;
    }
    Slot& chosen = *slot(index);
    const std::uint32_t generation = chosen.generation.load(std::memory_order_relaxed);
    const std::uintptr_t handle = encode(index, generation);
    // A handle must not be null; that generation is skipped (and the slot
    // retired for good if it was its last).
    if (handle == 0) {
      if (generation < kHandleGenerationLimit) {
        chosen.generation.store(generation + 1, std::memory_order_release);
        free_.push_back(index);
      }
      continue;
    }
    chosen.record.store(record, std::memory_order_release);
    return handle;
  }
}

void* HandleSlots::remove(std::uintptr_t handle) {
  Decoded decoded;
  if (!decode(handle, decoded)) return nullptr;
  std::lock_guard<std::mutex> lock(change_);
  Slot* found = slot(decoded.index);
  if (found == nullptr) return nullptr;
  const std::uint32_t generation = found->generation.load(std::memory_order_relaxed);
  if (generation != decoded.generation) return nullptr;
  void* record = found->record.load(std::memory_order_relaxed);
  if (record == nullptr) return nullptr;
  // The generation moves on first, so that no lookup with the old handle
  // finds the slot again; a slot whose generations are used up is retired.
  found->record.store(nullptr, std::memory_order_release);
  if (generation < kHandleGenerationLimit) {
    found->generation.store(generation + 1, std::memory_order_release);
    free_.push_back(decoded.index);
  } else {
    found->generation.store(0, std::memory_order_release);
  }
  return record;
}

}  // namespace phx
