/*
 * Turns the candidates counted while reading a Korean document into its phrase and score lists.
 * Candidates are read from the document tables and merged into stems, which are scored; the best
 * one-word stems each pick a representative phrase stem, and that stem's most frequent candidate
 * is shown. run() calls the steps in a fixed order, because each step reads the vectors the one
 * before filled: stems need their scores before ranking, ranks are needed before best phrases, and
 * representatives before variants. Go phrases are output first, then representatives until
 * output_count is reached. Failed table puts and std::bad_alloc both end in kNoMemory.
 */
#include "korean/korean_selection.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "core/error_codes.h"
#include "korean/korean_forms.h"
#include "korean/korean_highlights.h"
#include "korean/korean_parameters.h"
#include "korean/korean_predicate.h"
#include "text/char_codes.h"
#include "convert/convert_word.h"
#include "text/wide_conversions.h"
#include "text/wide_classes.h"
#include "text/wide_find_phrase.h"
#include "wide/wide_go_phrases.h"

namespace phx {
namespace {

// Key phrases are found in their sentences word by word and ignoring
// blanks, whatever their case or width.
constexpr int kKeyPhraseMatch = kWideMatchWordByWord | kWideMatchIgnoringBlanks;

// One entry of the document's candidate list; text is a view obtained from the list node, and
// count and first are looked up from the document tables.
struct Candidate {
  WideView text;
  int count = 0;
  int first = 0;
  // True when the text holds a space, that is, more than one word.
  bool phrase = false;
  int weight = 0;  // the count, or 0 for a verb or adjective form
};

// A merged key, either a phrase stem or a one-word stem that several words share; first starts at
// the largest int so that the first std::min in add_to_stem takes the candidate's position.
struct Stem {
  std::u16string text;
  int count = 0;
  int first = std::numeric_limits<int>::max();
  double score = 0.0;
  bool word = false;
  // Rank in top_words_, or -1 for a stem not kept; best_phrase_per_word uses it to index
  // best_score_ and best_phrase_.
  int top_rank = -1;
  // Index in representatives_, set once, so a phrase chosen by several top words is output at most
  // once.
  int representative = -1;
  int variant = -1;  // index of the candidate that shows it
};

// A stem to output, paired with the score of the first top word that chose it.
struct Representative {
  int stem = -1;
  double score = 0.0;
};

class Selection {
 public:
  // All hash tables get the same bucket count; lengths_ takes the Hangul stem length first and the
  // Hanja one second.
  Selection(DocumentMemory& doc, const StopMemory& stop, std::uint32_t buckets)
      : doc_(doc),
        stop_(stop),
        p_(doc.korean_parameters),
        lengths_{p_.hangul_stem_length, p_.hanja_stem_length},
        word_stem_set_(buckets),
        stem_index_(buckets),
        bases_(buckets),
        output_seen_(buckets),
        go_seen_(buckets),
        predicates_(stop, buckets) {}

  int run();

 private:
  int read_candidates();
  int collect_word_stems();
  int count_stems();
  void score_stems();
  void keep_best_words();
  void best_phrase_per_word();
  void choose_representatives();
  void choose_variants();
  int output_go_phrases();
  int output_phrases();

  // Returns -1 for text that is not yet a stem; stem_index_ stores the index as an int value.
  int stem_of(WideView text) const {
    const TermValue* index = stem_index_.find(text);
    return index != nullptr ? index->as_int() : -1;
  }
  // Adds a candidate's count and first position to a stem, making it when
  // new. The stem's index, or -1 when memory ran out.
  int add_to_stem(WideView text, const Candidate& candidate);
  // Such predicate texts get weight 0 in read_candidates and are filtered out in output_phrases.
  bool is_predicate_phrase(WideView text) {
    return predicates_.ends_in_predicate(text) || predicates_.has_predicate(text);
  }

  DocumentMemory& doc_;
  const StopMemory& stop_;
  const KoreanParameters& p_;
  KoreanStemLengths lengths_;
  std::vector<Candidate> candidates_;
  // Membership set of one-word stems; count_stems and choose_variants only use windows found here.
  WideTable word_stem_set_;
  // The first-seen order matters: keep_best_words walks this list, and its tie rule depends on the
  // order.
  std::vector<std::u16string> word_stems_;  // one-word stems, in order
  WideTable stem_index_;                    // stem -> index in stems_
  std::vector<Stem> stems_;
  std::vector<int> top_words_;  // indexes in stems_, best first
  // best_score_ and best_phrase_ are indexed by rank in top_words_.
  std::vector<double> best_score_;
  std::vector<int> best_phrase_;
  std::vector<Representative> representatives_;
  KoreanBaseForms bases_;
  WideTable output_seen_;
  WideTable go_seen_;
  KoreanPredicates predicates_;
  std::vector<WideHighlightSlot> slots_;
  double average_length_ = 0.0;
};

int Selection::read_candidates() {
  // A negative total reserves nothing instead of converting to a huge size_t.
  candidates_.reserve(static_cast<std::size_t>(std::max(doc_.candidate_total, 0)));
  for (const TermList::Node* node = doc_.wide_candidate_list.head(); node != nullptr;
       node = node->next) {
    Candidate c;
    c.text = node->item.wide_text_view();
    if (c.text.empty()) continue;
    // The value is reset to 0 before each lookup, so no result carries over from an earlier
    // lookup.
    std::int32_t value = 0;
    doc_.wide_candidate_count.get_int(c.text, &value);
    c.count = value;
    value = 0;
    doc_.wide_first_position.get_int(c.text, &value);
    c.first = value;
    c.phrase = c.text.find(u' ') != WideView::npos;
    // Weight 0 makes choose_variants prefer any other candidate of the same stem over a predicate
    // phrase.
    c.weight = is_predicate_phrase(c.text) ? 0 : c.count;
    candidates_.push_back(c);
  }
  return kOk;
}

// The stems of the one-word candidates, and the bases of those with Hangul:
// how many distinct candidates share each base, and the first of them.
int Selection::collect_word_stems() {
  for (const Candidate& c : candidates_) {
    if (c.phrase) continue;
    const WideView stem = korean_stem(c.text, lengths_);
    // Each stem goes into word_stems_ once, in the order it is first met.
    if (!word_stem_set_.has(stem)) {
      if (word_stem_set_.put_int(stem, 1) != kTableOk) return kNoMemory;
      word_stems_.emplace_back(stem);
    }
    const bool hangul = std::any_of(c.text.begin(), c.text.end(), [](WideChar u) { return is_hangul(u); });
    if (!hangul) continue;
    const WideView base = strip_korean_particle(c.text, stop_);
    TermValue* count = bases_.count.find(base);
    if (count == nullptr) {
      if (bases_.first.put_text(base, c.text) != kTableOk ||
          bases_.count.put_int(base, 1) != kTableOk) {
        return kNoMemory;
      }
    } else {
      const TermValue* first = bases_.first.find(base);
      // A base seen again with the same text as its first one stays at 1. For example, texts A
      // then A leave 1, and A then B give 2; once the count is above 1, every further text adds
      // one.
      const bool same = count->as_int() == 1 && first != nullptr && first->wide_text_view() == c.text;
      if (!same) *count = TermValue::of_int(count->as_int() + 1);
    }
  }
  return kOk;
}

int Selection::add_to_stem(WideView text, const Candidate& candidate) {
  int index = stem_of(text);
  if (index < 0) {
    index = static_cast<int>(stems_.size());
    // The index is stored before the push, so a failed put leaves stems_ and stem_index_ in step.
    if (stem_index_.put_int(text, index) != kTableOk) return -1;
    Stem stem;
    stem.text.assign(text);
    stem.word = text.find(u' ') == WideView::npos;
    stems_.push_back(std::move(stem));
  }
  Stem& stem = stems_[static_cast<std::size_t>(index)];
  // Counts add up across candidates, and first keeps the smallest position.
  stem.count += candidate.count;
  stem.first = std::min(stem.first, candidate.first);
  return index;
}

// A phrase counts for its phrase stem; a word counts once for every one-word
// stem that occurs inside it (대학교에서 for 대학교).
int Selection::count_stems() {
  // Stems already credited for the current word, so a window that repeats inside one word adds the
  // word's count only once.
  std::vector<int> seen;
  for (const Candidate& c : candidates_) {
    if (c.phrase) {
      if (add_to_stem(korean_phrase_stem(c.text, lengths_), c) < 0) return kNoMemory;
      continue;
    }
    seen.clear();
    bool failed = false;
    for_each_korean_window(c.text, lengths_, [&](WideView window) {
      // Only windows that are themselves one-word stems get credit; after a failure the flag turns
      // each remaining callback into a no-op.
      if (failed || !word_stem_set_.has(window)) return;
      const int known = stem_of(window);
      // A window with no index yet cannot be in seen, so it skips the search.
      if (known >= 0 && std::find(seen.begin(), seen.end(), known) != seen.end()) return;
      const int index = add_to_stem(window, c);
      if (index < 0) {
        failed = true;
        return;
      }
      seen.push_back(index);
    });
    if (failed) return kNoMemory;
  }
  return kOk;
}

// For example, count 4 at position 2, with early_position 10 and early_factor 1.5, scores 6; a
// stem past late_position is scaled by late_factor instead.
void Selection::score_stems() {
  for (Stem& stem : stems_) {
    stem.score = static_cast<double>(stem.count);
    if (stem.first < p_.early_position) stem.score *= p_.early_factor;
    if (stem.first > p_.late_position) stem.score *= p_.late_factor;
  }
}

// Keeps the best top_word_count one-word stems, best first. Among equal
// scores the stem met later ranks first; once the list is full, a stem that
// only equals the lowest kept score stays out.
void Selection::keep_best_words() {
  const auto limit = static_cast<std::size_t>(std::max(p_.top_word_count, 0));
  for (const std::u16string& text : word_stems_) {
    const int index = stem_of(text);
    if (index < 0) continue;
    const double score = stems_[static_cast<std::size_t>(index)].score;
    // When the list is full, a score that is not above the lowest kept one is skipped; a limit of
    // 0 skips every stem.
    if (top_words_.size() >= limit &&
        (limit == 0 || score <= stems_[static_cast<std::size_t>(top_words_.back())].score)) {
      continue;
    }
    // Inserting before the first kept score that is lower or equal means kept 5, 3 plus a new 3
    // become 5, new 3, old 3.
    auto place = std::find_if(top_words_.begin(), top_words_.end(), [&](int kept) {
      return stems_[static_cast<std::size_t>(kept)].score <= score;
    });
    top_words_.insert(place, index);
    // Drops the lowest stem when an insertion overfills the list.
    if (top_words_.size() > limit) top_words_.pop_back();
  }
  for (std::size_t rank = 0; rank < top_words_.size(); ++rank) {
    stems_[static_cast<std::size_t>(top_words_[rank])].top_rank = static_cast<int>(rank);
  }
}

// Each top word takes the best-scoring phrase stem that holds it; the first
// to reach a score wins ties.
void Selection::best_phrase_per_word() {
  // Each top word starts as its own best phrase at its own score, so a phrase must beat that score
  // to replace it.
  best_score_.assign(top_words_.size(), 0.0);
  best_phrase_.assign(top_words_.size(), -1);
  for (std::size_t rank = 0; rank < top_words_.size(); ++rank) {
    best_score_[rank] = stems_[static_cast<std::size_t>(top_words_[rank])].score;
    best_phrase_[rank] = top_words_[rank];
  }
  for (std::size_t index = 0; index < stems_.size(); ++index) {
    const Stem& phrase = stems_[index];
    if (phrase.word) continue;
    int words[3] = {-1, -1, -1};
    int count = 0;
    std::size_t start = 0;
    const WideView text = phrase.text;
    // Splits the phrase stem at spaces into at most three words; a word that is not itself a stem
    // gives -1 and is passed over.
    while (count < 3) {
      std::size_t end = text.find(u' ', start);
      if (end == WideView::npos) end = text.size();
      words[count++] = stem_of(text.substr(start, end - start));
      if (end >= text.size()) break;
      start = end + 1;
    }
    // A non-word stem holds a space, so count is 2 or 3 here. For example, score 4 with
    // two_word_factor 0.5 competes as 2.
    const double score = phrase.score * (count == 2 ? p_.two_word_factor : p_.three_word_factor);
    // The same phrase is offered to each of its words that made the top list.
    for (int w = 0; w < count; ++w) {
      if (words[w] < 0) continue;
      const int rank = stems_[static_cast<std::size_t>(words[w])].top_rank;
      if (rank >= 0 && score > best_score_[static_cast<std::size_t>(rank)]) {
        best_score_[static_cast<std::size_t>(rank)] = score;
        best_phrase_[static_cast<std::size_t>(rank)] = static_cast<int>(index);
      }
    }
  }
}

// The distinct best phrases in the order of their top words, each scored
// with its top word's own score.
void Selection::choose_representatives() {
  for (std::size_t rank = 0; rank < top_words_.size(); ++rank) {
    // The best phrase may still be the top word itself, so a representative can be a one-word
    // stem.
    Stem& phrase = stems_[static_cast<std::size_t>(best_phrase_[rank])];
    if (phrase.representative >= 0) continue;
    phrase.representative = static_cast<int>(representatives_.size());
    representatives_.push_back(
        {best_phrase_[rank], stems_[static_cast<std::size_t>(top_words_[rank])].score});
  }
}

// The candidate that shows a stem is its most frequent one; verb and
// adjective forms count as never seen.
void Selection::choose_variants() {
  // The strict comparison keeps the earlier candidate on equal weight, so among predicate forms,
  // which all weigh 0, the first in list order stays.
  auto offer = [&](int stem_index, int candidate) {
    Stem& stem = stems_[static_cast<std::size_t>(stem_index)];
    if (stem.variant < 0 ||
        candidates_[static_cast<std::size_t>(stem.variant)].weight <
            candidates_[static_cast<std::size_t>(candidate)].weight) {
      stem.variant = candidate;
    }
  };
  std::u16string key;
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const Candidate& c = candidates_[i];
    // Phrase candidates go only to represented phrase stems; word candidates go to every one-word
    // stem in their windows, since a one-word representative needs a variant too.
    if (c.phrase) {
      key = korean_phrase_stem(c.text, lengths_);
      const int index = stem_of(key);
      if (index >= 0 && stems_[static_cast<std::size_t>(index)].representative >= 0) {
        offer(index, static_cast<int>(i));
      }
      continue;
    }
    for_each_korean_window(c.text, lengths_, [&](WideView window) {
      if (!word_stem_set_.has(window)) return;
      const int index = stem_of(window);
      if (index >= 0) offer(index, static_cast<int>(i));
    });
  }
}

int Selection::output_go_phrases() {
  // The go phrases come from the stop memory's Korean list; at most min(output_count, list size)
  // are output.
  const GoPhraseList& go = stop_.go_lists[kKorean];
  if (go.count <= 0) return kOk;
  const int limit = std::min(p_.output_count, go.count);
  int found = 0;
  const int result = output_wide_go_phrases(
      doc_, stop_, kKorean, limit, go_seen_, found,
      [&](const WideGoHit& hit) {
        // Each hit's first position is recorded as the position of the sentence it was found in.
        if (doc_.wide_first_position.put_int(hit.phrase, doc_.sentences[hit.sentence].position) !=
            kTableOk) {
          return kNoMemory;
        }
        if (doc_.highlights_active != 0) {
          choose_korean_key_sentence(doc_, slots_, hit.phrase, hit.phrase, hit.match_type);
        }
        return kOk;
      });
  // Go phrases count towards output_count, so output_phrases continues from this number.
  doc_.phrase_count = found;
  return result == 0 ? kOk : kNoMemory;
}

int Selection::output_phrases() {
  for (const Representative& r : representatives_) {
    // Stops once go phrases and representatives together reach output_count.
    if (doc_.phrase_count >= p_.output_count) break;
    const int variant = stems_[static_cast<std::size_t>(r.stem)].variant;
    if (variant < 0) continue;
    const WideView v = candidates_[static_cast<std::size_t>(variant)].text;
    // The form that marks a word as output: the variant itself when it is the first text of some
    // base, otherwise the variant with its particles stripped, so two forms of one word come out
    // once.
    const std::u16string seen_form =
        bases_.first.has(v) ? std::u16string(v) : strip_korean_particles(v, stop_);
    if (output_seen_.has(seen_form)) continue;
    // The form is marked before the filters and unmarked when a filter rejects it, so a later
    // representative with the same form can still be tried.
    if (output_seen_.put_int(seen_form, 1) != kTableOk) return kNoMemory;
    // For example, 2 units against an average of 4 gives 0.5, which is compared with
    // length_ratio_threshold; with no average every length passes.
    const bool long_enough =
        average_length_ <= 0.0 ||
        static_cast<double>(v.size()) / average_length_ >= p_.length_ratio_threshold;
    // go_seen_ keeps an output go phrase from being repeated, and short phrases still pass while
    // phrase_count is at most rank_limit.
    if (is_predicate_phrase(v) || stop_.KoreanStopPhrases.has(v) || go_seen_.has(v) ||
        !(long_enough || doc_.phrase_count <= p_.rank_limit)) {
      output_seen_.remove(seen_form);
      continue;
    }
    // The key sentence is searched with both the variant and its display form, before the display
    // form is made half width for output.
    std::u16string shown = korean_display_form(v, bases_, stop_);
    if (doc_.highlights_active != 0) {
      choose_korean_key_sentence(doc_, slots_, v, shown, kKeyPhraseMatch);
    }
    wide_to_halfwidth(shown);
    // The phrase goes out in the document's output code and its score goes to the score list, so
    // both lists grow by one together.
    if (append_converted(doc_.phrase_list, WideView(shown), doc_.output_char_code) != 0 ||
        doc_.score_list.append_pair(Pair::from_double(r.score)) != kListOk) {
      return kNoMemory;
    }
    ++doc_.phrase_count;
  }
  return kOk;
}

int Selection::run() {
  if (doc_.candidate_total > 0) {
    // The average candidate length, used by the length filter in output_phrases.
    average_length_ =
        static_cast<double>(doc_.candidate_length_sum / doc_.candidate_total);
  }
  if (doc_.highlights_active != 0) {
    // One highlight slot per possible output phrase.
    slots_.resize(static_cast<std::size_t>(std::max(p_.output_count, 0)));
    doc_.highlight_count = 0;
  }
  if (int result = read_candidates(); result != kOk) return result;
  if (int result = collect_word_stems(); result != kOk) return result;
  if (int result = count_stems(); result != kOk) return result;
  score_stems();
  keep_best_words();
  best_phrase_per_word();
  choose_representatives();
  choose_variants();

  // Results are appended after whatever the lists hold.
  doc_.phrase_list.last();
  doc_.score_list.last();
  // phrase_count counts only this run's outputs.
  doc_.phrase_count = 0;
  if (int result = output_go_phrases(); result != kOk) return result;
  if (int result = output_phrases(); result != kOk) return result;
  // Highlights are built only after all phrases have filled their slots.
  if (doc_.highlights_active != 0) return build_korean_highlights(doc_, slots_);
  return kOk;
}

// Working tables are sized for their content, within the document limit.
std::uint32_t buckets_for(int entries) {
  // For example, 1000 entries ask for 3000 buckets, capped at kDocumentTableBuckets; zero or
  // negative entries still ask for 3.
  const long long wanted = 3LL * std::max(entries, 1);
  return static_cast<std::uint32_t>(std::min<long long>(wanted, kDocumentTableBuckets));
}

}  // namespace

int select_korean_keyphrases(DocumentMemory& doc, const StopMemory& stop) {
  // Loaded before construction, because Selection binds p_ to doc.korean_parameters.
  doc.korean_parameters = load_korean_parameters(doc.phrase_target, doc.word_count);
  try {
    Selection selection(doc, stop, buckets_for(doc.candidate_total));
    return selection.run();
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace phx
