// Memory of the front end's streaming path: a generated document of 200 MB
// is read from a file in buffers, and the process's peak resident memory is
// reported (peak_rss_mb) beside the bytes the front end took from the file
// (read_mb). Two documents: one the engine reads to its end (numbers and
// short words, which are never content words, so the engine never stops
// early), and one of plain English, where reading stops at the engine's
// content-word limit. Peak memory must stay near the engine's own tables,
// whatever the size of the file.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "phraxis_frontend.hpp"

namespace {

constexpr std::size_t kDocumentBytes = std::size_t{200} << 20;

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Writes `line` over and over until the file holds kDocumentBytes.
std::filesystem::path generate(const std::string& name, const std::string& line) {
  const auto path = std::filesystem::temp_directory_path() / name;
  if (std::filesystem::exists(path) && std::filesystem::file_size(path) >= kDocumentBytes) {
    return path;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::string block;
  while (block.size() < (1 << 20)) block += line;
  for (std::size_t written = 0; written < kDocumentBytes; written += block.size()) {
    std::fwrite(block.data(), 1, block.size(), file);
  }
  std::fclose(file);
  return path;
}

class CountingSource : public phraxis::frontend::ByteSource {
 public:
  explicit CountingSource(std::FILE* file) : stream_(file) {}
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t got = stream_.read(buffer, size);
    total_ += got;
    return got;
  }
  std::size_t total() const { return total_; }

 private:
  phraxis::frontend::StreamSource stream_;
  std::size_t total_ = 0;
};

void read_file(benchmark::State& state, const std::filesystem::path& path) {
  phraxis::StopMemory stop;
  phraxis::frontend::ReadOptions options;
  options.highlights = true;
  std::size_t total = 0;
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    CountingSource source(file);
    const auto result = phraxis::frontend::read_document(stop, source, options);
    benchmark::DoNotOptimize(result.phrases.data());
    std::fclose(file);
    total = source.total();
  }
  state.counters["read_mb"] = static_cast<double>(total) / (1 << 20);
  state.counters["peak_rss_mb"] = peak_rss_mb();
}

void BM_StreamWholeFile(benchmark::State& state) {
  static const auto path =
      generate("phraxis-stream-numbers.txt",
               "The 1024 of 2048 is 4096, and 8192 or 16384 is to be 32768 at 65536 by 131072.\n");
  read_file(state, path);
}
BENCHMARK(BM_StreamWholeFile)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StreamStopsAtLimit(benchmark::State& state) {
  static const auto path = generate(
      "phraxis-stream-english.txt",
      "Farmers in the valley depend on the river water for their fields and orchards. “The "
      "river’s flood,” said Dvořák, “feeds the valley.”\n");
  read_file(state, path);
}
BENCHMARK(BM_StreamStopsAtLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
