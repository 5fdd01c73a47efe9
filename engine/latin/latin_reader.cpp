/*
 * Reads a document buffer token by token and normalises each token into a content word or an empty
 * word. It counts words, spellings and two- and three-word candidate phrases into the document
 * memory. The last two tokens and words are kept in DocumentMemory, so phrases carry across the
 * buffers of one document. A phrase break clears this history, and an empty word leaves a gap in
 * it. read_latin_buffer drives the loop and delegates each content word to the language's
 * count_word, for which count_word here is the reference step.
 */
#include "latin/latin_reader.h"

#include "core/document_memory.h"
#include "core/error_codes.h"
#include "latin/candidates.h"
#include "latin/latin_characters.h"
#include "latin/token_reader.h"
#include "stopmem/stop_memory.h"

namespace phx {
namespace {

// Every token but an empty one and a lone GS or RS is a word of the document.
bool counts_as_word(std::string_view token) {
  return !token.empty() &&
         !(token.size() == 1 && (token[0] == kGroupSeparator || token[0] == kRecordSeparator));
}

// Clearing all four history slots makes the next word start fresh, so no phrase forms across the
// break.
void forget_history(DocumentMemory& doc) {
  doc.previous_token.clear();
  doc.token_before_previous.clear();
  doc.previous_word.clear();
  doc.word_before_previous.clear();
}

void shift_history(DocumentMemory& doc, std::string_view token, std::string_view normal) {
  // The order matters: each older slot takes the previous value before the previous slot is
  // overwritten.
  doc.token_before_previous = doc.previous_token;
  doc.previous_token.assign(token);
  doc.word_before_previous = doc.previous_word;
  doc.previous_word.assign(normal);
}

}  // namespace

bool is_linking(const LatinContext& context, std::string_view word) {
  const LatinLanguage& language = context.language;
  // A language with no linking-word test treats no word as linking.
  return language.is_linking_word != nullptr && language.is_linking_word(context, word);
}

int count_word(const LatinContext& context, std::string_view token, std::string_view normal) {
  const LatinLanguage& language = context.language;
  DocumentMemory& doc = context.doc;
  const bool word_links = is_linking(context, normal);
  // A linking word is never counted alone. Two-word phrases exclude a linking word at either end
  // and three-word phrases exclude one at either end, so a linking word can only be the middle
  // word of a three-word phrase.
  if (!word_links && count_candidate(doc, normal) != 0) return kNoMemory;
  if (record_spelling(language, doc, token, normal) != 0) return kNoMemory;

  const std::string_view previous = doc.previous_word.view();
  // If there is no previous word (at the start, after a break or after a rejected token) or
  // punctuation separates the two tokens, only the single word is counted.
  if (previous.empty() ||
      punctuation_between(doc.previous_token.view(), token, language.punctuation)) {
    return kOk;
  }
  const bool previous_links = is_linking(context, previous);
  PhraseBuffer phrase;
  // Example: previous word "neural" (6 bytes) and normal "network" (7 bytes) need 6 + 1 + 7 = 14
  // bytes, which must fit within kMaxPhraseBytes.
  if (previous.size() + 1 + normal.size() <= kMaxPhraseBytes && !word_links && !previous_links) {
    phrase.assign(previous);
    phrase.push_back(' ');
    phrase.append(normal);
    if (count_candidate(doc, phrase) != 0) return kNoMemory;
  }

  const std::string_view before = doc.word_before_previous.view();
  // A three-word phrase also needs the earlier gap free of punctuation, which is checked between
  // the token before previous and the previous token.
  if (before.empty() ||
      punctuation_between(doc.token_before_previous.view(), doc.previous_token.view(),
                          language.punctuation)) {
    return kOk;
  }
  // The + 2 counts the two joining spaces.
  if (before.size() + previous.size() + normal.size() + 2 <= kMaxPhraseBytes && !word_links &&
      !is_linking(context, before)) {
    phrase.assign(before);
    phrase.push_back(' ');
    phrase.append(previous);
    phrase.push_back(' ');
    phrase.append(normal);
    if (count_candidate(doc, phrase) != 0) return kNoMemory;
  }
  return kOk;
}

int read_latin_buffer(const LatinLanguage& language, DocumentMemory& doc, const StopMemory& stop,
                      std::string_view text) {
  const LatinContext context{language, doc, stop};
  // Go phrases are found in the collected sentences, so they switch the
  // sentence store on.
  if (language.activate_for_go_phrases != nullptr && doc.highlights_active == 0 &&
      go_count(stop, language.language_id) > 0) {
    if (int result = language.activate_for_go_phrases(context); result != kOk) return result;
  }

  std::size_t position = 0;
  TokenBuffer token;
  PhraseBuffer normal;
  for (;;) {
    const TokenRead read = language.read_token(context, token, text, position);
    if (read == kTokenBufferEnded) return kOk;
    // The rest of a very long document is not taken into account.
    if (doc.content_word_count >= kContentWordLimit) return kOk;

    const bool counted = counts_as_word(token);
    // word_count includes stop words and every other non-empty token except the lone separators.
    // Selection later uses it to choose the short or long parameter table.
    if (counted) ++doc.word_count;

    normal.clear();
    if (!token.empty()) {
      language.normalise_word(context, token, normal);
      // Only tokens whose normal form is non-empty add to content_word_count, the value the limit
      // above tests.
      if (!normal.empty()) ++doc.content_word_count;
    }

    // Sentence collection sees every token, counted or not, before the history is reset or
    // shifted.
    if (doc.highlights_active != 0 && language.collect_sentence != nullptr) {
      int result = language.collect_sentence(context, token, normal, counted);
      if (result != kOk) return result;
    }

    // No phrase runs across a paragraph-like break.
    if (doc.phrase_break != 0) {
      forget_history(doc);
      doc.phrase_break = 0;
    }

    if (!normal.empty()) {
      // Only a non-empty normal form reaches the language's counting step; an error from it stops
      // the reading of this buffer.
      if (int result = language.count_word(context, token, normal); result != kOk) {
        return result;
      }
    }
    // A rejected token leaves an empty word behind, which breaks every
    // phrase that would span it: stop words are never inside a candidate.
    shift_history(doc, token, normal);
  }
}

}  // namespace phx
