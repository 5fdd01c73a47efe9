// French selection on tables of cases: elisions restored on output, the
// adjective test on the first word, the display form around a linking word;
// then French documents end to end through the public interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "latin/french.h"
#include "phx_api.h"
#include "support/language_run.h"
#include "text/char_codes.h"

namespace phx::testing {
namespace {

using Phrases = std::vector<std::string>;

struct ElisionCase {
  const char* phrase;
  const char* shown;
};

TEST(FrenchElision, RestoresALoneDOrLInTheMiddleOfThreeWords) {
  const ElisionCase cases[] = {
      {"taux d int\xE9r\xEAt", "taux d'int\xE9r\xEAt"},
      {"Taux D Int\xE9r\xEAt", "Taux D'Int\xE9r\xEAt"},
      {"prise l eau", "prise l'eau"},
      {"prise L eau", "prise L'eau"},
      {"pomme de terre", "pomme de terre"},
      {"page j ai", "page j ai"},
      {"taux d", "taux d"},
      {"d int\xE9r\xEAt", "d int\xE9r\xEAt"},
      {"taux dd int\xE9r\xEAt", "taux dd int\xE9r\xEAt"},
      {"a d b c", "a d b c"},
      {"taux", "taux"},
      {"", ""},
  };
  for (const ElisionCase& c : cases) {
    PhraseBuffer shown;
    restore_elision(c.phrase, shown);
    EXPECT_EQ(std::string(shown.view()), c.shown) << c.phrase;
  }
}

struct AdjectiveCase {
  const char* text;
  bool adjective;
};

TEST(FrenchAdjectiveEnding, LooksAtTheFirstWord) {
  const AdjectiveCase cases[] = {
      {"national", true},          {"national institut", true},
      {"institut national", false}, {"nationale", true},
      {"nationales", true},        {"nationaux", false},
      {"enfant", true},            {"importante", true},
      {"actif", true},             {"actifs", true},
      {"active", true},            {"actives", true},
      {"enjeux", true},            {"heureuse", true},
      {"heureuses", true},         {"r\xE9" "el", true},
      {"r\xE9" "els", true},       {"nouvelle", true},
      {"nouvelles", true},         {"examen", true},
      {"europ\xE9" "ens", true},   {"europ\xE9" "enne", true},
      {"europ\xE9" "ennes", true}, {"able", true},
      {"possibles", true},         {"soluble", true},
      {"solubles", true},          {"ale", true},
      {"c\xE2" "ble", false},      {"banque", false},
      {"taux d int\xE9r\xEAt", false}, {"", false},
  };
  for (const AdjectiveCase& c : cases) {
    EXPECT_EQ(has_french_adjective_ending(c.text), c.adjective) << c.text;
  }
}

class FrenchPipeline : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(PhxCreateStopMemory(&stop_), 0); }
  static void TearDownTestSuite() { PhxClearStopMemory(stop_); }
  static LanguageRun french(LanguageRun run = {}) {
    run.language = kFrench;
    if (!run.prepare_stop) run.shared_stop = stop_;
    return run;
  }
  static StopMemory* stop_;
};
StopMemory* FrenchPipeline::stop_ = nullptr;

// Worked by hand. Words: Le(1) taux(2) d(3) intérêt(4) de(5) la(6)
// Banque(7) de(8) France.(9) La(10) Banque(11) de(12) France(13) et(14)
// le(15) taux(16) d(17) intérêt.(18): 18 words. "le", "la", "et" are stop
// words; the linking words "d" and "de" are kept as normal forms, so 13
// content words. Candidates (linking words never alone, never at an edge):
// taux, intérêt, "taux d intérêt", banque, france, "banque de france", each
// seen twice; their lengths add up to 53, an average of 8. With 7 phrases
// wanted and fewer than 3000 words the French row n = 7 applies: stems of 8
// bytes (no candidate changes), every stem first seen before word 76 is
// boosted by 3.031373, none lies after word 809: every stem scores
// 2 x 3.031373. Top words (a later equal stem ranks first): france, banque,
// intérêt, taux. Each three-word phrase scores x 2.992157 and becomes the
// best phrase of its two words: representatives "banque de france" (for
// france) and "taux d intérêt" (for intérêt). Both are shorter than 2.089412
// times the average but within the rank limit of 19. Display: "Banque" and
// "France" were only seen capitalised; "de" keeps its spelling. Output: the
// elision restored.
TEST_F(FrenchPipeline, HandWorkedDocument) {
  const RunResult r = run_document(
      "Le taux d'int\xE9r\xEAt de la Banque de France. La Banque de France et le taux "
      "d'int\xE9r\xEAt.",
      french());
  EXPECT_EQ(r.read_result, 0);
  EXPECT_EQ(r.phrases, (Phrases{"Banque de France", "taux d'int\xE9r\xEAt"}));
  ASSERT_EQ(r.scores.size(), 2u);
  EXPECT_DOUBLE_EQ(r.scores[0], 2 * 3.031373);
  EXPECT_DOUBLE_EQ(r.scores[1], 2 * 3.031373);
  EXPECT_EQ(r.word_count, 18);
  EXPECT_EQ(r.content_word_count, 13);
  EXPECT_EQ(r.whole_document, 1);
}

struct DocumentCase {
  const char* name;
  std::string text;
  Phrases phrases;
};

class FrenchDocuments : public FrenchPipeline, public ::testing::WithParamInterface<DocumentCase> {};

TEST_P(FrenchDocuments, GiveThesePhrases) {
  EXPECT_EQ(run_document(GetParam().text, french()).phrases, GetParam().phrases);
}

const DocumentCase kDocumentCases[] = {
    // The linking word in the middle keeps its spelling, and the other
    // words take their capitalised one.
    {"CapitalisedAroundALinkingWord",
     "la banque de France. La Banque de France. la banque de France.", {"Banque de France"}},
    {"ElisionInCapitals", "Le Taux D'Int\xE9r\xEAt. Le Taux D'Int\xE9r\xEAt.",
     {"Taux D'Int\xE9r\xEAt"}},
    // A phrase whose first word ends like an adjective is passed over.
    {"AdjectiveFirstIsPassedOver", "Le national institut. Le national institut.", {}},
    {"AdjectiveSecondIsKept", "L'institut national. L'institut national.",
     {"institut national"}},
    {"StopPhraseIsNotOutput", "La m\xE9thode. La m\xE9thode. Le jardin.", {"jardin"}},
    {"OnlyLinkingWords", "de la, du et des. \xC0 au aux par non.", {}},
};

INSTANTIATE_TEST_SUITE_P(Table, FrenchDocuments, ::testing::ValuesIn(kDocumentCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FrenchPipeline, TheSameInEveryInputCode) {
  // Letters that code page 437 has.
  const std::string text =
      "La for\xEAt et la rivi\xE8re. Le ch\xE2teau de la for\xEAt. L'\xE9t\xE9 \xE0 la "
      "for\xEAt du ch\xE2teau.";
  const RunResult latin1 = run_document(text, french());
  ASSERT_FALSE(latin1.phrases.empty());
  for (int code : {kCodePage437, kUcs2}) {
    LanguageRun run = french();
    run.input_code = code;
    run.output_code = code;
    const RunResult coded = run_document(text, run);
    EXPECT_EQ(coded.phrases, latin1.phrases) << "code " << code;
    EXPECT_EQ(coded.scores, latin1.scores) << "code " << code;
  }
}

// The caller's lists of one language leave the others alone.
TEST_F(FrenchPipeline, UserListsApplyToFrenchDocumentsOnly) {
  const std::string french_text =
      "Le taux d'int\xE9r\xEAt de la Banque de France. La Banque de France et le taux "
      "d'int\xE9r\xEAt.";
  const std::string english_text = "Solar panels convert sunlight. Solar panels are cheap.";
  struct Case {
    const char* name;
    void (*prepare)(StopMemory*);
    Phrases french_phrases;
    Phrases english_phrases;
  };
  const Case cases[] = {
      {"FrenchStopWord",
       [](StopMemory* stop) { ASSERT_EQ(PhxAddStopWord(stop, kFrench, 0, "banque"), 0); },
       {"France", "taux d'int\xE9r\xEAt"},
       {"Solar panels", "panels convert sunlight", "Solar panels convert"}},
      {"EnglishStopWord",
       [](StopMemory* stop) { ASSERT_EQ(PhxAddStopWord(stop, kEnglish, 0, "banque"), 0); },
       {"Banque de France", "taux d'int\xE9r\xEAt"},
       {"Solar panels", "panels convert sunlight", "Solar panels convert"}},
      {"FrenchStopPhrase",
       [](StopMemory* stop) {
         ASSERT_EQ(PhxAddStopPhrase(stop, kFrench, 0, "taux d int\xE9r\xEAt"), 0);
         ASSERT_EQ(PhxAddStopPhrase(stop, kFrench, 0, "solar panels"), 0);
       },
       {"Banque de France"},
       {"Solar panels", "panels convert sunlight", "Solar panels convert"}},
      {"FrenchGoPhrase",
       [](StopMemory* stop) {
         ASSERT_EQ(PhxAddGoPhrase(stop, kFrench, 0, "la banque", 0), 0);
         ASSERT_EQ(PhxAddGoPhrase(stop, kFrench, 0, "sunlight", 0), 0);
       },
       {"la banque", "Banque de France", "taux d'int\xE9r\xEAt"},
       {"Solar panels", "panels convert sunlight", "Solar panels convert"}},
      {"EnglishGoPhrase",
       [](StopMemory* stop) { ASSERT_EQ(PhxAddGoPhrase(stop, kEnglish, 0, "la banque", 0), 0); },
       {"Banque de France", "taux d'int\xE9r\xEAt"},
       {"Solar panels", "panels convert sunlight", "Solar panels convert"}},
  };
  for (const Case& c : cases) {
    LanguageRun run;
    run.prepare_stop = c.prepare;
    run.language = kFrench;
    EXPECT_EQ(run_document(french_text, run).phrases, c.french_phrases) << c.name;
    run.language = kEnglish;
    EXPECT_EQ(run_document(english_text, run).phrases, c.english_phrases) << c.name;
  }
}

}  // namespace
}  // namespace phx::testing
