// The handles callers hold are not the addresses of the records but numbers
// that name a slot of a registry and the generation of that slot.
//
// An address says nothing about whether its record is still alive: a cleared
// record's memory may hold anything, and the next record made may sit at the
// same address, so that a stale handle would act on someone else's document.
// A registry handle is checked against the slot before anything is touched:
// a handle that was never given out, has been cleared, or belongs to the other
// kind of record finds no record. A slot's generation moves on when its record
// is removed, and a slot whose generation is used up is retired, so a handle
// value is never given out twice.
//
// Lookups take no lock: slots live in chunks that never move, and a chunk is
// published before any handle into it. Adding and removing take a mutex, so
// records may be made and cleared on several threads. A handle must not be
// used while another thread clears it (calls on one record must not overlap).
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace phx {

// How many records of one kind may be alive at once: 1024 chunks of 4096
// slots (fewer where handles are 32 bits wide).
inline constexpr std::size_t kHandleChunkSlots = 4096;
inline constexpr std::size_t kHandleChunks = 1024;

// A handle is (generation, index, kind) packed into a pointer-sized number
// and mixed with the salt. Where handles are 64 bits wide, the generation
// takes the upper half.
inline constexpr int kHandleBits = std::numeric_limits<std::uintptr_t>::digits;
inline constexpr int kHandleIndexBits = kHandleBits >= 64 ? 31 : 15;
inline constexpr int kHandleGenerationBits = kHandleBits >= 64 ? 32 : kHandleBits - 1 - kHandleIndexBits;
inline constexpr std::size_t kHandleSlotLimit =
    std::min<std::size_t>(kHandleChunkSlots * kHandleChunks, (std::size_t{1} << kHandleIndexBits) - 1);
inline constexpr std::uint64_t kHandleGenerationLimit = (std::uint64_t{1} << kHandleGenerationBits) - 1;

// The kinds of record, told apart by their handles.
enum class HandleKind : std::uint32_t { kDocument = 0, kStopMemory = 1 };

class HandleSlots {
 public:
  explicit HandleSlots(HandleKind kind);
  HandleSlots(const HandleSlots&) = delete;
  HandleSlots& operator=(const HandleSlots&) = delete;

  // Registers `record` and returns its handle; 0 when no slot is left or
  // memory runs out.
  std::uintptr_t add(void* record);
  // The record behind a live handle, else null. Never dereferences anything
  // the handle points to.
  void* find(std::uintptr_t handle) const;
  // Unregisters a live handle and returns its record, else null.
  void* remove(std::uintptr_t handle);

 private:
  struct Slot {
    std::atomic<std::uint32_t> generation{1};
    std::atomic<void*> record{nullptr};
  };
  struct Decoded {
    std::size_t index;
    std::uint32_t generation;
  };
  bool decode(std::uintptr_t handle, Decoded& out) const;
  std::uintptr_t encode(std::size_t index, std::uint32_t generation) const;
  Slot* slot(std::size_t index) const;

  const HandleKind kind_;
  // Mixed into every handle, so that an address or a small number passed as
  // a handle does not look like one.
  const std::uintptr_t salt_;
  std::array<std::atomic<Slot*>, kHandleChunks> chunks_{};
  std::mutex change_;
  std::size_t slots_made_ = 0;       // guarded by change_
  std::vector<std::size_t> free_;    // guarded by change_
};

// Lookups are inline: every exported call makes one.
inline bool HandleSlots::decode(std::uintptr_t handle, Decoded& out) const {
  const std::uintptr_t packed = handle ^ salt_;
  if ((packed & 1) != static_cast<std::uintptr_t>(kind_)) return false;
  out.index = (packed >> 1) & ((std::uintptr_t{1} << kHandleIndexBits) - 1);
  out.generation = static_cast<std::uint32_t>(packed >> (kHandleIndexBits + 1));
  return out.index < kHandleSlotLimit;
}

inline HandleSlots::Slot* HandleSlots::slot(std::size_t index) const {
  Slot* chunk = chunks_[index / kHandleChunkSlots].load(std::memory_order_acquire);
  return chunk == nullptr ? nullptr : chunk + index % kHandleChunkSlots;
}

inline void* HandleSlots::find(std::uintptr_t handle) const {
  Decoded decoded;
  if (!decode(handle, decoded)) return nullptr;
  const Slot* found = slot(decoded.index);
  if (found == nullptr) return nullptr;
  if (found->generation.load(std::memory_order_acquire) != decoded.generation) return nullptr;
  void* record = found->record.load(std::memory_order_acquire);
  // Should the slot have been cleared and given to a new record meanwhile,
  // its generation has moved on by the time the new record is visible.
  if (found->generation.load(std::memory_order_acquire) != decoded.generation) return nullptr;
  return record;
}

// The typed registries of the two handle kinds.
template <class Record, HandleKind Kind>
class HandleRegistry {
 public:
  HandleRegistry() : slots_(Kind) {}
  Record* add(Record* record) {
    return reinterpret_cast<Record*>(slots_.add(static_cast<void*>(record)));
  }
  Record* find(const Record* handle) const {
    return static_cast<Record*>(slots_.find(reinterpret_cast<std::uintptr_t>(handle)));
  }
  Record* remove(const Record* handle) {
    return static_cast<Record*>(slots_.remove(reinterpret_cast<std::uintptr_t>(handle)));
  }

 private:
  HandleSlots slots_;
};

}  // namespace phx
