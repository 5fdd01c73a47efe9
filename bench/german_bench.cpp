// German throughput, measured as the English one is (english_bench.cpp), on
// German documents of about the same sizes: an abstract of 1 kB and a report
// of 3000 words (21 kB), with and without highlights, and the report ten
// times over as one stream.
#include <benchmark/benchmark.h>

#include <string>

#include "document_run.h"

namespace {

constexpr int kGerman = 4;

std::string read_document(const char* name) { return phx_bench::corpus_document("german", name); }

void BM_GermanAbstract(benchmark::State& state) {
  static const std::string text = read_document("abstract_waerme.txt");
  phx_bench::read_documents(state, kGerman, text, state.range(0) != 0);
}
BENCHMARK(BM_GermanAbstract)->Arg(0)->Arg(1)->ArgName("text_filter");

void BM_GermanReport(benchmark::State& state) {
  static const std::string text = read_document("report_wasser.txt");
  phx_bench::read_documents(state, kGerman, text, state.range(0) != 0);
}
BENCHMARK(BM_GermanReport)->Arg(0)->Arg(1)->ArgName("text_filter");

void BM_GermanHighlightsAbstract(benchmark::State& state) {
  static const std::string text = read_document("abstract_waerme.txt");
  phx_bench::read_documents(state, kGerman, text, true, true);
}
BENCHMARK(BM_GermanHighlightsAbstract);

void BM_GermanHighlightsReport(benchmark::State& state) {
  static const std::string text = read_document("report_wasser.txt");
  phx_bench::read_documents(state, kGerman, text, true, true);
}
BENCHMARK(BM_GermanHighlightsReport);

void BM_GermanLongStream(benchmark::State& state) {
  static const std::string text = [] {
    const std::string report = read_document("report_wasser.txt");
    std::string all;
    for (int i = 0; i < 10; ++i) all += report;
    return all;
  }();
  phx_bench::read_documents(state, kGerman, text, false, state.range(0) != 0);
}
BENCHMARK(BM_GermanLongStream)->Arg(0)->Arg(1)->ArgName("highlights");

}  // namespace
