// The built-in lists: each has its size, its distinct count where entries
// repeat, every entry named for it, and the values its readers look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/word_lists.h"
#include "phx_api.h"
#include "stopmem/stop_memory.h"
#include "support/records.h"

namespace {

using phx::testing::record_of;

using L = phx::LatinWordLists;

// The tables of the record, as plain functions for the tables of cases.
template <phx::TextTable StopMemory::*table>
const phx::TextTable& member(const StopMemory& stop) {
  // A pointer to a table member of the record becomes a plain function, so rows for record tables
  // and for per-language lists can share one function-pointer type.
  return stop.*table;
}
template <int language, phx::TextTable phx::LatinWordLists::*list>
const phx::TextTable& latin_list(const StopMemory& stop) {
  // Indexes the per-language lists by the language constant, then picks the list member.
  return stop.latin[language].*list;
}

// One stop memory serves the suite. The tests here only read it, so their order does not matter.
class BuiltInLists : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(PhxCreateStopMemory(&stop), 0); }
  static void TearDownTestSuite() { PhxClearStopMemory(stop); }
  static StopMemory* stop;
};
StopMemory* BuiltInLists::stop = nullptr;

// Pairs a raw built-in list with the table it is loaded into. entries is the raw entry count and
// distinct is the count the loaded table must hold.
struct ListSize {
  const char* name;
  const phx::data::ByteList* list;
  const phx::TextTable& (*table)(const StopMemory&);
  std::uint32_t entries;
  std::int32_t distinct;  // -1 where repeats are expected but not counted
};

TEST_F(BuiltInLists, EveryListHasItsSizeAndDistinctCount) {
  namespace d = phx::data;
  // Where distinct is below entries, repeated raw entries collapse on loading. For example,
  // EnglishStopPhrases has 840 raw entries and 829 loaded, so 11 are repeats. HtmlEntityTable
  // gives 224 + 68 + 100 = 392, all distinct.
  const ListSize sizes[] = {
      {"HtmlEntityTable", &d::kHtmlEntities, member<&StopMemory::HtmlEntityTable>, 224 + 68 + 100, 392},
      {"HtmlTagTable", &d::kHtmlTags, member<&StopMemory::HtmlTagTable>, 38, 38},
      {"HeaderNameTable", &d::kHeaderNames, member<&StopMemory::HeaderNameTable>, 43, 43},
      {"SalutationTable", &d::kSalutations, member<&StopMemory::SalutationTable>, 67, 67},
      {"EnglishStopPhrases", &d::kEnglishStopPhrases, latin_list<phx::kEnglish, &L::stop_phrases>, 840, 829},
      {"EnglishStopWords", &d::kEnglishStopWords, latin_list<phx::kEnglish, &L::stop_words>, 1037, 1037},
      {"EnglishStopVerbs", &d::kEnglishStopVerbs, latin_list<phx::kEnglish, &L::verbs>, 720, 695},
      {"EnglishAbbreviations", &d::kEnglishAbbreviations, latin_list<phx::kEnglish, &L::abbreviations>, 183, 183},
      {"FrenchStopPhrases", &d::kFrenchStopPhrases, latin_list<phx::kFrench, &L::stop_phrases>, 912, 896},
      {"FrenchStopWords", &d::kFrenchStopWords, latin_list<phx::kFrench, &L::stop_words>, 850, 850},
      {"FrenchLinkWords", &d::kFrenchLinkWords, latin_list<phx::kFrench, &L::link_words>, 10, 10},
      {"FrenchPronouns", &d::kFrenchPronouns, latin_list<phx::kFrench, &L::pronoun_endings>, 34, 34},
      {"FrenchVerbs", &d::kFrenchVerbs, latin_list<phx::kFrench, &L::verbs>, 8368, 8333},
      {"FrenchAbbreviations", &d::kFrenchAbbreviations, latin_list<phx::kFrench, &L::abbreviations>, 192, 192},
      {"GermanStopWords", &d::kGermanStopWords, latin_list<phx::kGerman, &L::stop_words>, 1432, -1},
      {"GermanStopPhrases", &d::kGermanStopPhrases, latin_list<phx::kGerman, &L::stop_phrases>, 1652, -1},
      {"GermanVerbs", &d::kGermanVerbs, latin_list<phx::kGerman, &L::verbs>, 2920, -1},
      {"GermanAdjectiveEndings", &d::kGermanAdjectiveEndings, latin_list<phx::kGerman, &L::adjective_endings>, 101, 101},
      {"GermanAbbreviations", &d::kGermanAbbreviations, latin_list<phx::kGerman, &L::abbreviations>, 229, 229},
      {"SpanishStopPhrases", &d::kSpanishStopPhrases, latin_list<phx::kSpanish, &L::stop_phrases>, 949, -1},
      {"SpanishStopWords", &d::kSpanishStopWords, latin_list<phx::kSpanish, &L::stop_words>, 840, -1},
      {"SpanishLinkWords", &d::kSpanishLinkWords, latin_list<phx::kSpanish, &L::link_words>, 14, 14},
      {"SpanishAbbreviations", &d::kSpanishAbbreviations, latin_list<phx::kSpanish, &L::abbreviations>, 195, 195},
  };
  for (const ListSize& size : sizes) {
    SCOPED_TRACE(size.name);
    // Checks the raw data itself, before any loading.
    EXPECT_EQ(size.list->entries, size.entries);
    // record_of gives the loaded record, where repeats have been merged.
    const phx::TextTable& table = size.table(record_of(stop));
    if (size.distinct >= 0) {
      EXPECT_EQ(table.entry_count, size.distinct);
    } else {
      // Without a known distinct count, only the bounds are checked: merging can only shrink the
      // table, and loading must leave at least one entry.
      EXPECT_LE(table.entry_count, static_cast<std::int32_t>(size.entries));
      EXPECT_GT(table.entry_count, 0);
    }
  }
  // Spanish verbs and adjectives: the value-1 forms, then the exceptions.
  EXPECT_EQ(d::kSpanishVerbs.entries, 3266u);
  // The Spanish verb and adjective lists are checked only by raw count here. Their loaded tables
  // hold values rather than a plain membership, and SpanishExceptionsHoldValueZero reads those
  // values.
  EXPECT_EQ(d::kSpanishVerbExceptions.entries, 83u);
  EXPECT_EQ(d::kSpanishAdjectives.entries, 412u);
  EXPECT_EQ(d::kSpanishAdjectiveExceptions.entries, 44u);
}

struct Named {
  const phx::TextTable& (*table)(const StopMemory&);
  const char* name;
  std::vector<std::string> entries;
};

// Sample entries are looked up in the loaded tables, spelled exactly as stored. Phrases use a
// space where an apostrophe might stand ("aujourd hui"). Header names keep their trailing colon,
// hyphen, space or asterisk.
TEST_F(BuiltInLists, EveryNamedEntryIsThere) {
  const Named named[] = {
      {latin_list<phx::kEnglish, &L::stop_phrases>, "EnglishStopPhrases",
       {"abstract", "access", "accuracy", "document", "domain", "dollars"}},
      {latin_list<phx::kEnglish, &L::stop_words>, "EnglishStopWords",
       {"a", "about", "above", "according", "few", "fewer", "february"}},
      {latin_list<phx::kEnglish, &L::verbs>, "EnglishStopVerbs",
       {"accept", "accepts", "achieve", "carry", "caught", "causes"}},
      {latin_list<phx::kEnglish, &L::abbreviations>, "EnglishAbbreviations",
       {"acad", "ad", "adm", "aka", "apr", "aug", "blvd"}},
      {latin_list<phx::kFrench, &L::stop_phrases>, "FrenchStopPhrases",
       {"absolu", "acc\xE8s", "\xE9tude", "\xE9v\xE9nement", "aujourd hui", "date de diffusion",
        "encoded file", "file attachment", "menu principal", "monde entier", "page d accueil"}},
      {latin_list<phx::kFrench, &L::stop_words>, "FrenchStopWords",
       {"abord", "accord", "gauche", "g\xE9n\xE9ralement", "gr\xE2" "ce"}},
      {latin_list<phx::kFrench, &L::link_words>, "FrenchLinkWords",
       {"\xE0", "a", "au", "aux", "d", "de", "des", "du", "non", "par"}},
      {latin_list<phx::kFrench, &L::pronoun_endings>, "FrenchPronouns",
       {"avec", "ce", "ci", "d", "dedans", "dessous", "dessus", "dire", "elle", "elles", "en",
        "\xEAtre", "etre", "il", "ils", "j", "je", "l", "la", "l\xE0", "le", "les", "leur", "leurs",
        "lui", "m\xEAme", "meme", "moi", "nous", "on", "t", "toi", "tu", "vous"}},
      {latin_list<phx::kFrench, &L::verbs>, "FrenchVerbs",
       {"a", "abaisse", "abaiss\xE9", "\xE9lire", "\xE9lit", "\xE9loign\xE9"}},
      {latin_list<phx::kFrench, &L::abbreviations>, "FrenchAbbreviations",
       {"acad", "ad", "adm", "appt", "ardt", "av", "avr"}},
      {latin_list<phx::kGerman, &L::stop_words>, "GermanStopWords",
       {"ab", "abb", "abend", "aber", "ein", "eine", "eigentlich"}},
      {latin_list<phx::kGerman, &L::stop_phrases>, "GermanStopPhrases",
       {"abbildung", "abh\xE4ngig", "abhangig", "entwicklung", "ergebnis"}},
      {latin_list<phx::kGerman, &L::verbs>, "GermanVerbs",
       {"abbiegen", "abgedeckt", "ber\xFChren", "beruhren"}},
      {latin_list<phx::kGerman, &L::abbreviations>, "GermanAbbreviations",
       {"abb", "abbn", "acad", "aeg", "ag", "akw", "aok"}},
      {latin_list<phx::kGerman, &L::adjective_endings>, "GermanAdjectiveEndings",
       {"al", "ig", "iv", "\xF6s", "lich", "isch", "m\xE4\xDFig", "m\xE4\xDFiges", "liches"}},
      {latin_list<phx::kSpanish, &L::stop_phrases>, "SpanishStopPhrases",
       {"abandono", "acceso", "acci\xF3n", "entre", "equipo", "especial inter\xE9s"}},
      {latin_list<phx::kSpanish, &L::stop_words>, "SpanishStopWords",
       {"abr", "abril", "adem\xE1s", "haber", "hab\xED" "a"}},
      {latin_list<phx::kSpanish, &L::link_words>, "SpanishLinkWords",
       {"a", "al", "con", "de", "del", "en", "no", "o", "para", "por", "sobre", "versus", "vs",
        "y"}},
      {latin_list<phx::kSpanish, &L::verbs>, "SpanishVerbs", {"abandona", "abandon\xE1" "bamos", "ajust\xE9"}},
      {latin_list<phx::kSpanish, &L::adjectives>, "SpanishAdjectives",
       {"adecuada", "afectivos", "ambientales", "biom\xE9" "dica"}},
      {latin_list<phx::kSpanish, &L::abbreviations>, "SpanishAbbreviations",
       {"a", "ab", "abr", "ac", "acad", "apt", "av"}},
      {member<&StopMemory::HeaderNameTable>, "HeaderNameTable",
       {"(smi-", "from:", "reply ", "subject:", "x-", "x400-", "mail*"}},
  };
  for (const Named& list : named) {
    for (const std::string& entry : list.entries) {
      // A lookup failure reports both the list name and the entry, so a missing entry can be found
      // without a debugger.
      EXPECT_TRUE(list.table(record_of(stop)).has(entry)) << list.name << ": " << entry;
    }
  }
}

// In the Spanish verb and adjective tables, exceptions are stored with value 0 and regular forms
// with value 1. get_int returns 0 when the key is found. The value starts at -1 so that an
// unwritten value cannot pass.
TEST_F(BuiltInLists, SpanishExceptionsHoldValueZero) {
  for (const char* word : {"abdomen", "alem\xE1n", "volumen", "tambien", "qu\xE9"}) {
    std::int32_t value = -1;
    ASSERT_EQ(record_of(stop).latin[phx::kSpanish].verbs.get_int(word, &value), 0) << word;
    EXPECT_EQ(value, 0) << word;
  }
  for (const char* word : {"animal", "vegetales", "se\xF1" "al", "l\xED" "quidos"}) {
    std::int32_t value = -1;
    ASSERT_EQ(record_of(stop).latin[phx::kSpanish].adjectives.get_int(word, &value), 0) << word;
    EXPECT_EQ(value, 0) << word;
  }
  std::int32_t value = -1;
  // A regular verb form, for contrast with the exceptions above.
  ASSERT_EQ(record_of(stop).latin[phx::kSpanish].verbs.get_int("abandona", &value), 0);
  EXPECT_EQ(value, 1);
}

TEST_F(BuiltInLists, FilterTablesGiveTheirReplacementTexts) {
  struct Replacement {
    const phx::TextTable& (*table)(const StopMemory&);
    const char* key;
    std::string text;
  };
  // Numeric entity keys work with or without a leading zero ("#65", "#065"). The "p" and "/a" tags
  // are replaced by the record and group separators that the token reader keeps attached to a
  // token. "/b" maps to empty text, so the tag disappears.
  const Replacement replacements[] = {
      {member<&StopMemory::HtmlEntityTable>, "#233", "\xE9"},
      {member<&StopMemory::HtmlEntityTable>, "#65", "A"},
      {member<&StopMemory::HtmlEntityTable>, "#065", "A"},
      {member<&StopMemory::HtmlEntityTable>, "#032", " "},
      {member<&StopMemory::HtmlEntityTable>, "nbsp", " "},
      {member<&StopMemory::HtmlEntityTable>, "shy", "-"},
      {member<&StopMemory::HtmlEntityTable>, "amp", "&"},
      {member<&StopMemory::HtmlEntityTable>, "Auml", "\xC4"},
      {member<&StopMemory::HtmlEntityTable>, "auml", "\xE4"},
      {member<&StopMemory::HtmlEntityTable>, "yuml", "\xFF"},
      {member<&StopMemory::HtmlTagTable>, "p", "\x1E "},
      {member<&StopMemory::HtmlTagTable>, "/a", "\x1D "},
      {member<&StopMemory::HtmlTagTable>, "/b", ""},
  };
  for (const Replacement& r : replacements) {
    // find returns null for a missing key. The ASSERT stops this case before value is
    // dereferenced.
    const phx::TermValue* value = r.table(record_of(stop)).find(r.key);
    ASSERT_NE(value, nullptr) << r.key;
    EXPECT_EQ(value->text_view(), r.text) << r.key;
  }
  // Numeric keys start at "#032" and stop below "#256". Only two- or three-digit spellings are
  // present: "#5" and "#0100" are absent, while "#100" is present.
  EXPECT_FALSE(record_of(stop).HtmlEntityTable.has("#031"));
  EXPECT_FALSE(record_of(stop).HtmlEntityTable.has("#256"));
  EXPECT_TRUE(record_of(stop).HtmlEntityTable.has("#100"));
  EXPECT_FALSE(record_of(stop).HtmlEntityTable.has("#0100"));
  EXPECT_FALSE(record_of(stop).HtmlEntityTable.has("#5"));
}

// Entries must match text that is lower-cased before lookup. So no ASCII upper case and no Latin-1
// upper case 0xC0 to 0xDE may appear, 0xD7 being the one non-letter in that range. Apostrophes and
// double spaces are also banned.
TEST_F(BuiltInLists, ListsAreLatinOneLowerCaseWithoutStrayCharacters) {
  namespace d = phx::data;
  const d::ByteList* lists[] = {&d::kEnglishStopPhrases, &d::kEnglishStopWords,
                                &d::kEnglishStopVerbs,   &d::kFrenchStopPhrases,
                                &d::kFrenchStopWords,    &d::kFrenchVerbs,
                                &d::kGermanStopWords,    &d::kGermanStopPhrases,
                                &d::kGermanVerbs,        &d::kSpanishStopPhrases,
                                &d::kSpanishStopWords,   &d::kSpanishVerbs,
                                &d::kSpanishAdjectives};
  for (const d::ByteList* list : lists) {
    // The second view passed to the callback holds the entry's value, which this check does not
    // need.
    d::for_each_entry(*list, [](std::string_view entry, std::string_view) {
      for (char c : entry) {
        auto byte = static_cast<unsigned char>(c);
        bool upper = (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
        EXPECT_FALSE(upper) << entry;
        EXPECT_NE(c, '\'') << entry;
      }
      EXPECT_EQ(entry.find("  "), std::string_view::npos) << entry;
    });
  }
}

}  // namespace

namespace {

// Like ListSize for the UTF-16 lists. longest points at the record field holding the longest
// entry's length in UTF-16 units.
struct WideListSize {
  const char* name;
  const phx::data::WideList* list;
  phx::WideTable StopMemory::*table;
  std::uint32_t entries;
  std::int32_t distinct;
  std::int32_t StopMemory::*longest;  // null where the loader records none
  std::int32_t longest_units;
};

TEST_F(BuiltInLists, JapaneseListsHaveTheirSizesAndLongestEntries) {
  using S = StopMemory;
  namespace d = phx::data;
  // JapaneseStopPhrases goes from 247 raw entries to 246 loaded, so one entry repeats. The longest
  // entries are 4 units for time words, 8 for counters and 7 for connectives.
  const WideListSize sizes[] = {
      {"JapaneseStopPhrases", &d::kJapaneseStopPhrases, &S::JapaneseStopPhrases, 247, 246, nullptr, 0},
      {"JapaneseTimeWords", &d::kJapaneseTimeWords, &S::JapaneseTimeWords, 154, 154,
       &S::JapaneseTimeWordsMax, 4},
      {"JapaneseNumerals", &d::kJapaneseNumerals, &S::JapaneseNumerals, 41, 41, nullptr, 0},
      {"JapaneseCounters", &d::kJapaneseCounters, &S::JapaneseCounters, 249, -1,
       &S::JapaneseCountersMax, 8},
      {"JapaneseConnectives", &d::kJapaneseConnectives, &S::JapaneseConnectives, 135, -1,
       &S::JapaneseConnectivesMax, 7},
  };
  for (const WideListSize& size : sizes) {
    SCOPED_TRACE(size.name);
    EXPECT_EQ(size.list->entries, size.entries);
    const phx::WideTable& table = record_of(stop).*size.table;
    if (size.distinct >= 0) {
      EXPECT_EQ(table.entry_count, size.distinct);
    } else {
      // Rows with -1 are known to contain repeats, so here the loaded count must be strictly below
      // the raw count.
      EXPECT_LT(table.entry_count, static_cast<std::int32_t>(size.entries));
    }
    if (size.longest != nullptr) {
      EXPECT_EQ(record_of(stop).*size.longest, size.longest_units);
    }
  }
}

TEST_F(BuiltInLists, JapaneseNamedEntriesAreThere) {
  struct WideNamed {
    phx::WideTable StopMemory::*table;
    std::vector<std::u16string> entries;
  };
  // The tables mix ASCII entries, such as "0", "." and "G HD" with its space, with other
  // characters, so lookups must match the stored units exactly.
  const WideNamed named[] = {
      {&StopMemory::JapaneseNumerals, {u"0", u"\uFF19", u"\u3007", u"\u5146", u".", u"\u4F55"}},
      {&StopMemory::JapaneseCounters,
       {u"\u53F0", u"\u30AA\u30F3\u30B0\u30B9\u30C8\u30ED\u30FC\u30E0", u"G HD", u"MB RAM",
        u"\uFF4B\uFF4D", u"\u30F6\u6708"}},
      {&StopMemory::JapaneseTimeWords,
       {u"\u4ECA\u5E74\u5EA6", u"\u660E\u660E\u5F8C\u65E5", u"\u4EE5\u5F80", u"\u540C\u65E5"}},
      {&StopMemory::JapaneseConnectives,
       {u"\u2460", u"\u2473", u"\u3060\u304B\u3089\u3068\u3044\u3063\u3066", u"\u6545\u306B"}},
      {&StopMemory::JapaneseStopPhrases,
       {u"\uFF46\uFF49\uFF47",
        u"\uFF41\uFF4C\uFF4C\u3000\uFF52\uFF49\uFF47\uFF48\uFF54\uFF53\u3000\uFF52\uFF45\uFF53"
        u"\uFF45\uFF52\uFF56\uFF45\uFF44",
        u"\uFF4C\uFF54\uFF44", u"\u5834\u5408"}},
  };
  for (const WideNamed& list : named) {
    for (const std::u16string& entry : list.entries) {
      // The entry's size is streamed because a std::u16string cannot be written to the failure
      // message directly.
      EXPECT_TRUE((record_of(stop).*list.table).has(entry)) << entry.size();
    }
  }
}

}  // namespace
