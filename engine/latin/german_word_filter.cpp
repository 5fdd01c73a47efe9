// The German word filter: the reference steps, with the umlauts and ß of the
// stripped form folded before the stop lists are asked, so that Straße and
// Strasse, Häuser and Hauser meet in one normal form. The spelling tables
// keep the token as written, so output shows the umlauts.
#include "latin/german.h"
#include "latin/word_filter.h"
#include "text/folding.h"

namespace phx {

void normalise_german_word(const LatinContext& context, std::string_view token,
                           PhraseBuffer& normal) {
  const LatinLanguage& language = context.language;
  if (!strip_word(language, token, normal) || !has_word_shape(language, normal)) {
    normal.clear();
    return;
  }
  const std::string folded = fold_umlauts(normal);
  // Every ß grows into two bytes; a form that no longer fits is no word.
  if (folded.size() > kMaxPhraseBytes ||
      !passes_stop_lists(language, folded, context.stop)) {
    normal.clear();
    return;
  }
  normal.assign(folded);
}

}  // namespace phx
