/*
 * Drives one document through the exported functions from creation to clearing and gathers what it
 * yields. Input is written in Latin-1 and encoded into the run's input code, and phrases and
 * highlights are decoded back to Latin-1, so tests compare one form whatever the codes.
 * run_document creates or borrows a stop memory, configures a document, feeds the encoded text in
 * buffers split at the given cuts, signals the end, reads back lists and properties, lets the
 * inspect hook see the record, then clears what it made.
 */
#include "support/language_run.h"

#include "api/handles.h"

#include <gtest/gtest.h>

namespace phx::testing {
namespace {

// Code page 437 bytes of the Latin-1 letters the tests use.
struct Cp437Letter {
  unsigned char latin1;
  unsigned char cp437;
};
// to_cp437 and from_cp437 scan this table linearly, one direction each, taking the first matching
// entry.
constexpr Cp437Letter kCp437Letters[] = {
    {0xE9, 0x82}, {0xE8, 0x8A}, {0xFC, 0x81}, {0xE4, 0x84}, {0xF6, 0x94}, {0xC9, 0x90},
    {0xDF, 0xE1}, {0xC4, 0x8E}, {0xD6, 0x99}, {0xDC, 0x9A},
    {0xE0, 0x85}, {0xE2, 0x83}, {0xE7, 0x87}, {0xEA, 0x88}, {0xEB, 0x89}, {0xEE, 0x8C},
    {0xEF, 0x8B}, {0xF4, 0x93}, {0xFB, 0x96}, {0xF9, 0x97},
    // Spanish: á í ó ú ñ Ñ ¿ ¡.
    {0xE1, 0xA0}, {0xED, 0xA1}, {0xF3, 0xA2}, {0xFA, 0xA3}, {0xF1, 0xA4}, {0xD1, 0xA5},
    {0xBF, 0xA8}, {0xA1, 0xAD},
};

char to_cp437(unsigned char c) {
  for (const Cp437Letter& letter : kCp437Letters) {
    if (letter.latin1 == c) return static_cast<char>(letter.cp437);
  }
  // A byte of 0x80 or above missing from the table fails the test but is still passed through
  // unchanged, so the run carries on.
  EXPECT_LT(c, 0x80) << "no code page 437 byte for this test character";
  return static_cast<char>(c);
}

unsigned char from_cp437(unsigned char c) {
  for (const Cp437Letter& letter : kCp437Letters) {
    if (letter.cp437 == c) return letter.latin1;
  }
  // Bytes not in the table, ASCII included, come back as they are.
  return c;
}

// Code 1 is mapped back through the table, code 2 is read as little-endian two-byte units, and any
// other code is copied byte for byte; a null phrase gives an empty string.
std::string phrase_as_latin1(const char* text, int code) {
  std::string out;
  if (text == nullptr) return out;
  if (code != 2) {
    // Code page 437 output is mapped back for the letters the tests use.
    for (const char* p = text; *p != '\0'; ++p) {
      const auto c = static_cast<unsigned char>(*p);
      out.push_back(static_cast<char>(code == 1 ? from_cp437(c) : c));
    }
    return out;
  }
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
       p[0] != 0 || p[1] != 0; p += 2) {
    const unsigned unit = p[0] | (p[1] << 8);
    // Units above 0xFF have no Latin-1 byte: 0x4E00 becomes '?', while 0x00E9 becomes the byte
    // 0xE9.
    out.push_back(unit < 0x100 ? static_cast<char>(unit) : '?');
  }
  return out;
}

}  // namespace

// Code 1 maps only bytes of 0x80 and above through the table; code 2 widens each byte to a
// little-endian unit with a zero high byte, so "a\xE9" becomes 61 00 E9 00; other codes copy the
// text.
std::string encode_input(std::string_view latin1, int code) {
  std::string out;
  for (char ch : latin1) {
    const auto c = static_cast<unsigned char>(ch);
    if (code == 1) {
      out.push_back(c < 0x80 ? ch : to_cp437(c));
    } else if (code == 2) {
      out.push_back(ch);
      out.push_back('\0');
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

// Gives the inner cut offsets only, e.g. size 4 and length 10 give {4, 8}; a length not above size
// gives none, and the last buffer is read up to the text's end by the caller.
std::vector<std::size_t> cuts_every(std::size_t size, std::size_t length) {
  std::vector<std::size_t> cuts;
  for (std::size_t at = size; at < length; at += size) cuts.push_back(at);
  return cuts;
}

RunResult run_document(std::string_view latin1_text, const LanguageRun& run) {
  RunResult result;
  // A borrowed stop memory is neither created nor cleared here; only one created in this call is
  // cleared at the end.
  StopMemory* stop = run.shared_stop;
  DocumentMemory* doc = nullptr;
  if (stop == nullptr) {
    EXPECT_EQ(PhxCreateStopMemory(&stop), 0);
  }
  EXPECT_EQ(PhxCreateDocumentMemory(&doc), 0);
  // Runs after the document exists but before any buffer is read, so whatever it adds is in place
  // from the first buffer.
  if (run.prepare_stop) run.prepare_stop(stop);
  EXPECT_EQ(PhxSetDocumentLanguage(doc, run.language), 0);
  EXPECT_EQ(PhxSetInputCode(doc, run.input_code), 0);
  EXPECT_EQ(PhxSetOutputCode(doc, run.output_code), 0);
  EXPECT_EQ(PhxSetNumberPhrases(doc, run.phrases_wanted), 0);
  // The filter is only ever switched off; with text_filter true the document's default is left
  // alone.
  if (!run.text_filter) {
    EXPECT_EQ(PhxDeactivateTextFilter(doc), 0);
  }
  EXPECT_EQ(PhxSetHighlightType(doc, run.highlight_type), 0);
  if (run.highlights) {
    EXPECT_EQ(PhxActivateHighlights(doc), 0);
  }

  const std::string input = encode_input(latin1_text, run.input_code);
  std::size_t from = 0;
  // Sends input[from, to) as one buffer; an empty or backward range sends nothing, so a cut at 0,
  // a repeated cut or a last cut at the text's size adds no buffer. Cuts {4, 8} on 10 bytes give
  // buffers 0-4, 4-8 and 8-10.
  auto read = [&](std::size_t to) {
    if (to <= from) return;
    int r = PhxReadDocumentBuffer(doc, stop, input.data() + from, static_cast<int>(to - from));
    if (r != 0 && result.read_result == 0) result.read_result = r;
    from = to;
  };
  for (std::size_t cut : run.cuts) read(cut);
  read(input.size());
  // The end is signalled even after a failed read; its result is kept only when no read result
  // was.
  int end = PhxSignalDocumentEnd(doc, stop);
  if (end != 0 && result.read_result == 0) result.read_result = end;

  int count = 0;
  EXPECT_EQ(PhxGetPhraseListSize(doc, &count), 0);
  for (int i = 0; i < count; ++i) {
    const char* phrase = nullptr;
    double score = -1.0;
    EXPECT_EQ(PhxGetPhraseByIndex(doc, i, &phrase), 0);
    EXPECT_EQ(PhxGetScoreByIndex(doc, i, &score), 0);
    result.phrases.push_back(phrase_as_latin1(phrase, run.output_code));
    result.scores.push_back(score);
  }
  // count is reused: this call overwrites the phrase count with the highlight count.
  EXPECT_EQ(PhxGetHighlightListSize(doc, &count), 0);
  for (int i = 0; i < count; ++i) {
    const char* highlight = nullptr;
    EXPECT_EQ(PhxGetHighlightByIndex(doc, i, &highlight), 0);
    EXPECT_NE(highlight, nullptr);
    result.highlights.push_back(phrase_as_latin1(highlight, run.output_code));
  }
  EXPECT_EQ(PhxGetDocumentLanguage(doc, &result.language), 0);
  EXPECT_EQ(PhxGetDocumentProperties(doc, 1, &result.word_count), 0);
  EXPECT_EQ(PhxGetDocumentProperties(doc, 2, &result.content_word_count), 0);
  EXPECT_EQ(PhxGetDocumentProperties(doc, 3, &result.whole_document), 0);
  // This is the last point where the record's contents can be looked at, since the next call
  // clears the document.
  if (run.inspect) run.inspect(phx::document_record(doc));  // the record behind the handle
  EXPECT_EQ(PhxClearDocumentMemory(doc), 0);
  if (stop != run.shared_stop) {
    EXPECT_EQ(PhxClearStopMemory(stop), 0);
  }
  return result;
}

}  // namespace phx::testing
