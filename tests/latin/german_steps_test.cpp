// The German steps one at a time: the word filter with its folding, the
// suffix stemmer, the compound pieces, the adjective and noun tests of
// output. Texts are Latin-1 (\xE4 ä, \xF6 ö, \xFC ü, \xDF ß, \xC4 Ä, \xD6 Ö,
// \xDC Ü).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document_memory.h"
#include "latin/candidates.h"
#include "latin/german.h"
#include "phx_api.h"
#include "support/latin_context.h"
#include "text/folding.h"
#include "text/latin1.h"
#include "support/records.h"

namespace phx {
namespace {

using phx::testing::record_of;

class GermanSteps : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(PhxCreateStopMemory(&stop_), 0); }
  static void TearDownTestSuite() { PhxClearStopMemory(stop_); }
  static StopMemory* stop_;
};
StopMemory* GermanSteps::stop_ = nullptr;

struct FilterCase {
  std::string token;
  std::string normal;  // "" when the token is no content word
};

TEST_F(GermanSteps, WordFilterFoldsUmlautsAndSharpS) {
  const FilterCase cases[] = {
      {"H\xE4user", "hauser"},
      {"Stra\xDF" "e", "strasse"},
      {"Strasse", "strasse"},
      {"\xC4RGER,", "arger"},
      {"(\xD6lpreis)", "olpreis"},
      {"M\xFCller-L\xFC" "denscheidt", "muller-ludenscheidt"},
      {"Ma\xDFnahmen.", "massnahmen"},
      // Stop words and verbs are looked up folded, in either spelling.
      {"und", ""},
      {"f\xFCr", ""},
      {"\xFC" "ber", ""},
      {"Fur", ""},
      {"abbiegen", ""},
      {"und/oder", ""},
      // The reference rules still apply before the folding.
      {"1999", ""},
      {"z.B.", ""},
      {"3D-Druck", ""},
      // One ß more would not fit a normal form once folded.
      {"x" + std::string(126, '\xDF'), "x" + std::string(252, 's')},
      {"x" + std::string(127, '\xDF'), ""},
  };
  testing::StepContext step(kGermanLanguage, record_of(stop_));
  PhraseBuffer normal;
  for (const FilterCase& c : cases) {
    normalise_german_word(step.context, c.token, normal);
    EXPECT_EQ(normal.view(), c.normal) << c.token;
  }
}

TEST(GermanSuffixStemmer, ReducesTheFormsOfAWordToOneStem) {
  const std::pair<const char*, const char*> cases[] = {
      {"organisationen", "orga"},  // n, e, isation, n
      {"organisation", "orga"},
      {"prozess", "prozess"},      // a final ss stops it
      {"prozesse", "prozess"},
      {"universitat", "univ"},     // folded: Universität
      {"universitaten", "univ"},
      {"hauser", "hau"},           // Häuser and Haus meet
      {"haus", "hau"},
      {"kinder", "kind"},
      {"zeitung", "zeit"},
      {"marketing", "market"},
      {"idealismus", "ideal"},
      {"tische", "tisch"},         // sch needs three bytes after the first three
      {"abc", "abc"},              // shorter than 4: nothing removed
      {"ende", "end"},
      {"", ""},
  };
  PhraseBuffer stem;
  for (const auto& [word, expected] : cases) {
    german_suffix_stem(word, stem);
    EXPECT_EQ(stem.view(), expected) << word;
  }
}

TEST(GermanCompounds, PiecesAreWindowsThenTails) {
  struct Case {
    const char* word;
    int n;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"krankenhaus", 8,
       {"krankenh", "rankenha", "ankenhau", "nkenhaus", "kenhaus", "enhaus", "nhaus", "haus"}},
      {"radweg", 4, {"radw", "adwe", "dweg"}},
      {"haus", 8, {"haus"}},
      {"amt", 8, {"amt"}},  // the whole word is always a piece
      {"forschungsprojekt", 10,
       {"forschungs", "orschungsp", "rschungspr", "schungspro", "chungsproj", "hungsproje",
        "ungsprojek", "ngsprojekt", "gsprojekt", "sprojekt", "projekt", "rojekt", "ojekt",
        "jekt"}},
      {"abc", 0, {}},
  };
  for (const Case& c : cases) {
    CompoundPieces pieces;
    compound_pieces(c.word, c.n, pieces);
    std::vector<std::string> got(pieces.pieces, pieces.pieces + pieces.count);
    EXPECT_EQ(got, c.pieces) << c.word;
  }
  // The longest word yields one piece per byte at most.
  CompoundPieces pieces;
  compound_pieces(std::string(kMaxPhraseBytes, 'a'), 8, pieces);
  EXPECT_EQ(pieces.count, static_cast<int>(kMaxPhraseBytes) - 3);
}

TEST_F(GermanSteps, CandidateStemsAreCutNotStripped) {
  testing::StepContext step(kGermanLanguage, record_of(stop_));
  const std::pair<const char*, const char*> cases[] = {
      {"bundesregierung", "bundesre"},
      {"haus", "haus"},  // no final s is removed
      {"neue regeln bundesregierung", "neue regeln bundesre"},
  };
  PhraseBuffer stem;
  for (const auto& [candidate, expected] : cases) {
    german_stem_candidate(step.context, candidate, stem, 8);
    EXPECT_EQ(stem.view(), expected) << candidate;
  }
}

// A document in which each token was seen as written, for the tests that
// look at spellings.
class GermanSpellings : public GermanSteps {
 protected:
  // Spellings are keyed by the folded lower-case form, whether or not the
  // word is a content word.
  void see(std::initializer_list<std::string> tokens) {
    for (const std::string& token : tokens) {
      PhraseBuffer lowered(token);
      lower_text(lowered.data());
      ASSERT_EQ(record_spelling(kGermanLanguage, step_.doc, token, fold_umlauts(lowered)), 0);
    }
  }
  testing::StepContext step_{kGermanLanguage, record_of(stop_)};
};

TEST_F(GermanSpellings, AdjectiveEndingsCountOnlyOnLowerCaseWords) {
  see({"wichtig", "nerv\xF6s", "regelm\xE4\xDFig", "Richtig", "EU", "digitale", "Bibliothek",
       "Tisch", "ideal", "digital", "sozialen", "Beamte"});
  const std::pair<const char*, bool> cases[] = {
      {"wichtig", true},           // ig
      {"nervos", true},            // ös, as the document wrote it
      {"regelmassig", true},       // mäßig
      {"ideal", true},             // al
      {"sozialen", true},          // alen
      {"richtig", false},          // capitalised: a noun
      {"eu", false},               // two capitals
      {"beamte", false},
      {"tisch", false},
      {"digitale bibliothek", false},  // the last word decides
      {"bibliothek digital", true},
  };
  for (const auto& [variant, adjective] : cases) {
    EXPECT_EQ(has_german_adjective_ending(step_.context, variant), adjective) << variant;
  }
}

TEST_F(GermanSpellings, OutputPhrasesMustLookLikeNouns) {
  see({"Bibliothek", "computer", "backup", "marketing", "ring", "pianist", "nation", "eben",
       "wandeln", "schnell", "blau", "grau", "gelb", "gut", "klar", "Klar"});
  struct Case {
    const char* variant;
    bool noun;
  };
  const Case cases[] = {
      {"bibliothek", true},  // a capital in the display form
      {"computer", true},    // er
      {"backup", true},      // up
      {"marketing", true},   // ing
      {"ring", true},
      {"pianist", true},     // ist
      {"nation", true},      // tion
      {"eben", true},        // en
      {"wandeln", true},     // eln
      {"schnell", false},
      {"blau grau", false},
      {"gelb gut", false},
      // The ending search stops at the first word too short for the next
      // test (gut: 3 bytes; blau: 4 bytes); the plural endings do not.
      {"gut computer", false},
      {"blau marketing", false},
      {"marketing gut", true},
      {"gut wandeln", true},
      // A word the document also wrote with a capital.
      {"klar", true},
  };
  PhraseBuffer display;
  for (const Case& c : cases) {
    kGermanLanguage.display_form(step_.context, c.variant, display);
    EXPECT_EQ(looks_like_noun_phrase(step_.context, c.variant, display), c.noun) << c.variant;
  }
}

TEST_F(GermanSpellings, DisplayFormKeepsThePlainSpellings) {
  see({"Bibliothek", "digitale", "Digitale", "H\xE4user", "Hauser"});
  PhraseBuffer display;
  kGermanLanguage.display_form(step_.context, "digitale bibliothek", display);
  EXPECT_EQ(display.view(), "digitale Bibliothek");
  // The first of equally capitalised spellings stays.
  kGermanLanguage.display_form(step_.context, "hauser", display);
  EXPECT_EQ(display.view(), "H\xE4user");
}

}  // namespace
}  // namespace phx
