// Handles that name no live record: cleared, never made, or of the other
// kind. Each is refused with 26 (DocumentMemory) or 27 (StopMemory) before
// anything is touched, and never reaches a record made later, even one the
// allocator puts where the old one was. Run under AddressSanitizer, these
// tests also show that no freed memory is read.
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "api_fixture.h"
#include "handle_cases.h"

namespace {

using phx::testing::HandleCase;
using phx::testing::handle_cases;

template <class Record>
Record* as_handle(std::uintptr_t value) {
  return reinterpret_cast<Record*>(value);
}

TEST_F(ApiTest, ClearedHandlesAreRefusedByEveryFunction) {
  DocumentMemory* cleared_doc = nullptr;
  StopMemory* cleared_stop = nullptr;
  ASSERT_EQ(PhxCreateDocumentMemory(&cleared_doc), 0);
  ASSERT_EQ(PhxCreateStopMemory(&cleared_stop), 0);
  ASSERT_EQ(PhxClearDocumentMemory(cleared_doc), 0);
  ASSERT_EQ(PhxClearStopMemory(cleared_stop), 0);
  for (const HandleCase& c : handle_cases()) {
    SCOPED_TRACE(c.function);
    if (c.takes_document) {
      EXPECT_EQ(c.call(cleared_doc, stop), 26);
    }
    if (c.takes_stop) {
      EXPECT_EQ(c.call(doc, cleared_stop), 27);
    }
  }
}

TEST_F(ApiTest, HandlesThatWereNeverMadeAreRefused) {
  // A record made outside the engine looks right inside, stamp and all, but
  // was never given out as a handle.
  auto outside = std::make_unique<DocumentMemory>();
  outside->stamp = phx::kValidStamp;
  int local = 0;
  const std::uintptr_t doc_value = reinterpret_cast<std::uintptr_t>(doc);
  const std::uintptr_t stop_value = reinterpret_cast<std::uintptr_t>(stop);
  struct Case {
    const char* name;
    std::uintptr_t value;
  };
  const Case cases[] = {
      {"one", 1},
      {"a small number", 0x1000},
      {"all bits set", ~std::uintptr_t{0}},
      {"a local variable", reinterpret_cast<std::uintptr_t>(&local)},
      {"a record made outside", reinterpret_cast<std::uintptr_t>(outside.get())},
      {"the handle with its lowest bit flipped", doc_value ^ 1},
      {"the handle with a high bit flipped", doc_value ^ (std::uintptr_t{1} << (sizeof(void*) * 8 - 2))},
      {"a StopMemory handle", stop_value},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const HandleCase& call : handle_cases()) {
      SCOPED_TRACE(call.function);
      if (call.takes_document) {
        EXPECT_EQ(call.call(as_handle<DocumentMemory>(c.value), stop), 26);
      } else {
        // The same values as StopMemory handles (the DocumentMemory handle
        // standing for the foreign one).
        const std::uintptr_t value = c.value == stop_value ? doc_value : c.value;
        EXPECT_EQ(call.call(doc, as_handle<StopMemory>(value)), 27);
      }
    }
  }
  EXPECT_EQ(outside->stamp, phx::kValidStamp);
  // The real handles still work.
  EXPECT_EQ(PhxSetDocumentLanguage(doc, 2), 0);
  EXPECT_EQ(PhxAddStopWord(stop, 1, 0, "word"), 0);
}

TEST_F(ApiTest, ASecondClearIsRefused) {
  DocumentMemory* other_doc = nullptr;
  StopMemory* other_stop = nullptr;
  ASSERT_EQ(PhxCreateDocumentMemory(&other_doc), 0);
  ASSERT_EQ(PhxCreateStopMemory(&other_stop), 0);
  EXPECT_EQ(PhxClearDocumentMemory(other_doc), 0);
  EXPECT_EQ(PhxClearDocumentMemory(other_doc), 26);
  EXPECT_EQ(PhxClearStopMemory(other_stop), 0);
  EXPECT_EQ(PhxClearStopMemory(other_stop), 27);
}

// The allocator readily puts a new record where a cleared one was; the old
// handle must still be refused and must not clear or change the new record.
TEST(StaleHandles, NeverActOnARecordMadeLater) {
  StopMemory* stop = nullptr;
  ASSERT_EQ(PhxCreateStopMemory(&stop), 0);
  for (int round = 0; round < 2000; ++round) {
    DocumentMemory* stale = nullptr;
    ASSERT_EQ(PhxCreateDocumentMemory(&stale), 0);
    ASSERT_EQ(PhxSetDocumentLanguage(stale, 2), 0);
    ASSERT_EQ(PhxClearDocumentMemory(stale), 0);

    DocumentMemory* fresh = nullptr;
    ASSERT_EQ(PhxCreateDocumentMemory(&fresh), 0);
    ASSERT_NE(fresh, stale);
    EXPECT_EQ(PhxSetDocumentLanguage(stale, 5), 26);
    EXPECT_EQ(PhxReadDocumentBuffer(stale, stop, "text", 4), 26);
    EXPECT_EQ(PhxClearDocumentMemory(stale), 26);
    int language = -1;
    ASSERT_EQ(PhxGetDocumentLanguage(fresh, &language), 0);
    EXPECT_EQ(language, 0);
    ASSERT_EQ(PhxClearDocumentMemory(fresh), 0);
  }
  for (int round = 0; round < 5; ++round) {
    StopMemory* stale = nullptr;
    ASSERT_EQ(PhxCreateStopMemory(&stale), 0);
    ASSERT_EQ(PhxClearStopMemory(stale), 0);
    StopMemory* fresh = nullptr;
    ASSERT_EQ(PhxCreateStopMemory(&fresh), 0);
    ASSERT_NE(fresh, stale);
    EXPECT_EQ(PhxAddGoPhrase(stale, 1, 0, "wind farm", 0), 27);
    EXPECT_EQ(PhxClearStopMemory(stale), 27);
    EXPECT_EQ(PhxAddGoPhrase(fresh, 1, 0, "wind farm", 0), 0);
    ASSERT_EQ(PhxClearStopMemory(fresh), 0);
  }
  ASSERT_EQ(PhxClearStopMemory(stop), 0);
}

// The phrases of one short English document, read through the interface.
std::vector<std::string> phrases_of(StopMemory* stop, const std::string& text) {
  std::vector<std::string> phrases;
  DocumentMemory* doc = nullptr;
  if (PhxCreateDocumentMemory(&doc) != 0) return {"(no document)"};
  PhxSetDocumentLanguage(doc, 1);
  PhxActivateHighlights(doc);
  PhxReadDocumentBuffer(doc, stop, text.data(), static_cast<int>(text.size()));
  PhxSignalDocumentEnd(doc, stop);
  int count = 0;
  PhxGetPhraseListSize(doc, &count);
  for (int i = 0; i < count; ++i) {
    const char* phrase = nullptr;
    PhxGetPhraseByIndex(doc, i, &phrase);
    phrases.emplace_back(phrase != nullptr ? phrase : "(null)");
  }
  if (PhxClearDocumentMemory(doc) != 0) phrases.emplace_back("(not cleared)");
  // Once cleared, the handle is refused, whatever other threads make meanwhile.
  if (PhxSetDocumentLanguage(doc, 1) != 26) phrases.emplace_back("(stale handle accepted)");
  return phrases;
}

// Documents made, read and cleared on several threads at once, all on one
// StopMemory, give what they give on one thread.
TEST(StaleHandles, DocumentsOnSeveralThreadsShareOneStopMemory) {
  StopMemory* stop = nullptr;
  ASSERT_EQ(PhxCreateStopMemory(&stop), 0);
  ASSERT_EQ(PhxAddGoPhrase(stop, 1, 0, "wind farm", 2), 0);
  const std::vector<std::string> texts = {
      "Wind farms feed the grid. The grid stores wind power in batteries. Battery storage "
      "smooths the wind farm output.\n",
      "Solar panels on roofs make solar power. Solar power and grid storage cut the cost of "
      "energy for homes.\n",
      "The keyphrase engine reads documents. Each document gives key phrases and key "
      "sentences with the key phrases marked.\n",
  };
  std::vector<std::vector<std::string>> expected;
  for (const std::string& text : texts) {
    expected.push_back(phrases_of(stop, text));
    ASSERT_GE(expected.back().size(), 3u) << text;
  }

  constexpr int kThreads = 4;
  constexpr int kDocumentsEach = 40;
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kDocumentsEach; ++i) {
        const std::size_t which = static_cast<std::size_t>(t + i) % texts.size();
        if (phrases_of(stop, texts[which]) != expected[which]) ++mismatches[static_cast<std::size_t>(t)];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[static_cast<std::size_t>(t)], 0) << t;
  ASSERT_EQ(PhxClearStopMemory(stop), 0);
}

}  // namespace
