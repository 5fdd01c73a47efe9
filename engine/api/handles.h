// The process's registries of live DocumentMemory and StopMemory handles
// (api/handle_registry.h), and the lookups that turn a handle into its record.
#pragma once

#include "api/handle_registry.h"

struct DocumentMemory;
struct StopMemory;

namespace phx {

using DocumentHandles = HandleRegistry<DocumentMemory, HandleKind::kDocument>;
using StopHandles = HandleRegistry<StopMemory, HandleKind::kStopMemory>;

// Made on first use and kept for the life of the process (a handle may
// still be checked while other static objects are destroyed).
inline DocumentHandles& document_handles() {
  static DocumentHandles* const registry = new DocumentHandles();
  return *registry;
}
inline StopHandles& stop_handles() {
  static StopHandles* const registry = new StopHandles();
  return *registry;
}

// The record behind a live handle, or null for a null, cleared, never-made
// or foreign handle. For code that looks inside records (tests, tools).
inline DocumentMemory* document_record(DocumentMemory* handle) {
  return document_handles().find(handle);
}
inline StopMemory* stop_record(StopMemory* handle) { return stop_handles().find(handle); }

}  // namespace phx
