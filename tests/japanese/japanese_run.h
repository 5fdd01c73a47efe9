// Runs a Japanese document through the public interface and collects what
// comes back, for the pipeline, golden, code and split tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "phx_api.h"

namespace phx::testing {

struct JapaneseResult {
  int read_result = 0;  // first non-zero result of a read or of the end
  std::vector<std::u16string> phrases;
  std::vector<double> scores;
  std::vector<std::u16string> highlights;
  int word_count = 0;
  int content_word_count = 0;
  int whole_document = 0;
};

struct JapaneseRun {
  int input_code = 3;  // 2 UCS2 (little-endian, with a byte-order mark), 3, 4 or 5
  int output_code = 2;
  double phrases_wanted = 7.0;
  bool highlights = false;
  int highlight_type = 0;
  bool html_filter = false;
  // Buffers are cut at these byte offsets of the encoded text (ascending).
  std::vector<std::size_t> cuts;
  std::function<void(StopMemory*)> prepare_stop;
  StopMemory* shared_stop = nullptr;
  std::function<void(DocumentMemory*)> inspect;
};

// The text in a Japanese input code.
std::string encode_japanese(std::u16string_view text, int code);

JapaneseResult run_japanese(std::u16string_view text, const JapaneseRun& run = {});
JapaneseResult run_japanese_bytes(const std::string& bytes, const JapaneseRun& run);

// The result as text: properties, phrases with scores, highlights.
std::string render(const JapaneseResult& result);

}  // namespace phx::testing
