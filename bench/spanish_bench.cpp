// Spanish throughput, to compare with English (english_bench.cpp) on
// documents of the same size: a short article of 1100 bytes (the English
// abstract has 1200) and the corpus documents in turn, 20 000 bytes, with and
// without highlights.
#include "document_run.h"

namespace {

constexpr int kSpanish = 5;

void BM_SpanishArticle(benchmark::State& state) {
  static const std::string text = phx_bench::corpus_document("spanish", "agua_riego.txt");
  phx_bench::read_documents(state, kSpanish, text, state.range(0) != 0);
}
BENCHMARK(BM_SpanishArticle)->Arg(0)->Arg(1)->ArgName("text_filter");

void BM_SpanishHighlightsArticle(benchmark::State& state) {
  static const std::string text = phx_bench::corpus_document("spanish", "agua_riego.txt");
  phx_bench::read_documents(state, kSpanish, text, true, true);
}
BENCHMARK(BM_SpanishHighlightsArticle);

void BM_SpanishCorpusStream(benchmark::State& state) {
  static const std::string text = phx_bench::corpus_of_size(
      "spanish", {"agua_riego.txt", "vacunas.txt", "biblioteca.txt"}, 20000);
  phx_bench::read_documents(state, kSpanish, text, false, state.range(0) != 0);
}
BENCHMARK(BM_SpanishCorpusStream)->Arg(0)->Arg(1)->ArgName("highlights");

}  // namespace
