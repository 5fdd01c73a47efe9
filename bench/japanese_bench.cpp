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
#include "phx_api.h"

namespace {

constexpr int kJapanese = 3;
constexpr int kShiftJis = 3;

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

StopMemory* shared_stop() {
  static StopMemory* stop = [] {
    StopMemory* made = nullptr;
    PhxCreateStopMemory(&made);
    return made;
  }();
  return stop;
}

void read_japanese(benchmark::State& state, const std::string& text, bool highlights) {
  StopMemory* stop = shared_stop();
  constexpr std::size_t kBufferBytes = 4096;
  for (auto _ : state) {
    DocumentMemory* doc = nullptr;
    PhxCreateDocumentMemory(&doc);
    PhxSetDocumentLanguage(doc, kJapanese);
    PhxSetInputCode(doc, kShiftJis);
    PhxSetOutputCode(doc, kShiftJis);
    if (highlights) {
      PhxActivateHighlights(doc);
      PhxSetHighlightType(doc, 28);
    }
    for (std::size_t at = 0; at < text.size(); at += kBufferBytes) {
      const std::size_t size = std::min(kBufferBytes, text.size() - at);
      PhxReadDocumentBuffer(doc, stop, text.data() + at, static_cast<int>(size));
    }
    PhxSignalDocumentEnd(doc, stop);
    int count = 0;
    PhxGetPhraseListSize(doc, &count);
    benchmark::DoNotOptimize(count);
    if (highlights) {
      PhxGetHighlightListSize(doc, &count);
      for (int i = 0; i < count; ++i) {
        const char* highlight = nullptr;
        PhxGetHighlightByIndex(doc, i, &highlight);
        benchmark::DoNotOptimize(highlight);
      }
    }
    PhxClearDocumentMemory(doc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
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
