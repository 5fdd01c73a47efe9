// German sentences: day numbers and months, inner full stops in numbers and
// addresses, German abbreviations, sentences of a single full stop, and the
// German fragment endings of the quality score. Texts are Latin-1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "latin/german.h"
#include "latin/key_sentence.h"
#include "support/highlight_run.h"

namespace phx::testing {
namespace {

using Texts = std::vector<std::string>;

// One table row: a test name, a Latin-1 German text, and the exact sentence texts the text must
// split into.
struct GermanBoundaryCase {
  const char* name;
  std::string text;
  Texts sentences;
};

class GermanSentenceBoundaries : public ::testing::TestWithParam<GermanBoundaryCase> {};

// Runs the whole highlight pipeline with language 4 (German) and compares only the collected
// sentence texts, so phrases and scores do not matter here.
TEST_P(GermanSentenceBoundaries, SplitsTheTextIntoTheseSentences) {
  const HighlightResult result = run_with_highlights(GetParam().text, {.language = 4});
  EXPECT_EQ(sentence_texts(result), GetParam().sentences);
}

// Each row sets one boundary rule against a near twin: a day number up to 31 before a month or a
// lower-case word keeps the sentence going, while 32, a year or a number before a capital ends it.
// A full stop inside a number, an address or an abbreviation does not end a sentence, but one at
// its end may.
const GermanBoundaryCase kGermanBoundaryCases[] = {
    {"DateWithMonth", "Am 3. Mai 2005 begann der Bau. Danach ruhte er.",
     {"Am 3. Mai 2005 begann der Bau.", "Danach ruhte er."}},
    {"DateWithMonthAbbreviation", "Bis zum 31. Dez. bleibt alles offen.",
     {"Bis zum 31. Dez. bleibt alles offen."}},
    {"MonthWithUmlaut", "Am 1. M\xE4rz beginnt der Fr\xFChling.",
     {"Am 1. M\xE4rz beginnt der Fr\xFChling."}},
    {"NumberBeforeCapital", "Das ist Punkt 3. Dann folgt der Rest.",
     {"Das ist Punkt 3.", "Dann folgt der Rest."}},
    {"DayNumberBeforeLowerCase", "Am 3. des Monats kam er.", {"Am 3. des Monats kam er."}},
    {"NoDayAfterThirtyOne", "Es waren 32. Dann kam niemand.",
     {"Es waren 32.", "Dann kam niemand."}},
    {"YearEndsTheSentence", "Das war 2005. Dann kam 2006.", {"Das war 2005.", "Dann kam 2006."}},
    // A list number before a capital stands as a number of its own.
    {"ListNumberBeforeCapital", "3. Den Teig gut r\xFChren.", {"3.", "Den Teig gut r\xFChren."}},
    {"ListNumberBeforeLowerCase", "3. den Teig gut r\xFChren.", {"3. den Teig gut r\xFChren."}},
    {"InnerFullStops", "Version 3.5. ist fertig. Sie l\xE4uft.",
     {"Version 3.5. ist fertig.", "Sie l\xE4uft."}},
    {"NumberWithStopsBeforeCapital", "Siehe Abschnitt 3.5. Dort steht mehr.",
     {"Siehe Abschnitt 3.5. Dort steht mehr."}},
    {"WebAddressAtEnd", "Siehe www.beispiel.de. Dann weiter.",
     {"Siehe www.beispiel.de.", "Dann weiter."}},
    {"HttpAddressAtEnd", "Mehr unter http://beispiel.de/seite. Danke.",
     {"Mehr unter http://beispiel.de/seite.", "Danke."}},
    {"MailAddressAtEnd", "Schreiben Sie an info@firma.de. Wir antworten.",
     {"Schreiben Sie an info@firma.de.", "Wir antworten."}},
    {"AbbreviationWithInnerStops", "Das gilt z.B. f\xFCr \xC4pfel. Birnen auch.",
     {"Das gilt z.B. f\xFCr \xC4pfel.", "Birnen auch."}},
    {"TitleBeforeName", "Wir trafen Dr. M\xFCller gestern. Er lachte.",
     {"Wir trafen Dr. M\xFCller gestern.", "Er lachte."}},
    {"AbbreviationBeforeStopWord", "\xC4pfel, Birnen usw. Die Ernte war gut.",
     {"\xC4pfel, Birnen usw.", "Die Ernte war gut."}},
    {"LoneFullStopIsNotStored", "Erster Satz.\n\n.\n\nZweiter Satz.",
     {"Erster Satz.", "Zweiter Satz."}},
    {"StopsAfterStops", "Und dann... Schluss.", {"Und dann...", "Schluss."}},
};

// The row names become the test names, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(German, GermanSentenceBoundaries,
                         ::testing::ValuesIn(kGermanBoundaryCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(GermanSentenceStore, ALoneFullStopTakesNoPlace) {
  const HighlightResult result =
      run_with_highlights("Erster Satz.\n\n.\n\nZweiter Satz.", {.language = 4});
  // The lone full stop between the paragraphs yields no stored sentence.
  ASSERT_EQ(result.sentences.size(), 2u);
  EXPECT_EQ(result.sentences[0].first_word, 1);
  // Zweiter is word 4, not 3, so the numbering of words still goes past the lone full stop.
  EXPECT_EQ(result.sentences[1].first_word, 4);
}

TEST(GermanSentenceStore, TooLongSentenceKeepsItsPlaceWithoutText) {
  // 500 copies of "Wort " make the first sentence far longer than a sentence can hold before
  // "Ende." closes it.
  std::string text;
  for (int i = 0; i < 500; ++i) text += "Wort ";  // 2500 bytes without an end
  text += "Ende. Kurzer Satz hier.";
  const HighlightResult result = run_with_highlights(text, {.language = 4});
  ASSERT_EQ(result.sentences.size(), 2u);
  // The oversized sentence is still listed, with empty text, so later sentences keep their order
  // and word numbers.
  EXPECT_EQ(result.sentences[0].text, "");
  EXPECT_EQ(result.sentences[0].first_word, 1);
  EXPECT_EQ(result.sentences[1].text, "Kurzer Satz hier.");
  // 500 "Wort" plus "Ende" are words 1 to 501, so "Kurzer" is word 502.
  EXPECT_EQ(result.sentences[1].first_word, 502);
}

TEST(GermanSentenceQuality, GermanFragmentEndingsCostFourPoints) {
  // Same length, same shape: only the ending differs.
  const std::string whole = "Die Bibliothek liest jeden Artikel sorgf\xE4ltig durch.";
  const std::pair<std::string, int> cases[] = {
      {"Die Bibliothek liest jeden Artikel sorgf\xE4ltig und", 4},
      {"Die Bibliothek liest jeden Artikel sorgf\xE4ltig da\xDF", 4},
      {"Die Bibliothek liest jeden Artikel, und einer", 4},
      {"Die Bibliothek liest jeden Artikel sorgf\xE4ltig an", 0},
  };
  // Appending "x" removes the final full stop from the reference too, so the full stop costs the
  // reference and every case alike.
  const int reference = sentence_quality(kGermanLanguage, whole + "x", "Bibliothek", 0);
  for (const auto& [sentence, penalty] : cases) {
    // Neither ends in a full stop; both lose the same 2 points for it.
    const int quality = sentence_quality(kGermanLanguage, sentence, "Bibliothek", 0);
    // "und", "daß" and the trailing "einer" are fragment endings and cost 4 points; "an" is not
    // one and costs nothing.
    EXPECT_EQ(quality, reference - penalty) << sentence;
  }
}

}  // namespace
}  // namespace phx::testing
