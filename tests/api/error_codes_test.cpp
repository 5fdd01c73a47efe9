// Every exported function checks its handles and arguments in the documented
// order, returns the code of the first failing check and changes nothing.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "api_fixture.h"
#include "handle_cases.h"

namespace {

using phx::testing::HandleCase;
using phx::testing::handle_cases;

// Codes 0 to 27 each have a fixed text, matched byte for byte, so a trailing " \n" and a plain
// "\n" differ. Several codes share a text: 6, 11 and 13 give the stop-phrase text, 7, 12 and 14
// the stop-word text, and 10 and 15 the empty-phrase text. Code 20 inside the range, 28 just past
// it, and -1 and 1 << 30 all give the unknown text.
TEST(ErrorMessages, EveryCodeHasItsFixedText) {
  // Codes that share a text use one string, so the table cannot let them drift apart.
  const std::string stop_phrase =
      "ERROR: The stop phrase is not entirely lower case. \nIt might contain a capital letter or "
      "a non-alphabetic character. \n";
  const std::string stop_word =
      "ERROR: The stop word is not entirely lower case. \nIt might contain a capital, a space, or "
      "a non-alphabetic character. \n";
  const std::string unknown = "ERROR: Error Code is UNKNOWN. \n";
  // Codes 21 to 24 end in ".\n" with no space before the newline, unlike the others.
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "ERROR: All is OK. No errors were detected. \n"},
      {1, "ERROR: Memory allocation error. Out of RAM. \n"},
      {2, "ERROR: DocumentMemory pointer is NULL. \n"},
      {3, "ERROR: StopMemory pointer is NULL. \n"},
      {4, "ERROR: CharCodeID is out of range. \n"},
      {5, "ERROR: LanguageID is out of range. \n"},
      {6, stop_phrase},
      {7, stop_word},
      {8, "ERROR: The stop phrase is not entirely lower case. \nIt might contain a capital letter "
          "or a non-alphabetic character. \nWords in two- and three-word phrases should be "
          "separated by a single space. \nNote that (for example) \"j'ai\" is considered to be a "
          "two-word phrase, \nso it would be entered as \"j ai\". \n"},
      {9, "ERROR: The stop word is not entirely lower case. \nIt might contain a capital, a space, "
          "or a non-alphabetic character. \nNote that (for example) \"j'ai\" is considered to be "
          "a two-word phrase. \n"},
      {10, "ERROR: The stop phrase is empty. \n"},
      {11, stop_phrase},
      {12, stop_word},
      {13, stop_phrase},
      {14, stop_word},
      {15, "ERROR: The stop phrase is empty. \n"},
      {16, "ERROR: The stop word is not entirely hangul. \n"},
      {17, "ERROR: PhraseIndex is out of range. \n"},
      {18, "ERROR: HighlightIndex is out of range. \n"},
      {19, "ERROR: HighlightType is out of range. \n"},
      {20, unknown},
      {21, "ERROR: When the input character code is Unicode UCS2, the buffer length, \nmeasured "
           "in bytes, must be a multiple of two.\n"},
      {22, "ERROR: PropID is out of range.\n"},
      {23, "ERROR: MatchType is out of range.\n"},
      {24, "ERROR: Phrase is not acceptable.\n"},
      {25, "ERROR: PhxReadDocumentBuffer must not be called after PhxSignalDocumentEnd \nhas been "
           "called. The current DocumentMemory should be cleared and a new one \nshould be "
           "created. \n"},
      {26, "ERROR: PhxCreateDocumentMemory has not been called to create the current "
           "\nDocumentMemory or the memory has been corrupted. \n"},
      {27, "ERROR: PhxCreateStopMemory has not been called to create the current \nStopMemory or "
           "the memory has been corrupted. \n"},
      {28, unknown},
      {-1, unknown},
      {1 << 30, unknown},
  };
  for (const auto& [code, text] : expected) {
    const char* message = nullptr;
    // Only the out-parameter is checked here, not the return value.
    PhxGetErrorMessage(code, &message);
    // ASSERT ends the test at the first null message, so std::string is never built from a null
    // pointer.
    ASSERT_NE(message, nullptr) << code;
    EXPECT_EQ(std::string(message), text) << "code " << code;
  }
  // No expectation follows; the test passes as long as the call returns without writing through
  // the null pointer.
  PhxGetErrorMessage(0, nullptr);  // a null out-parameter is left alone
}

// The handle checks come first and in this order: document null (2), stop
// memory null (3), document stamp (26), stop memory stamp (27).
TEST_F(ApiTest, HandleChecksInTheirOrder) {
  for (const HandleCase& c : handle_cases()) {
    SCOPED_TRACE(c.function);
    // With both handles taken, both null checks come before both stamp checks. (nullptr, bad_stop)
    // gives 2, not 27, and (bad_doc, nullptr) gives 3, not 26. (bad_doc, bad_stop) gives 26, so
    // the document stamp is checked before the stop stamp.
    if (c.takes_document && c.takes_stop) {
      EXPECT_EQ(c.call(nullptr, nullptr), 2);
      EXPECT_EQ(c.call(nullptr, bad_stop), 2);
      EXPECT_EQ(c.call(bad_doc, nullptr), 3);
      EXPECT_EQ(c.call(bad_doc, bad_stop), 26);
      // Only with a valid document does the bad stop stamp show as 27.
      EXPECT_EQ(c.call(doc, bad_stop), 27);
    } else if (c.takes_document) {
      // Document-only lambdas ignore their second argument, so nullptr there tests nothing.
      EXPECT_EQ(c.call(nullptr, nullptr), 2);
      EXPECT_EQ(c.call(bad_doc, nullptr), 26);
    } else {
      // Stop-only lambdas ignore the document argument, so only the stop checks are exercised.
      EXPECT_EQ(c.call(nullptr, nullptr), 3);
      EXPECT_EQ(c.call(nullptr, bad_stop), 27);
    }
  }
  // A refused call touched nothing: the spoiled records are as they were.
  EXPECT_EQ(record_of(bad_doc).stamp, 0);
  EXPECT_EQ(record_of(bad_stop).stamp, 54321);
  EXPECT_EQ(record_of(bad_doc).HtmlFilterOn, 0);
  EXPECT_EQ(record_of(bad_doc).language, 0);
  EXPECT_EQ(record_of(bad_doc).highlights_active, 0);
}

// With the document ended, 25 wins over a bad stop stamp, but a bad document stamp still gives 26.
// The order is document stamp, then ended state, then stop stamp.
TEST_F(ApiTest, ReadChecksTheEndOfTheDocumentBeforeTheStopMemoryStamp) {
  // The ended flag is set directly rather than by ending a document that has candidates.
  record_of(doc).document_ended = 1;
  EXPECT_EQ(PhxReadDocumentBuffer(doc, bad_stop, "x", 1), 25);
  EXPECT_EQ(PhxReadDocumentBuffer(bad_doc, stop, "x", 1), 26);
  EXPECT_EQ(PhxReadDocumentBuffer(doc, stop, "x", 1), 25);
  EXPECT_EQ(PhxSignalDocumentEnd(doc, stop), 25);  // its closing text is refused
}

// One argument check: a label for the failure message, a call on the fixture's valid handles, and
// the code it must return.
struct ArgumentCase {
  const char* what;
  std::function<int(DocumentMemory*, StopMemory*)> call;
  int expected;
};

TEST_F(ApiTest, ArgumentChecks) {
  // Document languages -1 and 7 are refused, as are codes -1 and 8, highlight types -1 and 32, and
  // property ids 0 and 4. Index 0 is refused while the fresh document has no phrases or
  // highlights. Stop lists refuse languages 0 and 7, and also language 3 with code 2. A null go
  // phrase with match 200 gives 23, not 24, so the match type is checked before the text.
  const ArgumentCase cases[] = {
      {"language -1", [](auto* d, auto*) { return PhxSetDocumentLanguage(d, -1); }, 5},
      {"language 7", [](auto* d, auto*) { return PhxSetDocumentLanguage(d, 7); }, 5},
      {"input code 8", [](auto* d, auto*) { return PhxSetInputCode(d, 8); }, 4},
      {"input code -1", [](auto* d, auto*) { return PhxSetInputCode(d, -1); }, 4},
      {"output code 8", [](auto* d, auto*) { return PhxSetOutputCode(d, 8); }, 4},
      {"highlight type 32", [](auto* d, auto*) { return PhxSetHighlightType(d, 32); }, 19},
      {"highlight type -1", [](auto* d, auto*) { return PhxSetHighlightType(d, -1); }, 19},
      {"property 0", [](auto* d, auto*) { int v; return PhxGetDocumentProperties(d, 0, &v); }, 22},
      {"property 4", [](auto* d, auto*) { int v; return PhxGetDocumentProperties(d, 4, &v); }, 22},
      {"phrase -1", [](auto* d, auto*) { const char* p; return PhxGetPhraseByIndex(d, -1, &p); }, 17},
      {"phrase 0 before the end", [](auto* d, auto*) { const char* p; return PhxGetPhraseByIndex(d, 0, &p); }, 17},
      {"score 0 before the end", [](auto* d, auto*) { double v; return PhxGetScoreByIndex(d, 0, &v); }, 17},
      {"highlight 0", [](auto* d, auto*) { const char* p; return PhxGetHighlightByIndex(d, 0, &p); }, 18},
      {"stop word language 0", [](auto*, auto* s) { return PhxAddStopWord(s, 0, 0, "w"); }, 5},
      {"stop word language 3", [](auto*, auto* s) { return PhxAddStopWord(s, 3, 2, "w"); }, 5},
      {"stop word language 7", [](auto*, auto* s) { return PhxAddStopWord(s, 7, 0, "w"); }, 5},
      {"stop word code 3", [](auto*, auto* s) { return PhxAddStopWord(s, 1, 3, "w"); }, 4},
      {"stop phrase language 0", [](auto*, auto* s) { return PhxAddStopPhrase(s, 0, 0, "w"); }, 5},
      {"stop phrase code 6", [](auto*, auto* s) { return PhxAddStopPhrase(s, 2, 6, "w"); }, 4},
      {"go phrase language 0", [](auto*, auto* s) { return PhxAddGoPhrase(s, 0, 0, "w", 0); }, 5},
      {"go phrase code 0 for Korean", [](auto*, auto* s) { return PhxAddGoPhrase(s, 6, 0, "w", 0); }, 4},
      {"go phrase match 128", [](auto*, auto* s) { return PhxAddGoPhrase(s, 1, 0, "w", 128); }, 23},
      {"go phrase match -1", [](auto*, auto* s) { return PhxAddGoPhrase(s, 1, 0, "w", -1); }, 23},
      {"go phrase null before match", [](auto*, auto* s) { return PhxAddGoPhrase(s, 1, 0, nullptr, 200); }, 23},
      {"go phrase null", [](auto*, auto* s) { return PhxAddGoPhrase(s, 1, 0, nullptr, 0); }, 24},
  };
  for (const ArgumentCase& c : cases) EXPECT_EQ(c.call(doc, stop), c.expected) << c.what;
}

// A setter that refuses its argument leaves the stored value from the last accepted call: 3, then
// 2, then 4.
TEST_F(ApiTest, ARefusedSetterKeepsTheOldValue) {
  ASSERT_EQ(PhxSetHighlightType(doc, 3), 0);
  EXPECT_EQ(PhxSetHighlightType(doc, 32), 19);
  EXPECT_EQ(record_of(doc).highlight_bits, 3);
  ASSERT_EQ(PhxSetInputCode(doc, 2), 0);
  EXPECT_EQ(PhxSetInputCode(doc, 9), 4);
  EXPECT_EQ(record_of(doc).input_char_code, 2);
  ASSERT_EQ(PhxSetDocumentLanguage(doc, 4), 0);
  EXPECT_EQ(PhxSetDocumentLanguage(doc, 9), 5);
  EXPECT_EQ(record_of(doc).language, 4);
}

// The out-parameter is nulled first, so a refused call never leaves a stale pointer for the
// caller.
TEST_F(ApiTest, HighlightOutIsSetToNullBeforeTheIndexCheck) {
  const char* highlight = "stale";
  EXPECT_EQ(PhxGetHighlightByIndex(doc, -1, &highlight), 18);
  EXPECT_EQ(highlight, nullptr);
}

// Getters with a null out-parameter still succeed. PhxGetHighlightByIndex still runs its index
// check and gives 18. The create functions return 2 and 3 instead of writing through null.
TEST_F(ApiTest, NullOutParametersAreNeverWritten) {
  EXPECT_EQ(PhxGetPhraseListSize(doc, nullptr), 0);
  EXPECT_EQ(PhxGetHighlightListSize(doc, nullptr), 0);
  EXPECT_EQ(PhxGetDocumentLanguage(doc, nullptr), 0);
  EXPECT_EQ(PhxGetDocumentProperties(doc, 2, nullptr), 0);
  EXPECT_EQ(PhxGetHighlightByIndex(doc, 0, nullptr), 18);
  EXPECT_EQ(PhxCreateDocumentMemory(nullptr), 2);
  EXPECT_EQ(PhxCreateStopMemory(nullptr), 3);
}

}  // namespace
