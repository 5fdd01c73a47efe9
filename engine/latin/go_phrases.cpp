#include "latin/go_phrases.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/document_memory.h"
#include "core/error_codes.h"
#include "latin/key_sentence.h"
#include "latin/match_phrase.h"
#include "latin/selection.h"
#include "stopmem/stop_memory.h"
#include "convert/convert_word.h"
#include "text/latin1.h"

namespace phx {
namespace {

// A go phrase found in the document, with the first words of the sentences
// of its first two occurrences.
struct FoundGoPhrase {
  std::string_view text;  // as typed; owned by the StopMemory
  int match_type = 0;
  int first = -1;
  int second = -1;
};

FoundGoPhrase* find_found(std::vector<FoundGoPhrase>& found, std::string_view text) {
  auto it = std::find_if(found.begin(), found.end(),
                         [&](const FoundGoPhrase& go) { return go.text == text; });
  return it != found.end() ? &*it : nullptr;
}

// A go phrase made ready for matching: its match type looked up and its text
// folded once, however many sentences it is matched against.
struct PreparedGoPhrase {
  std::string_view text;  // as typed; owned by the StopMemory
  int match_type = 0;
  std::string folded;
};

std::vector<PreparedGoPhrase> prepare_go_phrases(const TermList& list, const TextTable& types) {
  std::vector<PreparedGoPhrase> prepared;
  for (const TermList::Node* node = list.head(); node != nullptr; node = node->next) {
    PreparedGoPhrase go;
    go.text = node->item.text_view();
    std::int32_t match_type = 0;
    types.get_int(go.text, &match_type);
    go.match_type = match_type;
    go.folded = fold_for_match(go.text, match_type);
    prepared.push_back(std::move(go));
  }
  return prepared;
}

// One sentence folded in each of the four ways a match type can ask for
// (case and accents significant or not), each made when first needed.
class FoldedSentence {
 public:
  explicit FoldedSentence(std::string_view text) : text_(text) {}
  std::string_view as_matched_by(int match_type) {
    const int way = ((match_type & kMatchCase) != 0 ? 1 : 0) | ((match_type & kMatchAccents) != 0 ? 2 : 0);
    if (!made_[way]) {
      folded_[way] = fold_for_match(text_, match_type);
      made_[way] = true;
    }
    return folded_[way];
  }

 private:
  std::string_view text_;
  std::string folded_[4];
  bool made_[4] = {};
};

// Walks the stored sentences in order and, in each, the go phrases in the
// order added. Stops once as many go phrases as can be output have been seen
// twice: nothing more would change.
int find_go_phrases(const LatinContext& context, int wanted, std::vector<FoundGoPhrase>& found) {
  const LatinLanguage& language = context.language;
  DocumentMemory& doc = context.doc;
  const StopMemory& stop = context.stop;
  const GoPhraseList& go_phrases = stop.go_lists[language.language_id];
  const std::vector<PreparedGoPhrase> prepared =
      prepare_go_phrases(go_phrases.list, go_phrases.table);
  const int limit = std::min(go_count(stop, language.language_id), wanted);
  int seen_twice = 0;
  for (int i = 0; i < doc.sentence_count; ++i) {
    const SentenceRecord& sentence = doc.sentences[i];
    if (sentence.text.empty()) continue;
    FoldedSentence folded(sentence.text);
    for (const PreparedGoPhrase& prepared_go : prepared) {
      if (seen_twice >= limit) return kOk;
      const std::string_view phrase = prepared_go.text;
      MatchSpan span;
      if (match_folded(language.matching, folded.as_matched_by(prepared_go.match_type),
                       prepared_go.folded, prepared_go.match_type, span) != kMatched) {
        continue;
      }
      if (FoundGoPhrase* go = find_found(found, phrase); go != nullptr) {
        if (go->second < 0) {
          go->second = sentence.position;
          if (seen_twice < wanted) ++seen_twice;
        }
      } else if (static_cast<int>(found.size()) < wanted) {
        if (append_converted(doc.phrase_list, phrase, doc.output_char_code) != 0 ||
            doc.score_list.append_pair(Pair::from_double(0.0)) != kListOk) {
          return kNoMemory;
        }
        found.push_back({phrase, prepared_go.match_type, sentence.position, -1});
      }
    }
  }
  return kOk;
}

}  // namespace

int add_go_phrases(const LatinContext& context, SelectionTables& tables) {
  const LatinLanguage& language = context.language;
  DocumentMemory& doc = context.doc;
  if (!doc.sentences.active() || go_count(context.stop, language.language_id) <= 0) return kOk;
  std::vector<FoundGoPhrase> found;
  const int wanted = tables.parameters.output_count - tables.output_count;
  if (int result = find_go_phrases(context, wanted, found); result != kOk) {
    return result;
  }
  tables.output_count += static_cast<int>(found.size());
  doc.phrase_count = tables.output_count;

  for (const FoundGoPhrase& go : found) {
    if (doc.highlights_active != 0 && language.choose_key_sentence != nullptr) {
      KeyPhrase phrase;
      phrase.text.assign(go.text);
      phrase.match_type = go.match_type;
      phrase.first_position = go.first;
      phrase.second_position = go.second;
      if (int result = language.choose_key_sentence(context, phrase, tables); result != kOk) {
        return result;
      }
    }
    // Neither as typed nor in lower case is it output again as a candidate.
    PhraseBuffer lowered(go.text);
    lower_text(lowered.data());
    if (tables.go_seen.put_int(go.text, 1) != kTableOk ||
        tables.go_seen.put_int(lowered, 1) != kTableOk) {
      return kNoMemory;
    }
  }
  return kOk;
}

}  // namespace phx
