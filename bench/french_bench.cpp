// French throughput, on documents of the sizes of the English ones: an
// abstract of 200 words and a report of 3300 words, plain and with
// highlights, and the report ten times over as one stream. Compare with
// english_bench: French runs the same pipeline with its apostrophe splits,
// linking words and larger verb list.
#include <benchmark/benchmark.h>

#include <string>

#include "document_run.h"

namespace {

std::string read_document(const char* name) {
  return phx_bench::corpus_document("french", name);
}

constexpr int kFrench = 2;

void BM_FrenchAbstract(benchmark::State& state) {
  static const std::string text = read_document("resume_reconnaissance.txt");
  phx_bench::read_documents(state, kFrench, text, state.range(0) != 0);
}
BENCHMARK(BM_FrenchAbstract)->Arg(0)->Arg(1)->ArgName("text_filter");

void BM_FrenchReport(benchmark::State& state) {
  static const std::string text = read_document("rapport_eau.txt");
  phx_bench::read_documents(state, kFrench, text, state.range(0) != 0);
}
BENCHMARK(BM_FrenchReport)->Arg(0)->Arg(1)->ArgName("text_filter");

void BM_FrenchHighlightsAbstract(benchmark::State& state) {
  static const std::string text = read_document("resume_reconnaissance.txt");
  phx_bench::read_documents(state, kFrench, text, true, true);
}
BENCHMARK(BM_FrenchHighlightsAbstract);

void BM_FrenchHighlightsReport(benchmark::State& state) {
  static const std::string text = read_document("rapport_eau.txt");
  phx_bench::read_documents(state, kFrench, text, true, true);
}
BENCHMARK(BM_FrenchHighlightsReport);

// Past the content-word limit, as one stream.
void BM_FrenchLongStream(benchmark::State& state) {
  static const std::string text = [] {
    const std::string report = read_document("rapport_eau.txt");
    std::string all;
    for (int i = 0; i < 10; ++i) all += report;
    return all;
  }();
  phx_bench::read_documents(state, kFrench, text, false, state.range(0) != 0);
}
BENCHMARK(BM_FrenchLongStream)->Arg(0)->Arg(1)->ArgName("highlights");

}  // namespace
