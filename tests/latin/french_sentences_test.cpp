// French sentences and highlights: how tokens are joined (elisions,
// spacing before ":" and ";"), where sentences end (French abbreviations,
// the line-start rule), how function words are masked, how a key-phrase
// mark ends, and the French side of the quality score.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sentence_buffer.h"
#include "latin/english.h"
#include "latin/french.h"
#include "latin/key_sentence.h"
#include "support/highlight_run.h"
#include "text/char_codes.h"

namespace phx::testing {
namespace {

using Texts = std::vector<std::string>;

struct JoinCase {
  const char* sentence;
  const char* token;
  int join;  // 0 nothing, 1 a space, 2 an apostrophe
};

// Each row gives the text rebuilt so far and the next token, with the join code french_join should
// return. For example, "l" + "homme" gives 2 and is rebuilt as "l'homme", while "la l" + "ville"
// gives 1 and stays two words.
TEST(FrenchJoin, Table) {
  const JoinCase cases[] = {
      {"", "Le", 0},
      {"l", "homme", 2},
      {"L", "homme", 2},
      {"Il dit que j", "ai", 2},
      {"le prix d", "\xE9t\xE9", 2},
      {"voir l", "\xEEle", 2},
      {"(l", "eau", 2},
      {"le d", "Orient", 2},
      {"la l", "ville", 1},        // no vowel after it
      {"le bal", "est", 1},        // the letter does not stand alone
      {"Il faut qu", "il", 2},
      {"Qu", "elle", 2},
      {"lorsqu", "on", 2},
      {"Il faut qu", "nous", 1},
      {"Aujourd", "hui", 2},       // the sentence must be longer than 6
      {"C'est aujourd", "hui", 2},
      {"mot", "aujourd", 1},
      {"le prix", ":", 1},         // a space stays before ":" and ";"
      {"le prix", ";", 1},
      {"le prix", ",", 0},
      {"le prix", ".", 0},
      {"le prix", "\xBB", 0},
      {"le prix", ":-)", 1},
      {"le prix (", "cher", 0},
      {"le prix \xAB", "cher", 0},
  };
  // Each failure prints the sentence and the token, so the failing row can be found in the table.
  for (const JoinCase& c : cases) {
    EXPECT_EQ(french_join(c.sentence, c.token), c.join) << c.sentence << " + " << c.token;
  }
}

// The name becomes the test name through the lambda in INSTANTIATE_TEST_SUITE_P, and sentences
// lists the expected stored sentence texts in order.
struct BoundaryCase {
  const char* name;
  std::string text;
  Texts sentences;
};

class FrenchSentences : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(FrenchSentences, AreRebuiltAsWritten) {
  // Only the language is set, so every other highlight option keeps its default, and the check
  // covers nothing but sentence splitting and rejoining.
  const HighlightResult result = run_with_highlights(GetParam().text, {.language = kFrench});
  EXPECT_EQ(sentence_texts(result), GetParam().sentences);
}

// The line-start cases form contrasting pairs. A capitalised stop or linking word after a newline
// starts a new sentence, but the same word inside a line does not, and neither does a capitalised
// name after a newline.
const BoundaryCase kBoundaryCases[] = {
    {"Elisions", "L'homme est l\xE0. Il faut qu'il parte aujourd'hui.",
     {"L'homme est l\xE0.", "Il faut qu'il parte aujourd'hui."}},
    {"RightQuotationMark", "L\x92homme d\x92\x61ujourd\x92hui.", {"L'homme d'aujourd'hui."}},
    {"VowelsWithAccents", "J'ai vu l'\xEEle et l'\xE9t\xE9.", {"J'ai vu l'\xEEle et l'\xE9t\xE9."}},
    {"SpaceBeforeColonAndSemicolon", "Le prix : cinq euros ; la taxe, en plus.",
     {"Le prix : cinq euros ; la taxe, en plus."}},
    {"Possessive", "Le McDonald's de Paris ferme.", {"Le McDonald's de Paris ferme."}},
    {"ReflexiveIsNoPossessive", "Il s'est lev\xE9 t\xF4t.", {"Il s'est lev\xE9 t\xF4t."}},
    {"FrenchAbbreviation", "Voir fig. 3 pour les d\xE9tails. Merci.",
     {"Voir fig. 3 pour les d\xE9tails.", "Merci."}},
    {"TitleBeforeName", "Nous avons vu M. Dupont hier.", {"Nous avons vu M. Dupont hier."}},
    {"AbbreviationBeforeStopWord", "Des pommes, des poires etc. Le reste est du sucre.",
     {"Des pommes, des poires etc.", "Le reste est du sucre."}},
    {"AbbreviationBeforeLinkingWord", "Des pommes, des poires etc. Du sucre aussi.",
     {"Des pommes, des poires etc.", "Du sucre aussi."}},
    {"SectionNumberAtLineStart", "Introduction\n1.2. Le contexte du projet.",
     {"Introduction", "1.2. Le contexte du projet."}},
    // One full stop is no section number: "3." stays with the line before
    // and, as in English, ends the sentence there.
    {"ListNumberAtLineStart", "Les points\n3. Le contexte du projet.",
     {"Les points 3.", "Le contexte du projet."}},
    {"CapitalisedStopWordAtLineStart", "Les r\xE9sultats sont bons\nLes essais continuent.",
     {"Les r\xE9sultats sont bons", "Les essais continuent."}},
    {"CapitalisedLinkingWordAtLineStart", "Les r\xE9sultats sont bons\nDu sucre aussi.",
     {"Les r\xE9sultats sont bons", "Du sucre aussi."}},
    {"CapitalisedStopWordInsideALine", "Les r\xE9sultats sont bons Les essais continuent.",
     {"Les r\xE9sultats sont bons Les essais continuent."}},
    {"CapitalisedNameAtLineStart", "Les r\xE9sultats de\nParis sont bons.",
     {"Les r\xE9sultats de Paris sont bons."}},
};

// The lambda names each instance after its case, so every name in the table must be unique and
// made only of letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Table, FrenchSentences, ::testing::ValuesIn(kBoundaryCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The mask of the part of the only stored sentence that starts at `part`.
std::string mask_of(const std::string& text, const std::string& part) {
  // The text must produce exactly one stored sentence; if it produces none, the helper returns an
  // empty mask so the caller's comparison fails instead of reading a missing sentence.
  const HighlightResult result = run_with_highlights(text, {.language = kFrench});
  EXPECT_EQ(result.sentences.size(), 1u);
  if (result.sentences.empty()) return {};
  const StoredSentence& sentence = result.sentences.front();
  // find takes the first occurrence, so `part` must first appear where the mask is wanted. The
  // mask is cut at the same offset and length because it is compared byte for byte with the
  // sentence text.
  const std::size_t at = sentence.text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  if (at == std::string::npos) return {};
  return sentence.mask.substr(at, part.size());
}

// Each expected mask has one character per byte of `part`: "qu'il" has five bytes, giving a
// boundary, three 'o' and a boundary. "Le taux" and "d'un" have no boundary inside them, so the
// article or elision stays joined to the next word.
TEST(FrenchMasks, ArticlesAreNoBoundaryAndElidedPairsAreOneWord) {
  const std::string b(1, kMaskBoundary);
  struct Case {
    const char* text;
    const char* part;
    std::string mask;
  };
  const Case cases[] = {
      {"Le taux monte vite.", "Le taux", "ooooooo"},
      {"Voir la banque centrale.", "la banque", "ooooooooo"},
      {"Il faut qu'il parte.", "qu'il", b + "ooo" + b},
      {"Et j'ai vu la mer.", "j'ai", b + "oo" + b},
      {"Il dit que la mer monte.", "que", b + "o" + b},
      {"Le taux d'un pays.", "d'un", "oooo"},
  };
  for (const Case& c : cases) EXPECT_EQ(mask_of(c.text, c.part), c.mask) << c.text;
}

TEST(FrenchHighlights, ShowElisionsAndEndTheMarkBeforeLinkingWords) {
  const std::string text =
      "Le taux d'int\xE9r\xEAt \xE0 ce niveau inqui\xE8te les march\xE9s. Le taux "
      "d'int\xE9r\xEAt monte encore cette ann\xE9" "e.";
  // With highlight_type 8, the expected highlight wraps the key phrase in <b> marks. The mark
  // covers "Le taux d'intérêt" and ends before the linking word "à", not after it.
  const HighlightResult result = run_with_highlights(text, {.language = kFrench, .highlight_type = 8});
  ASSERT_FALSE(result.phrases.empty());
  EXPECT_EQ(result.phrases.front(), "taux d'int\xE9r\xEAt");
  ASSERT_FALSE(result.highlights.empty());
  EXPECT_EQ(result.highlights.front(),
            "<b>Le taux d'int\xE9r\xEAt</b> \xE0 ce niveau inqui\xE8te les march\xE9s.");
}

// difference is the quality of `better` minus the quality of `worse`, both scored against the word
// "banque" with 0 as the last argument.
struct QualityCase {
  const char* name;
  const char* better;
  const char* worse;
  int difference;
};

TEST(FrenchSentenceQuality, FrenchFragmentsQuotesAndBrackets) {
  const QualityCase cases[] = {
      {"FragmentEnding", "La banque fixe le taux du mois ici", "La banque fixe le taux du mois et",
       4},
      {"FragmentEndingWithAccent", "La banque fixe le taux du mois ici",
       "La banque fixe le taux du mois \xE0", 4},
      {"UnbalancedBracket", "La banque (centrale) fixe le taux.",
       "La banque (centrale fixe le taux.", 2},
      {"UnbalancedGuillemet", "La banque \xAB" "centrale\xBB fixe le taux.",
       "La banque \xAB" "centrale fixe le taux.", 2},
      {"LeadingGuillemetIsSkipped", "\xABLa banque fixe le taux.", "\xABla banque fixe le taux.",
       2},
  };
  // For example, FragmentEnding expects a sentence ending in "et" to score 4 less than the same
  // sentence ending in "ici".
  for (const QualityCase& c : cases) {
    const int better = sentence_quality(kFrenchLanguage, c.better, "banque", 0);
    const int worse = sentence_quality(kFrenchLanguage, c.worse, "banque", 0);
    EXPECT_EQ(better - worse, c.difference) << c.name << ": " << better << " " << worse;
  }
  // Guillemets are ordinary French punctuation, not clutter as in English.
  const char* quoted = "La banque \xAB" "centrale\xBB fixe le taux.";
  // The same quoted sentence is scored by both languages; French must rate it exactly 4 higher,
  // because English counts the guillemets against it.
  EXPECT_EQ(sentence_quality(kFrenchLanguage, quoted, "banque", 0),
            sentence_quality(kEnglishLanguage, quoted, "banque", 0) + 4);
}

}  // namespace
}  // namespace phx::testing
