// English throughput: whole documents through the public interface (create,
// read in 4 kB buffers, end, read the phrases, clear), in MB/s of input and
// documents per second, for a short abstract and a report of 3400 words;
// also with highlights (sentences collected, key sentences chosen, rendered
// with bold phrases and grey elided text, and read back).
#include <benchmark/benchmark.h>

#include <string>

#include "document_run.h"

namespace {

constexpr int kEnglish = 1;

std::string read_document(const char* name) {
  return phx_bench::corpus_document("english", name);
}

void read_english(benchmark::State& state, const std::string& text, bool text_filter,
                  bool highlights = false) {
  phx_bench::read_documents(state, kEnglish, text, text_filter, highlights);
}

void BM_EnglishAbstract(benchmark::State& state) {
  static const std::string text = read_document("abstract_networks.txt");
  read_english(state, text, state.range(0) != 0);
}
BENCHMARK(BM_EnglishAbstract)->Arg(0)->Arg(1)->ArgName("text_filter");

void BM_EnglishReport(benchmark::State& state) {
  static const std::string text = read_document("report_water.txt");
  read_english(state, text, state.range(0) != 0);
}
BENCHMARK(BM_EnglishReport)->Arg(0)->Arg(1)->ArgName("text_filter");

void BM_EnglishHighlightsAbstract(benchmark::State& state) {
  static const std::string text = read_document("abstract_networks.txt");
  read_english(state, text, true, true);
}
BENCHMARK(BM_EnglishHighlightsAbstract);

void BM_EnglishHighlightsReport(benchmark::State& state) {
  static const std::string text = read_document("report_water.txt");
  read_english(state, text, true, true);
}
BENCHMARK(BM_EnglishHighlightsReport);

// A long document: the report ten times over (34 000 words, past the
// content-word limit), as one stream.
void BM_EnglishLongStream(benchmark::State& state) {
  static const std::string text = [] {
    std::string report = read_document("report_water.txt");
    std::string all;
    for (int i = 0; i < 10; ++i) all += report;
    return all;
  }();
  read_english(state, text, false, state.range(0) != 0);
}
BENCHMARK(BM_EnglishLongStream)->Arg(0)->Arg(1)->ArgName("highlights");

// The short documents in turn, 20 000 bytes, as spanish_bench reads its own:
// the two languages compared on streams made alike.
void BM_EnglishCorpusStream(benchmark::State& state) {
  static const std::string text = phx_bench::corpus_of_size(
      "english", {"abstract_networks.txt", "news_storage.txt"}, 20000);
  read_english(state, text, false, state.range(0) != 0);
}
BENCHMARK(BM_EnglishCorpusStream)->Arg(0)->Arg(1)->ArgName("highlights");

}  // namespace
