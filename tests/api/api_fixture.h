// A valid StopMemory and DocumentMemory, and records whose stamp has been
// spoiled, for tests of the exported functions.
#pragma once

#include <gtest/gtest.h>

#include "core/document_memory.h"
#include "phx_api.h"
#include "stopmem/stop_memory.h"
#include "support/records.h"

using phx::testing::record_of;

// Each test gets one valid StopMemory and DocumentMemory, plus one of each whose stamp is spoiled
// so the exported functions see it as invalid.
class ApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(PhxCreateStopMemory(&stop), 0);
    ASSERT_EQ(PhxCreateDocumentMemory(&doc), 0);
    ASSERT_EQ(PhxCreateStopMemory(&bad_stop), 0);
    ASSERT_EQ(PhxCreateDocumentMemory(&bad_doc), 0);
    // Two different spoiled values, one nonzero and one zero, cover both kinds of wrong stamp.
    record_of(bad_stop).stamp = 54321;
    record_of(bad_doc).stamp = 0;
  }
  void TearDown() override {
    // The valid stamp is restored first so the clear calls accept the spoiled records and release
    // them.
    record_of(bad_stop).stamp = phx::kValidStamp;
    record_of(bad_doc).stamp = phx::kValidStamp;
    EXPECT_EQ(PhxClearDocumentMemory(bad_doc), 0);
    EXPECT_EQ(PhxClearStopMemory(bad_stop), 0);
    // Cleared only if still non-null.
    if (doc != nullptr) {
      EXPECT_EQ(PhxClearDocumentMemory(doc), 0);
    }
    if (stop != nullptr) {
      EXPECT_EQ(PhxClearStopMemory(stop), 0);
    }
  }

  StopMemory* stop = nullptr;
  DocumentMemory* doc = nullptr;
  StopMemory* bad_stop = nullptr;
  DocumentMemory* bad_doc = nullptr;
};
