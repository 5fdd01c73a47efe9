// Whole documents through the public interface, for the throughput
// benchmarks of every language: create, read in 4 kB buffers, end, read the
// phrases (and highlights), clear. Counts MB/s of input and documents per
// second.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "phx_api.h"

namespace phx_bench {

// A document of a language's golden corpus (tests/golden/<folder>/).
inline std::string corpus_document(const char* folder, const char* name) {
  std::ifstream in(std::string(PHX_SOURCE_DIR) + "/tests/golden/" + folder + "/" + name,
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The documents one after another, over and over, cut to `bytes` at a space:
// streams of one size for every language, whatever its corpus holds.
inline std::string corpus_of_size(const char* folder, std::initializer_list<const char*> names,
                                  std::size_t bytes) {
  std::string all;
  while (all.size() < bytes) {
    const std::size_t before = all.size();
    for (const char* name : names) all += corpus_document(folder, name) + "\n\n";
    if (all.size() == before) break;  // nothing could be read
  }
  if (all.size() > bytes) all.resize(all.rfind(' ', bytes));
  return all;
}

inline StopMemory* shared_stop() {
  static StopMemory* stop = [] {
    StopMemory* made = nullptr;
    PhxCreateStopMemory(&made);
    return made;
  }();
  return stop;
}

// Highlights, when asked for, are rendered with bold phrases and grey elided
// text, and read back. `char_code` is the input and output code of the text.
inline void read_documents(benchmark::State& state, int language, const std::string& text,
                           bool text_filter, bool highlights = false,
                           int char_code = PHX_CODE_LATIN1) {
  if (text.empty()) {
    state.SkipWithError("the document could not be read");
    return;
  }
  StopMemory* stop = shared_stop();
  constexpr std::size_t kBufferBytes = 4096;
  for (auto _ : state) {
    DocumentMemory* doc = nullptr;
    PhxCreateDocumentMemory(&doc);
    PhxSetDocumentLanguage(doc, language);
    PhxSetInputCode(doc, char_code);
    PhxSetOutputCode(doc, char_code);
    if (!text_filter) PhxDeactivateTextFilter(doc);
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

}  // namespace phx_bench
