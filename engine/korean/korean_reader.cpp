#include "korean/korean_reader.h"

#include <new>
#include <string>

#include "core/error_codes.h"
#include "korean/korean_characters.h"
#include "korean/korean_codes.h"
#include "korean/korean_sentences.h"
#include "korean/korean_token_reader.h"
#include "korean/korean_word.h"
#include "text/char_codes.h"

namespace phx {
namespace {

int decode(DocumentMemory& doc, std::string_view bytes, std::u16string& text) {
  const int code = doc.input_char_code;
  // Before the HTML filter, the input path has rewritten UCS2 and Johap as KSC.
  const bool ksc = code == kKsc || (doc.HtmlFilterOn != 0 && (code == kUcs2 || code == kJohab));
  bool decoded;
  if (ksc) {
    decoded = ksc_to_wide(doc.korean_codec_state, bytes, text);
  } else if (code == kUcs2) {
    decoded = wide_bytes_to_wide(doc.korean_codec_state, bytes, text);
  } else if (code == kJohab) {
    decoded = johab_to_wide(doc.korean_codec_state, bytes, text);
  } else {
    return kBadCharCode;
  }
  return decoded ? kOk : kNoMemory;
}

// One unit that is a full stop, a block or heading mark, or a byte-order
// mark is no word of the document.
bool counts_as_word(WideView token) {
  if (token.size() >= 2) return true;
  if (token.empty()) return false;
  const WideChar unit = token[0];
  return !(wide_set_has(kKoreanSentenceEnds, unit) || unit == kHeadingMark ||
           unit == kBlockMark || unit == 0xFEFF || unit == 0xFFFE);
}

int count_candidate(DocumentMemory& doc, WideView candidate) {
  if (TermValue* count = doc.wide_candidate_count.find(candidate)) {
    *count = TermValue::of_int(count->as_int() + 1);
    return kOk;
  }
  if (doc.wide_candidate_count.put_int(candidate, 1) != kTableOk ||
      doc.wide_first_position.put_int(candidate, doc.word_count) != kTableOk) {
    return kNoMemory;
  }
  // The cursor stays on the last candidate between appends; walking to the
  // end for every new candidate would make reading quadratic.
  TermList& list = doc.wide_candidate_list;
  if (list.cursor() == nullptr || list.cursor()->next != nullptr) list.last();
  if (list.append_text(candidate) != kListOk) return kNoMemory;
  ++doc.candidate_total;
  doc.candidate_length_sum += static_cast<int>(candidate.size());
  return kOk;
}

// Counts a word and the two- and three-word phrases it ends; no phrase spans
// punctuation or grows past the token bound.
int count_word_and_phrases(DocumentMemory& doc, WideView token, WideView word) {
  if (int result = count_candidate(doc, word); result != kOk) return result;
  KoreanWordHistory& h = doc.korean_word_history;
  const WideView previous = h.previous_word.view();
  if (previous.empty() || korean_punctuation_between(h.previous_token.view(), token)) return kOk;
  KoreanToken phrase;
  if (previous.size() + 1 + word.size() <= kMaxKoreanTokenUnits) {
    phrase.assign(previous);
    phrase.push_back(u' ');
    phrase.append(word);
    if (int result = count_candidate(doc, phrase); result != kOk) return result;
  }
  const WideView before = h.word_before_previous.view();
  if (before.empty() ||
      korean_punctuation_between(h.token_before_previous.view(), h.previous_token.view())) {
    return kOk;
  }
  if (before.size() + previous.size() + word.size() + 2 <= kMaxKoreanTokenUnits) {
    phrase.assign(before);
    phrase.push_back(u' ');
    phrase.append(previous);
    phrase.push_back(u' ');
    phrase.append(word);
    if (int result = count_candidate(doc, phrase); result != kOk) return result;
  }
  return kOk;
}

// Everything that happens to one complete token.
int take_token(DocumentMemory& doc, const StopMemory& stop, WideView token) {
  if (counts_as_word(token)) ++doc.word_count;
  if (doc.highlights_active != 0) {
    if (int result = collect_korean_sentence(doc, token); result != kOk) return result;
  }
  KoreanToken word;
  if (!token.empty()) korean_word(token, word, stop);
  if (!word.empty()) ++doc.content_word_count;

  KoreanWordHistory& h = doc.korean_word_history;
  if (doc.phrase_break != 0) {
    h.forget_phrase();
    doc.phrase_break = 0;
  }
  if (!word.empty()) {
    if (int result = count_word_and_phrases(doc, token, word); result != kOk) return result;
  }
  // A dropped token leaves an empty word behind, which breaks every phrase
  // that would span it.
  h.token_before_previous = h.previous_token;
  h.previous_token.assign(token);
  h.word_before_previous = h.previous_word;
  h.previous_word = word;
  return kOk;
}

}  // namespace

int read_korean_buffer(DocumentMemory& doc, const StopMemory& stop, std::string_view bytes) {
  std::u16string text;
  try {
    if (int result = decode(doc, bytes, text); result != kOk) return result;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  // Go phrases are found in the collected sentences.
  if (doc.highlights_active == 0 && go_count(stop, kKorean) > 0) {
    if (int result = activate_highlights(doc); result != kOk) return result;
  }

  KoreanToken& pending = doc.korean_word_history.pending_token;
  std::size_t position = 0;
  if (pending.empty()) {
    if (read_korean_token(pending, kMaxKoreanTokenUnits, text, position, doc) == kKoreanTextEnded) {
      return kOk;
    }
  } else if (doc.hyphen_pending != 0 || text.empty() || !is_korean_separator(text[0])) {
    // The buffer goes on with the token the last one ended in.
    const std::size_t room = kMaxKoreanTokenUnits - std::min(pending.size(), kMaxKoreanTokenUnits);
    if (read_korean_token(pending, room, text, position, doc) == kKoreanTextEnded) return kOk;
  }

  while (doc.content_word_count < kContentWordLimit) {
    const KoreanToken token = pending;
    pending.clear();
    if (int result = take_token(doc, stop, token); result != kOk) return result;
    if (read_korean_token(pending, kMaxKoreanTokenUnits, text, position, doc) == kKoreanTextEnded) {
      return kOk;
    }
  }
  // The rest of a very long document is not taken into account.
  return kOk;
}

}  // namespace phx
