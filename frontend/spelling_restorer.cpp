/*
 * Maps the engine's Latin-1 output back to UTF-8 in the document's own spelling, using counts
 * gathered while the document was folded. note_word and note_plain_word tally, per folded word,
 * each original spelling and the plain form. note_mark and note_plain_mark do the same for
 * typographic marks, split by opening or closing place. restore then scans the engine text once,
 * turning escapes into characters, words into their leading original and plain marks into
 * typographic ones. All notes must come before restore for its answers to reflect them.
 */
#include "spelling_restorer.h"

#include <algorithm>

#include "byte_decoders.h"
#include "latin1_folding.h"

namespace phraxis::frontend {
namespace {

// Latin-1 letters from 0xC0 up, leaving out the multiplication and division signs (0xD7, 0xF7).
bool is_latin1_word_byte(unsigned char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= 'a' && byte <= 'z') || (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

// Before an opening mark: nothing, a space or an opening bracket.
bool opens_after(char32_t previous) {
  // 0 stands for nothing emitted yet.
  return previous == 0 || previous == ' ' || previous == '\n' || previous == '\t' ||
         previous == '(' || previous == '[' || previous == '{' || previous == 0xA0;
}

// Only lowercase hex counts; any other character ends an escape.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Linear tally of at most 8 distinct values: a ninth new value is not recorded, while known values
// keep counting.
template <typename T>
void count(std::vector<std::pair<T, std::uint32_t>>& counts, const T& value) {
  for (auto& [known, number] : counts) {
    if (known == value) {
      ++number;
      return;
    }
  }
  if (counts.size() < 8) counts.emplace_back(value, 1);
}

// Strict > keeps the earliest entry on ties; null for an empty tally.
template <typename T>
const std::pair<T, std::uint32_t>* most_frequent(
    const std::vector<std::pair<T, std::uint32_t>>& counts) {
  const std::pair<T, std::uint32_t>* best = nullptr;
  for (const auto& entry : counts) {
    if (best == nullptr || entry.second > best->second) best = &entry;
  }
  return best;
}

}  // namespace

void append_utf8(char32_t c, std::string& out) {
  // Surrogate code points become U+FFFD. Example: U+00E9 gives C3 A9.
  if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

void SpellingRestorer::note_word(std::string_view folded, std::u32string_view original) {
  auto found = words_.find(folded);
  if (found == words_.end()) {
    // Past kMaxWords new words are ignored, but words already stored keep counting.
    if (words_.size() >= kMaxWords) return;
    found = words_.emplace(std::string(folded), Spellings{}).first;
  }
  count(found->second.originals, std::u32string(original));
}

void SpellingRestorer::note_plain_word(std::string_view folded) {
  // Only words already noted with another spelling get plain counts; others are never stored.
  if (words_.empty()) return;
  if (auto found = words_.find(folded); found != words_.end()) ++found->second.plain;
}

void SpellingRestorer::note_mark(Mark mark, char32_t original, bool opening) {
  count(marks_[static_cast<std::size_t>(mark)].originals[opening ? 1 : 0], original);
}

void SpellingRestorer::note_plain_mark(Mark mark) {
  ++marks_[static_cast<std::size_t>(mark)].plain;
}

const std::u32string* SpellingRestorer::restored_word(std::string_view folded) const {
  if (words_.empty()) return nullptr;
  const auto found = words_.find(folded);
  if (found == words_.end()) return nullptr;
  const auto* best = most_frequent(found->second.originals);
  // Example: Dvořák noted 3 times and Dvorak written plainly twice gives Dvořák; 2 against 2 keeps
  // the plain form.
  if (best == nullptr || best->second <= found->second.plain) return nullptr;
  return &best->first;
}

char32_t SpellingRestorer::restored_mark(Mark mark, bool opening) const {
  const MarkUse& use = marks_[static_cast<std::size_t>(mark)];
  // A single plain use of the mark anywhere turns its restoration off.
  if (use.plain > 0) return 0;
  const auto* best = most_frequent(use.originals[opening ? 1 : 0]);
  // With no original seen at this place, the other place's form is used: if only ” was seen, an
  // opening " also becomes ”.
  if (best == nullptr) best = most_frequent(use.originals[opening ? 0 : 1]);
  return best != nullptr ? best->first : 0;
}

std::string SpellingRestorer::restore(std::string_view text) const {
  std::string out;
  // Extra room for multibyte UTF-8.
  out.reserve(text.size() + text.size() / 8);
  char32_t previous = 0;
  auto emit = [&](char32_t c) {
    append_utf8(c, out);
    previous = c;
  };
  auto byte_at = [&](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : static_cast<unsigned char>(0);
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char byte = byte_at(i);
    if (text[i] == kEscapeByte) {
      char32_t character = 0;
      std::size_t digits = 0;
      while (digits < kEscapeDigits && i + 1 + digits < text.size()) {
        const int value = hex_value(text[i + 1 + digits]);
        if (value < 0) break;
        character = (character << 4) | static_cast<char32_t>(value);
        ++digits;
      }
      // An escape cut short by the engine (at its length limits) is dropped.
      if (digits == kEscapeDigits && character <= 0x10FFFF) emit(character);
      // The escape byte and the digits read are skipped even when the character is dropped.
      i += 1 + digits;
      continue;
    }
    if (is_latin1_word_byte(byte)) {
      std::size_t end = i + 1;
      while (end < text.size()) {
        const unsigned char next = byte_at(end);
        if (is_latin1_word_byte(next)) {
          ++end;
        } else if ((next == '\'' || next == '-') && is_latin1_word_byte(byte_at(end + 1))) {
          end += 2;
        } else {
          break;
        }
      }
      const std::string_view word = text.substr(i, end - i);
      // The word is looked up in its folded Latin-1 form; unknown words are emitted byte by byte
      // as Latin-1 characters.
      if (const std::u32string* original = restored_word(word)) {
        for (char32_t c : *original) emit(c);
      } else {
        for (char c : word) emit(static_cast<unsigned char>(c));
      }
      i = end;
      continue;
    }
    // The place is judged by the last character emitted, restored characters included.
    const bool opening = opens_after(previous);
    char32_t mark = 0;
    std::size_t length = 1;
    if (byte == '\'') {
      mark = restored_mark(Mark::apostrophe, opening);
    } else if (byte == '"') {
      mark = restored_mark(Mark::quote, opening);
    } else if (text.substr(i, 2) == "--" && opening &&
               (i + 2 == text.size() || byte_at(i + 2) == ' ')) {
      mark = restored_mark(Mark::long_dash, opening);
      length = 2;
    } else if (byte == '-' && opening && (i + 1 == text.size() || byte_at(i + 1) == ' ')) {
      mark = restored_mark(Mark::dash, opening);
    } else if (text.substr(i, 3) == "...") {
      mark = restored_mark(Mark::ellipsis, opening);
      length = 3;
    } else if (byte == '*') {
      mark = restored_mark(Mark::bullet, opening);
    }
    if (mark != 0) {
      emit(mark);
      i += length;
      continue;
    }
    const char32_t character = windows_1252_character(byte);
    // Bytes whose Windows-1252 character still falls in U+0080 to U+009F count as controls.
    const bool control =
        (byte < 0x20 && byte != '\n' && byte != '\t') || (character >= 0x80 && character <= 0x9F);
    if (control) {
      // Boundary and other control bytes are the engine's, not text.
      if (!out.empty() && previous != ' ') emit(' ');
    } else {
      emit(character);
    }
    ++i;
  }
  return out;
}

}  // namespace phraxis::frontend
