// Korean throughput: whole documents through the public interface (create,
// read in 4 kB buffers, end, read the phrases, clear), in MB/s of input and
// documents per second: an abstract and an essay, in UCS2 and KSC, and the
// essay with highlights.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "korean/korean_codes.h"
#include "document_run.h"
#include "phx_api.h"

namespace {

// The UTF-8 is decoded by hand: a lead byte of 0xE0 or more takes two continuation bytes, 0xC0 or
// more takes one, and anything else is taken as it is. For example, EA B0 80 gives (0xA << 12) |
// (0x30 << 6) | 0 = 0xAC00.
std::u16string read_document(const char* name) {
  std::ifstream in(std::string(PHX_SOURCE_DIR) + "/tests/korean/golden/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string utf8 = bytes.str();
  std::u16string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const std::size_t extra = c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    unsigned unit = extra == 2 ? (c & 0x0F) : extra == 1 ? (c & 0x1F) : c;
    // The bound stops reading at the end of the data; i then jumps past the end, and the outer
    // loop stops.
    for (std::size_t k = 1; k <= extra && i + k < utf8.size(); ++k) {
      unit = (unit << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    text.push_back(static_cast<char16_t>(unit));
    i += extra + 1;
  }
  return text;
}

// Code 6 goes through wide_to_ksc. Any other code copies the UTF-16 units as raw bytes, two per
// character in host byte order.
std::string encode(const std::u16string& text, int code) {
  std::string out;
  if (code == 6) {
    phx::wide_to_ksc(text, out);
    return out;
  }
  out.assign(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  return out;
}

void read_korean(benchmark::State& state, const std::string& bytes, int code, bool highlights) {
  phx_bench::read_documents(state, PHX_LANGUAGE_KOREAN, bytes, true, highlights, code);
}

void BM_KoreanAbstract(benchmark::State& state) {
  const int code = static_cast<int>(state.range(0));
  // The text is decoded once, but encode runs on every call, outside the timing loop of
  // read_documents. MB/s counts the encoded bytes, so the two codes report different rates for the
  // same text.
  static const std::u16string text = read_document("abstract_sensor.txt");
  read_korean(state, encode(text, code), code, false);
}
BENCHMARK(BM_KoreanAbstract)->Arg(2)->Arg(6)->ArgName("code");

void BM_KoreanEssay(benchmark::State& state) {
  const int code = static_cast<int>(state.range(0));
  static const std::u16string text = read_document("essay_library.txt");
  read_korean(state, encode(text, code), code, false);
}
BENCHMARK(BM_KoreanEssay)->Arg(2)->Arg(6)->ArgName("code");

void BM_KoreanHighlightsEssay(benchmark::State& state) {
  static const std::u16string text = read_document("essay_library.txt");
  read_korean(state, encode(text, 2), 2, true);
}
BENCHMARK(BM_KoreanHighlightsEssay);

}  // namespace
