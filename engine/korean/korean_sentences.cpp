#include "korean/korean_sentences.h"

#include <algorithm>
#include <new>

#include "core/error_codes.h"
#include "korean/korean_characters.h"
#include "text/wide_classes.h"

namespace phx {
namespace {

// A token of this many equal units or more is a rule (---- or ====).
constexpr std::size_t kRuleLength = 4;

bool is_rule(WideView token) {
  return token.size() >= kRuleLength &&
         std::all_of(token.begin(), token.end(), [&](WideChar u) { return u == token[0]; });
}

bool closes_quote(WideChar unit) {
  return unit == u'"' || unit == u')' || unit == 0x2019 || unit == 0x201D;
}

// The sentence ends after this token: at RS, ! or ?, at a full stop after a
// letter or a closing quote, or at a lone stop, comma, colon or semicolon.
bool ends_sentence(WideView token) {
  if (is_rule(token)) return true;
  std::size_t last = token.size() - 1;
  if (closes_quote(token[last])) {
    if (last == 0) return false;
    --last;
  }
  const WideChar d = token[last];
  if (d == kBlockMark || d == u'!' || d == u'?') return true;
  if (last == 0) {
    return d == u',' || d == u'.' || d == u':' || d == u';';
  }
  const WideChar e = token[last - 1];
  return d == u'.' && (is_hangul(e) || is_kanji(e) || closes_quote(e));
}

// Stores the sentence collected so far. Nothing collected (a lone RS after a
// full stop) stores nothing, so that block marks do not use up records; a
// sentence that grew too long is stored without text, keeping the positions
// of those after it right.
int store_sentence(DocumentMemory& doc) {
  WideSentenceBuffer& buffer = doc.wide_sentence_buffer;
  if (doc.sentence_count >= kSentenceStoreSize) return kOk;
  if (buffer.empty() && doc.sentence_flag == 0) return kOk;
  SentenceRecord* record = doc.sentences.append();
  if (record == nullptr) return kNoMemory;
  try {
    if (doc.sentence_flag == 0) {
      record->wide_text.assign(buffer.text_view());
      record->wide_mask.assign(buffer.mask_view());
    }
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  record->position = doc.sentence_start;
  ++doc.sentence_count;
  buffer.clear();
  doc.sentence_flag = 0;
  return kOk;
}

}  // namespace

int collect_korean_sentence(DocumentMemory& doc, WideView token) {
  if (token.empty() || doc.sentence_count >= kSentenceStoreSize) return kOk;
  WideSentenceBuffer& buffer = doc.wide_sentence_buffer;
  const bool forced_break = is_rule(token) || doc.phrase_break != 0;
  if (doc.sentence_start == 0) doc.sentence_start = doc.word_count;
  if (forced_break && (!buffer.empty() || doc.word_count != doc.sentence_start)) {
    if (int result = store_sentence(doc); result != kOk) return result;
    doc.sentence_start = doc.word_count;
  }

  if (buffer.length + 1 + token.size() > kWideSentenceUnits) {
    buffer.clear();
    doc.sentence_flag = 1;
  }
  if (doc.sentence_flag == 0) {
    if (!buffer.empty()) buffer.push(u' ', kWideMaskOrdinary);
    WideView text = token;
    const WideChar last = text.back();
    if (last == kBlockMark || last == kHeadingMark) text.remove_suffix(1);
    for (WideChar unit : text) buffer.push(unit, kWideMaskOrdinary);
    if (last == kHeadingMark && !buffer.empty()) {
      buffer.mask[buffer.length - 1] = kWideMaskBoundary;
    }
  }

  if (ends_sentence(token)) {
    if (int result = store_sentence(doc); result != kOk) return result;
    doc.sentence_start = doc.word_count + 1;
  }
  return kOk;
}

}  // namespace phx
