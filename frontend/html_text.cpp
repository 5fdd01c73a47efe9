/*
 * Finds the charset a page declares in its first bytes, and turns character references beyond
 * Latin-1 into characters. declared_html_charset lowercases the bytes, then reads an XML
 * declaration's encoding or the first <meta> tag that holds "charset=". HtmlReferenceDecoder keeps
 * a started "&..." in pending_ across decode calls and resolves it at ";" through
 * reference_character. That function accepts numeric references beyond Latin-1 or in the C1 range,
 * and names found by binary search in the sorted table; anything else is written back unchanged.
 * finish must follow the last chunk so that an unended reference is written out.
 */
#include "html_text.h"

#include <algorithm>
#include <cctype>

namespace phraxis::frontend {
namespace {

struct NamedReference {
  std::string_view name;
  char32_t character;
};

// HTML's named references beyond Latin-1 that ordinary pages use; sorted by
// name. The Latin-1 ones are the engine's.
constexpr NamedReference kNamedReferences[] = {
    {"Dagger", 0x2021}, {"OElig", 0x0152},  {"Prime", 0x2033},  {"Scaron", 0x0160},
    {"Yuml", 0x0178},   {"apos", 0x0027},   {"bdquo", 0x201E},  {"bull", 0x2022},
    {"circ", 0x02C6},   {"dagger", 0x2020}, {"emsp", 0x2003},   {"ensp", 0x2002},
    {"euro", 0x20AC},   {"fnof", 0x0192},   {"hellip", 0x2026}, {"ldquo", 0x201C},
    {"lrm", 0x200E},    {"lsaquo", 0x2039}, {"lsquo", 0x2018},  {"mdash", 0x2014},
    {"minus", 0x2212},  {"ndash", 0x2013},  {"oelig", 0x0153},  {"permil", 0x2030},
    {"prime", 0x2032},  {"rdquo", 0x201D},  {"rlm", 0x200F},    {"rsaquo", 0x203A},
    {"rsquo", 0x2019},  {"sbquo", 0x201A},  {"scaron", 0x0161}, {"thinsp", 0x2009},
    {"tilde", 0x02DC},  {"trade", 0x2122},  {"zwj", 0x200D},    {"zwnj", 0x200C},
};

std::string lower(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

// Letters, digits and "-_.:" only, so a name ends at a quote, ";", space or ">".
bool is_charset_character(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ||
         c == ':';
}

// The value after "charset=" (or "encoding=") at `at`, quotes allowed.
std::optional<std::string> value_at(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '"' || text[at] == '\'')) ++at;
  // Leading spaces and quotes are skipped first. Example: "\"utf-8\">" gives "utf-8".
  std::size_t end = at;
  while (end < text.size() && is_charset_character(text[end])) ++end;
  // A bare "charset=" with nothing usable after it counts as no declaration.
  if (end == at) return std::nullopt;
  return std::string(text.substr(at, end - at));
}

// The character of "&...;" without its delimiters, or 0 to keep it as text.
char32_t reference_character(std::u32string_view body) {
  // "&;" stays as text.
  if (body.empty()) return 0;
  if (body[0] == '#') {
    const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
    std::size_t i = hex ? 2 : 1;
    // "&#;" and "&#x;" carry no digits and stay as text.
    if (i == body.size()) return 0;
    char32_t value = 0;
    for (; i < body.size(); ++i) {
      const char32_t c = body[i];
      int digit = -1;
      if (c >= '0' && c <= '9') digit = static_cast<int>(c - '0');
      if (hex && c >= 'a' && c <= 'f') digit = static_cast<int>(c - 'a' + 10);
      if (hex && c >= 'A' && c <= 'F') digit = static_cast<int>(c - 'A' + 10);
      if (digit < 0) return 0;
      value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
      // Checking after each digit keeps the value from overflowing: before a multiply it is at
      // most 0x10FFFF, and 16 times that still fits in char32_t.
      if (value > 0x10FFFF) return 0;
    }
    // Latin-1 references are the engine's; C1 values are Windows-1252 in
    // browsers, and the folder reads them so.
    if (value <= 0xFF && !(value >= 0x80 && value <= 0x9F)) return 0;
    // Surrogate code points are not characters, so they become the replacement character.
    if (value >= 0xD800 && value <= 0xDFFF) return 0xFFFD;
    return value;
  }
  std::string name;
  for (char32_t c : body) {
    // No name in the table has a non-ASCII character, so such a name cannot match.
    if (c > 0x7F) return 0;
    name.push_back(static_cast<char>(c));
  }
  return named_reference(name);
}

}  // namespace

// The lower_bound search needs kNamedReferences sorted by plain byte order, where upper case comes
// first ("Dagger", "OElig" before "apos"). The match is case-sensitive, so "Dagger" and "dagger"
// are different entries.
char32_t named_reference(std::string_view name) {
  const auto* end = std::end(kNamedReferences);
  const auto* found = std::lower_bound(
      std::begin(kNamedReferences), end, name,
      [](const NamedReference& entry, std::string_view key) { return entry.name < key; });
  return found != end && found->name == name ? found->character : 0;
}

std::optional<std::string> declared_html_charset(std::string_view first_bytes) {
  const std::string text = lower(first_bytes);
  // The declaration counts only at the very start. Its encoding is taken only before "?>"; when
  // there is no "?>", close is npos and any encoding found is taken.
  if (text.starts_with("<?xml")) {
    const auto close = text.find("?>");
    const auto encoding = text.find("encoding=");
    // 9 and 8 below are the lengths of "encoding=" and "charset=".
    if (encoding != std::string::npos && encoding < close) return value_at(text, encoding + 9);
  }
  // Each <meta> is tried in order. "charset=" is searched from the tag onward; when it lies past
  // the tag's ">", it belongs to a later tag, and the loop moves to the next <meta>.
  for (std::size_t meta = text.find("<meta"); meta != std::string::npos;
       meta = text.find("<meta", meta + 5)) {
    const auto close = text.find('>', meta);
    const auto charset = text.find("charset=", meta);
    // No "charset=" after this tag means none after any later tag either.
    if (charset == std::string::npos) break;
    if (close != std::string::npos && charset > close) continue;
    auto value = value_at(text, charset + 8);
    // A page that could be read this far is not UTF-16, whatever it says.
    if (value && value->starts_with("utf-16")) return std::string("utf-8");
    return value;
  }
  return std::nullopt;
}

void HtmlReferenceDecoder::flush_reference(std::u32string& out) {
  out.append(pending_);
  pending_.clear();
}

// pending_ is empty when the decoder is outside a reference; otherwise it holds "&" and the name
// or number read so far.
void HtmlReferenceDecoder::decode(std::u32string_view text, std::u32string& out) {
  for (char32_t c : text) {
    if (pending_.empty()) {
      if (c == '&') {
        pending_.push_back(c);
      } else {
        out.push_back(c);
      }
      continue;
    }
    if (c == ';') {
      // substr(1) drops the "&". On failure the ";" is added and the whole reference is written as
      // it came.
      const char32_t character = reference_character(std::u32string_view(pending_).substr(1));
      if (character != 0) {
        out.push_back(character);
        pending_.clear();
      } else {
        pending_.push_back(c);
        flush_reference(out);
      }
      continue;
    }
    const bool name_character =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '#';
    // A character that cannot be part of a name ends the reference as text, as does reaching
    // kMaxReference, so a body is at most 31 characters. A new "&" starts another candidate.
    // Example: "&amp&mdash;" writes "&amp" and then the em dash.
    if (!name_character || pending_.size() >= kMaxReference) {
      flush_reference(out);
      if (c == '&') {
        pending_.push_back(c);
      } else {
        out.push_back(c);
      }
      continue;
    }
    pending_.push_back(c);
  }
}

void HtmlReferenceDecoder::finish(std::u32string& out) { flush_reference(out); }

}  // namespace phraxis::frontend
