// Japanese throughput: whole documents through the public interface (create,
// read in 4 kB buffers, end, read the phrases, clear), in MB/s of Shift-JIS
// input and documents per second: a short news article, a technical text and
// a report of 21 000 characters, also with highlights. UTF-8 documents
// through phraxis as a batch tool are measured in cli_bench.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "japanese/jpio.h"
#include "document_run.h"
#include "phx_api.h"

namespace {

// A golden-corpus document (UTF-8) as Shift-JIS bytes.
std::string shift_jis_document(const char* name) {
  std::ifstream in(std::string(PHX_SOURCE_DIR) + "/tests/japanese/golden/" + name,
                   std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  const std::string utf8 = content.str();
  std::u16string wide;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    auto next = [&](std::size_t k) { return static_cast<unsigned char>(utf8[i + k]) & 0x3F; };
    if (c < 0x80) {
      wide.push_back(c);
      i += 1;
    } else if (c < 0xE0 && i + 1 < utf8.size()) {
      wide.push_back(static_cast<char16_t>(((c & 0x1F) << 6) | next(1)));
      i += 2;
    } else if (i + 2 < utf8.size()) {
      wide.push_back(static_cast<char16_t>(((c & 0x0F) << 12) | (next(1) << 6) | next(2)));
      i += 3;
    } else {
      break;
    }
  }
  std::string sjis;
  phx::wide_to_sjis(wide, sjis);
  return sjis;
}

void read_japanese(benchmark::State& state, const std::string& text, bool highlights) {
  phx_bench::read_documents(state, PHX_LANGUAGE_JAPANESE, text, true, highlights,
                            PHX_CODE_SHIFT_JIS);
}

void BM_JapaneseNews(benchmark::State& state) {
  static const std::string text = shift_jis_document("news_earthquake.txt");
  read_japanese(state, text, state.range(0) != 0);
}
BENCHMARK(BM_JapaneseNews)->Arg(0)->Arg(1)->ArgName("highlights");

void BM_JapaneseTechnical(benchmark::State& state) {
  static const std::string text = shift_jis_document("tech_database.txt");
  read_japanese(state, text, state.range(0) != 0);
}
BENCHMARK(BM_JapaneseTechnical)->Arg(0)->Arg(1)->ArgName("highlights");

void BM_JapaneseReport(benchmark::State& state) {
  static const std::string text = shift_jis_document("long_library_report.txt");
  read_japanese(state, text, state.range(0) != 0);
}
BENCHMARK(BM_JapaneseReport)->Arg(0)->Arg(1)->ArgName("highlights");

}  // namespace
