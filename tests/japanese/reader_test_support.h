// Helpers for the Japanese reader tests: a StopMemory with the built-in
// lists, made once, and UTF-8 views of wide text for failure messages.
#pragma once

#include <string>
#include <vector>

#include "phx_api.h"
#include "stopmem/stop_memory.h"
#include "support/records.h"

namespace phx::testing {

// The built-in lists, loaded once for the whole test program.
inline const StopMemory& built_in_lists() {
  static StopMemory* stop = [] {
    StopMemory* made = nullptr;
    PhxCreateStopMemory(&made);
    return made;
  }();
  return record_of(stop);
}

inline std::string utf8(std::u16string_view text) {
  std::string out;
  for (char16_t u : text) {
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (u >> 6)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (u >> 12)));
      out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

inline std::u16string from_utf8(std::string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    auto next = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]) & 0x3F; };
    if (c < 0x80) {
      out.push_back(c);
      i += 1;
    } else if (c < 0xE0 && i + 1 < text.size()) {
      out.push_back(static_cast<char16_t>(((c & 0x1F) << 6) | next(1)));
      i += 2;
    } else if (i + 2 < text.size()) {
      out.push_back(static_cast<char16_t>(((c & 0x0F) << 12) | (next(1) << 6) | next(2)));
      i += 3;
    } else {
      break;
    }
  }
  return out;
}

inline std::string joined(const std::vector<std::u16string>& texts) {
  std::string out;
  for (const auto& t : texts) out += (out.empty() ? "" : "|") + utf8(t);
  return out;
}

}  // namespace phx::testing
