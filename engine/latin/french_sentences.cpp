// French sentence collection: elided forms are rebuilt with their apostrophe
// (l'homme, qu'il, aujourd'hui), a line that opens with a capitalised
// function word or a section number ("1.2.") opens a new sentence, and
// articles carry no boundary mark, so that a key-phrase mark spreads across
// them as it does across linking words.
#include <algorithm>

#include "core/document_memory.h"
#include "core/sentence_buffer.h"
#include "latin/french.h"
#include "latin/french_characters.h"
#include "latin/sentence_collector.h"
#include "stopmem/stop_memory.h"
#include "text/latin1.h"

namespace phx {
namespace {

bool is_vowel_or_h(char c) { return kFrenchVowelsAndH.find(to_lower(c)) != std::string_view::npos; }

// `part` equals `lowered` when lower-cased.
bool equals_lowered(std::string_view part, std::string_view lowered) {
  if (part.size() != lowered.size()) return false;
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (to_lower(part[i]) != lowered[i]) return false;
  }
  return true;
}

bool ends_with_lowered(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() &&
         equals_lowered(text.substr(text.size() - ending.size()), ending);
}

bool starts_with_lowered(std::string_view text, std::string_view beginning) {
  return equals_lowered(text.substr(0, beginning.size()), beginning);
}

// Where the word ending at `end` (exclusive) begins: after the last space.
std::size_t word_start(std::string_view sentence, std::size_t end) {
  const std::size_t space = sentence.substr(0, end).rfind(' ');
  return space == std::string_view::npos ? 0 : space + 1;
}

}  // namespace

bool opens_sentence_at_line_start(const LatinContext& context, std::string_view token) {
  const DocumentMemory& doc = context.doc;
  if (doc.line_word_position != 1 || doc.HtmlFilterOn != 0 || doc.sentence_buffer.empty()) {
    return false;
  }
  if (is_number_with_stops(token) && std::count(token.begin(), token.end(), '.') >= 2) return true;
  if (!is_upper(token[0])) return false;
  const PhraseBuffer word = bare_word(context.language, token);
  const LatinWordLists& lists = context.language.lists(context.stop);
  return lists.stop_words.has(word) || lists.stop_phrases.has(word) ||
         lists.link_words.has(word);
}

bool french_ends_sentence_before(const LatinContext& context, std::string_view token) {
  return ends_sentence_before(context, token) || opens_sentence_at_line_start(context, token);
}

int french_join(std::string_view sentence, std::string_view token) {
  const std::size_t n = sentence.size();
  if (n > 0 && !token.empty() && is_vowel_or_h(token[0])) {
    // An elided letter standing alone (l, d, j, ... either case): l'homme.
    const char last = to_lower(sentence[n - 1]);
    const bool alone = n == 1 || sentence[n - 2] == ' ' || kFrenchPunctuation.contains(sentence[n - 2]);
    if (alone && kElidableLetters.find(last) != std::string_view::npos) return 2;
    if (ends_with_lowered(sentence, "qu")) return 2;  // qu'il, lorsqu'elle
  }
  if (n > 6 && ends_with_lowered(sentence, "aujourd") && starts_with_lowered(token, "hui")) {
    return 2;
  }
  return needs_space_before(kFrenchSentenceCharacters, sentence, token) ? 1 : 0;
}

void restore_possessive(SentenceBuffer& sentence, std::string_view token) {
  const std::size_t n = sentence.length;
  if (n >= 3 && sentence.text[n - 2] == ' ' && sentence.text[n - 1] == 's' && !token.empty() &&
      !is_vowel_or_h(token[0])) {
    const std::size_t start = word_start(sentence.text_view(), n - 2);
    if (start < n - 2 && is_upper(sentence.text[start])) sentence.text[n - 2] = '\'';
  }
}

char french_join_token(const LatinContext&, SentenceBuffer& sentence, std::string_view token) {
  restore_possessive(sentence, token);
  switch (french_join(sentence.text_view(), token)) {
    case 1: return ' ';
    case 2: return '\'';
    default: return '\0';
  }
}

void french_mark_function_word(const LatinContext& context, SentenceBuffer& sentence,
                               std::size_t start, std::string_view token) {
  if (token.empty() || start + token.size() > sentence.length) return;
  // A mark may spread across an article: "le taux" is marked whole.
  if (is_french_article(bare_word(context.language, token).view())) return;
  if (start > 0 && sentence.text[start - 1] == '\'') {
    // An elided pair ("qu'il", "j'ai") is marked as one word.
    const std::size_t joined = word_start(sentence.text_view(), start - 1);
    sentence.mask[joined] = kMaskBoundary;
    sentence.mask[start + token.size() - 1] = kMaskBoundary;
    if (start >= 2 && start - 2 != joined) sentence.mask[start - 2] = kMaskOrdinary;
    return;
  }
  mark_function_word(context, sentence, start, token);
}

}  // namespace phx
