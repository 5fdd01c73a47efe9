// German selection, on the reference steps. German writes compounds as one
// word, so a compound is cut into pieces when stems are merged, and counts
// for every word it contains that the document also uses on its own
// (Bundesregierung counts for Regierung); it may then show that word as its
// variant. Before output, single words are reduced with the German suffix
// stemmer and only one word per suffix stem is output (Organisation,
// Organisationen). An output phrase must look like a noun phrase, and an
// adjective ending counts only on a word that is not capitalised.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/document_memory.h"
#include "core/error_codes.h"
#include "latin/display_form.h"
#include "latin/german.h"
#include "latin/go_phrases.h"
#include "latin/key_sentence.h"
#include "latin/selection.h"
#include "latin/stemmer.h"
#include "stopmem/stop_memory.h"
#include "text/folding.h"
#include "text/latin1.h"

namespace phx {
namespace {

// Adjective endings are 2 to 7 bytes long.
constexpr std::size_t kShortestAdjectiveEnding = 2;
constexpr std::size_t kLongestAdjectiveEnding = 7;

bool is_single_word(std::string_view candidate) {
  return candidate.find(' ') == std::string_view::npos;
}

std::string_view last_word_of(std::string_view phrase) {
  const std::size_t space = phrase.rfind(' ');
  return space == std::string_view::npos ? phrase : phrase.substr(space + 1);
}

// The stems among a word's compound pieces, each once.
struct PieceStems {
  int stems[kMaxPhraseBytes];
  int count = 0;
};

void piece_stems(const SelectionTables& tables, std::string_view word, PieceStems& out) {
  CompoundPieces pieces;
  compound_pieces(word, tables.parameters.stem_length, pieces);
  out.count = 0;
  for (int i = 0; i < pieces.count; ++i) {
    const int stem = stem_of(tables, pieces.pieces[i]);
    if (stem < 0 || !tables.stem_list[stem].is_word) continue;
    if (std::find(out.stems, out.stems + out.count, stem) != out.stems + out.count) continue;
    out.stems[out.count++] = stem;
  }
}

// The capitals German text writes: A to Z, Ä, Ö, Ü.
bool is_german_capital(char c) {
  return (c >= 'A' && c <= 'Z') || c == '\xC4' || c == '\xD6' || c == '\xDC';
}

bool has_capital(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return is_upper(c); });
}

// Endings of lower-case nouns: agent nouns (Computer), loans (Marketing,
// Spezialist, Integration). The words are examined in order, and the search
// ends, without a sign, at the first word too short for the next test.
bool has_noun_suffix(std::string_view phrase) {
  bool found = false;
  bool ended = false;
  for_each_phrase_word(phrase, [&](std::string_view word) {
    if (found || ended) return;
    if (word.ends_with("er") || word.ends_with("up")) {
      found = true;
    } else if (word.size() < 4) {
      ended = true;
    } else if (word.ends_with("ing") || word.ends_with("ist")) {
      found = true;
    } else if (word.size() < 5) {
      ended = true;
    } else {
      found = word.ends_with("tion");
    }
  });
  return found;
}

// Plurals and nominalised infinitives: any word of the phrase.
bool has_plural_ending(std::string_view word) {
  if (word.size() == 4) return word.ends_with("en");
  return word.size() >= 5 &&
         (word.ends_with("en") || word.ends_with("eln") || word.ends_with("ern"));
}

bool seen_with_capital(const DocumentMemory& doc, std::string_view word) {
  const TermValue* spelling = doc.capital_spelling.find(word);
  return spelling != nullptr && has_capital(spelling->text_view());
}

}  // namespace

int merge_german_stems(const LatinContext& context, SelectionTables& tables) {
  const DocumentMemory& doc = context.doc;
  const int n = tables.parameters.stem_length;
  PhraseBuffer stem;
  // The word stems come first, so that a compound met before the word it
  // contains still finds that word's stem.
  for (const TermList::Node* node = doc.candidate_list.head(); node != nullptr;
       node = node->next) {
    const std::string_view text = node->item.text_view();
    if (!is_single_word(text)) continue;
    context.language.stem_candidate(context, text, stem, n);
    if (add_to_stem(tables, stem, 0, std::numeric_limits<int>::max()) < 0) return kNoMemory;
  }

  tables.candidates.reserve(static_cast<std::size_t>(doc.candidate_total));
  PieceStems pieces;
  for (const TermList::Node* node = doc.candidate_list.head(); node != nullptr;
       node = node->next) {
    CandidateEntry candidate;
    candidate.text = node->item.text_view();
    std::int32_t value = 0;
    doc.candidate_count.get_int(candidate.text, &value);
    candidate.count = value;
    std::int32_t first = 0;
    doc.first_position.get_int(candidate.text, &first);
    context.language.stem_candidate(context, candidate.text, stem, n);
    if (is_single_word(candidate.text)) {
      candidate.stem = stem_of(tables, stem);
      piece_stems(tables, candidate.text, pieces);
      for (int i = 0; i < pieces.count; ++i) {
        StemEntry& entry = tables.stem_list[pieces.stems[i]];
        entry.count += candidate.count;
        entry.first = std::min(entry.first, static_cast<int>(first));
      }
    } else {
      candidate.stem = add_to_stem(tables, stem, candidate.count, first);
    }
    if (candidate.stem < 0) return kNoMemory;
    tables.candidates.push_back(candidate);
  }
  return kOk;
}

int choose_german_variants(const LatinContext& context, SelectionTables& tables) {
  PieceStems pieces;
  for (const CandidateEntry& candidate : tables.candidates) {
    if (!is_single_word(candidate.text)) {
      offer_to_own_stem(context, tables, candidate);
      continue;
    }
    // A compound may show any word it contains.
    piece_stems(tables, candidate.text, pieces);
    for (int i = 0; i < pieces.count; ++i) {
      const int index = tables.stem_list[pieces.stems[i]].representative;
      if (index >= 0) offer_variant(tables.representatives[index], candidate.text, candidate.count);
    }
  }
  return kOk;
}

bool has_german_adjective_ending(const LatinContext& context, std::string_view variant) {
  PhraseBuffer display;
  context.language.display_form(context, variant, display);
  const std::string_view word = last_word_of(display);
  // Nouns are capitalised: Beamte, Abgeordneter and Gesellschaft are no
  // adjectives, nor are acronyms.
  if (is_capitalised(word) || starts_with_two_capitals(word)) return false;
  PhraseBuffer lowered(word);
  lower_text(lowered.data());
  const TextTable& endings = context.language.lists(context.stop).adjective_endings;
  const std::size_t longest = std::min(kLongestAdjectiveEnding, lowered.size());
  for (std::size_t length = kShortestAdjectiveEnding; length <= longest; ++length) {
    if (endings.has(lowered.view().substr(lowered.size() - length))) return true;
  }
  return false;
}

bool looks_like_noun_phrase(const LatinContext& context, std::string_view variant,
                            std::string_view display) {
  if (std::any_of(display.begin(), display.end(), is_german_capital)) return true;
  if (has_noun_suffix(variant)) return true;
  bool noun_like = false;
  for_each_phrase_word(variant, [&](std::string_view word) {
    noun_like = noun_like || has_plural_ending(word) || seen_with_capital(context.doc, word);
  });
  return noun_like;
}

bool passes_german_output_tests(const LatinContext& context, const SelectionTables& tables,
                                std::string_view variant, std::string_view display) {
  return passes_output_tests(context, tables, variant, display) &&
         looks_like_noun_phrase(context, variant, display);
}

int output_german_phrases(const LatinContext& context, SelectionTables& tables) {
  const LatinLanguage& language = context.language;
  // The suffix stems of the single words output so far.
  std::vector<std::string> taken;
  PhraseBuffer display;
  PhraseBuffer suffix_stem;
  for (const Representative& representative : tables.representatives) {
    if (tables.output_count >= tables.parameters.output_count) break;
    const std::string_view variant = representative.variant;
    if (variant.empty()) continue;
    language.display_form(context, variant, display);
    const bool single = is_single_word(variant);
    if (single) {
      german_suffix_stem(variant, suffix_stem);
      if (std::find(taken.begin(), taken.end(), suffix_stem.view()) != taken.end()) continue;
      taken.emplace_back(suffix_stem.view());
    }
    if (!language.passes_output_tests(context, tables, variant, display)) {
      // The word is not output, so another form of it still may be.
      if (single) taken.pop_back();
      continue;
    }
    if (int result = output_phrase(context, tables, representative, display); result != kOk) {
      return result;
    }
  }
  return kOk;
}

void german_key_phrase_for(const LatinContext& context, std::string_view variant,
                           std::string_view display, KeyPhrase& phrase) {
  key_phrase_for(context, variant, display, phrase);
  phrase.text.assign(display);
}

int add_german_go_phrases(const LatinContext& context, SelectionTables& tables) {
  if (int result = add_go_phrases(context, tables); result != kOk) return result;
  // Candidates are folded: a go phrase output as Häuser must also keep
  // "hauser" from being output again.
  const GoPhraseList& go_phrases = context.stop.go_lists[context.language.language_id];
  for (const TermList::Node* node = go_phrases.list.head(); node != nullptr; node = node->next) {
    const std::string_view typed = node->item.text_view();
    PhraseBuffer lowered(typed);
    lower_text(lowered.data());
    if (!tables.go_seen.has(typed) && !tables.go_seen.has(lowered)) continue;
    const std::string folded = fold_umlauts(lowered);
    if (folded.size() <= kMaxPhraseBytes && tables.go_seen.put_int(folded, 1) != kTableOk) {
      return kNoMemory;
    }
  }
  return kOk;
}

}  // namespace phx
