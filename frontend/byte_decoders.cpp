/*
 * Three stream decoders sit behind ByteDecoder: a UTF-8 decoder, a UTF-16 decoder for either byte
 * order, and a wrapper of an iconv converter that produces UTF-32LE. Each decode call appends code
 * points to out and keeps an incomplete tail in the decoder's own state for the next call, and
 * finish flushes that tail as invalid input. Every invalid byte or unit adds one to invalid_.
 */
#include "byte_decoders.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <optional>

namespace phraxis::frontend {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr std::array<char16_t, 32> kWindows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

class Utf8Decoder : public ByteDecoder {
 public:
  void decode(std::string_view bytes, std::u32string& out) override {
    if (held_.empty()) return decode_run(bytes, out);
    // The last buffer ended inside a sequence: go on from its start.
    const std::string joined = held_ + std::string(bytes);
    held_.clear();
    decode_run(joined, out);
  }

  void finish(std::u32string& out) override {
    std::string_view rest = held_;
    while (!rest.empty()) {
      // With final set, an unfinished sequence is split into invalid single bytes, each read as
      // Windows-1252: E2 82 left at the end gives two characters and adds two to invalid_.
      const Step step = next(rest, true);
      emit(step, out);
      rest.remove_prefix(step.length);
    }
    held_.clear();
  }

 private:
  struct Step {
    char32_t character = 0;
    std::size_t length = 1;
    bool valid = true;
    bool incomplete = false;
  };

  // The sequence at the start of `bytes` (which is not empty). A sequence
  // cut off by the end of `bytes` is incomplete unless `final`; a byte that
  // cannot start or continue a sequence is invalid on its own.
  static Step next(std::string_view bytes, bool final) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return {lead, 1, true, false};
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Lead bytes 0xC0, 0xC1 and 0xF5 to 0xFF, and the continuation range 0x80 to 0xBF, leave
    // length 0 and are invalid alone; the narrowed second-byte ranges after 0xE0, 0xED, 0xF0 and
    // 0xF4 reject overlong forms, UTF-16 surrogates and values past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    const Step invalid{windows_1252_character(lead), 1, false, false};
    if (length == 0) return invalid;
    // The lead keeps its low 7 - length bits, and each continuation adds six: for E2 82 AC, length
    // 3 keeps 0x02, then 0x82 and 0x2C give 0x20AC.
    char32_t code_point = lead & (0xFF >> (length + 1));
    for (std::size_t taken = 1; taken < length; ++taken) {
      // The bytes before this point have all passed the checks, so a cut-off sequence is held only
      // when what arrived could still be valid; a bad byte earlier is reported at once.
      if (taken == bytes.size()) return final ? invalid : Step{0, 0, true, true};
      const auto byte = static_cast<unsigned char>(bytes[taken]);
      const bool allowed = taken == 1 ? (byte >= low && byte <= high) : (byte & 0xC0) == 0x80;
      if (!allowed) return invalid;
      code_point = (code_point << 6) | (byte & 0x3F);
    }
    return {code_point, length, true, false};
  }

  void decode_run(std::string_view bytes, std::u32string& out) {
    while (!bytes.empty()) {
      const Step step = next(bytes, false);
      if (step.incomplete) {
        held_.assign(bytes);
        return;
      }
      emit(step, out);
      bytes.remove_prefix(step.length);
    }
  }

  void emit(const Step& step, std::u32string& out) {
    out.push_back(step.character);
    if (!step.valid) ++invalid_;
  }

  std::string held_;
};

class Utf16Decoder : public ByteDecoder {
 public:
  explicit Utf16Decoder(bool big_endian) : big_endian_(big_endian) {}

  void decode(std::string_view bytes, std::u32string& out) override {
    for (char byte : bytes) {
      // odd_byte_ holds the first byte of a unit until its partner arrives, possibly in the next
      // buffer.
      if (!odd_byte_) {
        odd_byte_ = static_cast<unsigned char>(byte);
        continue;
      }
      const unsigned first = *odd_byte_;
      const unsigned second = static_cast<unsigned char>(byte);
      odd_byte_.reset();
      unit(static_cast<char16_t>(big_endian_ ? (first << 8) | second : (second << 8) | first), out);
    }
  }

  void finish(std::u32string& out) override {
    if (high_surrogate_) {
      out.push_back(kReplacement);
      ++invalid_;
      high_surrogate_ = 0;
    }
    if (odd_byte_) {
      out.push_back(kReplacement);
      ++invalid_;
      odd_byte_.reset();
    }
  }

 private:
  void unit(char16_t value, std::u32string& out) {
    // A pending high surrogate pairs only with a low one: D83D then DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600; any other unit turns the pending one into a replacement and is then
    // handled on its own.
    if (high_surrogate_) {
      const char16_t high = high_surrogate_;
      high_surrogate_ = 0;
      if (value >= 0xDC00 && value <= 0xDFFF) {
        out.push_back(0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (value - 0xDC00));
        return;
      }
      out.push_back(kReplacement);
      ++invalid_;
    }
    if (value >= 0xD800 && value <= 0xDBFF) {
      high_surrogate_ = value;
    } else if (value >= 0xDC00 && value <= 0xDFFF) {
      out.push_back(kReplacement);
      ++invalid_;
    } else {
      out.push_back(value);
    }
  }

  bool big_endian_;
  std::optional<unsigned char> odd_byte_;
  char16_t high_surrogate_ = 0;
};

// Any other charset, through the C library's iconv, to UTF-32LE.
class IconvDecoder : public ByteDecoder {
 public:
  explicit IconvDecoder(iconv_t converter) : converter_(converter) {}
  ~IconvDecoder() override { iconv_close(converter_); }
  IconvDecoder(const IconvDecoder&) = delete;
  IconvDecoder& operator=(const IconvDecoder&) = delete;

  void decode(std::string_view bytes, std::u32string& out) override {
    if (!held_.empty()) {
      held_.append(bytes);
      const std::string joined = std::move(held_);
      held_.clear();
      convert(joined, out, false);
      return;
    }
    convert(bytes, out, false);
  }

  void finish(std::u32string& out) override {
    const std::string rest = std::move(held_);
    held_.clear();
    convert(rest, out, true);
    // Back to the initial shift state.
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
  }

 private:
  void convert(std::string_view bytes, std::u32string& out, bool final) {
    char* in = const_cast<char*>(bytes.data());
    std::size_t in_left = bytes.size();
    std::array<char, 4096> buffer;
    while (in_left > 0) {
      char* out_at = buffer.data();
      std::size_t out_left = buffer.size();
      // iconv advances in and out_at itself; whatever it wrote is appended before its result is
      // checked, so output from a call that stops on an error is kept.
      const std::size_t result = iconv(converter_, &in, &in_left, &out_at, &out_left);
      append_utf32(buffer.data(), static_cast<std::size_t>(out_at - buffer.data()), out);
      if (result != static_cast<std::size_t>(-1)) break;
      // E2BIG only means the 4096-byte buffer filled; it has just been drained, so iconv is called
      // again.
      if (errno == E2BIG) continue;
      if (errno == EINVAL && !final) {
        held_.assign(in, in_left);  // a sequence the next buffer completes
        return;
      }
      // An invalid (or, at the end, incomplete) sequence: one byte of it is
      // read as Windows-1252 and decoding resumes after it.
      out.push_back(windows_1252_character(static_cast<unsigned char>(*in)));
      ++invalid_;
      ++in;
      --in_left;
    }
  }

  static void append_utf32(const char* bytes, std::size_t size, std::u32string& out) {
    // Every four bytes are one little-endian code point, low byte first, because the converter was
    // opened for UTF-32LE.
    for (std::size_t i = 0; i + 3 < size; i += 4) {
      const auto b = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i + k]));
      };
      out.push_back(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
    }
  }

  iconv_t converter_;
  std::string held_;
};

std::string lower_name(std::string_view name) {
  std::string lower;
  for (char c : name) {
    // Quotes and white space are dropped and case is lowered, so ' "UTF-8" ' becomes utf-8; a
    // leading x- is removed afterwards.
    if (c == '"' || c == '\'' || std::isspace(static_cast<unsigned char>(c))) continue;
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  if (lower.starts_with("x-")) lower.erase(0, 2);
  return lower;
}

}  // namespace

char32_t windows_1252_character(unsigned char byte) {
  // Bytes 0x80 to 0x9F are looked up in the 32-entry table; every other byte is returned as the
  // same code point.
  if (byte >= 0x80 && byte <= 0x9F) return kWindows1252High[byte - 0x80];
  return byte;
}

std::string canonical_charset(std::string_view charset) {
  const std::string name = lower_name(charset);
  // Aliases of UTF-8, of UTF-16 (unmarked UTF-16 and UCS-2 taken as little-endian), and of Latin-1
  // and ASCII fold to one name each; any other name passes through for iconv.
  if (name == "utf-8" || name == "utf8" || name == "unicode-1-1-utf-8") return "utf-8";
  if (name == "utf-16" || name == "utf-16le" || name == "utf16" || name == "ucs-2" ||
      name == "ucs2" || name == "unicode") {
    return "utf-16le";
  }
  if (name == "utf-16be" || name == "unicodefffe") return "utf-16be";
  if (name == "iso-8859-1" || name == "iso8859-1" || name == "iso_8859-1" || name == "latin1" ||
      name == "latin-1" || name == "l1" || name == "us-ascii" || name == "ascii" ||
      name == "ansi_x3.4-1968" || name == "cp819" || name == "ibm819" || name == "cp1252") {
    return "windows-1252";
  }
  return name;
}

std::unique_ptr<ByteDecoder> make_decoder(std::string_view charset) {
  const std::string name = canonical_charset(charset);
  if (name.empty()) return nullptr;
  if (name == "utf-8") return std::make_unique<Utf8Decoder>();
  if (name == "utf-16le") return std::make_unique<Utf16Decoder>(false);
  if (name == "utf-16be") return std::make_unique<Utf16Decoder>(true);
  const iconv_t converter = iconv_open("UTF-32LE", name.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return std::make_unique<IconvDecoder>(converter);
}

}  // namespace phraxis::frontend
