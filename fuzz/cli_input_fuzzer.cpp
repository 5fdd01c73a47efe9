// Fuzzes how the command-line tool turns a file's bytes into what the engine
// reads: the --encoding names, byte-order marks, UTF-8 and UTF-16 of any
// shape (ill-formed, truncated, surrogates, characters beyond the Basic
// Multilingual Plane), and the way back from UCS2 to UTF-8.
//
// Input layout: byte 0 chooses the encoding: below 0xF0 one of the names the
// tool accepts (in either case), else the next (byte 0 & 15) bytes are a
// name of their own; the rest is the file.
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input_encoding.h"
#include "unicode_text.h"

namespace {

using phraxis_cli::InputEncoding;

constexpr std::size_t kMaxFileBytes = 1 << 16;
constexpr std::array<std::string_view, 16> kNames = {
    "utf-8", "utf8", "utf-16", "utf-16le", "ucs2", "latin1", "iso-8859-1", "cp437",
    "sjis", "cp932", "jis", "euc-jp", "ksc", "euc-kr", "johap", "2"};

// Aborts (which the fuzzer reports) naming the line of the failed check.
void check(bool holds, int line = __builtin_LINE()) {
  if (!holds) {
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
  }
}

bool is_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// What the engine may be given: no surrogate units, since it knows no pairs.
void check_ucs2(std::u16string_view units) {
  for (char16_t unit : units) check(!is_surrogate(unit));
}

std::string little_endian_bytes(std::u16string_view units, bool big_endian = false) {
  std::string bytes;
  for (char16_t unit : units) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

// Well-formed text (nothing replaced) comes back byte for byte.
void check_utf8(std::string_view file) {
  const std::u16string units = phraxis_cli::utf8_to_ucs2(file);
  check(units.size() <= file.size());
  check_ucs2(units);
  if (units.find(phraxis_cli::kReplacementCharacter) == std::u16string::npos) {
    check(phraxis_cli::ucs2_to_utf8(units) == file);
  }
}

void check_utf16(std::string_view file, bool big_endian) {
  const std::u16string units = phraxis_cli::utf16_to_ucs2(file, big_endian);
  check(units.size() <= file.size() / 2 + 1);
  check_ucs2(units);
  if (file.size() % 2 == 0 &&
      units.find(phraxis_cli::kReplacementCharacter) == std::u16string::npos) {
    check(little_endian_bytes(units, big_endian) == file);
  }
}

// Any units, surrogates included, become UTF-8 that reads back as the same
// units with each surrogate replaced.
void check_back_to_utf8(std::string_view file) {
  std::u16string units;
  for (std::size_t i = 0; i + 1 < file.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<unsigned char>(file[i]) |
                                   (static_cast<unsigned char>(file[i + 1]) << 8));
  }
  std::u16string expected = units;
  for (char16_t& unit : expected) {
    if (is_surrogate(unit)) unit = phraxis_cli::kReplacementCharacter;
  }
  check(phraxis_cli::utf8_to_ucs2(phraxis_cli::ucs2_to_utf8(units)) == expected);
}

void check_prepared(std::string_view file, const InputEncoding& encoding) {
  const phraxis_cli::EngineInput input = phraxis_cli::prepare_input(file, encoding);
  if (encoding.kind == InputEncoding::Kind::engine_code) {
    check(input.code == encoding.code);
    check(input.bytes == file);
    return;
  }
  check(input.code == phraxis::CharCode::ucs2);
  check_ucs2(input.units);
  check(input.bytes == little_endian_bytes(input.units));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string name;
  std::string_view file;
  if (data[0] < 0xF0) {
    name = kNames[data[0] % kNames.size()];
    if (data[0] & 0x80) {
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    file = bytes;
  } else {
    const std::size_t length = std::min<std::size_t>(data[0] & 0x0F, bytes.size());
    name = std::string(bytes.substr(0, length));
    file = bytes.substr(length);
  }
  file = file.substr(0, kMaxFileBytes);

  const std::optional<InputEncoding> encoding = phraxis_cli::parse_encoding(name);
  check(data[0] >= 0xF0 || encoding.has_value());
  if (encoding) check_prepared(file, *encoding);
  check_utf8(file);
  check_utf16(file, false);
  check_utf16(file, true);
  check_back_to_utf8(file);
  return 0;
}
