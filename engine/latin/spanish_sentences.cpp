// Spanish sentence collection: the reference collector with the Spanish
// lists, the French line-start rule held back inside brackets and after a
// colon, and the possessive "s" given its apostrophe back.
#include <algorithm>

#include "core/document_memory.h"
#include "core/sentence_buffer.h"
#include "latin/french.h"
#include "latin/sentence_collector.h"
#include "latin/spanish.h"

namespace phx {
namespace {

// A line that starts inside an open bracket, or after a colon, continues the
// sentence: "(véase\nLa figura 2)" and "los siguientes:\nLa primera".
bool continues_at_line_start(std::string_view sentence) {
  const auto opened = std::count(sentence.begin(), sentence.end(), '(');
  const auto closed = std::count(sentence.begin(), sentence.end(), ')');
  return opened != closed || sentence.ends_with(':');
}

}  // namespace

bool spanish_ends_sentence_before(const LatinContext& context, std::string_view token) {
  if (ends_sentence_before(context, token)) return true;
  return opens_sentence_at_line_start(context, token) &&
         !continues_at_line_start(context.doc.sentence_buffer.text_view());
}

char spanish_join_token(const LatinContext& context, SentenceBuffer& sentence,
                        std::string_view token) {
  restore_possessive(sentence, token);
  return join_token(context, sentence, token);
}

}  // namespace phx
