// The Spanish selection steps on tables of cases: the adjective test, the
// turned display of a phrase that begins with an adjective, and the Spanish
// side of the sentence quality score. Texts are Latin-1.
#include <gtest/gtest.h>

#include <string>

#include "latin/key_sentence.h"
#include "latin/spanish.h"
#include "phx_api.h"
#include "stopmem/stop_memory.h"
#include "support/latin_context.h"
#include "support/records.h"

namespace phx {
namespace {

class SpanishSelection : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(PhxCreateStopMemory(&stop_), 0); }
  static void TearDownTestSuite() { PhxClearStopMemory(stop_); }
  static StopMemory* stop_;
};
StopMemory* SpanishSelection::stop_ = nullptr;

TEST_F(SpanishSelection, AdjectiveTest) {
  struct Case {
    const char* word;
    bool adjective;
  };
  const Case cases[] = {
      // Listed adjectives, in either spelling.
      {"nueva", true},
      {"nuevos", true},
      {"cient\xED" "fico", true},
      {"cientifico", true},
      // Listed exceptions, whatever their ending.
      {"animal", false},
      {"resultados", false},
      {"l\xED" "quido", false},
      {"liquido", false},
      // Endings of unlisted words, each with its least length.
      {"ideal", true},
      {"sal", false},
      {"cansada", true},
      {"cerrado", true},
      {"dormida", true},
      {"vencido", true},
      {"nado", false},
      {"cansadas", true},
      {"cerrados", true},
      {"reales", true},
      {"dormidas", true},
      {"vencidos", true},
      {"ados", false},
      // ácido and ácidos are nouns; ácida is not spared.
      {"\xE1" "cido", false},
      {"acido", false},
      {"\xE1" "cidos", false},
      {"acidos", false},
      {"\xE1" "cida", true},
      {"tecnologia", false},
      {"camiones", false},
  };
  testing::StepContext step(kSpanishLanguage, testing::record_of(stop_));
  for (const Case& c : cases) {
    EXPECT_EQ(is_spanish_adjective(step.context, c.word), c.adjective) << c.word;
  }
}

TEST(SwapTwoWords, OnlyTwoWordPhrasesTurn) {
  struct Case {
    const char* phrase;
    const char* swapped;
  };
  const Case cases[] = {
      {"nueva tecnolog\xED" "a", "tecnolog\xED" "a nueva"},
      {"a b", "b a"},
      {"tecnologia", "tecnologia"},
      {"nueva tecnologia digital", "nueva tecnologia digital"},
      {"", ""},
  };
  for (const Case& c : cases) {
    PhraseBuffer phrase(c.phrase);
    swap_two_words(phrase);
    EXPECT_EQ(phrase.view(), c.swapped) << c.phrase;
  }
}

TEST_F(SpanishSelection, PhrasesThatBeginWithAnAdjectiveAreTurnedOrDropped) {
  struct Case {
    const char* variant;
    const char* display;
    bool output;
    const char* variant_after;
    const char* display_after;
  };
  const Case cases[] = {
      {"nueva tecnologia", "Nueva tecnolog\xED" "a", true, "tecnologia nueva",
       "tecnolog\xED" "a Nueva"},
      {"tecnologia nueva", "tecnolog\xED" "a nueva", true, "tecnologia nueva",
       "tecnolog\xED" "a nueva"},
      {"nueva", "nueva", false, "", ""},
      {"nueva", "Nueva", false, "", ""},
      // A name keeps its order.
      {"nueva york", "Nueva York", true, "nueva york", "Nueva York"},
      {"nueva tecnologia digital", "nueva tecnolog\xED" "a digital", false, "", ""},
      {"cafe con leche", "caf\xE9 con leche", true, "cafe con leche", "caf\xE9 con leche"},
  };
  testing::StepContext step(kSpanishLanguage, testing::record_of(stop_));
  for (const Case& c : cases) {
    PhraseBuffer variant(c.variant);
    PhraseBuffer display(c.display);
    ASSERT_EQ(spanish_order_phrase(step.context, variant, display), c.output) << c.variant;
    if (!c.output) continue;
    EXPECT_EQ(variant.view(), c.variant_after);
    EXPECT_EQ(display.view(), c.display_after);
  }
}

TEST(SpanishSentenceQuality, LoneCapitalsCostPoints) {
  struct Case {
    const char* sentence;
    int penalty;
  };
  const Case cases[] = {
      {"El agua del grifo es potable.", 0},
      // One lone capital, few capitals besides.
      {"Se usa la vitamina C en el tratamiento de los pacientes.", 1},
      // Two lone capitals; 4 capitals in 17 bytes are over a tenth.
      {"A, B y C son las.", 3 + 3},
      // The last byte is not looked at.
      {"Vitaminas del grupo B", 0},
      {"A b c", 0},  // too short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isolated_capitals_penalty(c.sentence), c.penalty) << c.sentence;
  }
}

TEST(SpanishSentenceQuality, SpanishFragmentsAndUnbalancedBracketsScoreLower) {
  const std::string phrase = "agua potable";
  const std::string whole = "El agua potable llega a todas las casas del pueblo cada d\xED" "a.";
  const int full = sentence_quality(kSpanishLanguage, whole, phrase, 0);
  EXPECT_EQ(full, 10);
  struct Case {
    std::string sentence;
    int quality;
  };
  const Case cases[] = {
      // A fragment ending, also when written with an accent.
      {"El agua potable llega a todas las casas del pueblo con", 10 - 2 - 4},
      {"El agua potable llega a todas las casas del pueblo y qu\xE9", 10 - 2 - 4},
      // One "(" too many.
      {"El agua potable (la del grifo llega a todas las casas del pueblo.", 10 - 2},
      // The English endings mean nothing here.
      {"El agua potable llega a todas las casas del pueblo and", 10 - 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sentence_quality(kSpanishLanguage, c.sentence, phrase, 0), c.quality) << c.sentence;
  }
}

}  // namespace
}  // namespace phx
