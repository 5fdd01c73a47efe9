/*
 * Tries every go phrase of one language against every collected sentence, in list order, and
 * outputs a phrase the first time it is found. Output means the phrase converted into the phrase
 * list, 0.0 into the score list, and an entry in go_seen. That entry makes the phrase, and any
 * phrase entered before the call, skipped in later sentences.
 */
#include "wide/wide_go_phrases.h"

#include "core/document_memory.h"
#include "convert/convert_word.h"
#include "stopmem/stop_memory.h"
#include "text/wide_find_phrase.h"

namespace phx {

int output_wide_go_phrases(DocumentMemory& doc, const StopMemory& stop, int language, int limit,
                           WideTable& go_seen, int& found,
                           const std::function<int(const WideGoHit&)>& on_hit) {
  found = 0;
  if (limit <= 0 || language < 0 || language >= kLanguageCount) return 0;
  const GoPhraseList& go = stop.go_lists[language];
  const TermList& go_list = go.list;
  const WideTable& go_table = go.wide_table;
  doc.phrase_list.last();
  doc.score_list.last();
  for (int s = 0; s < doc.sentence_count && s < doc.sentences.size(); ++s) {
    const std::u16string& sentence = doc.sentences[s].wide_text;
    if (sentence.empty()) continue;
    for (const TermList::Node* node = go_list.head(); node != nullptr; node = node->next) {
      // Checked before each phrase is tried, so the walk ends as soon as limit phrases are out;
      // with limit 2, nothing is looked for after the second hit.
      if (found == limit) return 0;
      const WideView phrase = node->item.wide_text_view();
      if (phrase.empty() || go_seen.has(phrase)) continue;
      std::int32_t match_type = 0;
      go_table.get_int(phrase, &match_type);
      int first = -1, last = -1;
      if (wide_find_phrase(sentence, phrase, match_type, first, last) != kWideFound) continue;
      if (append_converted(doc.phrase_list, phrase, doc.output_char_code) != 0 ||
          doc.score_list.append_pair(Pair::from_double(0.0)) != kListOk ||
          go_seen.put_int(phrase, 1) != kTableOk) {
        return 1;
      }
      if (on_hit) {
        // on_hit sees found before it is raised, so the first phrase output has index 0.
        if (int result = on_hit({phrase, match_type, s, found}); result != 0) return result;
      }
      ++found;
    }
  }
  return 0;
}

}  // namespace phx
