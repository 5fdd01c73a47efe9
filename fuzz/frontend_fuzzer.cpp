// Fuzzes the front end: any bytes read as plain text, a web page or e-mail,
// in a charset picked by the input, in buffers of a size picked by the
// input, in automatic mode (with and without a fallback language) or a set
// language, with highlights on. Whatever the bytes, reading must end
// cleanly, and no key phrase or key sentence may hold a C0 or C1 control or
// an escape of the folder.
//
// Input layout: byte 0 format (low 2 bits) and language (next 3 bits),
// byte 1 charset, byte 2 buffer size; the rest is the document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "phraxis_frontend.hpp"

namespace {

constexpr std::size_t kSettingsBytes = 3;
constexpr std::size_t kMaxDocumentBytes = 1 << 16;

constexpr const char* kCharsets[] = {
    "", "utf-8", "utf-16le", "utf-16be", "windows-1252", "iso-8859-2", "shift_jis", "koi8-r"};

bool has_control(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) return true;
    // U+0080 to U+009F are C2 80 to C2 9F.
    if (byte == 0xC2 && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSettingsBytes || size > kSettingsBytes + kMaxDocumentBytes) return 0;
  static phraxis::StopMemory stop;
  phraxis::frontend::ReadOptions options;
  options.format = static_cast<phraxis::frontend::DocumentFormat>((data[0] & 3) % 3);
  const int language = (data[0] >> 2) & 7;
  options.language = static_cast<phraxis::Language>(language <= 6 ? language : 0);
  if (language == 7) options.fallback_language.reset();
  options.charset = kCharsets[data[1] % std::size(kCharsets)];
  options.buffer_size = 1 + data[2] * 7u;
  options.highlights = true;
  options.highlight_type = 31;
  const std::string_view document(reinterpret_cast<const char*>(data) + kSettingsBytes,
                                  size - kSettingsBytes);
  phraxis::frontend::DocumentResult result;
  try {
    result = phraxis::frontend::read_document(stop, document, options);
  } catch (const phraxis::Error&) {
    return 0;  // the engine refused a setting (a language it lacks)
  }
  for (const auto& phrase : result.phrases) {
    if (has_control(phrase.text)) std::abort();
  }
  for (const auto& highlight : result.highlights) {
    for (const auto& run : highlight) {
      if (has_control(run.text)) std::abort();
    }
  }
  return 0;
}
