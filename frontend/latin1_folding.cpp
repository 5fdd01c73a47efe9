#include "latin1_folding.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "byte_decoders.h"

namespace phraxis::frontend {
namespace {

struct Spelling {
  char32_t character;
  std::string_view latin1;
};

// Letters, generated from the Unicode database.
constexpr Spelling kLetters[] = {
#include "latin1_letters.inc"
};

// Punctuation, spaces and a few symbols, by hand; sorted by character.
constexpr Spelling kPunctuation[] = {
    {0x02B9, "'"},     // modifier letter prime
    {0x02BB, "'"},     // modifier letter turned comma (Hawaiian ʻokina)
    {0x02BC, "'"},     // modifier letter apostrophe
    {0x02C6, "^"},     // modifier letter circumflex
    {0x02DC, "~"},     // small tilde
    {0x2010, "-"},     // hyphen
    {0x2011, "-"},     // non-breaking hyphen
    {0x2012, "-"},     // figure dash
    {0x2013, "-"},     // en dash
    {0x2014, " -- "},  // em dash: a pause between words, never a compound
    {0x2015, " -- "},  // horizontal bar
    {0x2016, "|"},     // double vertical line
    {0x2018, "'"},     // left single quotation mark
    {0x2019, "'"},     // right single quotation mark, the apostrophe
    {0x201A, "'"},     // single low-9 quotation mark
    {0x201B, "'"},     // single high-reversed-9 quotation mark
    {0x201C, "\""},    // left double quotation mark
    {0x201D, "\""},    // right double quotation mark
    {0x201E, "\""},    // double low-9 quotation mark
    {0x201F, "\""},    // double high-reversed-9 quotation mark
    {0x2020, "+"},     // dagger
    {0x2021, "+"},     // double dagger
    {0x2022, "*"},     // bullet
    {0x2023, "*"},     // triangular bullet
    {0x2024, "."},     // one dot leader
    {0x2025, ".."},    // two dot leader
    {0x2026, "..."},   // horizontal ellipsis
    {0x2027, "-"},     // hyphenation point
    {0x2032, "'"},     // prime
    {0x2033, "\""},    // double prime
    {0x2039, "\xAB"},  // single left-pointing angle quotation mark
    {0x203A, "\xBB"},  // single right-pointing angle quotation mark
    {0x203C, "!!"},    // double exclamation mark
    {0x2043, "-"},     // hyphen bullet
    {0x2044, "/"},     // fraction slash
    {0x2047, "??"},    // double question mark
    {0x2048, "?!"},    // question exclamation mark
    {0x2049, "!?"},    // exclamation question mark
    {0x20AC, "EUR"},   // euro sign
    {0x2122, "TM"},    // trade mark sign
    {0x2212, "-"},     // minus sign
    {0x2215, "/"},     // division slash
    {0x2219, "*"},     // bullet operator
    {0x25E6, "*"},     // white bullet
    {0x2E3A, " -- "},  // two-em dash
    {0x2E3B, " -- "},  // three-em dash
    {0xFB00, "ff"},    // ligatures
    {0xFB01, "fi"},   {0xFB02, "fl"}, {0xFB03, "ffi"},
    {0xFB04, "ffl"},  {0xFB05, "st"}, {0xFB06, "st"},
};

template <std::size_t N>
const Spelling* find(const Spelling (&table)[N], char32_t character) {
  const auto* end = table + N;
  const auto* found = std::lower_bound(
      table, end, character, [](const Spelling& s, char32_t c) { return s.character < c; });
  return found != end && found->character == character ? found : nullptr;
}

bool is_space(char32_t c) {
  return (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0x1680 ||
         c == 0x2028 || c == 0x2029;
}

bool is_removed(char32_t c) {
  return c == 0x00AD || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF || c == 0x034F;
}

// Control characters that the engine reads as layout or as boundaries.
bool is_kept_control(char32_t c) {
  return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\b' || c == 0x1D ||
         c == 0x1E;
}

bool is_fullwidth_ascii(char32_t c) { return c >= 0xFF01 && c <= 0xFF5E; }

void append_escape(char32_t character, std::string& out) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out.push_back(kEscapeByte);
  for (int shift = 20; shift >= 0; shift -= 4) out.push_back(kDigits[(character >> shift) & 0xF]);
}

}  // namespace

FoldKind fold_kind(char32_t c) {
  if (c < 0x20) return is_kept_control(c) ? FoldKind::same : FoldKind::space;
  if (c == 0x7F) return FoldKind::space;
  if (c >= 0x80 && c <= 0x9F) {
    // A C1 control in decoded text is a Windows-1252 character decoded as
    // Latin-1 on its way here.
    const char32_t meant = windows_1252_character(static_cast<unsigned char>(c));
    return meant == c ? FoldKind::space : fold_kind(meant);
  }
  if (is_removed(c)) return FoldKind::removed;
  if (c <= 0xFF) return FoldKind::same;
  if (find(kLetters, c) != nullptr || is_fullwidth_ascii(c)) return FoldKind::letter;
  if (find(kPunctuation, c) != nullptr) return FoldKind::punctuation;
  if (is_space(c)) return FoldKind::space;
  return FoldKind::escaped;
}

void append_latin1_spelling(char32_t c, std::string& out) {
  if (c < 0x20) {
    out.push_back(is_kept_control(c) ? static_cast<char>(c) : ' ');
    return;
  }
  if (c == 0x7F) {
    out.push_back(' ');
    return;
  }
  if (c >= 0x80 && c <= 0x9F) {
    const char32_t meant = windows_1252_character(static_cast<unsigned char>(c));
    if (meant == c) {
      out.push_back(' ');
    } else {
      append_latin1_spelling(meant, out);
    }
    return;
  }
  if (is_removed(c)) return;
  if (c <= 0xFF) {
    out.push_back(static_cast<char>(c));
    return;
  }
  if (const Spelling* letter = find(kLetters, c)) {
    out.append(letter->latin1);
  } else if (is_fullwidth_ascii(c)) {
    out.push_back(static_cast<char>(c - 0xFEE0));
  } else if (const Spelling* mark = find(kPunctuation, c)) {
    out.append(mark->latin1);
  } else if (is_space(c)) {
    out.push_back(c == 0x2028 || c == 0x2029 ? '\n' : ' ');
  } else {
    append_escape(c, out);
  }
}

}  // namespace phraxis::frontend
