// Key sentences: the quality score, the choice between the sentences of the
// first and second occurrence (with the repeat penalty), and the slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/latin_context.h"
#include "core/document_memory.h"
#include "latin/english.h"
#include "latin/key_sentence.h"
#include "latin/selection.h"
#include "core/sentence_buffer.h"
#include "phx_api.h"
#include "support/records.h"

namespace phx {
namespace {

using phx::testing::record_of;

// One row for sentence_quality: the sentence, the phrase, the match type passed through, and the
// score expected.
struct QualityCase {
  const char* sentence;
  const char* phrase;
  int match_type;
  int quality;
};

// Each row where the phrase cannot be found scores 1. The same well-formed sentence "Solar panels
// convert sunlight." scores 8, and each single defect lowers it: 6 with a lowercase start, 6
// inside quotes, 6 without the full stop. Longer sentences with more words around the phrase reach
// 9 or 10.
const QualityCase kQualityCases[] = {
    {"", "solar", 0, 1},                                          // no sentence
    {"Solar", "solar panels", 0, 1},                              // shorter than the phrase
    {"Wind turbines turn.", "solar", 0, 1},                       // phrase not in it
    {"Solar panels convert sunlight.", "solar panels", 0, 8},     // under 3 phrase lengths
    {"Solar panels convert sunlight.", "SOLAR panels", 1, 1},     // case-sensitive miss
    {"Solar panels convert sunlight into power.", "solar panels", 0, 9},
    {"Homes use solar panels to convert sunlight.", "solar panels", 0, 9},
    {"Many homes use solar panels to convert sunlight.", "solar panels", 0, 10},
    {"solar panels convert sunlight.", "solar panels", 0, 6},     // no capital at the start
    {"\"Solar panels convert sunlight.\"", "solar panels", 0, 6},   // ends in a quote
    {"2. Solar panels convert sunlight.", "solar panels", 0, 8},  // list number skipped
    {"Solar panels convert sunlight", "solar panels", 0, 6},      // no full stop
    {"Solar panels.", "solar panels", 0, 4},                      // barely longer than it
    {"Solar Panels And Roofs", "solar panels", 0, 7},             // a heading
    {"Solar Panels and roofs", "solar panels", 0, 5},             // a heading cut short
    {"Solar Panels in Europe?", "solar panels", 0, 7},
    {"Solar panels | cheap | fast.", "solar panels", 0, 4},       // clutter
    {"Solar panels \xAB" "cheap\xBB.", "solar panels", 0, 3},
    {"Solar, panels, a, b, c, d, e.", "solar", 0, 7},             // many stops
    {"Solar (a) [b] {c} <d>.", "solar", 0, 7},                    // many brackets
    {"Solar panels on the roof are made of", "solar panels", 0, 3},  // a fragment
    {"Solar panels are cheap and", "solar panels", 0, 2},
    {"Write to solar@example.com about panels.", "solar", 0, 9},
    {"Solar panel A4B costs 12345 units.", "solar panel", 0, 7},  // code and number
    {"Solar panels by J. R. Smith.", "solar panels", 0, 6},       // initials
    {"Solar panel 4B4 costs 1234 units.", "solar panel", 0, 8},
    {"3. 4.", "3", 0, 1},                                         // nothing but numbering
};

// On failure the message shows the phrase and the sentence of the row, since the table runs as a
// single test.
TEST(SentenceQuality, TableOfSentences) {
  for (const QualityCase& c : kQualityCases) {
    EXPECT_EQ(sentence_quality(kEnglishLanguage, c.sentence, c.phrase, c.match_type), c.quality)
        << '"' << c.phrase << "\" in \"" << c.sentence << '"';
  }
}

// A document whose sentence store is filled by hand.
class KeySentenceChoice : public ::testing::Test {
 protected:
  // Highlights are activated before any sentence is added, and add_sentence then appends to the
  // store directly rather than reading text.
  void SetUp() override {
    ASSERT_EQ(PhxCreateStopMemory(&stop_), 0);
    ASSERT_EQ(PhxCreateDocumentMemory(&doc_), 0);
    ASSERT_EQ(PhxActivateHighlights(doc_), 0);
  }
  // Both memories are cleared and each clear must return 0.
  void TearDown() override {
    EXPECT_EQ(PhxClearDocumentMemory(doc_), 0);
    EXPECT_EQ(PhxClearStopMemory(stop_), 0);
  }

  // Stores a sentence beginning at `first_word` (by default every byte
  // ordinary).
  void add_sentence(const std::string& text, int first_word, std::string mask = {}) {
    // The append must yield a record. sentence_count is raised alongside it so the count matches
    // the store, as the reading loop in highlight_run walks sentences only up to sentence_count.
    SentenceRecord* stored = record_of(doc_).sentences.append();
    ASSERT_NE(stored, nullptr);
    ++record_of(doc_).sentence_count;
    SentenceRecord& record = *stored;
    record.text = text;
    // An empty mask becomes one kMaskOrdinary byte per text byte; "Wind turbines turn." gets 19. A
    // given mask must match the text byte for byte.
    record.mask = mask.empty() ? std::string(text.size(), kMaskOrdinary) : mask;
    // position is the word number at which the sentence starts; a phrase position belongs to the
    // last sentence starting at or before it.
    record.position = first_word;
  }

  // The texts of the filled slots after choosing for each phrase.
  std::vector<std::string> choose(const std::vector<KeyPhrase>& phrases, int highlight_bits = 0) {
    // The bits are set before choosing because kOneHighlightPerSentence changes how phrases share
    // slots.
    record_of(doc_).highlight_bits = highlight_bits;
    SelectionTables tables(11, 11);
    // There is one slot per phrase, and highlight_count tells how many of them were filled.
    tables.highlight_slots.resize(phrases.size());
    for (const KeyPhrase& phrase : phrases) {
      const LatinContext context{kEnglishLanguage, record_of(doc_), record_of(stop_)};
      EXPECT_EQ(choose_key_sentence(context, phrase, tables), 0);
    }
    std::vector<std::string> texts;
    // Only the filled slots are returned as texts. All slots, filled or not, are kept in
    // last_slots_ so tests can check masks and the first_word of an unused slot.
    for (int i = 0; i < record_of(doc_).highlight_count; ++i) texts.push_back(tables.highlight_slots[i].text);
    last_slots_ = tables.highlight_slots;
    return texts;
  }

  // A second position of -1 stands for a phrase met only once, as the PhraseMetOnce tests use it.
  static KeyPhrase phrase(const char* text, int first, int second = -1) {
    KeyPhrase p;
    p.text.assign(text);
    p.first_position = first;
    p.second_position = second;
    return p;
  }

  StopMemory* stop_ = nullptr;
  DocumentMemory* doc_ = nullptr;
  std::vector<HighlightSlot> last_slots_;
};

// Word 7 lies after the start at 4 and before the start at 11, so the phrase falls in the second
// sentence.
TEST_F(KeySentenceChoice, PhraseMetOnceTakesItsSentence) {
  add_sentence("Wind turbines turn.", 1);
  add_sentence("Homes use solar panels to convert sunlight.", 4);
  add_sentence("Nothing else.", 11);
  EXPECT_EQ(choose({phrase("solar panels", 7)}),
            std::vector<std::string>{"Homes use solar panels to convert sunlight."});
}

// Word 2 falls in a sentence without the phrase, which scores 1, so no slot is filled.
TEST_F(KeySentenceChoice, PhraseMetOnceInAnUnusableSentenceGetsNone) {
  add_sentence("Wind turbines turn.", 1);
  EXPECT_TRUE(choose({phrase("solar panels", 2)}).empty());
}

// Word 300 falls in the textless sentence that starts at 1, so the phrase alone gets nothing.
// Adding word 603, which falls in the sentence starting at 600, yields one slot.
TEST_F(KeySentenceChoice, SentenceWithoutTextIsNeverChosen) {
  add_sentence("", 1);
  add_sentence("Homes use solar panels to convert sunlight.", 600);
  EXPECT_TRUE(choose({phrase("solar panels", 300)}).empty());
  EXPECT_EQ(choose({phrase("solar panels", 300, 603)}).size(), 1u);
}

// With two occurrences, the sentences around both are scored and the one with the higher score
// fills the slot.
TEST_F(KeySentenceChoice, BetterSecondSentenceWins) {
  add_sentence("solar panels convert sunlight.", 1);                 // 6
  add_sentence("Homes use solar panels to convert sunlight.", 5);  // 10
  EXPECT_EQ(choose({phrase("solar panels", 2, 8)}),
            std::vector<std::string>{"Homes use solar panels to convert sunlight."});
}

// The two identical sentences tie, and the slot records first_word 1, so the earlier sentence is
// kept.
TEST_F(KeySentenceChoice, RepeatedTitleLosesToTheTitle) {
  add_sentence("Solar panels convert sunlight.", 1);
  add_sentence("Solar panels convert sunlight.", 5);
  const std::vector<std::string> chosen = choose({phrase("solar panels", 2, 6)});
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(last_slots_[0].first_word, 1);
}

// The first sentence is contained in the second, so it takes the repeat penalty and drops from 7
// to 4, below the 9 of the second.
TEST_F(KeySentenceChoice, ContainedFirstSentenceIsPenalised) {
  add_sentence("Solar Panels", 1);                                 // 7, then 4
  add_sentence("Solar panels convert sunlight into power.", 3);  // 9
  EXPECT_EQ(choose({phrase("solar panels", 2, 4)}),
            std::vector<std::string>{"Solar panels convert sunlight into power."});
}

TEST_F(KeySentenceChoice, NumberingIsIgnoredWhenComparing) {
  // Equal after the numbering goes: the longer one loses 3. Without that
  // the longer second one would win the tie.
  add_sentence("Solar panels convert sunlight.", 1);       // 8
  add_sentence("1. Solar panels convert sunlight.", 5);  // 8, then 5
  const std::vector<std::string> chosen = choose({phrase("solar panels", 2, 7)});
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], "Solar panels convert sunlight.");
}

// Here the first is not contained in the second, so no repeat penalty applies. The clutter pipe
// brings the second down to 7, tying it with the first.
TEST_F(KeySentenceChoice, OnEqualScoresALongerSecondBeatsAShortFirst) {
  add_sentence("Solar panels help.", 1);                         // 7
  add_sentence("Many homes use solar panels today | now.", 4);  // 9 - 2
  EXPECT_EQ(choose({phrase("solar panels", 2, 8)}),
            std::vector<std::string>{"Many homes use solar panels today | now."});
}

// Unlike the short first sentence above, this first sentence is built to at least 160 bytes, and
// it keeps a tie even though it is contained in the second.
TEST_F(KeySentenceChoice, OnEqualScoresALongFirstStays) {
  std::string first = "Solar panels help";
  while (first.size() < 160) first += " a lot more";
  first += ".";
  add_sentence(first, 1);
  // The appended clutter (a pipe, an address) lowers the second sentence's score so that it lands
  // exactly on the penalised first.
  add_sentence(first + " Indeed | see me@home and so on.", 40);
  const int q1 = sentence_quality(kEnglishLanguage, first, "solar panels", 0);
  const int q2 =
      sentence_quality(kEnglishLanguage, record_of(doc_).sentences[1].text, "solar panels", 0);
  // This guard makes sure that the choice below really is a tie, not a plain win.
  ASSERT_EQ(q1 - 3, q2 - 0) << "the first is contained in the second";
  EXPECT_EQ(choose({phrase("solar panels", 2, 42)}), std::vector<std::string>{first});
}

// Words 2 and 5 both fall in the one sentence starting at word 1, so only one slot is filled.
TEST_F(KeySentenceChoice, SameSentenceForBothOccurrencesCountsOnce) {
  add_sentence("Solar panels beat solar panels of old.", 1);
  EXPECT_EQ(choose({phrase("solar panels", 2, 5)}),
            std::vector<std::string>{"Solar panels beat solar panels of old."});
}

// Sentences start at words 1, 5, 9 and so on; with the store holding 1000 sentences, the last one
// starts at 3997. Word 3990 falls in the sentence starting at 3989 and is served, while words 3998
// and 5000 are not.
TEST_F(KeySentenceChoice, OccurrenceBeyondAFullStoreGetsNone) {
  for (int i = 0; i < kSentenceStoreSize; ++i) add_sentence("Solar panels convert sunlight.", 4 * i + 1);
  EXPECT_TRUE(choose({phrase("solar panels", 5000)}).empty());
  EXPECT_TRUE(choose({phrase("solar panels", 3998)}).empty());  // the last one too
  EXPECT_EQ(choose({phrase("solar panels", 3990)}).size(), 1u);
}

TEST_F(KeySentenceChoice, OneHighlightPerSentenceMarksBothPhrasesInOneSlot) {
  // "use" and "to" are no content words.
  const std::string gs = "\x1D";
  // In the mask, 0x1D marks boundary bytes and 'o' marks ordinary ones: "use" is 0x1D o 0x1D, "to"
  // is 0x1D 0x1D, and the final full stop is 0x1D. The mask has 43 bytes, one per byte of the
  // text.
  add_sentence("Homes use solar panels to convert sunlight.", 1,
               "ooooo" "o" + gs + "o" + gs + "o" "ooooo" "o" "oooooo" "o" + gs + gs +
                   "o" "ooooooo" "o" "oooooooo" + gs);
  const std::vector<KeyPhrase> phrases = {phrase("solar panels", 4), phrase("sunlight", 7)};
  // Marking turns to 'O' every byte from the boundary before the phrase to the boundary after it.
  // For "solar panels" that is the space after "use" through the space before "to".
  const std::string solar_marked = "ooooo" "o" + gs + "o" + gs + "O" "OOOOO" "O" "OOOOOO" "O" +
                                   gs + gs + "o" "ooooooo" "o" "oooooooo" + gs;
  // "sunlight" spreads back over "convert" and its spaces as far as "to", stopping at the full
  // stop.
  const std::string sunlight_marked = "ooooo" "o" + gs + "o" + gs + "o" "ooooo" "o" "oooooo" "o" +
                                      gs + gs + "O" "OOOOOOO" "O" "OOOOOOOO" + gs;
  const std::string both_marked = "ooooo" "o" + gs + "o" + gs + "O" "OOOOO" "O" "OOOOOO" "O" +
                                  gs + gs + "O" "OOOOOOO" "O" "OOOOOOOO" + gs;
  // Without the bit, each phrase fills its own slot with only its own span marked.
  EXPECT_EQ(choose(phrases, 0).size(), 2u);
  EXPECT_EQ(last_slots_[0].mask, solar_marked);
  EXPECT_EQ(last_slots_[1].mask, sunlight_marked);
  // highlight_count is reset by hand because the counts would otherwise add up across choose calls
  // on the same document.
  record_of(doc_).highlight_count = 0;
  // With the bit, the second phrase is marked into the slot already holding its sentence, so slot
  // 1 stays unused.
  EXPECT_EQ(choose(phrases, kOneHighlightPerSentence).size(), 1u);
  EXPECT_EQ(last_slots_[0].mask, both_marked);
  EXPECT_EQ(last_slots_[1].first_word, -1);
}

TEST(MarkPhrase, SpreadsToTheNearestBoundary) {
  StopMemory* stop = nullptr;
  ASSERT_EQ(PhxCreateStopMemory(&stop), 0);
  HighlightSlot slot;
  slot.first_word = 1;
  slot.text = "The solar panel, it glows.";
  // This is the mask that the collector stores for this sentence, with "The", "it", the comma and
  // the full stop as boundaries.
  slot.mask = std::string("\x1Do\x1D") + "o" + "ooooo" + "o" + "ooooo\x1D" + "o" + "\x1D\x1D" +
              "o" + "ooooo\x1D";
  testing::StepContext step(kEnglishLanguage, record_of(stop));
  // "panel" at bytes 10 to 14 spreads back over "solar" to byte 3, just after "The", and stops at
  // the comma at byte 15.
  mark_phrase(step.context, slot, "panel", 0);
  EXPECT_EQ(slot.mask, std::string("\x1Do\x1D") + "O" + "OOOOO" + "O" + "OOOOO\x1D" + "o" +
                           "\x1D\x1D" + "o" + "ooooo\x1D");
  // A phrase that is not in the slot changes nothing.
  const std::string before = slot.mask;
  mark_phrase(step.context, slot, "wind", 0);
  EXPECT_EQ(slot.mask, before);
  EXPECT_EQ(PhxClearStopMemory(stop), 0);
}

}  // namespace
}  // namespace phx
