// The StopMemory: every word list the engine consults, for all six languages,
// the caller's stop words, stop phrases and go phrases, and the tables of the
// HTML and e-mail filters. Made once, it may serve any number of documents; the
// engine only reads it while documents are read.
//
// All tables are allocated from one arena owned by the record: loading the
// built-in lists makes a few large allocations instead of tens of thousands of
// small ones, and clearing releases the arena whole.
#pragma once

#include <cstdint>
#include <memory_resource>

#include "containers/term_list.h"
#include "containers/term_table.h"
#include "text/char_codes.h"

#include "core/handle_stamp.h"

namespace phx {

// The lists of one Latin-script language. A language fills the tables it has
// and leaves the others empty.
struct LatinWordLists {
  TextTable stop_words;        // never content words
  TextTable stop_phrases;      // never output as key phrases
  TextTable verbs;             // verb forms that are no content words (Spanish: value 0 marks an exception)
  TextTable abbreviations;     // a full stop after one ends no sentence
  TextTable link_words;        // may stand inside a phrase, never at its edge (French, Spanish)
  TextTable pronoun_endings;   // a hyphenated word ending in one is no content word (French)
  TextTable adjectives;        // value 1 an adjective, 0 an exception (Spanish)
  TextTable adjective_endings;  // endings that make a phrase adjective-like (German)
};

// The go phrases of one language: in the order added, how many additions
// succeeded, and each phrase's match type (keyed by the Latin-1 text, or by
// UCS2 text for Japanese and Korean).
struct GoPhraseList {
  TermList list;
  std::int32_t count = 0;
  TextTable table;
  WideTable wide_table;
};

}  // namespace phx

struct StopMemory {
  StopMemory();
  ~StopMemory();
  StopMemory(const StopMemory&) = delete;
  StopMemory& operator=(const StopMemory&) = delete;

  // Must stay the first member: every exported function checks it.
  std::int32_t stamp = 0;

  // Memory of every table below; declared before them so it outlives them.
  std::pmr::monotonic_buffer_resource arena;

  phx::TextTable HtmlEntityTable;
  phx::TextTable HtmlTagTable;
  phx::TextTable HeaderNameTable;
  phx::TextTable SalutationTable;

  // The lists of each Latin-script language, by language id (the entries
  // of automatic mode, Japanese and Korean stay empty).
  phx::LatinWordLists latin[phx::kLanguageCount];
  // Every language's go phrases, by language id.
  phx::GoPhraseList go_lists[phx::kLanguageCount];

  phx::WideTable JapaneseStopPhrases;
  phx::WideTable JapaneseTimeWords;
  std::int32_t JapaneseTimeWordsMax = 0;
  phx::WideTable JapaneseNumerals;
  phx::WideTable JapaneseCounters;
  std::int32_t JapaneseCountersMax = 0;
  phx::WideTable JapaneseConnectives;
  std::int32_t JapaneseConnectivesMax = 0;

  phx::WideTable KoreanStopPhrases;
  phx::WideTable KoreanStopWords;
  std::int32_t KoreanStopWordsMax = 0;
  phx::WideTable KoreanParticles;
  std::int32_t KoreanParticlesMax = 0;
  phx::WideTable KoreanAdverbs;
  std::int32_t KoreanAdverbsMax = 0;
  phx::WideTable KoreanAdjectiveStems;
  phx::WideTable KoreanVerbStems;
  phx::WideTable KoreanEndings;
  phx::WideTable KoreanDateCharacters;
};

namespace phx {

// The number of go phrases of a language (0 for an unknown language).
std::int32_t go_count(const StopMemory& stop, int language);

// Makes the record and loads every built-in list. 0, or 1 when memory ran out
// (the record is then released and `*out` left null).
int create_stop_memory(StopMemory** out);

// The checks and the additions behind the exported add functions. REQUIRES:
// the handle has been checked, and the character code is one the language's
// documents are read in. Results are the engine's error codes.
// Whether the caller may add stop words for a language (Japanese has none).
bool takes_stop_words(int language);
int add_stop_word(StopMemory& stop, int language, int char_code, const char* word);
int add_stop_phrase(StopMemory& stop, int language, int char_code, const char* phrase);
int add_go_phrase(StopMemory& stop, int language, int char_code, const char* phrase,
                  int match_type);

}  // namespace phx
