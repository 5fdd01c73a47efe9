/*
 * Lists the names of the entries a LatinLanguage description leaves null, checking the tables and
 * steps every language must fill, plus the three highlight steps as a group. Optional entries such
 * as is_linking_word, keeps_sentence, add_go_phrases, order_phrase, shown_form and after_marking
 * are not checked at all.
 */
#include "latin/latin_language.h"

namespace phx {

// Empty when every required entry is filled; otherwise each missing name appears once, in the
// order checked. The names are string literals, so the views stay valid after return.
std::vector<std::string_view> missing_required_steps(const LatinLanguage& language) {
  std::vector<std::string_view> missing;
  auto require = [&](bool filled, std::string_view name) {
    if (!filled) missing.push_back(name);
  };
  require(language.parameters != nullptr, "parameters");
  require(language.sentence_quality != nullptr, "sentence_quality");
  require(language.read_token != nullptr, "read_token");
  require(language.normalise_word != nullptr, "normalise_word");
  require(language.count_word != nullptr, "count_word");
  require(language.ends_sentence_before != nullptr, "ends_sentence_before");
  require(language.sentence_ends_after != nullptr, "sentence_ends_after");
  require(language.join_token != nullptr, "join_token");
  require(language.mark_function_word != nullptr, "mark_function_word");
  require(language.stem_candidate != nullptr, "stem_candidate");
  require(language.merge_by_stem != nullptr, "merge_by_stem");
  require(language.score_stems != nullptr, "score_stems");
  require(language.keep_best_words != nullptr, "keep_best_words");
  require(language.best_phrase_per_word != nullptr, "best_phrase_per_word");
  require(language.choose_representatives != nullptr, "choose_representatives");
  require(language.has_adjective_ending != nullptr, "has_adjective_ending");
  require(language.choose_variants != nullptr, "choose_variants");
  require(language.output_phrases != nullptr, "output_phrases");
  require(language.display_form != nullptr, "display_form");
  require(language.passes_output_tests != nullptr, "passes_output_tests");
  require(language.key_phrase_for != nullptr, "key_phrase_for");
  // Key sentences are chosen from collected sentences and rendered into the
  // highlight list: the three come together or not at all.
  const bool any_highlights = language.collect_sentence != nullptr ||
                              language.choose_key_sentence != nullptr ||
                              language.build_highlight_list != nullptr;
  // All or none: with only collect_sentence set, the result gains "choose_key_sentence" and
  // "build_highlight_list"; with all three null, nothing is added for them.
  if (any_highlights) {
    require(language.collect_sentence != nullptr, "collect_sentence");
    require(language.choose_key_sentence != nullptr, "choose_key_sentence");
    require(language.build_highlight_list != nullptr, "build_highlight_list");
  }
  return missing;
}

}  // namespace phx
