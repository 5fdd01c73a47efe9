// The filters on the input path: which filter runs when, in which order, and
// what the end-of-document text completes.
#include <gtest/gtest.h>

#include <string>

#include "core/document_memory.h"
#include "filter_runner.h"
#include "input/input_path.h"
#include "phx_api.h"
#include "support/records.h"

using phx::testing::record_of;

namespace phx::testing {
namespace {

// Fixture giving each test a fresh stop memory and document memory, with the document language set
// to 1 before the test body runs; tests that need another language or input code change them on
// top of this.
class InputChain : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp skips the test body, so no test runs on a memory that was not
    // created.
    ASSERT_EQ(PhxCreateStopMemory(&stop_), 0);
    ASSERT_EQ(PhxCreateDocumentMemory(&doc_), 0);
    ASSERT_EQ(PhxSetDocumentLanguage(doc_, 1), 0);
  }
  void TearDown() override {
    // TearDown runs even when SetUp stopped early, so a handle here may still hold its nullptr
    // initial value.
    PhxClearDocumentMemory(doc_);
    PhxClearStopMemory(stop_);
  }
  // The text a reader would get for this buffer.
  std::string read(std::string_view buffer) {
    DecodedText decoded;
    // A nonzero return is a non-fatal failure and the text is still returned. The same doc_ is
    // used on every call, so state carries from one read to the next within a test (see
    // ClosingTextCompletesTheLastLine).
    EXPECT_EQ(decode_and_filter(record_of(doc_), record_of(stop_), buffer, decoded), 0);
    return std::string(decoded.text);
  }

  // Both handles start as nullptr and are set only by the create calls in SetUp.
  StopMemory* stop_ = nullptr;
  DocumentMemory* doc_ = nullptr;
};

TEST_F(InputChain, PlainTextFilterRunsByDefault) {
  EXPECT_EQ(visible(read("\nINTRODUCTION\n")), visible("\x1E \x1D INTRODUCTION\n"));
}

TEST_F(InputChain, DeactivatedPlainTextFilterPassesTextThrough) {
  ASSERT_EQ(PhxDeactivateTextFilter(doc_), 0);
  // Once deactivated, the text comes back unchanged, except that output ends at an embedded NUL:
  // of the five bytes "ab\0cd" only the two before it are returned.
  EXPECT_EQ(read("\nINTRODUCTION\n"), "\nINTRODUCTION\n");
  EXPECT_EQ(read(std::string_view("ab\0cd", 5)), "ab");
}

TEST_F(InputChain, PlainTextFilterRunsInAutomaticMode) {
  // With language 0 the filter still runs and turns the dashed line into the same two leading
  // bytes as in the default test.
  ASSERT_EQ(PhxSetDocumentLanguage(doc_, 0), 0);
  EXPECT_EQ(visible(read("-----\n")), visible("\x1E "));
}

TEST_F(InputChain, PlainTextFilterNeverRunsOnJapaneseOrKorean) {
  // Language and input code are set together, first both to 3 and then both to 6; each time the
  // dashed line that the automatic-mode test sees rewritten comes back as it was.
  ASSERT_EQ(PhxSetDocumentLanguage(doc_, 3), 0);
  ASSERT_EQ(PhxSetInputCode(doc_, 3), 0);
  EXPECT_EQ(read("-----\n"), "-----\n");
  ASSERT_EQ(PhxSetDocumentLanguage(doc_, 6), 0);
  ASSERT_EQ(PhxSetInputCode(doc_, 6), 0);
  EXPECT_EQ(read("-----\n"), "-----\n");
}

TEST_F(InputChain, EmailFilterAloneReplacesThePlainTextFilter) {
  // With only the e-mail filter active, the header line is rewritten and the blank line after it
  // is kept.
  ASSERT_EQ(PhxActivateEmailFilter(doc_, stop_), 0);
  // A blank line stays as it is: the plain-text filter would mark it.
  EXPECT_EQ(visible(read("To: a@b.c\n\n")), visible("\x1E \n"));
}

TEST_F(InputChain, HtmlFilterAlone) {
  // With only the HTML filter active, the header text stays, the entity is decoded and each
  // newline becomes a space.
  ASSERT_EQ(PhxActivateHTMLFilter(doc_, stop_), 0);
  EXPECT_EQ(visible(read("To: a@b.c\nThe plan &amp; budget\n")),
            visible("To: a@b.c The plan & budget "));
}

TEST_F(InputChain, EmailFilterOutputIsTheHtmlFiltersInput) {
  ASSERT_EQ(PhxActivateEmailFilter(doc_, stop_), 0);
  // The header line gives the same leading bytes as with the e-mail filter alone, while the body
  // gets the HTML filter's entity and newline handling.
  ASSERT_EQ(PhxActivateHTMLFilter(doc_, stop_), 0);
  // The header goes first (e-mail filter), then the entity and the line
  // ends (HTML filter).
  EXPECT_EQ(visible(read("To: a@b.c\nThe plan &amp; budget\n")),
            visible("\x1E \x1E The plan & budget "));
}

TEST_F(InputChain, ClosingTextCompletesTheLastLine) {
  ASSERT_EQ(PhxActivateEmailFilter(doc_, stop_), 0);
  // A line with no newline is held back: the first read returns nothing, and the held text comes
  // out only with the next buffer, ahead of that buffer's own text.
  EXPECT_EQ(read("Plans are ready"), "");
  EXPECT_EQ(visible(read("\x1E\n")), visible("\x1E Plans are ready\x1E\n"));
}

TEST_F(InputChain, DecodedTextIsFiltered) {
  ASSERT_EQ(PhxSetInputCode(doc_, 1), 0);
  // Input code 1 turns the single byte 0x82 into 0xE9. The eight bytes read with code 2 carry the
  // two-byte form of "---\n", which the plain-text filter then rewrites like the one-byte dashed
  // line.
  EXPECT_EQ(read("caf\x82 au lait\n"), "caf\xE9 au lait\n");
  ASSERT_EQ(PhxSetInputCode(doc_, 2), 0);
  EXPECT_EQ(visible(read(std::string_view("-\0-\0-\0\n\0", 8))), visible("\x1E "));
}

TEST_F(InputChain, JapaneseTextKeepsA0ForTheHtmlFilter) {
  ASSERT_EQ(PhxSetDocumentLanguage(doc_, 3), 0);
  ASSERT_EQ(PhxSetInputCode(doc_, 3), 0);
  ASSERT_EQ(PhxActivateHTMLFilter(doc_, stop_), 0);
  // The byte 0xA0 after 0x82 is kept rather than handled by the HTML filter; only the tags are
  // removed.
  EXPECT_EQ(read("\x82\xA0<b>x</b>"), "\x82\xA0x");
}

// Wide text reaches the HTML filter as Shift-JIS or KSC bytes.
TEST_F(InputChain, WideTextIsRewrittenForTheHtmlFilter) {
  ASSERT_EQ(PhxActivateHTMLFilter(doc_, stop_), 0);
  // Each case wraps one character in <b> tags under a given language and input code; the expected
  // bytes are that character alone, once the HTML filter has removed the tags.
  const struct {
    int language;
    int code;
    std::string input;
    std::string expected;
  } cases[] = {
      {3, 2, std::string("<\0b\0>\0\x42\x30<\0/\0b\0>\0", 16), "\x82\xA0"},
      {3, 4, "<b>\x1B$B$\"\x1B(B</b>", "\x82\xA0"},
      {3, 5, "<b>\xA4\xA2</b>", "\xA4\xA2"},
      {6, 2, std::string("<\0b\0>\0\x00\xAC<\0/\0b\0>\0", 16), "\xB0\xA1"},
      {6, 7, "<b>\x88\x61</b>", "\xB0\xA1"},
      {6, 6, "<b>\xB0\xA1</b>", "\xB0\xA1"},
  };
  // Language and input code are set again for every case, and the streamed values name the case
  // that failed.
  for (const auto& c : cases) {
    ASSERT_EQ(PhxSetDocumentLanguage(doc_, c.language), 0);
    ASSERT_EQ(PhxSetInputCode(doc_, c.code), 0);
    EXPECT_EQ(visible(read(c.input)), visible(c.expected)) << c.language << " " << c.code;
  }
}

TEST_F(InputChain, ReadsThroughThePublicInterface) {
  ASSERT_EQ(PhxActivateEmailFilter(doc_, stop_), 0);
  ASSERT_EQ(PhxActivateHTMLFilter(doc_, stop_), 0);
  const std::string message = "Subject: Plans\n<p>The plan &amp; budget</p>\n";
  // The same two filters, driven through the public entry points: the buffer goes in with an
  // explicit length and the document end is then signalled. Only the return codes are checked.
  EXPECT_EQ(PhxReadDocumentBuffer(doc_, stop_, message.data(), static_cast<int>(message.size())),
            0);
  EXPECT_EQ(PhxSignalDocumentEnd(doc_, stop_), 0);
}

}  // namespace
}  // namespace phx::testing
