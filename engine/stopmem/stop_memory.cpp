/*
 * Builds the StopMemory record and fills its tables from the built-in word lists.
 * create_stop_memory allocates the record, sets its stamp and runs load_built_in_lists, which
 * works through two descriptor arrays. Each TextLoad row picks its Latin-1 table through a
 * function and fills it. Each WideLoad row reaches a UCS2 table through a member pointer and can
 * also record the longest key. The Spanish exception lists are then added again in accent-folded
 * form, after the Latin rows and before the wide rows, and go tables are made last. The first
 * failed put or std::bad_alloc stops loading, and the record is then deleted.
 */
#include "stopmem/stop_memory.h"

#include <algorithm>
#include <new>
#include <string>

#include "data/word_lists.h"
#include "text/folding.h"
#include "text/char_codes.h"

namespace phx {
namespace {

// Roughly what the built-in lists take, so that loading needs few arena blocks.
constexpr std::size_t kArenaInitialBytes = std::size_t{4} << 20;

using data::ByteList;
using data::WideList;

// One built-in list and the table it fills, in load order.
struct TextLoad {
  // A function rather than a member pointer, so that one row type can name either a top-level
  // StopMemory table (member_table) or a table inside latin[language] (latin_table).
  TextTable& (*table)(StopMemory&);
  std::uint32_t buckets;
  const ByteList* list;
  // Each key of a list without pairs is stored with this value; the Spanish exception rows use 0
  // so that their entries differ from the value-1 verbs and adjectives.
  std::int32_t value;  // for lists of keys; lists of pairs store their texts
};
struct WideLoad {
  WideTable StopMemory::*table;
  std::uint32_t buckets;
  const WideList* list;
  // A member pointer to the StopMemory field that receives the longest key length in UCS2 units,
  // for example 5 when the keys are 2 and 5 units long.
  std::int32_t StopMemory::*longest;  // the length of the longest entry, or null
};

// The table is initialised only while it has no buckets. The Spanish verbs and adjectives each
// have two rows, so the exception row must add to the table the first row made, not start a new
// one. Returns 0, or 1 once any put has failed; later entries are then skipped.
int fill(StopMemory& stop, const TextLoad& load) {
  TextTable& table = load.table(stop);
  if (table.bucket_count == 0) table.init(load.buckets, &stop.arena, TableSizing::kFullSize);
  int result = kTableOk;
  data::for_each_entry(*load.list, [&](std::string_view key, std::string_view value) {
    if (result != kTableOk) return;
    // Lists of pairs store each entry's own value text, while key lists store the row's value.
    result = load.list->pairs ? table.put_text(key, value) : table.put_int(key, load.value);
  });
  return result == kTableOk ? 0 : 1;
}

// Every wide table has exactly one row, so it is initialised without the bucket check. Each key is
// stored with value 1, and the longest key is tracked as it goes.
int fill(StopMemory& stop, const WideLoad& load) {
  WideTable& table = stop.*load.table;
  table.init(load.buckets, &stop.arena, TableSizing::kFullSize);
  int result = kTableOk;
  std::int32_t longest = 0;
  data::for_each_entry(*load.list, [&](WideView key, WideView) {
    if (result != kTableOk) return;
    result = table.put_int(key, 1);
    longest = std::max(longest, static_cast<std::int32_t>(key.size()));
  });
  // Rows without a length field leave the StopMemory fields untouched.
  if (load.longest != nullptr) stop.*load.longest = longest;
  return result == kTableOk ? 0 : 1;
}

// The table of a StopMemory member, or of one list of a Latin language.
template <TextTable StopMemory::*member>
TextTable& member_table(StopMemory& stop) {
  return stop.*member;
}
template <int language, TextTable LatinWordLists::*list>
TextTable& latin_table(StopMemory& stop) {
  return stop.latin[language].*list;
}

// Every language's go table, made with the other tables.
void init_go_tables(StopMemory& stop) {
  constexpr std::uint32_t kGoBuckets = 1001;
  for (int language = kEnglish; language < kLanguageCount; ++language) {
    GoPhraseList& go = stop.go_lists[language];
    // Latin-script languages key their go phrases by Latin-1 text, the others by UCS2, so only one
    // of the two tables in each GoPhraseList is initialised.
    if (is_latin_script(language)) {
      go.table.init(kGoBuckets, &stop.arena, TableSizing::kFullSize);
    } else {
      go.wide_table.init(kGoBuckets, &stop.arena, TableSizing::kFullSize);
    }
  }
}

// The Spanish exceptions are written with their accents (alemán, café,
// líquido), but normal forms are looked up with accents folded: each is also
// stored folded, unless the folded spelling is an entry of its own (bebé
// folds to the verb form bebe; the word filter compares the spelling as
// written for those).
int add_folded_exceptions(TextTable& table, const data::ByteList& list) {
  // The folded copies are stored with 0, so they are exceptions too. An existing entry under the
  // folded spelling, such as a value-1 verb, is left as it is.
  int result = kTableOk;
  std::string folded;
  data::for_each_entry(list, [&](std::string_view key, std::string_view) {
    if (result != kTableOk) return;
    folded.assign(key);
    fold_accents(folded);
    if (folded == key || table.has(folded)) return;
    result = table.put_int(folded, 0);
  });
  return result == kTableOk ? 0 : 1;
}

// The order matters. add_folded_exceptions checks table.has against every verb and adjective, so
// it must run after both the value-1 rows and the exception rows of those tables. Returns 0, or 1
// at the first failure, when the tables may be only partly filled.
int load_built_in_lists(StopMemory& stop) {
  using S = StopMemory;
  using L = LatinWordLists;
  static const TextLoad kFilterAndLatin[] = {
      {member_table<&S::HtmlEntityTable>, 1013, &data::kHtmlEntities, 1},
      {member_table<&S::HtmlTagTable>, 203, &data::kHtmlTags, 1},
      {member_table<&S::HeaderNameTable>, 101, &data::kHeaderNames, 1},
      {member_table<&S::SalutationTable>, 101, &data::kSalutations, 1},
      {latin_table<kEnglish, &L::stop_phrases>, 2003, &data::kEnglishStopPhrases, 1},
      {latin_table<kEnglish, &L::stop_words>, 2003, &data::kEnglishStopWords, 1},
      {latin_table<kEnglish, &L::verbs>, 2003, &data::kEnglishStopVerbs, 1},
      {latin_table<kEnglish, &L::abbreviations>, 203, &data::kEnglishAbbreviations, 1},
      {latin_table<kFrench, &L::stop_phrases>, 2003, &data::kFrenchStopPhrases, 1},
      {latin_table<kFrench, &L::stop_words>, 2003, &data::kFrenchStopWords, 1},
      {latin_table<kFrench, &L::link_words>, 203, &data::kFrenchLinkWords, 1},
      {latin_table<kFrench, &L::pronoun_endings>, 203, &data::kFrenchPronouns, 1},
      {latin_table<kFrench, &L::verbs>, 18013, &data::kFrenchVerbs, 1},
      {latin_table<kFrench, &L::abbreviations>, 203, &data::kFrenchAbbreviations, 1},
      {latin_table<kGerman, &L::stop_words>, 4001, &data::kGermanStopWords, 1},
      {latin_table<kGerman, &L::stop_phrases>, 4001, &data::kGermanStopPhrases, 1},
      {latin_table<kGerman, &L::verbs>, 7417, &data::kGermanVerbs, 1},
      {latin_table<kGerman, &L::adjective_endings>, 307, &data::kGermanAdjectiveEndings, 1},
      {latin_table<kGerman, &L::abbreviations>, 203, &data::kGermanAbbreviations, 1},
      // Spanish: the value-0 entries mark words that look like verbs or
      // adjectives but are not, and are loaded after the value-1 ones.
      {latin_table<kSpanish, &L::stop_phrases>, 2003, &data::kSpanishStopPhrases, 1},
      {latin_table<kSpanish, &L::stop_words>, 2003, &data::kSpanishStopWords, 1},
      {latin_table<kSpanish, &L::link_words>, 203, &data::kSpanishLinkWords, 1},
      {latin_table<kSpanish, &L::verbs>, 18013, &data::kSpanishVerbs, 1},
      {latin_table<kSpanish, &L::verbs>, 18013, &data::kSpanishVerbExceptions, 0},
      {latin_table<kSpanish, &L::adjectives>, 18013, &data::kSpanishAdjectives, 1},
      {latin_table<kSpanish, &L::adjectives>, 18013, &data::kSpanishAdjectiveExceptions, 0},
      {latin_table<kSpanish, &L::abbreviations>, 203, &data::kSpanishAbbreviations, 1},
  };
  static const WideLoad kWide[] = {
      {&S::JapaneseStopPhrases, 2003, &data::kJapaneseStopPhrases, nullptr},
      {&S::JapaneseTimeWords, 2003, &data::kJapaneseTimeWords, &S::JapaneseTimeWordsMax},
      {&S::JapaneseNumerals, 2003, &data::kJapaneseNumerals, nullptr},
      {&S::JapaneseCounters, 2003, &data::kJapaneseCounters, &S::JapaneseCountersMax},
      {&S::JapaneseConnectives, 2003, &data::kJapaneseConnectives, &S::JapaneseConnectivesMax},
      {&S::KoreanStopPhrases, 7, &data::kKoreanStopPhrases, nullptr},
      {&S::KoreanStopWords, 1801, &data::kKoreanStopWords, &S::KoreanStopWordsMax},
      {&S::KoreanParticles, 701, &data::kKoreanParticles, &S::KoreanParticlesMax},
      {&S::KoreanAdverbs, 4603, &data::kKoreanAdverbs, &S::KoreanAdverbsMax},
      {&S::KoreanAdjectiveStems, 2003, &data::kKoreanAdjectiveStems, nullptr},
      {&S::KoreanVerbStems, 4603, &data::kKoreanVerbStems, nullptr},
      {&S::KoreanEndings, 7, &data::kKoreanEndings, nullptr},
      {&S::KoreanDateCharacters, 23, &data::kKoreanDateCharacters, nullptr},
  };

  for (const TextLoad& load : kFilterAndLatin) {
    if (fill(stop, load) != 0) return 1;
  }
  LatinWordLists& spanish = stop.latin[kSpanish];
  if (add_folded_exceptions(spanish.verbs, data::kSpanishVerbExceptions) != 0 ||
      add_folded_exceptions(spanish.adjectives, data::kSpanishAdjectiveExceptions) != 0) {
    return 1;
  }
  for (const WideLoad& load : kWide) {
    if (fill(stop, load) != 0) return 1;
  }
  init_go_tables(stop);
  return 0;
}

}  // namespace

// An id outside English up to the language count returns 0 instead of indexing go_lists out of
// range.
std::int32_t go_count(const StopMemory& stop, int language) {
  if (language < kEnglish || language >= kLanguageCount) return 0;
  return stop.go_lists[language].count;
}

// The stamp is set before loading, and *out is written early. On any failure the record is deleted
// and *out is reset to null, so the caller never holds a half-loaded record.
int create_stop_memory(StopMemory** out) {
  StopMemory* stop = new (std::nothrow) StopMemory();
  if (stop == nullptr) return 1;
  *out = stop;
  stop->stamp = kValidStamp;
  int result;
  // Loading reports table-full results as 1 through its return value, and an allocation that
  // throws is caught here and treated the same way.
  try {
    result = load_built_in_lists(*stop);
  } catch (const std::bad_alloc&) {
    result = 1;
  }
  if (result != 0) {
    delete stop;
    *out = nullptr;
  }
  return result;
}

}  // namespace phx

// The arena starts with 4 << 20 = 4,194,304 bytes, a block the built-in lists can mostly share.
StopMemory::StopMemory() : arena(phx::kArenaInitialBytes) {}

StopMemory::~StopMemory() {
  // Every table lives in the arena, which goes as a whole after this body.
  stamp = 0;
  for (phx::TextTable* table : {&HtmlEntityTable, &HtmlTagTable, &HeaderNameTable, &SalutationTable}) {
    table->abandon();
  }
  for (phx::LatinWordLists& lists : latin) {
    for (phx::TextTable* table : {&lists.stop_words, &lists.stop_phrases, &lists.verbs,
                                  &lists.abbreviations, &lists.link_words, &lists.pronoun_endings,
                                  &lists.adjectives, &lists.adjective_endings}) {
      table->abandon();
    }
  }
  for (phx::GoPhraseList& go : go_lists) {
    go.table.abandon();
    go.wide_table.abandon();
  }
  for (phx::WideTable* table :
       {&JapaneseStopPhrases, &JapaneseTimeWords, &JapaneseNumerals, &JapaneseCounters,
        &JapaneseConnectives, &KoreanStopPhrases, &KoreanStopWords, &KoreanParticles,
        &KoreanAdverbs, &KoreanAdjectiveStems, &KoreanVerbStems, &KoreanEndings,
        &KoreanDateCharacters}) {
    table->abandon();
  }
}
