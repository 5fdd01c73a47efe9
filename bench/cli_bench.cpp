// phraxis as a batch tool: documents per second over a few thousand short
// English documents, and over as many short Japanese ones in UTF-8, with -j 1
// and -j 2 (the whole run: word lists loaded, files read, JSON lines
// written), and the start-up cost, loading the StopMemory with every
// language's built-in lists.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "phraxis.hpp"
#include "phraxis_cli.h"

namespace {

// Each DocumentSet writes this many files, and each timed run passes all of them to one CLI call,
// so one iteration counts as 3000 documents.
constexpr int kDocuments = 3000;

// The file is read in binary mode, so its bytes reach the caller unchanged, UTF-8 and line endings
// included; a file that cannot be opened gives an empty string.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// Sentences of the bundled English texts.
std::vector<std::string> english_sentences() {
  const std::filesystem::path source = PHX_SOURCE_DIR;
  std::string text;
  for (const char* file : {"samples/honey-bees.txt", "tests/cli/data/library.txt",
                           "tests/cli/data/engines.txt", "tests/cli/data/rivers.txt"}) {
    // The newline keeps the end of one file from running into the start of the next; the loop
    // below turns it into a space.
    text += read_file(source / file) + "\n";
  }
  std::vector<std::string> sentences;
  std::string sentence;
  // Each sentence ends at its own '.', so the next one begins with the space that followed it. The
  // documents built from these sentences therefore keep their words apart: "A. B." splits into
  // "A." and " B.". Any text after the last period is dropped.
  for (char c : text) {
    sentence.push_back(c == '\n' ? ' ' : c);
    if (c == '.') {
      sentences.push_back(sentence);
      sentence.clear();
    }
  }
  return sentences;
}

// Sentences of the Japanese test corpus (UTF-8), each ending with 。
std::vector<std::string> japanese_sentences() {
  const std::filesystem::path source = PHX_SOURCE_DIR;
  std::string text;
  for (const char* file : {"samples/toshokan.ja.txt", "tests/japanese/golden/news_earthquake.txt",
                           "tests/japanese/golden/tech_database.txt",
                           "tests/japanese/golden/quality_travel.txt"}) {
    text += read_file(source / file);
  }
  const std::string full_stop = "\xE3\x80\x82";
  std::vector<std::string> sentences;
  std::size_t from = 0;
  // Each sentence runs from `from` up to and including the three-byte stop, so "AB。CD。E" gives
  // "AB。" and "CD。" and drops "E". No separator is added between files, so a file's unterminated
  // tail joins the next file's first sentence.
  for (std::size_t at = text.find(full_stop); at != std::string::npos;
       at = text.find(full_stop, from)) {
    sentences.push_back(text.substr(from, at + full_stop.size() - from));
    from = at + full_stop.size();
  }
  return sentences;
}

// A few thousand short documents of 4 to 11 sentences each, made once.
class DocumentSet {
 public:
  DocumentSet(const char* name, const std::vector<std::string>& sentences) {
    directory_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(directory_);
    // The fixed seed makes every run write the same documents. The shift drops the low bits, whose
    // cycle in such a generator is short.
    unsigned state = 12345;
    auto next = [&] { return (state = state * 1103515245u + 12345u) >> 8; };
    for (int i = 0; i < kDocuments; ++i) {
      std::string document;
      // next() % 8 lies in 0..7, so each document has 4 to 11 sentences.
      const unsigned count = 4 + next() % 8;
      for (unsigned s = 0; s < count; ++s) document += sentences[next() % sentences.size()];
      const auto path = directory_ / ("doc" + std::to_string(i) + ".txt");
      std::ofstream(path, std::ios::binary) << document;
      files_.push_back(path.string());
      // This is the total written across all files, and run_batch reports it as bytes processed
      // per iteration.
      bytes_ += static_cast<std::int64_t>(document.size());
    }
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~DocumentSet() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  const std::vector<std::string>& files() const { return files_; }
  std::int64_t bytes() const { return bytes_; }

 private:
  std::filesystem::path directory_;
  std::vector<std::string> files_;
  std::int64_t bytes_ = 0;
};

// The set is built on the first call only and is shared by the -j 1 and -j 2 runs. The call
// happens before the timing loop, so writing the files is not timed.
const DocumentSet& documents() {
  static const DocumentSet set("phraxis-cli-bench", english_sentences());
  return set;
}

const DocumentSet& japanese_documents() {
  static const DocumentSet set("phraxis-cli-bench-ja", japanese_sentences());
  return set;
}

void run_batch(benchmark::State& state, const char* language, const DocumentSet& set) {
  // The arguments are built once, outside the timing loop. The benchmark's argument becomes the -j
  // value, and every file path follows the options.
  std::vector<std::string> arguments{"--lang", language, "--jsonl", "-j",
                                     std::to_string(state.range(0))};
  const auto& files = set.files();
  arguments.insert(arguments.end(), files.begin(), files.end());
  std::ostringstream errors;
  for (auto _ : state) {
    // A stream with no buffer starts in a bad state, so anything the CLI writes to it is dropped
    // rather than stored or printed.
    std::ostream discard(nullptr);
    const int status = phraxis_cli::run(arguments, discard, errors);
    if (status != 0) state.SkipWithError("phraxis failed");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
  state.SetBytesProcessed(state.iterations() * set.bytes());
  // kIsRate divides the count by the elapsed time. Because UseRealTime is set at registration,
  // that time is wall-clock time, which covers the work of the -j 2 threads.
  state.counters["documents_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(files.size()),
      benchmark::Counter::kIsRate);
}

void BM_PhraxisBatch(benchmark::State& state) { run_batch(state, "en", documents()); }
BENCHMARK(BM_PhraxisBatch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PhraxisJapaneseBatch(benchmark::State& state) {
  run_batch(state, "ja", japanese_documents());
}
BENCHMARK(BM_PhraxisJapaneseBatch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StopMemoryLoad(benchmark::State& state) {
  for (auto _ : state) {
    phraxis::StopMemory stop;
    // Passing the handle to DoNotOptimize keeps the load and destruction of every built-in list
    // from being optimized away.
    benchmark::DoNotOptimize(stop.handle());
  }
}
BENCHMARK(BM_StopMemoryLoad)->Unit(benchmark::kMillisecond);

}  // namespace
