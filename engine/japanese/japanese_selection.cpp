/*
 * Turns the counted candidates into ranked key phrases. Go phrases found in the text are written
 * first. Candidates are then split into units, UnitRanking keeps the best units, and each kept
 * unit elects a representative candidate whose score comes from the unit's score. The
 * representatives pass an output filter, get their display spelling and an optional highlight
 * slot, and are appended until the wanted count is reached. Selection holds the state these steps
 * share, and the highlight slots are emitted last.
 */
#include "japanese/japanese_selection.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/document_memory.h"
#include "core/error_codes.h"
#include "japanese/japanese_highlights.h"
#include "japanese/segment_trim.h"
#include "japanese/unit_windows.h"
#include "stopmem/stop_memory.h"
#include "convert/convert_word.h"
#include "text/char_codes.h"
#include "text/wide_classes.h"
#include "text/wide_conversions.h"
#include "text/wide_find_phrase.h"
#include "wide/wide_go_phrases.h"
#include "wide/wide_highlight_slots.h"

namespace phx {
namespace {

// Key phrases are found in their sentences with kana normalised.
constexpr int kKeyPhraseMatchType = kWideMatchKana;
// Output phrases with more ideographic spaces than this are rejected.
constexpr std::size_t kMaxLatinBlanks = 2;

struct Candidate {
  WideView key;  // owned by the document's candidate list
  int count = 0;
  int first = 0;
};

struct UnitStats {
  int count = 0;
  int first = 0;
  double score = 0;
  bool kept = true;  // still among the best units
};

// A unit's representatives: the candidate met before a particle and the
// plain one, and the weight of the current representative.
struct Representatives {
  WideView marked;  // views of candidate keys, or kNoRepresentative
  WideView plain;
  bool has_weight = false;
  double weight = 0;
};
constexpr WideView kNoRepresentative = u"-";

struct Ranked {
  WideView key;
  double score = 0;
};

// Scales a count by where its first occurrence falls: before column7 it is multiplied by column9,
// after column8 by column10, and otherwise it is unchanged.
double position_factor(const JapaneseParameters& p, int first) {
  if (first < p.column7) return p.column9;
  if (first > p.column8) return p.column10;
  return 1.0;
}

// Candidates come out in list order, which is the order of first sighting; a key missing from a
// table keeps count or first at 0.
std::vector<Candidate> read_candidates(const DocumentMemory& doc) {
  std::vector<Candidate> candidates;
  candidates.reserve(static_cast<std::size_t>(std::max(doc.candidate_total, 0)));
  for (const TermList::Node* node = doc.wide_candidate_list.head(); node != nullptr;
       node = node->next) {
    Candidate c;
    c.key = node->item.wide_text_view();
    doc.wide_candidate_count.get_int(c.key, &c.count);
    doc.wide_first_position.get_int(c.key, &c.first);
    candidates.push_back(c);
  }
  return candidates;
}

UnitLimits unit_limits(const JapaneseParameters& p) {
  return {p.column2, p.column3, p.column4};
}

class UnitRanking {
 public:
  using Map = std::unordered_map<std::u16string, UnitStats>;
  using Entry = Map::value_type;

  UnitRanking(const JapaneseParameters& p, const std::vector<Candidate>& candidates) {
    // Units, their summed counts and earliest positions.
    for (const Candidate& c : candidates) {
      enumerate_units(c.key, unit_limits(p), [&](WideView unit) {
        // order_ keeps the order in which units were first seen. unordered_map element pointers
        // stay valid through later inserts, so they can be held here.
        auto [it, inserted] = stats_.try_emplace(std::u16string(unit));
        if (inserted) {
          order_.push_back(&*it);
          it->second.count = c.count;
          it->second.first = c.first;
        } else {
          it->second.count += c.count;
          it->second.first = std::min(it->second.first, c.first);
        }
      });
    }
    for (Entry* entry : order_) {
      // A unit counted 6 times and first seen before column7 scores 6 times column9.
      entry->second.score = entry->second.count * position_factor(p, entry->second.first);
    }
    keep_best(static_cast<std::size_t>(std::max(p.column1, 0)));
  }

  // The surviving units in descending score, each relative to the best;
  // among equal scores the later unit ranks first.
  const std::vector<Entry*>& top() const { return top_; }
  bool kept(WideView unit) const {
    auto it = stats_.find(std::u16string(unit));
    return it != stats_.end() && it->second.kept;
  }

 private:
  void insert_ranked(Entry* entry) {
    const double score = entry->second.score;
    auto at = std::find_if(top_.begin(), top_.end(),
                           [&](const Entry* e) { return e->second.score <= score; });
    top_.insert(at, entry);
  }

  // Keeps the `limit` best units: a unit not above the lowest kept score is
  // dropped once the ranking is full, and a better one pushes out the last.
  void keep_best(std::size_t limit) {
    if (order_.empty() || limit == 0) {
      for (Entry* entry : order_) entry->second.kept = false;
      return;
    }
    double running_min = order_.front()->second.score;
    top_.push_back(order_.front());
    for (std::size_t i = 1; i < order_.size(); ++i) {
      Entry* entry = order_[i];
      const double score = entry->second.score;
      if (top_.size() < limit) {
        insert_ranked(entry);
        running_min = std::min(running_min, score);
        continue;
      }
      // While the ranking is full, running_min is the last kept score; a unit equal to it is
      // dropped, so the earlier unit wins a tie at the boundary.
      if (score <= running_min) {
        entry->second.kept = false;
        continue;
      }
      insert_ranked(entry);
      // After the insert, top_ holds limit + 1 entries; the new last kept entry sets the bar and
      // the extra one is dropped. With limit 2 and scores 5 and 3, a 4 makes top_ 5, 4, 3, the bar
      // becomes 4 and the 3 is dropped.
      running_min = top_[limit - 1]->second.score;
      top_.back()->second.kept = false;
      top_.pop_back();
    }
    const double best = top_.front()->second.score;
    // Scores become fractions of the best, so the top unit scores 1; a best score of 0 turns every
    // score to 0.
    for (Entry* entry : top_) entry->second.score = best != 0 ? entry->second.score / best : 0;
  }

  Map stats_;
  std::vector<Entry*> order_;
  std::vector<Entry*> top_;
};

double length_fit(double base, std::size_t length, int best, double penalty) {
  // Each unit of distance from the best length costs `penalty`: base 1.0, best length 2, penalty
  // 0.1 and length 5 give 0.7.
  return base - std::abs(static_cast<double>(length) - best) * penalty;
}

bool has_double_capital(WideView spelling) {
  return spelling.size() >= 2 && is_latin_capital(spelling[0]) && is_latin_capital(spelling[1]);
}

double script_factor(const JapaneseParameters& p, int mask) {
  switch (mask) {
    case kScriptKanji: return p.column11;
    case kScriptKatakana: return p.column12;
    case kScriptKanji | kScriptKatakana: return p.column13;
    case kScriptLatin: return p.column14;
    default: return 1.0;
  }
}

// An all-Latin key as 8-bit text (halfwidth), or false when some unit has
// no 8-bit form.
bool latin_key_as_bytes(WideView key, std::string& out) {
  std::u16string half(key);
  wide_to_halfwidth(half);
  out.clear();
  for (char16_t u : half) {
    // A unit still above 0xFF after halfwidth conversion has no single byte, so the key cannot be
    // checked against the English lists.
    if (u >= 0x100) return false;
    out.push_back(static_cast<char>(u));
  }
  return true;
}

struct Selection {
  DocumentMemory& doc;
  const StopMemory& stop;
  const JapaneseParameters& p;
  int wanted;
  WideTable go_seen;
  std::vector<WideHighlightSlot> slots;

  int output_go_phrases() {
    int found = 0;
    const int limit = std::min(wanted, go_count(stop, kJapanese));
    const int result = output_wide_go_phrases(
        doc, stop, kJapanese, limit, go_seen, found,
        [&](const WideGoHit& hit) {
          // A go phrase's highlight position is the start of the sentence it was found in, stored
          // under the phrase itself so the highlight builder finds it by that key.
          const int start = doc.sentences[hit.sentence].position;
          if (doc.japanese_highlight_table.put_int(hit.phrase, start) != kTableOk) return 1;
          prepare_japanese_highlight(doc, slots, hit.index, hit.phrase, hit.phrase,
                                     hit.match_type);
          return 0;
        });
    // found counts the go phrases output, so the candidates continue the phrase and slot numbering
    // after them.
    doc.phrase_count = found;
    return result == 0 ? kOk : kNoMemory;
  }

  int output(const std::vector<Ranked>& ranking) {
    // The cursors move to the ends so that candidates are appended after the go phrases already in
    // the lists.
    doc.phrase_list.last();
    doc.score_list.last();
    for (const Ranked& r : ranking) {
      if (doc.phrase_count >= wanted) break;
      if (!passes_output_filter(doc, stop, r.key)) continue;
      WideView display = r.key;
      // A Latin key is shown in its kept spelling. The highlight searches the sentence for that
      // spelling, while the position is still looked up by the key.
      if (const TermValue* spelling = doc.latin_spelling.find(r.key);
          spelling != nullptr && !spelling->wide_text_view().empty()) {
        display = spelling->wide_text_view();
      }
      if (doc.highlights_active != 0) {
        prepare_japanese_highlight(doc, slots, doc.phrase_count, display, r.key,
                                   kKeyPhraseMatchType);
      }
      if (append_converted(doc.phrase_list, display, doc.output_char_code) != 0 ||
          doc.score_list.append_pair(Pair::from_double(r.score)) != kListOk) {
        return kNoMemory;
      }
      ++doc.phrase_count;
    }
    return kOk;
  }

  int build_highlights() {
    if (doc.sentence_count == 0) return kOk;
    WideHighlightOutput how;
    how.highlight_bits = doc.highlight_bits;
    how.output_code = doc.output_char_code;
    // Only slots filled by output phrases are emitted; with fewer phrases than wanted, the
    // remaining slots are left out.
    const std::size_t used = std::min(slots.size(), static_cast<std::size_t>(doc.phrase_count));
    return emit_wide_highlights(std::span(slots).first(used), how, doc.highlight_list,
                                doc.highlight_count) == 0
               ? kOk
               : kNoMemory;
  }
};

std::vector<Ranked> rank_candidates(const DocumentMemory& doc, const JapaneseParameters& p,
                                    const std::vector<Candidate>& candidates) {
  const UnitRanking units(p, candidates);

  // Representatives of the surviving units.
  std::unordered_map<std::u16string, Representatives> representatives;
  // Each candidate offers itself to every kept unit it contains. Marked candidates compete for the
  // marked slot and the rest compete for the plain slot.
  for (const Candidate& c : candidates) {
    const bool marked = doc.particle_marked.has(c.key);
    const double x = candidate_weight(doc, c.key);
    enumerate_units(c.key, unit_limits(p), [&](WideView unit) {
      if (!units.kept(unit)) return;
      Representatives& r = representatives[std::u16string(unit)];
      WideView& target = marked ? r.marked : r.plain;
      // The first offer to a unit claims its slot even when its weight is zero or below, which
      // leaves the no-representative mark. Later offers replace it only with a higher positive
      // weight, and both slots share one weight.
      if (!r.has_weight) {
        r.has_weight = true;
        target = x > 0 ? c.key : kNoRepresentative;
        r.weight = x > 0 ? x : 0;
      } else if (x > 0 && x > r.weight) {
        target = c.key;
        r.weight = x;
      }
    });
  }

  // Each representative inherits the score of its best unit, the ones met
  // before a particle first; then it is weighted by its script mix.
  std::unordered_map<WideView, double> inherited;
  std::vector<Ranked> ranking;
  for (const bool marked : {true, false}) {
    for (const UnitRanking::Entry* unit : units.top()) {
      auto it = representatives.find(unit->first);
      if (it == representatives.end()) continue;
      const WideView c = marked ? it->second.marked : it->second.plain;
      if (c.empty() || c == kNoRepresentative) continue;
      // try_emplace fails for a candidate already ranked, so each candidate appears once, with the
      // first unit that reached it.
      if (!inherited.try_emplace(c, unit->second.score).second) continue;
      // With a unit score of 0.8, a script factor of 1.2 and a column5 of 0.1, a marked candidate
      // gets f = 1.06.
      const double f = unit->second.score * script_factor(p, script_mask(c)) + (marked ? p.column5 : 0);
      auto at = std::find_if(ranking.begin(), ranking.end(),
                             [&](const Ranked& r) { return r.score <= f; });
      ranking.insert(at, Ranked{c, f});
    }
  }
  return ranking;
}

}  // namespace

double candidate_weight(const DocumentMemory& doc, WideView candidate) {
  const JapaneseParameters& p = doc.japanese_parameters;
  std::int32_t count = 0, first = 0;
  doc.wide_candidate_count.get_int(candidate, &count);
  doc.wide_first_position.get_int(candidate, &first);
  // w is the count times the position factor, and the script's length fit then scales it. A mask
  // outside the four listed gives 0, so such a candidate represents nothing.
  const double w = count * position_factor(p, first);
  const std::size_t length = candidate.size();
  switch (script_mask(candidate)) {
    case kScriptKanji:
      return length_fit(p.column15, length, p.column16, p.column17) * w;
    case kScriptKatakana:
      return length_fit(p.column18, length, p.column19, p.column20) * w;
    case kScriptKanji | kScriptKatakana:
      return length_fit(p.column21, length, p.column22, p.column23) * w;
    case kScriptLatin: {
      const TermValue* spelling = doc.latin_spelling.find(candidate);
      // A Latin key whose spelling starts with two capitals keeps its full weight, with no length
      // penalty.
      if (spelling != nullptr && has_double_capital(spelling->wide_text_view())) return w;
      return length_fit(1.0, length, p.column24, p.column25) * w;
    }
    default:
      return 0;
  }
}

bool passes_output_filter(const DocumentMemory& doc, const StopMemory& stop, WideView c) {
  std::int32_t verb_uses = 0;
  // Any recorded verb use rejects the key; a key missing from the counter passes this test.
  if (doc.verb_use_count.get_int(c, &verb_uses) == 0 && verb_uses > 0) return false;
  if (stop.JapaneseTimeWords.has(c) || stop.JapaneseStopPhrases.has(c)) return false;
  // A caller's stop phrase is stored as typed, not as a key: a Latin one
  // (IBM) is matched against the spelling that would be shown.
  if (const TermValue* spelling = doc.latin_spelling.find(c);
      spelling != nullptr && stop.JapaneseStopPhrases.has(spelling->wide_text_view())) {
    return false;
  }
  const bool has_latin = std::any_of(c.begin(), c.end(), is_latin_letter);
  // Keys shorter than three units that contain a Latin letter, such as a two-letter word, are
  // rejected.
  if (c.size() < 3 && has_latin) return false;
  if (script_mask(c) == kScriptLatin) {
    std::string bytes;
    if (latin_key_as_bytes(c, bytes) &&
        (stop.latin[kEnglish].stop_phrases.has(bytes) || stop.latin[kEnglish].stop_words.has(bytes))) {
      return false;
    }
  }
  for (char16_t u : c) {
    if (u == 0x2019 || u == 0x2032 || u == 0xFF07 || u == u'\'') return false;
  }
  if (static_cast<std::size_t>(std::count(c.begin(), c.end(), u'\u3000')) > kMaxLatinBlanks) {
    return false;
  }
  return true;
}

int select_japanese_keyphrases(DocumentMemory& doc, const StopMemory& stop) {
  try {
    const JapaneseParameters& p = doc.japanese_parameters;
    // The wanted count is phrase_target rounded half up, and go_seen is sized at three entries per
    // wanted phrase.
    Selection selection{doc, stop, p, static_cast<int>(doc.phrase_target + 0.5), WideTable(), {}};
    selection.go_seen.init(static_cast<std::uint32_t>(3 * std::max(selection.wanted, 1)));
    doc.phrase_count = 0;
    if (doc.highlights_active != 0) {
      // One slot per wanted phrase; slot i belongs to the i-th output phrase, go phrases included.
      selection.slots.resize(static_cast<std::size_t>(std::max(selection.wanted, 0)));
    }
    if (go_count(stop, kJapanese) > 0) {
      if (int result = selection.output_go_phrases(); result != kOk) return result;
    }
    const std::vector<Candidate> candidates = read_candidates(doc);
    const std::vector<Ranked> ranking = rank_candidates(doc, p, candidates);
    // A go phrase already output is not output again as a candidate.
    std::vector<Ranked> shown;
    for (const Ranked& r : ranking) {
      if (!selection.go_seen.has(r.key)) shown.push_back(r);
    }
    if (int result = selection.output(shown); result != kOk) return result;
    if (doc.highlights_active != 0) return selection.build_highlights();
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace phx
