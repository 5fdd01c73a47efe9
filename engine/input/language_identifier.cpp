#include "input/language_identifier.h"

#include "core/document_memory.h"
#include "core/error_codes.h"
#include "languages/language_manifest.h"
#include "latin/french_tokens.h"
#include "text/byte_set.h"
#include "text/char_codes.h"
#include "text/latin1.h"
#include "text/punctuation.h"

namespace phx {
namespace {

// A language leads when it has more than this many hits over each other one;
// at the end of the document a lead of more than one hit will do.
constexpr int kReadingMargin = 15;
constexpr int kEndMargin = 1;


// A language leads when it has more than `margin` hits over every other
// identified language. With a margin of 0 or more at most one can lead.
int leading_language(const DocumentMemory& doc, int margin) {
  for (const LanguageEntry& candidate : languages()) {
    if (!candidate.identified) continue;
    const int hits = doc.identification_hits[candidate.id];
    bool leads = true;
    for (const LanguageEntry& other : languages()) {
      if (other.identified && other.id != candidate.id &&
          hits <= doc.identification_hits[other.id] + margin) {
        leads = false;
        break;
      }
    }
    if (leads) return candidate.id;
  }
  return 0;
}

// A token counts for a language when any of its lists holds it.
void count_hits(DocumentMemory& doc, const StopMemory& stop, std::string_view token) {
  for (const LanguageEntry& language : languages()) {
    if (!language.identified) continue;
    const LatinWordLists& lists = stop.latin[language.id];
    if (lists.stop_words.has(token) || lists.stop_phrases.has(token) || lists.verbs.has(token) ||
        lists.link_words.has(token) || lists.adjectives.has(token)) {
      ++doc.identification_hits[language.id];
    }
  }
}

}  // namespace

int identify_in_buffer(DocumentMemory& doc, const StopMemory& stop, std::string_view text) {
  std::size_t position = 0;
  TokenBuffer token;
  for (;;) {
    // An unfinished token at the end waits for the next buffer.
    if (read_french_token(token, kMaxTokenBytes, text, position, doc) == kTokenBufferEnded) {
      return kOk;
    }
    lower_text(token.data());
    remove_chars(token.data(), kMarks);  // marks around a word are not looked up
    token.sync_length();
    if (token.empty()) continue;
    count_hits(doc, stop, token);
    // The rest of the buffer is not counted: it is replayed anyway.
    if (int chosen = leading_language(doc, kReadingMargin)) {
      doc.identified_language = chosen;
      doc.identification_state = kChosen;
      return kOk;
    }
  }
}

int hold_back(DocumentMemory& doc, std::string_view text) {
  doc.held_back_text.last();
  return doc.held_back_text.append_text(text) == kListOk ? kOk : kNoMemory;
}

int replay_held_back(DocumentMemory& doc, StopMemory& stop, ReadBuffer read) {
  doc.identification_state = kReplaying;
  if (!doc.held_back_text.empty()) {
    // The identifier's pass left partial tokens behind; the reader starts
    // afresh on the same text.
    doc.token_before_previous.clear();
    doc.previous_token.clear();
    doc.word_before_previous.clear();
    doc.previous_word.clear();
    doc.pending_token.clear();
    doc.hyphen_lookahead.clear();
    doc.hyphen_continued = 0;
    for (const TermList::Node* node = doc.held_back_text.head(); node != nullptr;
         node = node->next) {
      if (int result = read(doc, stop, node->item.text_view()); result != kOk) return result;
    }
    doc.held_back_text.free();
  }
  doc.identification_state = kReplayDone;
  return kOk;
}

int identify_at_end(DocumentMemory& doc, StopMemory& stop, ReadBuffer read) {
  if (doc.language != 0 || doc.identified_language != 0) return kOk;
  const int chosen = leading_language(doc, kEndMargin);
  if (chosen == 0) {
    doc.identified_language = 0;
    doc.candidate_total = 0;
    doc.phrase_count = 0;
    return kOk;
  }
  doc.identified_language = chosen;
  doc.identification_state = kChosen;
  const int saved_code = doc.input_char_code;
  doc.input_char_code = kLatin1;
  doc.pending_token.clear();
  // Reading a newline replays everything held back, the closing text included.
  int result = read(doc, stop, "\n");
  doc.input_char_code = saved_code;
  return result;
}

}  // namespace phx
