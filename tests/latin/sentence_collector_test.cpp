// The sentence collector: where sentences end (abbreviations, initials, list
// numbers, addresses, block and heading separators, breaks, rules, bullets),
// how tokens are joined and masked, and the limits of the sentence buffer and
// the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document_memory.h"
#include "core/sentence_record.h"
#include "support/highlight_run.h"
#include "latin/english.h"
#include "core/sentence_buffer.h"
#include "latin/sentence_collector.h"
#include "support/latin_context.h"
#include "support/records.h"

namespace phx::testing {
namespace {

using Texts = std::vector<std::string>;

// The text runs with the default HighlightRun, and only the stored sentence texts are returned.
Texts collect(std::string_view text) { return sentence_texts(run_with_highlights(text)); }

struct BoundaryCase {
  const char* name;
  std::string text;
  Texts sentences;
};

// Each case becomes its own test, named after the case.
class SentenceBoundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(SentenceBoundaries, SplitsTheTextIntoTheseSentences) {
  EXPECT_EQ(collect(GetParam().text), GetParam().sentences);
}

// A full stop after an abbreviation ends the sentence only before a capital: "etc. The" splits,
// "etc. the" does not. "3." at the start is a list number, while after "Add" it ends the sentence.
// The block separator ends a sentence without any full stop. The heading separator is dropped and
// joins its neighbours. Rule lines, bullets, blank lines and wide gaps also cut, and tokens are
// joined again without the spaces before closing punctuation.
const BoundaryCase kBoundaryCases[] = {
    {"FullStop", "It costs 5 dollars. The price rose.", {"It costs 5 dollars.", "The price rose."}},
    {"Initial", "It was done by J. Smith in 1999.", {"It was done by J. Smith in 1999."}},
    {"ThreeInitials", "The U.S.A. economy grew. Prices fell.",
     {"The U.S.A. economy grew.", "Prices fell."}},
    {"Abbreviation", "See Fig. 3 for details.", {"See Fig. 3 for details."}},
    {"TitleBeforeName", "We met Dr. Smith today. He smiled.",
     {"We met Dr. Smith today.", "He smiled."}},
    {"AbbreviationBeforeStopWord", "Apples, pears etc. The rest is fruit.",
     {"Apples, pears etc.", "The rest is fruit."}},
    {"AbbreviationBeforeLowerCase", "Apples, pears etc. the rest is fruit.",
     {"Apples, pears etc. the rest is fruit."}},
    {"ListNumber", "3. Mix the flour well.", {"3. Mix the flour well."}},
    {"NumberInsideSentence", "Add 3. Mix the flour.", {"Add 3.", "Mix the flour."}},
    {"QuestionAndExclamation", "Is it? Yes! Fine.", {"Is it?", "Yes!", "Fine."}},
    {"EmailInside", "Write to john@example.com for help. Thanks again.",
     {"Write to john@example.com for help.", "Thanks again."}},
    {"EmailAtEnd", "Write to john@example.com. Then wait.",
     {"Write to john@example.com.", "Then wait."}},
    {"WebAddress", "See www.example.com/index.html now. Then rest.",
     {"See www.example.com/index.html now.", "Then rest."}},
    {"QuotedEnd", "He said \"stop.\" Then he left.", {"He said \"stop.\"", "Then he left."}},
    {"StopAfterBracket", "Read the notes (all of them). Then sleep.",
     {"Read the notes (all of them).", "Then sleep."}},
    {"WholeBracketedSentence", "(This is an aside.) Next one.",
     {"(This is an aside.)", "Next one."}},
    {"BlockSeparatorToken", "Heading words \x1E Body text here.",
     {"Heading words", "Body text here."}},
    {"BlockSeparatorOnWord", "End of block\x1E\nNext block.", {"End of block", "Next block."}},
    {"HeadingSeparatorIsSoft", "A Heading \x1D The body starts here.",
     {"A Heading The body starts here."}},
    {"BlankLine", "No full stop here\n\nNext paragraph.", {"No full stop here", "Next paragraph."}},
    {"WideGap", "Name\t\tValue given", {"Name", "Value given"}},
    {"RuleLine", "Text before\n=====\nText after.", {"Text before", "=====", "Text after."}},
    {"DashRuleInALine", "Text before ----- Text after.", {"Text before", "-----", "Text after."}},
    {"Bullets", "Intro line\n\x95 First point\n\x95 Second point.",
     {"Intro line", "First point", "Second point."}},
    {"SpacesAroundPunctuation", "word , next ( inner ) end .", {"word, next (inner) end."}},
    {"Emoticon", "I am sad :-( today.", {"I am sad :-( today."}},
    {"EllipsisEndsAfterStops", "Wait ... then go.", {"Wait ...", "then go."}},
};

// The lambda uses each case's name as the test suffix, so names must be unique and usable as
// identifiers.
INSTANTIATE_TEST_SUITE_P(English, SentenceBoundaries, ::testing::ValuesIn(kBoundaryCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Words are numbered from 1: "It costs 5 dollars." holds words 1 to 4, so "The" is word 5.
TEST(SentenceStore, RecordsTheFirstWordOfEachSentence) {
  const HighlightResult result = run_with_highlights("It costs 5 dollars. The price rose.");
  ASSERT_EQ(result.sentences.size(), 2u);
  EXPECT_EQ(result.sentences[0].first_word, 1);
  EXPECT_EQ(result.sentences[1].first_word, 5);
}

TEST(SentenceStore, MasksFunctionWordsAndPunctuationAsBoundaries) {
  const HighlightResult result = run_with_highlights("The solar panel, it glows.");
  ASSERT_EQ(result.sentences.size(), 1u);
  const StoredSentence& sentence = result.sentences[0];
  EXPECT_EQ(sentence.text, "The solar panel, it glows.");
  // "The" and "it" are no content words; "," and "." stick to their words.
  EXPECT_EQ(sentence.mask, std::string("\x1Do\x1D") + "o" + "ooooo" + "o" + "ooooo\x1D" + "o" +
                               "\x1D\x1D" + "o" + "ooooo\x1D");
}

TEST(SentenceStore, HeadingSeparatorLeavesABoundaryOnTheWordBefore) {
  // "Solar Power" takes bytes 0 to 10. The separator itself is not stored but turns byte 10, the
  // final "r", into a boundary.
  const HighlightResult result = run_with_highlights("Solar Power\x1D The sun shines.");
  ASSERT_EQ(result.sentences.size(), 1u);
  EXPECT_EQ(result.sentences[0].text, "Solar Power The sun shines.");
  EXPECT_EQ(result.sentences[0].mask.substr(0, 10), "oooooooooo");
  EXPECT_EQ(result.sentences[0].mask[10], '\x1D');
}

// The 500 words exceed the sentence limit, so the first sentence keeps its first word 1 but no
// text. "end." is word 501, so the next sentence starts at word 502.
TEST(SentenceStore, TooLongSentenceKeepsItsPlaceWithoutText) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "word ";  // 2500 bytes without an end
  text += "end. Short one here.";
  const HighlightResult result = run_with_highlights(text);
  ASSERT_EQ(result.sentences.size(), 2u);
  EXPECT_EQ(result.sentences[0].text, "");
  EXPECT_EQ(result.sentences[0].first_word, 1);
  EXPECT_EQ(result.sentences[1].text, "Short one here.");
  EXPECT_EQ(result.sentences[1].first_word, 502);
}

TEST(SentenceStore, SentenceOfExactlyTheLimitIsKeptOneByteMoreIsNot) {
  // 404 words of 4 bytes: 2019 bytes with their spaces. A space and "a."
  // make 2022, the most a sentence may hold; "ab." would make 2023. (A
  // token ending the document carries the block end with it, hence the
  // line end.)
  std::string words;
  for (int i = 0; i < 404; ++i) words += "abcd ";
  const HighlightResult fits = run_with_highlights(words + "a.\n");
  ASSERT_EQ(fits.sentences.size(), 1u);
  // The whole 2022 bytes are stored, with no byte dropped.
  EXPECT_EQ(fits.sentences[0].text.size(), kSentenceBytes);
  const HighlightResult too_long = run_with_highlights(words + "ab.\n");
  ASSERT_EQ(too_long.sentences.size(), 1u);
  EXPECT_EQ(too_long.sentences[0].text, "");
  EXPECT_EQ(too_long.sentences[0].first_word, 1);
}

// Each of the 1100 sentences ends with a full stop. The store stops after the 1000th, so the last
// stored text is the one numbered 999.
TEST(SentenceStore, KeepsAtMostAThousandSentences) {
  std::string text;
  for (int i = 0; i < 1100; ++i) text += "Sentence number " + std::to_string(i) + " here. ";
  text += "The solar panels are at the very end.";
  const HighlightResult result = run_with_highlights(text, {.go_phrases = {{"solar panels", 0}}});
  ASSERT_EQ(result.sentences.size(), static_cast<std::size_t>(kSentenceStoreSize));
  EXPECT_EQ(result.sentences.back().text, "Sentence number 999 here.");
  // Text after the store is full is not searched for go phrases.
  for (std::size_t i = 0; i < result.phrases.size(); ++i) {
    if (result.phrases[i] == "solar panels") {
      EXPECT_NE(result.scores[i], 0.0);
    }
  }
}

// With activate false, no sentences are stored and no highlights come back.
TEST(SentenceStore, NothingIsCollectedWithoutHighlights) {
  const HighlightResult result =
      run_with_highlights("Solar panels convert sunlight.", {.activate = false});
  EXPECT_TRUE(result.sentences.empty());
  EXPECT_TRUE(result.highlights.empty());
}

// The second read ends in an unfinished sentence, so the buffer and flags hold state. Activating
// again must reset the count, the buffer, the start and the flag.
TEST(SentenceStore, ActivatingTwiceStartsAfresh) {
  StopMemory* stop = nullptr;
  DocumentMemory* doc = nullptr;
  ASSERT_EQ(PhxCreateStopMemory(&stop), 0);
  ASSERT_EQ(PhxCreateDocumentMemory(&doc), 0);
  ASSERT_EQ(PhxSetDocumentLanguage(doc, 1), 0);
  ASSERT_EQ(PhxActivateHighlights(doc), 0);
  const std::string text = "One sentence. Another one";
  ASSERT_EQ(PhxReadDocumentBuffer(doc, stop, text.data(), static_cast<int>(text.size())), 0);
  ASSERT_EQ(PhxActivateHighlights(doc), 0);
  EXPECT_EQ(record_of(doc).sentence_count, 0);
  EXPECT_TRUE(record_of(doc).sentence_buffer.empty());
  EXPECT_EQ(record_of(doc).sentence_start, 0);
  EXPECT_EQ(record_of(doc).sentence_flag, 0);
  EXPECT_EQ(PhxClearDocumentMemory(doc), 0);
  EXPECT_EQ(PhxClearStopMemory(stop), 0);
}

struct SpacingCase {
  const char* sentence;
  const char* token;
  bool space;
};

// ".NET", "?!", "(aside" and ":-)" get a space before them, while ".", ",", ")." and ":)" do not.
// Nothing gets a space after an opening bracket or quote, or at the very start.
TEST(NeedsSpaceBefore, FollowsOpeningAndClosingBytes) {
  const SpacingCase cases[] = {
      {"", "word", false},         {"word", "next", true},      {"word", ",", false},
      {"word", ").", false},       {"word", ".NET", true},      {"word", "?!", true},
      {"word", ".", false},        {"word", ".\x1E", false},    {"(", "word", false},
      {"see \x93", "this", false}, {"sad :-(", "today", true},  {"sad", ":-)", true},
      {"sad", ":)", false},        {"word", "(aside", true},    {"word", "\xBB", false},
  };
  for (const SpacingCase& c : cases) {
    EXPECT_EQ(needs_space_before(kEnglishLanguage.sentence_characters, c.sentence, c.token),
              c.space)
        << '"' << c.sentence << "\" + \"" << c.token << '"';
  }
}

// "3." ends nothing on its own as a list number, but it does after "Add". A closing bracket ends
// the sentence only when the sentence opened with a bracket: "(Is it word)" ends, "Is it word)"
// does not. A token carrying the block separator ends the sentence even without punctuation.
TEST(SentenceEndsAfter, DecidesOnTheLastMeaningfulByte) {
  StopMemory* stop = nullptr;
  ASSERT_EQ(PhxCreateStopMemory(&stop), 0);
  struct Case {
    const char* token;
    const char* sentence;
    bool ends;
  };
  const Case cases[] = {
      {"dollars.", "It costs 5 dollars.", true},
      {"Fig.", "See Fig.", false},
      {"etc.", "Apples etc.", false},
      {"J.", "By J.", false},
      {"U.S.", "The U.S.", false},
      {"3.", "3.", false},
      {"3.", "Add 3.", true},
      {".", "Wait .", true},
      {"it?", "Is it?", true},
      {"it!)", "(Is it!)", true},
      {"word)", "(Is it word)", true},
      {"word)", "Is it word)", false},
      {"stop.\"", "He said \"stop.\"", true},
      {"Inc.)", "Made by Acme (Acme Inc.)", false},
      {"end.)", "The end.)", true},
      {"here\x1E", "here", true},
      {"here", "here", false},
      {"\"Fig.\"", "\"Fig.\"", false},
      // A full stop after a closing bracket or quote ends the sentence even
      // when the word inside is an abbreviation.
      {"(etc).", "Apples (etc).", true},
      {"\"Fig\".", "See \"Fig\".", true},
      {"etc.\".", "He said \"etc.\".", true},
  };
  // One language context serves every case, and the stop memory is cleared once at the end.
  testing::StepContext step(kEnglishLanguage, record_of(stop));
  for (const Case& c : cases) {
    EXPECT_EQ(sentence_ends_after(step.context, c.token, c.sentence), c.ends)
        << c.token << " in " << c.sentence;
  }
  EXPECT_EQ(PhxClearStopMemory(stop), 0);
}

TEST(SentenceCollector, SplitBuffersGiveTheSameSentences) {
  const std::string text =
      "Solar panels convert sunlight. It was done by J. Smith in 1999.\n\n"
      "\x95 A bullet point\nSee Fig. 3 for details (all of them). End\x1E\n";
  const HighlightResult whole = run_with_highlights(text);
  // The text is cut at every byte from 1 to its length minus 1, so each kind of boundary is also
  // split across buffers. The collector must carry its state over the cut and store exactly the
  // sentences of the uncut read.
  for (std::size_t cut = 1; cut < text.size(); ++cut) {
    const HighlightResult split = run_with_highlights(text, {.cuts = {cut}});
    EXPECT_EQ(split.sentences, whole.sentences) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace phx::testing
