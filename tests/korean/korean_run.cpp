/*
 * Test helpers that drive Korean text through the public document interface and turn the results
 * into comparable values. encode_korean and decode_korean convert between UTF-16 text and the byte
 * form of input and output codes 2, 6 and 7. run_korean creates a stop memory or borrows one,
 * configures a document and feeds it the encoded bytes in pieces at the run's cuts. It then
 * signals the end and collects phrases, scores, highlights and three document properties, decoding
 * each string with the output code. to_utf8, from_utf8 and render_korean turn a result into the
 * UTF-8 text the golden files hold.
 */
#include "korean/korean_run.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "korean/korean_codes.h"

namespace phx_test {

// Code 2 writes each unit as two bytes, low byte first: 가 (U+AC00) becomes 0x00, 0xAC. Code 6 goes
// through wide_to_ksc, and every other code goes through wide_to_johab.
std::string encode_korean(std::u16string_view text, int code) {
  std::string out;
  if (code == 2) {
    for (char16_t unit : text) {
      out.push_back(static_cast<char>(unit & 0xFF));
      out.push_back(static_cast<char>(unit >> 8));
    }
  } else if (code == 6) {
    // A failed conversion shows up as a test failure, and whatever was written into out is still
    // returned.
    EXPECT_TRUE(phx::wide_to_ksc(text, out));
  } else {
    EXPECT_TRUE(phx::wide_to_johab(text, out));
  }
  return out;
}

// A null pointer gives an empty string. Code 2 reads byte pairs up to the first pair that is zero
// in both bytes, so the text must end in such a pair.
std::u16string decode_korean(const char* text, int code) {
  std::u16string out;
  if (text == nullptr) return out;
  if (code == 2) {
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); p[0] != 0 || p[1] != 0;
         p += 2) {
      out.push_back(static_cast<char16_t>(p[0] | (p[1] << 8)));
    }
    return out;
  }
  // Each call starts from a fresh codec state. The string_view built from text ends at the first
  // zero byte.
  phx::KoreanCodecState state;
  const std::string_view bytes(text);
  if (code == 6) {
    EXPECT_TRUE(phx::ksc_to_wide(state, bytes, out));
  } else {
    EXPECT_TRUE(phx::johab_to_wide(state, bytes, out));
  }
  return out;
}

// Any read or end failure is kept in read_result rather than stopping the run, so a test can
// expect a nonzero code, as the refused input codes do.
KoreanResult run_korean(std::u16string_view text, const KoreanRun& run) {
  KoreanResult result;
  // A borrowed stop memory is left alive for the caller to clear; one created here is cleared
  // before returning.
  StopMemory* stop = run.shared_stop;
  if (stop == nullptr) {
    EXPECT_EQ(PhxCreateStopMemory(&stop), 0);
  }
  // This runs before the document exists, so the go phrases it adds are in place before any text
  // is read.
  if (run.prepare_stop) run.prepare_stop(stop);
  DocumentMemory* doc = nullptr;
  EXPECT_EQ(PhxCreateDocumentMemory(&doc), 0);
  EXPECT_EQ(PhxSetDocumentLanguage(doc, 6), 0);
  EXPECT_EQ(PhxSetInputCode(doc, run.input_code), 0);
  EXPECT_EQ(PhxSetOutputCode(doc, run.output_code), 0);
  EXPECT_EQ(PhxSetNumberPhrases(doc, run.phrases_wanted), 0);
  if (run.html) {
    EXPECT_EQ(PhxActivateHTMLFilter(doc, stop), 0);
  }
  if (run.highlights) {
    EXPECT_EQ(PhxActivateHighlights(doc), 0);
    EXPECT_EQ(PhxSetHighlightType(doc, run.highlight_type), 0);
  }

  const std::string bytes = encode_korean(text, run.input_code);
  std::size_t from = 0;
  // Each call reads bytes from `from` up to `to` and moves `from` on. Cuts must therefore be
  // ascending and no larger than the byte length. For example, cuts {5} on 12 bytes read [0,5) and
  // then [5,12), while a cut at 0 sends an empty first buffer.
  auto read = [&](std::size_t to) {
    const int r = PhxReadDocumentBuffer(doc, stop, bytes.data() + from, static_cast<int>(to - from));
    // Only the first nonzero code is kept, so a later failure does not hide the one that caused
    // it.
    if (r != 0 && result.read_result == 0) result.read_result = r;
    from = to;
  };
  for (std::size_t cut : run.cuts) read(cut);
  read(bytes.size());
  const int end = PhxSignalDocumentEnd(doc, stop);
  // The end result is recorded only when no read has failed.
  if (end != 0 && result.read_result == 0) result.read_result = end;

  // The getters' return codes are not checked here, so a failing getter leaves count at 0 and adds
  // nothing.
  int count = 0;
  PhxGetPhraseListSize(doc, &count);
  for (int i = 0; i < count; ++i) {
    const char* phrase = nullptr;
    double score = 0;
    PhxGetPhraseByIndex(doc, i, &phrase);
    PhxGetScoreByIndex(doc, i, &score);
    result.phrases.push_back(decode_korean(phrase, run.output_code));
    result.scores.push_back(score);
  }
  // count is reset so that a failing highlight-size call cannot reuse the phrase count.
  count = 0;
  PhxGetHighlightListSize(doc, &count);
  for (int i = 0; i < count; ++i) {
    const char* highlight = nullptr;
    PhxGetHighlightByIndex(doc, i, &highlight);
    result.highlights.push_back(decode_korean(highlight, run.output_code));
  }
  PhxGetDocumentProperties(doc, 1, &result.word_count);
  PhxGetDocumentProperties(doc, 2, &result.content_word_count);
  PhxGetDocumentProperties(doc, 3, &result.whole_document);
  EXPECT_EQ(PhxClearDocumentMemory(doc), 0);
  if (run.shared_stop == nullptr) {
    EXPECT_EQ(PhxClearStopMemory(stop), 0);
  }
  return result;
}

// Each UTF-16 unit is encoded on its own in one to three bytes. For example, 가 (U+AC00) becomes
// 0xEA, 0xB0, 0x80.
std::string to_utf8(std::u16string_view text) {
  std::string out;
  for (char16_t unit : text) {
    const unsigned u = unit;
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (u >> 6)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (u >> 12)));
      out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

// A lead byte of 0xE0 or more keeps its low four bits and takes two continuation bytes, and a lead
// byte of 0xC0 or more keeps five bits and takes one. Any other byte is copied as it is. A
// sequence cut short at the end uses only the bytes that are there.
std::u16string from_utf8(std::string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    unsigned u = c;
    std::size_t extra = 0;
    if (c >= 0xE0) {
      u = c & 0x0F;
      extra = 2;
    } else if (c >= 0xC0) {
      u = c & 0x1F;
      extra = 1;
    }
    for (std::size_t k = 1; k <= extra && i + k < text.size(); ++k) {
      u = (u << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(static_cast<char16_t>(u));
    i += extra + 1;
  }
  return out;
}

// The output is three property lines, then one line per phrase holding the phrase, a tab and its
// score to six decimals (such as 서울 도서관 with 24.290196), then one highlight line each.
std::string render_korean(const KoreanResult& r) {
  std::string out;
  char line[128];
  std::snprintf(line, sizeof line, "words %d\ncontent_words %d\nwhole_document %d\n",
                r.word_count, r.content_word_count, r.whole_document);
  out += line;
  for (std::size_t i = 0; i < r.phrases.size(); ++i) {
    std::snprintf(line, sizeof line, "\t%.6f\n", r.scores[i]);
    out += to_utf8(r.phrases[i]) + line;
  }
  for (const std::u16string& highlight : r.highlights) out += "highlight\t" + to_utf8(highlight) + "\n";
  return out;
}

}  // namespace phx_test
