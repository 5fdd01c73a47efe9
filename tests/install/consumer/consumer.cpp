// Reads a sentence with the C++ header of the installed package and prints
// the best key phrase.
#include <cstdio>
#include <phraxis.hpp>

int main() {
  phraxis::StopMemory stop;
  phraxis::Options options;
  options.language = phraxis::Language::english;
  const auto result = phraxis::extract(
      stop, "Solar panels turn sunlight into power. Solar panels are cheap.", options);
  if (result.phrases.empty()) return 1;
  std::printf("%s\n", result.phrases.front().text.c_str());
  return 0;
}
