// Reading text whose words and phrases were all met before allocates
// nothing: tokens, normal forms and phrases are built in fixed buffers, and
// counting a known candidate changes its count in place. This binary counts
// every allocation through the global operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "core/document_memory.h"
#include "latin/english.h"
#include "latin/french.h"
#include "latin/latin_reader.h"
#include "phx_api.h"
#include "support/records.h"

namespace {

using phx::testing::record_of;

std::atomic<long> allocations{0};

}  // namespace

// Every plain form is replaced, so that no block taken by one allocator is
// given back to another (the sanitizers replace the forms left out).
namespace {

void* counted_allocation(std::size_t size) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}

void* counted_allocation_or_throw(std::size_t size) {
  if (void* block = counted_allocation(size)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return counted_allocation_or_throw(size); }
void* operator new[](std::size_t size) { return counted_allocation_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return counted_allocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return counted_allocation(size);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace phx {
namespace {

struct SteadyCase {
  const char* name;
  const LatinLanguage* language;
  std::string text;
};

class SteadyState : public ::testing::TestWithParam<SteadyCase> {};

TEST_P(SteadyState, RepeatedTextAllocatesNothing) {
  const SteadyCase& c = GetParam();
  StopMemory* stop = nullptr;
  ASSERT_EQ(PhxCreateStopMemory(&stop), 0);
  auto doc = std::make_unique<DocumentMemory>();
  // The first pass adds the candidates (which the counter must see), the
  // second their second positions.
  const long at_start = allocations.load();
  ASSERT_EQ(read_latin_buffer(*c.language, *doc, record_of(stop), c.text), 0);
  EXPECT_GT(allocations.load(), at_start) << "allocations are not counted";
  ASSERT_EQ(read_latin_buffer(*c.language, *doc, record_of(stop), c.text), 0);
  const long before = allocations.load();
  for (int pass = 0; pass < 20; ++pass) {
    ASSERT_EQ(read_latin_buffer(*c.language, *doc, record_of(stop), c.text), 0);
  }
  EXPECT_EQ(allocations.load() - before, 0) << c.name;
  EXPECT_GT(doc->candidate_total, 10);
  doc.reset();
  PhxClearStopMemory(stop);
}

const SteadyCase kSteadyCases[] = {
    {"English", &kEnglishLanguage,
     "Tidal power converts the energy of the tides into electricity. A tidal barrage "
     "is a dam built across the mouth of an estuary, and its turbines turn as the "
     "water flows in and out of the basin.\n\n"},
    {"French", &kFrenchLanguage,
     "L'usine mar\xE9motrice de la Rance transforme l'\xE9nergie des mar\xE9" "es en "
     "\xE9lectricit\xE9 depuis aujourd'hui. Le taux d'int\xE9r\xEAt de la Banque de "
     "France, dit-il, reste \xE0 la hausse ; les pommes de terre aussi.\n\n"},
};

INSTANTIATE_TEST_SUITE_P(Languages, SteadyState, ::testing::ValuesIn(kSteadyCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace phx
