// The hash of every TermTable: SipHash-1-3 under a key drawn once per process.
//
// The tables' keys come from the documents the engine reads, so an attacker
// chooses them. A hash that an attacker can predict lets a file of distinct
// words that all land in one chain turn every lookup into a walk of that
// chain, and reading into quadratic time. SipHash is a keyed function built to
// resist exactly that: without the key, colliding inputs cannot be found. The
// 1-3 variant (one compression round per word, three at the end) is the
// cheaper one that hash tables use; keys here are words of a few bytes.
//
// The key is fixed for the life of the process, so a table's hashes stay valid
// for as long as the table; it differs from process to process. Nothing the
// engine outputs depends on the hash: the order of results always comes from
// lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace phx {

struct HashKey {
  std::uint64_t k0;
  std::uint64_t k1;
};

// The process's key, drawn from the system's random source on first use.
// Thread-safe.
const HashKey& process_hash_key();

// SipHash-c-d of `size` bytes at `data` under `key`; instantiated for 1-3,
// which the tables use, and 2-4, the published reference with test vectors.
template <int CompressionRounds, int FinalRounds>
std::uint64_t siphash(const HashKey& key, const void* data, std::size_t size);
extern template std::uint64_t siphash<1, 3>(const HashKey&, const void*, std::size_t);
extern template std::uint64_t siphash<2, 4>(const HashKey&, const void*, std::size_t);

// The hash of a key as the tables compute it: its bytes (for wide keys, the
// bytes of its units in memory order) under the process's key.
inline std::uint64_t hash_units(std::string_view key) {
  return siphash<1, 3>(process_hash_key(), key.data(), key.size());
}
inline std::uint64_t hash_units(std::u16string_view key) {
  return siphash<1, 3>(process_hash_key(), key.data(), key.size() * sizeof(char16_t));
}

}  // namespace phx
