/*
 * Encodes UTF-16 test text into a Japanese input code, feeds it through the public document
 * interface and collects the phrases, scores, highlights and document properties into a
 * JapaneseResult that render turns into text. run_japanese encodes the text and hands the bytes to
 * run_japanese_bytes. That function creates the memories, configures the document, reads the
 * buffers at the cut offsets, signals the end and decodes each result from the output code before
 * freeing what it made.
 */
#include "japanese_run.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "japanese/jpio.h"
#include "reader_test_support.h"

namespace phx::testing {
namespace {

// Code 2 is read as little-endian 16-bit units, and codes 3 to 5 go through the codec; any other
// code fails the expectation and gives an empty string.
std::u16string decode_result(const char* text, int code) {
  if (text == nullptr) return u"(null)";
  if (code == 2) {
    std::u16string out;
    // Stops only at a zero unit on an even offset, so bytes E5 65 00 00 give the single unit
    // 0x65E5.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p[0] != 0 || p[1] != 0;
         p += 2) {
      out.push_back(static_cast<char16_t>(p[0] | (p[1] << 8)));
    }
    return out;
  }
  JapaneseCodecState state;
  std::u16string out;
  const std::string_view bytes(text);
  bool ok = false;
  if (code == 3) ok = sjis_to_wide(state, bytes, out);
  if (code == 4) ok = jis_to_wide(state, bytes, out);
  if (code == 5) ok = euc_to_wide(state, bytes, out);
  EXPECT_TRUE(ok);
  return out;
}

}  // namespace

std::string encode_japanese(std::u16string_view text, int code) {
  std::string out;
  switch (code) {
    case 2:
      // The byte-order mark comes first, then each unit low byte first, so U+65E5 becomes E5 65.
      out = "\xFF\xFE";
      for (char16_t u : text) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
      }
      break;
    case 3: EXPECT_TRUE(wide_to_sjis(text, out)); break;
    case 4: EXPECT_TRUE(wide_to_jis(text, out)); break;
    case 5: EXPECT_TRUE(wide_to_euc(text, out)); break;
    default: ADD_FAILURE() << "not a Japanese code: " << code;
  }
  return out;
}

JapaneseResult run_japanese(std::u16string_view text, const JapaneseRun& run) {
  return run_japanese_bytes(encode_japanese(text, run.input_code), run);
}

JapaneseResult run_japanese_bytes(const std::string& input, const JapaneseRun& run) {
  JapaneseResult result;
  StopMemory* stop = run.shared_stop;
  DocumentMemory* doc = nullptr;
  if (stop == nullptr) {
    EXPECT_EQ(PhxCreateStopMemory(&stop), 0);
  }
  EXPECT_EQ(PhxCreateDocumentMemory(&doc), 0);
  if (run.prepare_stop) run.prepare_stop(stop);
  EXPECT_EQ(PhxSetDocumentLanguage(doc, 3), 0);
  EXPECT_EQ(PhxSetInputCode(doc, run.input_code), 0);
  EXPECT_EQ(PhxSetOutputCode(doc, run.output_code), 0);
  EXPECT_EQ(PhxSetNumberPhrases(doc, run.phrases_wanted), 0);
  EXPECT_EQ(PhxSetHighlightType(doc, run.highlight_type), 0);
  if (run.highlights) {
    EXPECT_EQ(PhxActivateHighlights(doc), 0);
  }
  if (run.html_filter) {
    EXPECT_EQ(PhxActivateHTMLFilter(doc, stop), 0);
  }

  // from marks the first unread byte; read skips empty or backward ranges, so a cut at 0 or a
  // repeated cut makes no call, and only the first non-zero result of a read or of the end is
  // kept.
  std::size_t from = 0;
  auto read = [&](std::size_t to) {
    if (to <= from) return;
    const int r = PhxReadDocumentBuffer(doc, stop, input.data() + from, static_cast<int>(to - from));
    if (r != 0 && result.read_result == 0) result.read_result = r;
    from = to;
  };
  for (std::size_t cut : run.cuts) read(cut);
  // Reads whatever follows the last cut, so 10 bytes cut at {4} go in as buffers of 4 and 6 bytes.
  read(input.size());
  const int end = PhxSignalDocumentEnd(doc, stop);
  if (end != 0 && result.read_result == 0) result.read_result = end;

  int count = 0;
  EXPECT_EQ(PhxGetPhraseListSize(doc, &count), 0);
  for (int i = 0; i < count; ++i) {
    const char* phrase = nullptr;
    double score = -1;
    EXPECT_EQ(PhxGetPhraseByIndex(doc, i, &phrase), 0);
    EXPECT_EQ(PhxGetScoreByIndex(doc, i, &score), 0);
    result.phrases.push_back(decode_result(phrase, run.output_code));
    result.scores.push_back(score);
  }
  EXPECT_EQ(PhxGetHighlightListSize(doc, &count), 0);
  for (int i = 0; i < count; ++i) {
    const char* highlight = nullptr;
    EXPECT_EQ(PhxGetHighlightByIndex(doc, i, &highlight), 0);
    result.highlights.push_back(decode_result(highlight, run.output_code));
  }
  EXPECT_EQ(PhxGetDocumentProperties(doc, 1, &result.word_count), 0);
  EXPECT_EQ(PhxGetDocumentProperties(doc, 2, &result.content_word_count), 0);
  EXPECT_EQ(PhxGetDocumentProperties(doc, 3, &result.whole_document), 0);
  // Runs before the document memory is cleared, so the record it sees still holds this run's
  // state.
  if (run.inspect) run.inspect(phx::document_record(doc));  // the record behind the handle
  EXPECT_EQ(PhxClearDocumentMemory(doc), 0);
  // Only a StopMemory created here is cleared; a shared one stays alive for later runs.
  if (stop != run.shared_stop) {
    EXPECT_EQ(PhxClearStopMemory(stop), 0);
  }
  return result;
}

// Properties come first, then each phrase with a tab and its score to six decimals, so 0.5 gives
// "\t0.500000", then each highlight after "> "; scores are indexed by phrase position, as
// run_japanese_bytes fills both lists in step.
std::string render(const JapaneseResult& r) {
  std::string out;
  char line[128];
  std::snprintf(line, sizeof line, "words %d\ncontent_words %d\nwhole_document %d\n", r.word_count,
                r.content_word_count, r.whole_document);
  out += line;
  for (std::size_t i = 0; i < r.phrases.size(); ++i) {
    std::snprintf(line, sizeof line, "\t%.6f\n", r.scores[i]);
    out += utf8(r.phrases[i]) + line;
  }
  for (const std::u16string& h : r.highlights) out += "> " + utf8(h) + "\n";
  return out;
}

}  // namespace phx::testing
