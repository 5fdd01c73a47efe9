// The records behind handles made through the exported functions, for tests
// that look inside them. Handles are not addresses: a test reaches a record
// only through the registry, as the exported functions do.
#pragma once

#include <cstdlib>

#include "api/handles.h"

namespace phx::testing {

inline DocumentMemory& record_of(DocumentMemory* handle) {
  DocumentMemory* record = document_record(handle);
  if (record == nullptr) std::abort();  // not a live handle: the test is wrong
  return *record;
}

inline StopMemory& record_of(StopMemory* handle) {
  StopMemory* record = stop_record(handle);
  if (record == nullptr) std::abort();
  return *record;
}

}  // namespace phx::testing
