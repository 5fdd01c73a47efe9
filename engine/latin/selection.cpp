/*
 * Chooses a document's key phrases from its counted candidates through a fixed chain of steps,
 * each taken from the LatinLanguage so that a language can replace it. Candidates are merged by
 * stem and scored by count and first position. The best single-word stems are then ranked, and
 * each ranked word takes the highest-scoring phrase that contains it. Distinct best phrases become
 * representatives, and each takes its most weighted spelling. Output filters the representatives
 * in rank order and appends them to the document's phrase and score lists. SelectionTables carries
 * all of this state, and each step reads indices that an earlier step wrote.
 */
#include "latin/selection.h"

#include <algorithm>

#include "core/document_memory.h"
#include "core/error_codes.h"
#include "latin/stemmer.h"
#include "stopmem/stop_memory.h"
#include "convert/convert_word.h"

namespace phx {
namespace {

// Working tables are sized for their content, within the document limit.
std::uint32_t buckets_for(int entries) {
  // Three buckets per entry, with at least three, capped at kDocumentTableBuckets. Example: 1000
  // candidates ask for 3000 buckets.
  const long long wanted = 3LL * std::max(entries, 1);
  return static_cast<std::uint32_t>(std::min<long long>(wanted, kDocumentTableBuckets));
}

}  // namespace

int stem_of(const SelectionTables& tables, std::string_view stem) {
  // The value is an index into stem_list; -1 means the stem has not been seen.
  const TermValue* index = tables.stem_index.find(stem);
  return index != nullptr ? index->as_int() : -1;
}

int score_stems(const LatinContext&, SelectionTables& tables) {
  const LatinParameters& p = tables.parameters;
  for (StemEntry& entry : tables.stem_list) {
    // Example: a stem counted 4 times whose first position is below early_position scores 6.0 with
    // an early_factor of 1.5.
    entry.score = static_cast<double>(entry.count);
    if (entry.first < p.early_position) entry.score *= p.early_factor;
    if (entry.first > p.late_position) entry.score *= p.late_factor;
  }
  return kOk;
}

int keep_best_words(const LatinContext&, SelectionTables& tables) {
  const auto limit = static_cast<std::size_t>(tables.parameters.top_word_count);
  std::vector<int>& top = tables.top_words;
  top.clear();
  // Only single-word stems compete, in the order they were added.
  for (int index : tables.word_stem_list) {
    const double score = tables.stem_list[index].score;
    // When the list is full, a score no higher than its last entry is skipped; with a limit of 0
    // nothing is kept.
    if (top.size() >= limit && (limit == 0 || score <= tables.stem_list[top.back()].score)) {
      continue;
    }
    // Inserting before the first kept score that is not higher keeps the list descending. A new
    // score that equals an earlier one is placed ahead of it.
    auto place = std::find_if(top.begin(), top.end(), [&](int kept) {
      return tables.stem_list[kept].score <= score;
    });
    top.insert(place, index);
    if (top.size() > limit) top.pop_back();
  }
  for (std::size_t rank = 0; rank < top.size(); ++rank) {
    // top_rank is how a phrase's word finds its slot in best_score.
    tables.stem_list[top[rank]].top_rank = static_cast<int>(rank);
  }
  return kOk;
}

int best_phrase_per_word(const LatinContext&, SelectionTables& tables) {
  const std::size_t count = tables.top_words.size();
  tables.best_score.assign(count, 0.0);
  tables.best_phrase.assign(count, -1);
  for (std::size_t rank = 0; rank < count; ++rank) {
    // Each ranked word starts as its own best phrase, with its own score.
    tables.best_score[rank] = tables.stem_list[tables.top_words[rank]].score;
    tables.best_phrase[rank] = tables.top_words[rank];
  }
  const LatinParameters& p = tables.parameters;
  for (std::size_t index = 0; index < tables.stem_list.size(); ++index) {
    const StemEntry& phrase = tables.stem_list[index];
    if (phrase.is_word) continue;
    int words = 0;
    // A phrase has two or three words, and unused slots stay -1.
    int word_stems[kMaxPhraseWords] = {-1, -1, -1};
    for_each_phrase_word(phrase.stem, [&](std::string_view word) {
      // Each word of the phrase stem is looked up as a stem. A word never merged as a single-word
      // stem gives -1 and is skipped below.
      word_stems[words++] = stem_of(tables, word);
    });
    // Example: a two-word phrase scored 3.0 with a two_word_factor of 2.0 competes at 6.0 and
    // beats its word scored at 5.0.
    const double score = phrase.score * (words == 2 ? p.two_word_factor : p.three_word_factor);
    for (int w = 0; w < words; ++w) {
      if (word_stems[w] < 0) continue;
      const int rank = tables.stem_list[word_stems[w]].top_rank;
      // Only a strictly higher score replaces the current best, so the word itself wins ties
      // against its phrases.
      if (rank >= 0 && score > tables.best_score[rank]) {
        tables.best_score[rank] = score;
        tables.best_phrase[rank] = static_cast<int>(index);
      }
    }
  }
  return kOk;
}

int choose_representatives(const LatinContext&, SelectionTables& tables) {
  tables.representatives.clear();
  for (std::size_t rank = 0; rank < tables.top_words.size(); ++rank) {
    StemEntry& phrase = tables.stem_list[tables.best_phrase[rank]];
    // Several ranked words may share one best phrase; the representative field makes that phrase
    // appear only once.
    if (phrase.representative >= 0) continue;
    phrase.representative = static_cast<int>(tables.representatives.size());
    Representative representative;
    representative.stem = tables.best_phrase[rank];
    // The score is that of the ranked word, not of the phrase, and representatives are created in
    // word rank order.
    representative.score = tables.stem_list[tables.top_words[rank]].score;
    tables.representatives.push_back(representative);
  }
  return kOk;
}

int output_phrase(const LatinContext& context, SelectionTables& tables,
                  const Representative& representative, std::string_view display) {
  const LatinLanguage& language = context.language;
  DocumentMemory& doc = context.doc;
  PhraseBuffer shown(display);
  if (language.shown_form != nullptr) language.shown_form(context, shown);
  // The phrase and its score are appended together, and a failure of either is reported as lack of
  // memory.
  if (append_converted(doc.phrase_list, shown, doc.output_char_code) != 0 ||
      doc.score_list.append_pair(Pair::from_double(representative.score)) != kListOk) {
    return kNoMemory;
  }
  ++tables.output_count;
  if (doc.highlights_active != 0 && language.choose_key_sentence != nullptr) {
    KeyPhrase phrase;
    // key_phrase_for builds the key phrase for the chosen variant and its display form, which is
    // then used to pick the key sentence.
    language.key_phrase_for(context, representative.variant, display, phrase);
    if (int result = language.choose_key_sentence(context, phrase, tables); result != kOk) {
      return result;
    }
  }
  return kOk;
}

int output_phrases(const LatinContext& context, SelectionTables& tables) {
  const LatinLanguage& language = context.language;
  PhraseBuffer display;
  PhraseBuffer ordered;
  for (const Representative& representative : tables.representatives) {
    // Output stops once the target count is reached, so lower-ranked representatives are not
    // tried.
    if (tables.output_count >= tables.parameters.output_count) break;
    std::string_view variant = representative.variant;
    // A representative that no candidate offered a variant to is skipped.
    if (variant.empty()) continue;
    language.display_form(context, variant, display);
    if (language.order_phrase != nullptr) {
      ordered.assign(variant);
      // order_phrase may refuse the phrase; otherwise its ordered form replaces the variant for
      // the output tests.
      if (!language.order_phrase(context, ordered, display)) continue;
      variant = ordered.view();
    }
    if (!language.passes_output_tests(context, tables, variant, display)) continue;
    if (int result = output_phrase(context, tables, representative, display); result != kOk) {
      return result;
    }
  }
  return kOk;
}

int add_to_stem(SelectionTables& tables, std::string_view stem, int count, int first) {
  // An existing stem adds the count and keeps the earliest first position.
  int index = stem_of(tables, stem);
  if (index >= 0) {
    StemEntry& entry = tables.stem_list[index];
    entry.count += count;
    entry.first = std::min(entry.first, first);
    return index;
  }
  index = static_cast<int>(tables.stem_list.size());
  // The index is stored before the entry is pushed, so it equals the entry's position in
  // stem_list. A failed insert returns -1.
  if (tables.stem_index.put_int(stem, index) != kTableOk) return -1;
  StemEntry entry;
  entry.stem.assign(stem);
  entry.count = count;
  entry.first = first;
  // A stem without a space is a single word and is also listed in word_stem_list for ranking.
  entry.is_word = stem.find(' ') == std::string_view::npos;
  tables.stem_list.push_back(std::move(entry));
  if (tables.stem_list.back().is_word) tables.word_stem_list.push_back(index);
  return index;
}

int merge_by_stem(const LatinContext& context, SelectionTables& tables) {
  const DocumentMemory& doc = context.doc;
  PhraseBuffer stem;
  tables.candidates.reserve(static_cast<std::size_t>(doc.candidate_total));
  for (const TermList::Node* node = doc.candidate_list.head(); node != nullptr;
       node = node->next) {
    CandidateEntry candidate;
    candidate.text = node->item.text_view();
    std::int32_t value = 0;
    doc.candidate_count.get_int(candidate.text, &value);
    candidate.count = value;
    std::int32_t first = 0;
    doc.first_position.get_int(candidate.text, &first);
    // The stem length comes from the parameter row.
    context.language.stem_candidate(context, candidate.text, stem, tables.parameters.stem_length);
    candidate.stem = add_to_stem(tables, stem, candidate.count, first);
    if (candidate.stem < 0) return kNoMemory;
    tables.candidates.push_back(candidate);
  }
  return kOk;
}

void offer_variant(Representative& representative, std::string_view candidate, int weight) {
  // The first offer always wins. Later offers need a strictly greater weight, so on a tie the
  // candidate met earliest in list order stays.
  if (representative.variant.empty() || weight > representative.variant_weight) {
    representative.variant = candidate;
    representative.variant_weight = weight;
  }
}

void offer_to_own_stem(const LatinContext& context, SelectionTables& tables,
                       const CandidateEntry& candidate) {
  const int index = tables.stem_list[candidate.stem].representative;
  // Candidates whose stem did not become a representative are ignored.
  if (index < 0) return;
  // A spelling with an adjective ending offers weight 0, so it loses to any later spelling with a
  // positive count.
  const int weight =
      context.language.has_adjective_ending(context, candidate.text) ? 0 : candidate.count;
  offer_variant(tables.representatives[index], candidate.text, weight);
}

int choose_variants(const LatinContext& context, SelectionTables& tables) {
  for (const CandidateEntry& candidate : tables.candidates) {
    offer_to_own_stem(context, tables, candidate);
  }
  return kOk;
}

bool is_rejected_as_capitalised(const SelectionTables& tables, std::string_view display) {
  return tables.parameters.reject_capitalised != 0 && all_words_capitalised(display);
}

bool passes_output_tests(const LatinContext& context, const SelectionTables& tables,
                         std::string_view variant, std::string_view display) {
  // All-capitalised displays (when the row rejects them) and adjective endings are refused before
  // the list and length tests.
  if (is_rejected_as_capitalised(tables, display)) return false;
  if (context.language.has_adjective_ending(context, variant)) return false;
  return passes_list_and_length_tests(context, tables, variant, display);
}

bool passes_list_and_length_tests(const LatinContext& context, const SelectionTables& tables,
                                  std::string_view variant, std::string_view display) {
  const LatinLanguage& language = context.language;
  const LatinParameters& p = tables.parameters;
  const int output_so_far = tables.output_count;
  // Stop phrases and go phrases already seen are never output.
  if (language.lists(context.stop).stop_phrases.has(variant)) return false;
  if (tables.go_seen.has(variant)) return false;
  // Short phrases must earn their place by rank; acronyms always may.
  const bool long_enough =
      tables.average_candidate_length > 0 &&
      static_cast<double>(display.size()) / static_cast<double>(tables.average_candidate_length) >=
          p.length_ratio_threshold;
  // A phrase passes if its display is at least length_ratio_threshold times the average candidate
  // length, if no more than rank_limit phrases are out yet, or if it starts with two capitals.
  // Example: with an average of 10 and a threshold of 1.2, a 12-byte display passes at any rank.
  return long_enough || output_so_far <= p.rank_limit || starts_with_two_capitals(display);
}

int select_latin_keyphrases(const LatinLanguage& language, DocumentMemory& doc,
                            const StopMemory& stop) {
  const LatinContext context{language, doc, stop};
  LatinParameters& parameters = doc.latin_parameters;
  // The record is kept in doc.latin_parameters as well as in the tables.
  parameters = lookup_parameters(*language.parameters, doc.phrase_target, doc.word_count);
  SelectionTables tables(buckets_for(doc.candidate_total), buckets_for(parameters.output_count));
  tables.parameters = parameters;
  if (doc.candidate_total > 0) {
    tables.average_candidate_length = doc.candidate_length_sum / doc.candidate_total;
  }
  if (doc.highlights_active != 0) {
    // One highlight slot is made per wanted phrase; a negative count gives none.
    tables.highlight_slots.resize(static_cast<std::size_t>(std::max(parameters.output_count, 0)));
  }

  // The order matters, since each step reads what the one before wrote. The first step that fails
  // ends the selection with its code.
  for (SelectionStep step : {language.merge_by_stem, language.score_stems, language.keep_best_words,
                             language.best_phrase_per_word, language.choose_representatives,
                             language.choose_variants}) {
    if (int result = step(context, tables); result != kOk) return result;
  }

  // Results are appended after whatever the lists hold.
  doc.phrase_list.last();
  doc.score_list.last();
  if (language.add_go_phrases != nullptr) {
    // Go phrases are added before the key phrases are output.
    if (int result = language.add_go_phrases(context, tables); result != kOk) return result;
  }
  if (int result = language.output_phrases(context, tables); result != kOk) return result;
  // The phrase count is set only after output succeeds.
  doc.phrase_count = tables.output_count;

  if (doc.highlights_active != 0 && language.build_highlight_list != nullptr) {
    // The result of building the highlight list becomes the result of the whole selection.
    return language.build_highlight_list(context, tables);
  }
  return kOk;
}

}  // namespace phx
