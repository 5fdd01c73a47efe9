// Selection: turns the candidate tables of a document into its ranked key
// phrases and their scores.
//
// Candidates whose stems agree are merged, and the stems are scored by
// frequency, boosted when first seen early in the document and damped when
// first seen late. The best single-word stems (five times as many as phrases
// wanted) are kept; each is then represented by the best phrase containing it
// (a phrase's score is its stem's score times a factor for its length), and
// each representative is shown through its most frequent unstemmed form that
// does not end like an adjective, spelled as in the text. The output is
// filtered (stop phrases, adjective endings, too short for its rank) and cut
// to the number of phrases wanted. The reported score of a phrase is the
// score of the word it represents, so scores never rise along the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "containers/term_table.h"
#include "latin/key_sentence.h"
#include "latin/latin_language.h"

namespace phx {

// A distinct stem: summed count and smallest first position of its
// candidates (stem_count, stem_first), and its score (stem_score).
struct StemEntry {
  std::string stem;
  int count = 0;
  int first = 0;
  double score = 0.0;
  bool is_word = false;
  int top_rank = -1;        // place in top_words, or -1
  int representative = -1;  // place in representatives, or -1
};

// A candidate of the document with its count and stem.
struct CandidateEntry {
  std::string_view text;  // owned by the document's candidate_list
  int count = 0;
  int stem = -1;  // index into stem_list
};

// A best phrase chosen to show one or more top words.
struct Representative {
  int stem = -1;                 // index into stem_list
  double score = 0.0;            // representative_score: its best top word's score
  std::string_view variant;      // the unstemmed candidate that shows it
  int variant_weight = -1;       // the variant's count, 0 when it ends like an adjective
};

struct SelectionTables {
  explicit SelectionTables(std::uint32_t stem_buckets, std::uint32_t go_buckets)
      : stem_index(stem_buckets), go_seen(go_buckets) {}

  LatinParameters parameters;
  int average_candidate_length = 0;
  std::vector<CandidateEntry> candidates;  // in order of first occurrence
  std::vector<StemEntry> stem_list;        // in order of first occurrence
  TextTable stem_index;                    // stem -> index into stem_list
  std::vector<int> word_stem_list;         // stems without a space, same order
  std::vector<int> top_words;              // best single-word stems, best first
  std::vector<double> best_score;          // per top word: score of its best phrase
  std::vector<int> best_phrase;            // per top word: stem of its best phrase
  std::vector<Representative> representatives;
  TextTable go_seen;  // go phrases already output, as typed and lower-cased
  int output_count = 0;  // phrases output so far, go phrases included
  // When highlights are on, one slot per phrase to output; the document's
  // highlight_count says how many are filled.
  std::vector<HighlightSlot> highlight_slots;
};

// The selection of a language, steps as named in LatinLanguage. 0, 1 when
// memory ran out, or the error of a highlight step.
int select_latin_keyphrases(const LatinLanguage& language, DocumentMemory& doc,
                            const StopMemory& stop);

// Reference steps, which a variant may reuse inside its own.
// Candidates whose stems agree are merged; a stem adds up their counts and
// keeps the smallest first position.
int merge_by_stem(const LatinContext& context, SelectionTables& tables);
// Every stem is scored by its count, boosted when first seen early in the
// document and damped when first seen late.
int score_stems(const LatinContext& context, SelectionTables& tables);
// Keeps the top_word_count best single-word stems, best first. Among equal
// scores the stem met later ranks first; once the list is full, a stem that
// only equals the lowest kept score stays out.
int keep_best_words(const LatinContext& context, SelectionTables& tables);
// Each top word takes the best-scoring phrase that contains it; a phrase's
// score is its stem's score times the factor for its number of words. The
// first phrase to reach a score wins ties.
int best_phrase_per_word(const LatinContext& context, SelectionTables& tables);
// The distinct best phrases, in the order of their best top words, each
// scored with that word's own score.
int choose_representatives(const LatinContext& context, SelectionTables& tables);
// Each representative is shown by its most frequent candidate that does not
// end like an adjective; the first one wins ties.
int choose_variants(const LatinContext& context, SelectionTables& tables);
// Outputs the representatives that pass the output tests until enough
// phrases are out, asking for the key sentence of each.
int output_phrases(const LatinContext& context, SelectionTables& tables);
// The reference output tests: not all capitalised when the parameters
// reject that, no adjective ending, then the list and length tests.
bool passes_output_tests(const LatinContext& context, const SelectionTables& tables,
                         std::string_view variant, std::string_view display);
bool is_rejected_as_capitalised(const SelectionTables& tables, std::string_view display);
// Not a stop phrase, not a go phrase already output, and long enough for its
// rank (or an acronym).
bool passes_list_and_length_tests(const LatinContext& context, const SelectionTables& tables,
                                  std::string_view variant, std::string_view display);
// Adds a stem (or a candidate's count and position to a known one); its index.
int add_to_stem(SelectionTables& tables, std::string_view stem, int count, int first);
// The index of a stem in stem_list, or -1.
int stem_of(const SelectionTables& tables, std::string_view stem);

// Helpers the steps above are made of.
// The candidate becomes the representative's variant when it has none or
// when its weight is strictly greater than the variant's.
void offer_variant(Representative& representative, std::string_view candidate, int weight);
// Offers a candidate to the representative of its own stem, if that is one,
// weighing it 0 when it ends like an adjective.
void offer_to_own_stem(const LatinContext& context, SelectionTables& tables,
                       const CandidateEntry& candidate);
// Outputs one representative in its display form, with its score, and asks
// for its key sentence. 0, 1 when memory ran out, or the key-sentence error.
int output_phrase(const LatinContext& context, SelectionTables& tables,
                  const Representative& representative, std::string_view display);

}  // namespace phx
