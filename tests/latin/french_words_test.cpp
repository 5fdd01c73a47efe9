// The French reader on tables of cases: tokens split at apostrophes, the
// word filter (linking words, stop words, verb forms and endings, pronoun
// endings), and which words and phrases become candidates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/document_memory.h"
#include "data/word_lists.h"
#include "latin/french.h"
#include "latin/latin_reader.h"
#include "latin/token_reader.h"
#include "phx_api.h"
#include "support/latin_context.h"
#include "support/records.h"

namespace phx {
namespace {

using phx::testing::record_of;

using Texts = std::vector<std::string>;

class FrenchWords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(PhxCreateStopMemory(&stop_), 0); }
  static void TearDownTestSuite() { PhxClearStopMemory(stop_); }

  static std::string normal_of(const std::string& token) {
    PhraseBuffer normal;
    testing::StepContext step(kFrenchLanguage, record_of(stop_));
    kFrenchLanguage.normalise_word(step.context, token, normal);
    return std::string(normal.view());
  }

  // Every candidate of a document, in order of first occurrence.
  static Texts candidates_of(const std::string& text) {
    auto step = std::make_unique<testing::StepContext>(kFrenchLanguage, record_of(stop_));
    EXPECT_EQ(read_latin_buffer(kFrenchLanguage, step->doc, record_of(stop_), text), 0);
    EXPECT_EQ(read_latin_buffer(kFrenchLanguage, step->doc, record_of(stop_), "\x1E\n"), 0);
    Texts candidates;
    for (const TermList::Node* node = step->doc.candidate_list.head(); node != nullptr;
         node = node->next) {
      candidates.emplace_back(node->item.text_view());
    }
    return candidates;
  }

  static StopMemory* stop_;
};
StopMemory* FrenchWords::stop_ = nullptr;

// Reads every token of the buffers with the French token reader; a final
// " " buffer completes the last token.
Texts tokens_of(const Texts& buffers) {
  auto doc = std::make_unique<DocumentMemory>();
  StopMemory* stop = nullptr;
  EXPECT_EQ(PhxCreateStopMemory(&stop), 0);
  testing::StepContext step(kFrenchLanguage, record_of(stop));
  Texts tokens;
  Texts all = buffers;
  all.push_back(" ");
  for (const std::string& buffer : all) {
    std::size_t position = 0;
    TokenBuffer token;
    while (kFrenchLanguage.read_token(step.context, token, buffer, position) != kTokenBufferEnded) {
      tokens.emplace_back(token.view());
    }
  }
  PhxClearStopMemory(stop);
  return tokens;
}

struct TokenCase {
  const char* name;
  Texts buffers;
  Texts tokens;
};

class FrenchTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(FrenchTokens, GivesTheTokens) { EXPECT_EQ(tokens_of(GetParam().buffers), GetParam().tokens); }

const TokenCase kTokenCases[] = {
    {"Elision", {"l'homme"}, {"l", "homme"}},
    {"TwoElisions", {"qu'aujourd'hui"}, {"qu", "aujourd", "hui"}},
    {"RightQuotationMark", {"l\x92" "\xE9t\xE9"}, {"l", "\xE9t\xE9"}},
    {"CapitalElision", {"L'Union europ\xE9" "enne"}, {"L", "Union", "europ\xE9" "enne"}},
    {"ApostropheAtBufferEnd", {"d'", "abord"}, {"d", "abord"}},
    {"ElisionSplitBetweenBuffers", {"taux d'int", "\xE9r\xEAt"}, {"taux", "d", "int\xE9r\xEAt"}},
    {"QuotesAroundWord", {"'mot'"}, {"mot"}},
    {"LeftQuotationMarkStays", {"\x91mot\x94"}, {"\x91mot\x94"}},
    {"HyphenAtLineEnd", {"d\xE9velop-\npement"}, {"d\xE9veloppement"}},
    {"HyphenAtLineEndAcrossAnApostrophe", {"l'exem-'\nple"}, {"l", "exemple"}},
    {"HyphenNotAtLineEnd", {"peut- \xEAtre"}, {"peut-", "\xEAtre"}},
};

INSTANTIATE_TEST_SUITE_P(Table, FrenchTokens, ::testing::ValuesIn(kTokenCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct FilterCase {
  const char* token;
  const char* normal;  // "" when the token is no content word
};

TEST_F(FrenchWords, WordFilter) {
  const FilterCase cases[] = {
      // Content words, with their punctuation and case removed.
      {"homme", "homme"},
      {"Union", "union"},
      {"europ\xE9" "enne,", "europ\xE9" "enne"},
      {"\xABtaux\xBB", "taux"},
      {"(int\xE9r\xEAt).", "int\xE9r\xEAt"},
      {"D\xC9VELOPPEMENT", "d\xE9veloppement"},
      // The ten linking words are kept whatever their length.
      {"de", "de"},
      {"d", "d"},
      {"D", "d"},
      {"\xE0", "\xE0"},
      {"a", "a"},
      {"au", "au"},
      {"aux", "aux"},
      {"des", "des"},
      {"du", "du"},
      {"non", "non"},
      {"par", "par"},
      // Too short, stop words, verb forms.
      {"l", ""},
      {"le", ""},
      {"qu", ""},
      {"aujourd", ""},
      {"hui", ""},
      {"est", ""},
      {"donner", ""},
      // Verb endings: on the spelling, so a capital saves the word.
      {"pr\xE9sident", ""},
      {"Pr\xE9sident", "pr\xE9sident"},
      {"d\xE9veloppement", "d\xE9veloppement"},
      {"parlez", ""},
      {"finir", ""},
      // Pronoun endings after a hyphen, and stop words before them.
      {"dit-il", ""},
      {"vous-m\xEAme", ""},
      {"celle-ci", ""},
      {"peut-\xEAtre", ""},
      {"porte-parole", "porte-parole"},
      // Punctuation may not stand inside a word: a left quotation mark
      // used as an apostrophe makes no word, and leaves nothing behind.
      {"s\x91int\xE9resse", ""},
      {"d\x91" "abord", ""},
  };
  for (const FilterCase& c : cases) EXPECT_EQ(normal_of(c.token), c.normal) << c.token;
}

// The linking-word test skips the lookup for longer words.
TEST(FrenchLinkingWords, EveryBuiltInOneIsShortEnoughForTheShortcut) {
  int count = 0;
  data::for_each_entry(data::kFrenchLinkWords, [&](std::string_view word, std::string_view) {
    EXPECT_LE(word.size(), kLongestLinkingWord) << word;
    ++count;
  });
  EXPECT_EQ(count, 10);
}

struct EndingCase {
  const char* spelling;
  bool verb;
};

TEST(FrenchVerbEndings, Table) {
  const EndingCase cases[] = {
      {"parlez", true},        {"nez", false},          // "ez" from 4 bytes
      {"parlera", true},       {"cam\xE9ra", false},    // "ra", not after "\xE9"
      {"soutiens", true},      {"indiens", false},      // "iens", not after d or v
      {"prendre", true},       {"nombre", false},       // "re", not after b, t, ...
      {"centre", false},       {"donner", true},
      {"papier", false},       {"donnons", true},       // "er" not after i
      {"questions", false},    {"maisons", false},      // "ons" not after i, s
      {"donnent", true},       {"d\xE9veloppement", false},
      {"pr\xE9sident", true},  {"feront", true},
      {"agrandis", true},      {"souris", true},        // "is" not after o, t, n, s
      {"repris", true},        {"avis", false},
      {"acquise", true},       {"surprise", false},     // "ise" not after r
      {"interdit", true},      {"circuit", false},
      {"interdite", true},     {"voulu", true},
      {"menu", false},         {"venue", true},
      {"logique", false},      {"finir", true},
      {"court", true},         {"effort", false},
      {"prend", true},         {"r\xE9pand", true},
      {"flamand", true},       {"roland", false},
      {"rempli", true},        {"Parlez", false},       // a capital: never
      {"\xC9tendre", false},   {"", false},
  };
  for (const EndingCase& c : cases) EXPECT_EQ(has_verb_ending(c.spelling), c.verb) << c.spelling;
}

struct CandidateCase {
  const char* name;
  std::string text;
  Texts candidates;
};

class FrenchCandidates : public FrenchWords, public ::testing::WithParamInterface<CandidateCase> {};

TEST_P(FrenchCandidates, CountsTheseCandidates) {
  EXPECT_EQ(candidates_of(GetParam().text), GetParam().candidates);
}

const CandidateCase kCandidateCases[] = {
    {"ElidedArticleIsNoWord", "l'Union europ\xE9" "enne",
     {"union", "europ\xE9" "enne", "union europ\xE9" "enne"}},
    {"LinkingWordInsideAThreeWordPhrase", "le taux d'int\xE9r\xEAt",
     {"taux", "int\xE9r\xEAt", "taux d int\xE9r\xEAt"}},
    {"LinkingWordNeverAlone", "pomme de terre",
     {"pomme", "terre", "pomme de terre"}},
    {"LinkingWordNeverAtAnEdge", "de terre rouge du",
     {"terre", "rouge", "terre rouge"}},
    {"TwoLinkingWordsInARow", "pomme de la terre", {"pomme", "terre"}},
    {"PunctuationBreaksPhrases", "pomme, de terre", {"pomme", "terre"}},
    {"ApostropheIsNoPunctuation", "chemin d\x92" "acc\xE8s",
     {"chemin", "acc\xE8s", "chemin d acc\xE8s"}},
};

INSTANTIATE_TEST_SUITE_P(Table, FrenchCandidates, ::testing::ValuesIn(kCandidateCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace phx
