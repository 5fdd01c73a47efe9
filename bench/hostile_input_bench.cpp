// Inputs an attacker would choose, each beside a harmless control of the same
// size, to show that reading stays linear in the input:
//   - distinct words that share their last 32 letters (a hash that forgets
//     the start of a key puts them all in one chain), and the control with
//     the same letters at the front;
//   - automatic-language text whose language never becomes clear, passed in
//     one-byte buffers (every buffer is held back), and the same with the
//     language set;
//   - tens of thousands of go phrases: adding them, and ending a document of
//     1000 sentences with them.
// The texts are generated here; nothing large is kept in the repository.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "phx_api.h"

namespace {

constexpr std::string_view kSharedLetters = "qwertyuiopasdfghjklzxcvbnmqwerty";  // 32

StopMemory* shared_stop() {
  static StopMemory* stop = [] {
    StopMemory* made = nullptr;
    PhxCreateStopMemory(&made);
    return made;
  }();
  return stop;
}

// A word of its own for every number: its letters in base 26.
std::string own_letters(int number) {
  std::string letters;
  do {
    letters += static_cast<char>('a' + number % 26);
    number /= 26;
  } while (number > 0);
  return letters;
}

// `count` distinct words, ten to a line, with the shared letters after (or
// before) each word's own.
std::string word_file(int count, bool shared_at_end) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const std::string own = own_letters(i);
    text += shared_at_end ? own + std::string(kSharedLetters) : std::string(kSharedLetters) + own;
    text += i % 10 == 9 ? ".\n" : " ";
  }
  return text;
}

// Reads `text` as one document in buffers of `buffer_bytes`, ends it and
// reads the phrases back.
void read_document(StopMemory* stop, std::string_view text, int language,
                   std::size_t buffer_bytes, bool highlights = false) {
  DocumentMemory* doc = nullptr;
  PhxCreateDocumentMemory(&doc);
  PhxSetDocumentLanguage(doc, language);
  if (highlights) PhxActivateHighlights(doc);
  for (std::size_t at = 0; at < text.size(); at += buffer_bytes) {
    const std::string_view buffer = text.substr(at, buffer_bytes);
    PhxReadDocumentBuffer(doc, stop, buffer.data(), static_cast<int>(buffer.size()));
  }
  PhxSignalDocumentEnd(doc, stop);
  int count = 0;
  PhxGetPhraseListSize(doc, &count);
  benchmark::DoNotOptimize(count);
  PhxClearDocumentMemory(doc);
}

void BM_WordsSharingTheirEnding(benchmark::State& state) {
  const bool shared_at_end = state.range(1) != 0;
  const std::string text = word_file(static_cast<int>(state.range(0)), shared_at_end);
  for (auto _ : state) read_document(shared_stop(), text, 1, 1 << 16);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetLabel(shared_at_end ? "crafted: shared ending" : "control: shared beginning");
}
BENCHMARK(BM_WordsSharingTheirEnding)
    ->ArgNames({"words", "crafted"})
    ->Args({8000, 1})
    ->Args({8000, 0})
    ->Args({40000, 1})
    ->Args({40000, 0})
    ->Unit(benchmark::kMillisecond);

// Words that are in no language's lists: the identifier never leads, so all
// of the text is held back until the end.
void BM_UndecidedTextInOneByteBuffers(benchmark::State& state) {
  const int language = static_cast<int>(state.range(0));
  std::string text;
  for (int i = 0; text.size() < 128 * 1024; ++i) text += "zq" + own_letters(i) + (i % 12 == 11 ? ".\n" : " ");
  for (auto _ : state) read_document(shared_stop(), text, language, 1);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetLabel(language == 0 ? "automatic" : "English");
}
BENCHMARK(BM_UndecidedTextInOneByteBuffers)->ArgName("language")->Arg(0)->Arg(1)->Unit(
    benchmark::kMillisecond);

std::string go_phrase(int number) { return "zq" + own_letters(number) + " xv"; }

void BM_AddGoPhrases(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    StopMemory* stop = nullptr;
    PhxCreateStopMemory(&stop);
    state.ResumeTiming();
    for (int i = 0; i < count; ++i) PhxAddGoPhrase(stop, 1, 0, go_phrase(i).c_str(), 2);
    state.PauseTiming();
    PhxClearStopMemory(stop);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddGoPhrases)->Arg(40000)->Unit(benchmark::kMillisecond);

// A document of 1000 sentences, with highlights (go phrases are looked for
// in the stored sentences), none of which holds any of the go phrases.
void BM_EndWithManyGoPhrases(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  StopMemory* stop = nullptr;
  PhxCreateStopMemory(&stop);
  for (int i = 0; i < count; ++i) PhxAddGoPhrase(stop, 1, 0, go_phrase(i).c_str(), 2);
  std::string text;
  for (int i = 0; i < 1000; ++i) {
    text += "The engine reads sentence number " + own_letters(i) +
            " of the report about network security and keyphrase extraction.\n";
  }
  for (auto _ : state) read_document(stop, text, 1, 4096, true);
  PhxClearStopMemory(stop);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_EndWithManyGoPhrases)->Arg(0)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
