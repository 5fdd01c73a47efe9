/*
 * Computes keyed SipHash over arbitrary bytes, with a 128-bit key drawn once per process, so hash
 * values differ between runs. siphash absorbs full eight-byte little-endian words, then a final
 * partial word tagged with the length, then runs the finalization rounds.
 */
#include "containers/key_hash.h"

#include <chrono>
#include <cstring>
#include <random>

namespace phx {
namespace {

// This is valid only for bits from 1 to 63, since a shift by 64 is undefined; every caller passes
// a fixed count in that range.
constexpr std::uint64_t rotate_left(std::uint64_t x, int bits) {
  return (x << bits) | (x >> (64 - bits));
}

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1; v1 = rotate_left(v1, 13); v1 ^= v0; v0 = rotate_left(v0, 32);
    v2 += v3; v3 = rotate_left(v3, 16); v3 ^= v2;
    v0 += v3; v3 = rotate_left(v3, 21); v3 ^= v0;
    v2 += v1; v1 = rotate_left(v1, 17); v1 ^= v2; v2 = rotate_left(v2, 32);
  }
  template <int Rounds>
  void absorb(std::uint64_t word) {
    v3 ^= word;
    for (int i = 0; i < Rounds; ++i) round();
    v0 ^= word;
  }
};

// Eight bytes as a little-endian word, whatever the machine's order, so that
// the function is SipHash as published.
std::uint64_t load_le64(const unsigned char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) word |= std::uint64_t{bytes[i]} << (8 * i);
  return word;
}

// 128 bits from the system's random source; should it fail, the clock and an
// address stand in (still unknown to a reader of the documents).
HashKey draw_key() {
  try {
    std::random_device source;
    auto draw64 = [&] { return (std::uint64_t{source()} << 32) ^ source(); };
    return HashKey{draw64(), draw64()};
  } catch (...) {
    static int anchor = 0;
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    const auto place = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&anchor));
    return HashKey{ticks ^ 0x736f6d6570736575ULL, rotate_left(place, 29) ^ 0x646f72616e646f6dULL};
  }
}

}  // namespace

// As a function-local static, the key is drawn once, on first use, with thread-safe
// initialization.
const HashKey& process_hash_key() {
  static const HashKey key = draw_key();
  return key;
}

template <int CompressionRounds, int FinalRounds>
std::uint64_t siphash(const HashKey& key, const void* data, std::size_t size) {
  SipState s{key.k0 ^ 0x736f6d6570736575ULL, key.k1 ^ 0x646f72616e646f6dULL,
             key.k0 ^ 0x6c7967656e657261ULL, key.k1 ^ 0x7465646279746573ULL};
  const auto* bytes = static_cast<const unsigned char*>(data);
  // For 13 bytes, whole is 8, so one full word is absorbed in the loop and the last 5 bytes go
  // into the final word; for 0 bytes the loop is skipped.
  const std::size_t whole = size - size % 8;
  for (std::size_t at = 0; at < whole; at += 8) {
    s.absorb<CompressionRounds>(load_le64(bytes + at, 8));
  }
  // The final word holds the leftover bytes in its low bytes and the length modulo 256 in its top
  // byte, so inputs that differ only by trailing zero bytes hash differently.
  s.absorb<CompressionRounds>(load_le64(bytes + whole, size % 8) |
                              (std::uint64_t{size & 0xFF} << 56));
  s.v2 ^= 0xFF;
  for (int i = 0; i < FinalRounds; ++i) s.round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

template std::uint64_t siphash<1, 3>(const HashKey&, const void*, std::size_t);
template std::uint64_t siphash<2, 4>(const HashKey&, const void*, std::size_t);

}  // namespace phx
