// Runs a Korean document through the public interface in any Korean code,
// cut into buffers anywhere, and collects what comes back as UTF-16.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "phx_api.h"

namespace phx_test {

struct KoreanResult {
  int read_result = 0;  // first non-zero result of a read or of the end
  std::vector<std::u16string> phrases;
  std::vector<double> scores;
  std::vector<std::u16string> highlights;
  int word_count = 0;
  int content_word_count = 0;
  int whole_document = 0;
};

struct KoreanRun {
  int input_code = 2;   // 2 UCS2, 6 KSC, 7 Johab
  int output_code = 2;  // results are decoded back from this code
  double phrases_wanted = 7.0;
  bool html = false;
  // Buffers are cut at these byte offsets of the encoded text (ascending).
  std::vector<std::size_t> cuts;
  bool highlights = false;
  int highlight_type = 0;
  // Called on the stop memory before the document is read.
  std::function<void(StopMemory*)> prepare_stop;
  StopMemory* shared_stop = nullptr;
};

// The text in a Korean code: UCS2 (little-endian, no byte-order mark), KSC
// or Johab.
std::string encode_korean(std::u16string_view text, int code);
// Decodes a result text of the engine in a Korean output code.
std::u16string decode_korean(const char* text, int code);

KoreanResult run_korean(std::u16string_view text, const KoreanRun& run = {});

// One line per property, then phrase<TAB>score, then the highlights: the
// form of the golden files. UTF-8.
std::string render_korean(const KoreanResult& result);
std::string to_utf8(std::u16string_view text);
std::u16string from_utf8(std::string_view text);

}  // namespace phx_test
