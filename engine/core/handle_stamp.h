// Both handle records begin with this stamp while they are valid; the clear
// functions set it to 0 before releasing the record.
#pragma once

#include <cstdint>

namespace phx {
inline constexpr std::int32_t kValidStamp = 12345;
}  // namespace phx
