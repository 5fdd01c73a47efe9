// One StopMemory with the built-in lists, shared by the tests of a program.
#pragma once

#include <gtest/gtest.h>

#include "phx_api.h"
#include "stopmem/stop_memory.h"
#include "support/records.h"

namespace phx_test {

using phx::testing::record_of;

inline const StopMemory& korean_stop() {
  static StopMemory* stop = [] {
    StopMemory* made = nullptr;
    EXPECT_EQ(PhxCreateStopMemory(&made), 0);
    return made;
  }();
  return record_of(stop);
}

}  // namespace phx_test
