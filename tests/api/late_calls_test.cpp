// What the end of a document does to later calls, and what settings changed
// after the end or in mid-document do: the behaviour the header describes.
#include <string>
#include <vector>

#include "api_fixture.h"

namespace {

constexpr std::string_view kSolarText =
    "Solar panels turn sunlight into electricity. Solar panels on roofs feed the grid. "
    "Grid storage keeps solar electricity for the night. Roofs with solar panels pay "
    "for themselves.\n";
constexpr std::string_view kWindText =
    "Wind turbines turn wind into electricity. Offshore wind turbines stand in the sea. "
    "Wind farms with many wind turbines feed the grid.\n";
// Only words of the stop lists: no candidate.
constexpr std::string_view kNoCandidates = "the of and to in it is was\n";

class LateCallsTest : public ApiTest {
 protected:
  int read(std::string_view text) {
    return PhxReadDocumentBuffer(doc, stop, text.data(), static_cast<int>(text.size()));
  }
  int phrase_count() {
    int count = -1;
    EXPECT_EQ(PhxGetPhraseListSize(doc, &count), 0);
    return count;
  }
  std::vector<std::string> phrases() {
    std::vector<std::string> texts;
    for (int i = 0; i < phrase_count(); ++i) {
      const char* text = nullptr;
      EXPECT_EQ(PhxGetPhraseByIndex(doc, i, &text), 0);
      texts.emplace_back(text);
    }
    return texts;
  }
  std::vector<std::string> highlights() {
    int count = -1;
    EXPECT_EQ(PhxGetHighlightListSize(doc, &count), 0);
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
      const char* text = nullptr;
      EXPECT_EQ(PhxGetHighlightByIndex(doc, i, &text), 0);
      texts.emplace_back(text);
    }
    return texts;
  }
};

TEST_F(LateCallsTest, AnEndWithCandidatesIsFinal) {
  ASSERT_EQ(PhxSetDocumentLanguage(doc, 1), 0);
  ASSERT_EQ(read(kSolarText), 0);
  ASSERT_EQ(PhxSignalDocumentEnd(doc, stop), 0);
  const std::vector<std::string> first = phrases();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(PhxSignalDocumentEnd(doc, stop), 25);
  EXPECT_EQ(read(kWindText), 25);
  EXPECT_EQ(phrases(), first);
}

// An end that found no candidate leaves the document open: a second end
// gives 0 again, reading goes on, and a later end with candidates gives
// phrases from all the text read.
TEST_F(LateCallsTest, AnEndWithoutCandidatesLeavesTheDocumentOpen) {
  ASSERT_EQ(PhxSetDocumentLanguage(doc, 1), 0);
  ASSERT_EQ(read(kNoCandidates), 0);
  EXPECT_EQ(PhxSignalDocumentEnd(doc, stop), 0);
  EXPECT_EQ(phrase_count(), 0);
  EXPECT_EQ(PhxSignalDocumentEnd(doc, stop), 0);
  EXPECT_EQ(phrase_count(), 0);
  EXPECT_EQ(read(kSolarText), 0);
  EXPECT_EQ(PhxSignalDocumentEnd(doc, stop), 0);
  EXPECT_GT(phrase_count(), 0);
  EXPECT_EQ(PhxSignalDocumentEnd(doc, stop), 25);
}

// Likewise an automatic document whose language stayed undecided: it keeps
// its text and may still be identified by a later end.
TEST_F(LateCallsTest, AnUndecidedLanguageLeavesTheDocumentOpen) {
  ASSERT_EQ(read("zqx vbn wqk\n"), 0);
  EXPECT_EQ(PhxSignalDocumentEnd(doc, stop), 0);
  int language = -1;
  ASSERT_EQ(PhxGetDocumentLanguage(doc, &language), 0);
  EXPECT_EQ(language, 0);
  EXPECT_EQ(phrase_count(), 0);
  EXPECT_EQ(PhxSignalDocumentEnd(doc, stop), 0);
  std::string english;
  for (int i = 0; i < 4; ++i) english += std::string(kSolarText) + std::string(kWindText);
  EXPECT_EQ(read(english), 0);
  EXPECT_EQ(PhxSignalDocumentEnd(doc, stop), 0);
  ASSERT_EQ(PhxGetDocumentLanguage(doc, &language), 0);
  EXPECT_EQ(language, 1);
  EXPECT_GT(phrase_count(), 0);
}

// Phrases are converted to the output code when the end makes them: a code
// set before the end (even in mid-document) applies to all of them, one set
// after the end to none.
TEST_F(LateCallsTest, TheOutputCodeAppliesWhenTheEndMakesThePhrases) {
  struct Case {
    const char* name;
    bool set_before_end;
    bool expect_ucs2;
  };
  for (const Case& c : {Case{"in mid-document", true, true}, Case{"after the end", false, false}}) {
    SCOPED_TRACE(c.name);
    DocumentMemory* fresh = nullptr;
    ASSERT_EQ(PhxCreateDocumentMemory(&fresh), 0);
    ASSERT_EQ(PhxSetDocumentLanguage(fresh, 1), 0);
    ASSERT_EQ(PhxReadDocumentBuffer(fresh, stop, kSolarText.data(), 40), 0);
    if (c.set_before_end) {
      ASSERT_EQ(PhxSetOutputCode(fresh, 2), 0);
    }
    ASSERT_EQ(PhxReadDocumentBuffer(fresh, stop, kSolarText.data() + 40,
                                    static_cast<int>(kSolarText.size()) - 40),
              0);
    ASSERT_EQ(PhxSignalDocumentEnd(fresh, stop), 0);
    if (!c.set_before_end) {
      ASSERT_EQ(PhxSetOutputCode(fresh, 2), 0);
    }
    const char* phrase = nullptr;
    ASSERT_EQ(PhxGetPhraseByIndex(fresh, 0, &phrase), 0);
    // UCS2 text of a Latin-1 phrase has a zero in its second byte.
    EXPECT_EQ(phrase[1] == '\0', c.expect_ucs2);
    ASSERT_EQ(PhxClearDocumentMemory(fresh), 0);
  }
}

// Highlights come from the sentences collected since PhxActivateHighlights:
// called in mid-document, only the sentences read after it can be chosen;
// called after the end, it changes no result.
TEST_F(LateCallsTest, HighlightsComeFromTheSentencesReadAfterTheyAreAskedFor) {
  ASSERT_EQ(PhxSetDocumentLanguage(doc, 1), 0);
  ASSERT_EQ(PhxSetHighlightType(doc, 2), 0);
  ASSERT_EQ(read(kSolarText), 0);
  ASSERT_EQ(PhxActivateHighlights(doc), 0);
  ASSERT_EQ(read(kWindText), 0);
  ASSERT_EQ(PhxSignalDocumentEnd(doc, stop), 0);
  const std::vector<std::string> chosen = highlights();
  ASSERT_FALSE(chosen.empty());
  for (const std::string& text : chosen) {
    EXPECT_EQ(text.find("olar"), std::string::npos) << text;  // read before the call
  }
  EXPECT_NE(chosen.front().find("ind"), std::string::npos) << chosen.front();

  ASSERT_EQ(PhxActivateHighlights(doc), 0);
  EXPECT_EQ(highlights(), chosen);
  EXPECT_GT(phrase_count(), 0);
}

TEST_F(LateCallsTest, HighlightsAskedForAfterTheEndGiveNone) {
  ASSERT_EQ(PhxSetDocumentLanguage(doc, 1), 0);
  ASSERT_EQ(read(kSolarText), 0);
  ASSERT_EQ(PhxSignalDocumentEnd(doc, stop), 0);
  const std::vector<std::string> first = phrases();
  ASSERT_EQ(PhxActivateHighlights(doc), 0);
  EXPECT_TRUE(highlights().empty());
  EXPECT_EQ(phrases(), first);
}

}  // namespace
