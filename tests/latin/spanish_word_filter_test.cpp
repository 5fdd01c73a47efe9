// The Spanish word filter, verb endings and accent folding on tables of
// cases, with the built-in lists. Texts are Latin-1: \xE1 á, \xE9 é, \xED í,
// \xF3 ó, \xFA ú, \xF1 ñ, \xFC ü, \xBF ¿, \xA1 ¡.
#include <gtest/gtest.h>

#include <string>

#include "latin/spanish.h"
#include "phx_api.h"
#include "stopmem/stop_memory.h"
#include "support/latin_context.h"
#include "support/records.h"
#include "text/folding.h"

namespace phx {
namespace {

class SpanishWordFilter : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(PhxCreateStopMemory(&stop_), 0); }
  static void TearDownTestSuite() { PhxClearStopMemory(stop_); }

  static std::string normal_of(const std::string& token) {
    PhraseBuffer normal;
    testing::StepContext step(kSpanishLanguage, testing::record_of(stop_));
    normalise_spanish_word(step.context, token, normal);
    return std::string(normal.view());
  }

  static StopMemory* stop_;
};
StopMemory* SpanishWordFilter::stop_ = nullptr;

TEST(SpanishFolding, AcuteGraveCircumflexAndTildeVowelsLoseTheirAccents) {
  struct Case {
    std::string text, folded;
  };
  const Case cases[] = {
      {"educaci\xF3n", "educacion"},
      {"\xC1\xC2\xC0\xC3 \xE1\xE2\xE0\xE3", "AAAA aaaa"},
      {"\xC9\xCA\xC8 \xE9\xEA\xE8", "EEE eee"},
      {"\xCD\xCE\xCC \xED\xEE\xEC", "III iii"},
      {"\xD3\xD4\xD2 \xF3\xF4\xF2", "OOO ooo"},
      {"\xDA\xDB\xD9 \xFA\xFB\xF9", "UUU uuu"},
      // ñ, ü, ç, ä and õ change the word and stay.
      {"a\xF1o ping\xFCino \xE7\xE4\xF5\xD1\xDC", "a\xF1o ping\xFCino \xE7\xE4\xF5\xD1\xDC"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    fold_accents(text);
    EXPECT_EQ(text, c.folded) << c.text;
    std::string zero_terminated = c.text;
    fold_accents(zero_terminated.data());
    EXPECT_EQ(zero_terminated, c.folded) << c.text;
  }
}

TEST(SpanishVerbEndings, TableOfSpellings) {
  struct Case {
    const char* spelling;
    bool verb;
  };
  const Case cases[] = {
      {"habl" "ar\xED" "amos", true},  // conditional
      {"Habl" "ar\xED" "amos", false},  // a capitalised word never is one
      {"com" "er\xED" "amos", true},
      {"cantaremos", true},
      {"cant\xE1" "bamos", true},
      {"tuvieron", true},
      {"cantaban", true},
      {"cantando", true},
      {"cantabas", true},
      {"t\xE9" "cnicabas", false},     // an acute vowel before "abas"
      {"cantamos", true},
      {"kilogramos", false},           // "gr" before "amos"
      {"hablar\xED" "a", true},
      {"secretar\xED" "a", false},     // "t" before "aría"
      {"cantaba", true},
      {"c\xE1mara", false},            // an acute vowel before "ara"
      {"interfase", false},            // "f" before "ase"
      {"cantase", true},
      {"revisan", true},
      {"graphan", false},              // "ph" before "an"
      {"comer", true},
      {"comed", true},
      {"cantar", false},               // infinitives in -ar are the list's to know
      {"parti\xF3", true},
      {"origen", true},                // the list's exception keeps it
      {"imagen", false},
      {"im\xE1gen", false},
      {"joven", false},                // too short for "en"
      {"habl\xF3", true},
      {"s\xED", false},                // too short for "í"
      {"camiones", false},
      {"tecnolog\xED" "a", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(has_spanish_verb_ending(c.spelling), c.verb) << c.spelling;
  }
}

TEST_F(SpanishWordFilter, TableOfTokens) {
  struct Case {
    std::string token;
    std::string normal;  // empty: no content word
  };
  const Case cases[] = {
      // Accents are folded out; ñ stays; the apostrophe is a word character.
      {"educaci\xF3n", "educacion"},
      {"Educacion,", "educacion"},
      {"\xBF" "Educaci\xF3n?", "educacion"},
      {"\xA1" "Espa\xF1" "a!", "espa\xF1" "a"},
      {"d'Alembert", "d'alembert"},
      {"\xAB" "camiones\xBB", "camiones"},
      // More than two punctuation bytes removed.
      {"\xBF\xA1" "camiones!?", ""},
      {"(camiones).", ""},
      // Stop words, in either spelling.
      {"adem\xE1s", ""},
      {"Ademas", ""},
      // Linking words of three bytes or more stay to join phrases; shorter
      // ones are no words.
      {"con", "con"},
      {"del", "del"},
      {"para", "para"},
      {"de", ""},
      {"y", ""},
      // Verb forms of the list, and verbs by their endings.
      {"buscan", ""},
      {"habl" "ar\xED" "amos", ""},
      {"Habl" "ar\xED" "amos", ""},  // listed, whatever its case
      {"cocin" "ar\xED" "amos", ""},
      {"Cocin" "ar\xED" "amos", "cocinariamos"},
      {"revisan", ""},
      // Exceptions: words that only end like verbs.
      {"examen", "examen"},
      {"joven", "joven"},
      {"origen", "origen"},
      {"imagen", "imagen"},
      {"volumen", "volumen"},
      // Exceptions written with an accent match in either spelling.
      {"caf\xE9", "cafe"},
      {"cafe", "cafe"},
      {"alem\xE1n", "aleman"},
      {"Alem\xE1n", "aleman"},
      {"aleman", "aleman"},
      {"beb\xE9", "bebe"},
      {"capit\xE1n", "capitan"},
      {"sof\xE1", "sofa"},
      // Hyphenated and slashed forms need one part that is no stop word.
      {"franco-espa\xF1ol", "franco-espa\xF1ol"},
      {"con/sin", ""},
      {"1999", ""},
      {"aaa", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(normal_of(c.token), c.normal) << c.token;
  }
}

TEST_F(SpanishWordFilter, AccentedExceptionsAreStoredFoldedToo) {
  const LatinWordLists& lists = testing::record_of(stop_).latin[kSpanish];
  for (const char* word : {"aleman", "cafe", "bebe", "lider", "quiza", "esqui"}) {
    std::int32_t value = -1;
    ASSERT_EQ(lists.verbs.get_int(word, &value), 0) << word;
    EXPECT_EQ(value, 0) << word;
  }
  for (const char* word : {"liquido", "liquidos"}) {
    std::int32_t value = -1;
    ASSERT_EQ(lists.adjectives.get_int(word, &value), 0) << word;
    EXPECT_EQ(value, 0) << word;
  }
}

}  // namespace
}  // namespace phx
