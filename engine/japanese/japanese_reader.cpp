/*
 * Reads one document buffer at a time. The bytes are decoded to wide text with a codec state that
 * carries partial characters over to the next buffer. When highlights are active, the sentences
 * are stored with their masks, and then the same text is cut into segments. Each segment is
 * trimmed to a key that updates the verb-use counter, the particle marks, the first positions for
 * highlights, the candidate counts and the Latin spellings. The sentence reader and the segment
 * reader keep separate states, so both resume at the next buffer.
 */
#include "japanese/japanese_reader.h"

#include <new>
#include <string>

#include "core/document_memory.h"
#include "core/error_codes.h"
#include "japanese/jpio.h"
#include "japanese/segment_reader.h"
#include "japanese/segment_trim.h"
#include "japanese/segment_uses.h"
#include "japanese/sentence_reader.h"
#include "stopmem/stop_memory.h"
#include "text/char_codes.h"
#include "text/wide_classes.h"

namespace phx {
namespace {

int decode(DocumentMemory& doc, std::string_view bytes, std::u16string& wide) {
  JapaneseCodecState& state = doc.japanese_codec_state;
  bool decoded;
  if (doc.input_char_code == kEucJp) {
    decoded = euc_to_wide(state, bytes, wide);
  } else if (doc.input_char_code == kShiftJis || doc.HtmlFilterOn != 0) {
    decoded = sjis_to_wide(state, bytes, wide);
  } else if (doc.input_char_code == kJis) {
    decoded = jis_to_wide(state, bytes, wide);
  } else if (doc.input_char_code == kUcs2) {
    decoded = wide_bytes_to_wide(state, bytes, wide);
  } else {
    return kBadCharCode;
  }
  return decoded ? kOk : kNoMemory;
}

int collect_sentences(DocumentMemory& doc, const StopMemory& stop, WideView text) {
  JapaneseReaderState& reader = doc.japanese_sentence_reader;
  while (doc.sentence_count < kSentenceStoreSize) {
    const ReaderStep step = read_sentence(text, reader);
    if (step == kBufferUsedUp) return kOk;
    if (step == kTextCut) continue;  // too long to show: dropped
    std::u16string sentence(reader.collected());
    std::u16string mask = prepare_sentence(stop, sentence);
    // A sentence whose prepared mask is empty is not stored and uses no sentence slot.
    if (mask.empty()) continue;
    SentenceRecord* record = doc.sentences.append();
    if (record == nullptr) return kNoMemory;
    record->wide_text = std::move(sentence);
    record->wide_mask = std::move(mask);
    record->position = reader.start;
    ++doc.sentence_count;
  }
  return kOk;
}

int count_candidate(DocumentMemory& doc, WideView key) {
  if (TermValue* count = doc.wide_candidate_count.find(key)) {
    *count = TermValue::of_int(count->as_int() + 1);
    return kOk;
  }
  if (doc.wide_candidate_count.put_int(key, 1) != kTableOk ||
      doc.wide_first_position.put_int(key, doc.word_count) != kTableOk) {
    return kNoMemory;
  }
  // Appends go after the cursor, which stays on the last candidate between
  // appends; anything that moved it sends it back to the end.
  TermList& list = doc.wide_candidate_list;
  if (list.cursor() == nullptr || list.cursor()->next != nullptr) list.last();
  if (doc.wide_candidate_list.append_text(key) != kListOk) return kNoMemory;
  ++doc.candidate_total;
  return kOk;
}

std::size_t count_capitals(WideView text) {
  std::size_t n = 0;
  for (char16_t u : text) n += is_latin_capital(u) ? 1 : 0;
  return n;
}

// The spelling a Latin key is shown in: the one first met with the most
// capitals (IBM rather than ibm).
int keep_latin_spelling(DocumentMemory& doc, WideView key, WideView trimmed) {
  const TermValue* spelling = doc.latin_spelling.find(key);
  // Ties keep the earlier spelling. After ibm, IBM replaces it (3 capitals against 0), but a later
  // Ibm with 1 capital does not.
  if (spelling != nullptr && count_capitals(spelling->wide_text_view()) >= count_capitals(trimmed)) {
    return kOk;
  }
  return doc.latin_spelling.put_text(key, trimmed) == kTableOk ? kOk : kNoMemory;
}

int read_segments(DocumentMemory& doc, const StopMemory& stop, WideView text) {
  JapaneseReaderState& reader = doc.japanese_segment_reader;
  while (doc.content_word_count < kJapaneseContentWordLimit) {
    const ReaderStep step = read_segment(text, reader);
    if (step == kBufferUsedUp) return kOk;
    const WideView segment = reader.collected();
    // Segments that begin with a heading or block mark are processed but not counted as words.
    if (segment.front() != 0x1D && segment.front() != 0x1E) ++doc.word_count;
    const std::u16string trimmed = trim_segment(stop, segment);
    const std::u16string key = key_form(trimmed);
    if (key.empty()) continue;
    if (count_verb_use(doc.verb_use_count, key, segment) != kTableOk) return kNoMemory;
    if (in_particle_context(segment, key, doc.japanese_parameters.column6) &&
        !doc.particle_marked.has(key) && doc.particle_marked.put_int(key, 1) != kTableOk) {
      return kNoMemory;
    }
    // Only the start of a key's first segment is kept; highlights later find the key's sentence by
    // this position.
    if (doc.highlights_active != 0 && !doc.japanese_highlight_table.has(key) &&
        doc.japanese_highlight_table.put_int(key, reader.start) != kTableOk) {
      return kNoMemory;
    }
    ++doc.content_word_count;
    const int mask = script_mask(key);
    if (is_candidate_mask(mask)) {
      if (int result = count_candidate(doc, key); result != kOk) return result;
    }
    if (mask == kScriptLatin) {
      if (int result = keep_latin_spelling(doc, key, trimmed); result != kOk) return result;
    }
  }
  return kOk;
}

}  // namespace

int read_japanese_buffer(DocumentMemory& doc, const StopMemory& stop, std::string_view bytes) {
  try {
    std::u16string wide;
    if (int result = decode(doc, bytes, wide); result != kOk) return result;
    // Highlights switch on the first time go phrases exist, before this buffer's sentences are
    // collected.
    if (doc.highlights_active == 0 && go_count(stop, kJapanese) > 0) {
      if (int result = activate_highlights(doc); result != kOk) return result;
    }
    if (doc.highlights_active != 0) {
      if (int result = collect_sentences(doc, stop, wide); result != kOk) return result;
    }
    return read_segments(doc, stop, wide);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace phx
