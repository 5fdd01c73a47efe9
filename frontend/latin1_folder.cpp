/*
 * Folds UTF-32 text into the engine's Latin-1 while telling the SpellingRestorer the words and
 * marks it will need to restore spellings. fold copies printable ASCII through and spells other
 * characters with append_latin1_spelling. Meanwhile it gathers each word as written in word_ and
 * as folded in folded_word_, until a non-word character calls end_word. end_word strips edge
 * apostrophes and hyphens as marks and reports the word either as plain or as a folded and
 * original pair. word_ and previous_ persist between calls, so a word split by a chunk boundary
 * stays whole, and finish reports the last word.
 */
#include "latin1_folder.h"

#include <algorithm>
#include <array>
#include <optional>

#include "latin1_folding.h"

namespace phraxis::frontend {
namespace {

using Mark = SpellingRestorer::Mark;

bool is_apostrophe(char32_t c) {
  return c == '\'' || c == 0x2019 || c == 0x02BC || c == 0x2018 || c == 0x02BB;
}
bool is_hyphen(char32_t c) { return c == '-' || (c >= 0x2010 && c <= 0x2013); }

constexpr bool is_latin1_letter_or_digit(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

// Built at compile time for fold's ASCII path; it agrees with is_word_character for every c below
// 0x80.
constexpr auto kAsciiWordCharacters = [] {
  std::array<bool, 128> table{};
  for (char32_t c = 0; c < 128; ++c) {
    table[c] = is_latin1_letter_or_digit(c) || c == '\'' || c == '-';
  }
  return table;
}();

// Letters and digits, and what may join them inside a word.
bool is_word_character(char32_t c) {
  // The soft hyphen, and beyond Latin-1 any letter that folds or character that vanishes, joins a
  // word, so a word with such letters stays one word for the restorer.
  if (c < 0x80) return is_latin1_letter_or_digit(c) || c == '\'' || c == '-';
  if (c <= 0xFF) return is_latin1_letter_or_digit(c) || c == 0xAD;
  if (is_apostrophe(c) || is_hyphen(c)) return true;
  const FoldKind kind = fold_kind(c);
  return kind == FoldKind::letter || kind == FoldKind::removed;
}

// A mark is opening at the start, after whitespace, an opening bracket or a no-break space;
// otherwise it is closing.
bool opens_after(char32_t previous) {
  return previous == 0 || previous == ' ' || previous == '\n' || previous == '\t' ||
         previous == '(' || previous == '[' || previous == '{' || previous == 0xA0 ||
         previous == '\r';
}

// Maps typographic marks to the restorer's kinds; characters mapped to nothing are not noted.
std::optional<Mark> mark_of(char32_t c) {
  switch (c) {
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x02BC:
    case 0x02BB:
      return Mark::apostrophe;
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
      return Mark::quote;
    case 0x2012:
    case 0x2013:
      return Mark::dash;
    case 0x2014:
    case 0x2015:
    case 0x2E3A:
    case 0x2E3B:
      return Mark::long_dash;
    case 0x2026:
      return Mark::ellipsis;
    case 0x2022:
    case 0x2023:
    case 0x2219:
    case 0x25E6:
      return Mark::bullet;
    default:
      return std::nullopt;
  }
}

// Engine punctuation that a key phrase loses from its words.
bool engine_strips(char c) { return c == '\''; }

}  // namespace

// ASCII forms are noted as plain marks. fold sends "." here only when it follows another ".", so
// only dot runs note an ellipsis.
void Latin1Folder::note_mark(char32_t c, bool opening) {
  if (c == '.') return restorer_->note_plain_mark(Mark::ellipsis);
  if (c == '\'') return restorer_->note_plain_mark(Mark::apostrophe);
  if (c == '"') return restorer_->note_plain_mark(Mark::quote);
  if (c == '*') return restorer_->note_plain_mark(Mark::bullet);
  if (c == '-') {
    // "--" written out is the plain long dash.
    restorer_->note_plain_mark(previous_ == '-' ? Mark::long_dash : Mark::dash);
    return;
  }
  // Other characters are noted with their opening flag only when mark_of knows them.
  if (auto mark = mark_of(c)) restorer_->note_mark(*mark, c, opening);
}

void Latin1Folder::fold(std::u32string_view text, std::string& out) {
  out.reserve(out.size() + text.size());
  for (char32_t c : text) {
    // Printable ASCII, nearly all of most documents, stays as it is.
    if (c >= 0x20 && c < 0x7F) {
      const auto byte = static_cast<char>(c);
      if (kAsciiWordCharacters[c]) {
        // Once a word reaches kMaxWordLength its characters still go to out, but word_too_long_
        // keeps end_word from reporting it.
        if (word_.size() < kMaxWordLength) {
          word_.push_back(c);
          folded_word_.push_back(byte);
        } else {
          word_too_long_ = true;
        }
      } else {
        if (!word_.empty()) end_word();
        // Apostrophes and hyphens are word characters here, so end_word notes them; only quotes,
        // asterisks and repeated dots are noted directly.
        if (c == '"' || c == '*' || (c == '.' && previous_ == '.')) note_mark(c, false);
      }
      out.push_back(byte);
      previous_ = c;
      continue;
    }
    if (is_word_character(c)) {
      if (word_.size() < kMaxWordLength) {
        word_.push_back(c);
        const std::size_t before = folded_word_.size();
        // The spelling goes to folded_word_ first, and its new part is copied to out, so both hold
        // the same bytes.
        append_latin1_spelling(c, folded_word_);
        out.append(folded_word_, before, std::string::npos);
        // The spelling differs from what was written only beyond Latin-1 or for the soft hyphen;
        // this flag lets end_word skip refolding.
        if (c > 0xFF || c == 0xAD) word_changed_ = true;
      } else {
        word_too_long_ = true;
        append_latin1_spelling(c, out);
      }
      previous_ = c;
      continue;
    }
    // Any other character ends the current word and may be a mark.
    if (!word_.empty()) end_word();
    note_mark(c, opens_after(previous_));
    append_latin1_spelling(c, out);
    previous_ = c;
  }
}

void Latin1Folder::finish() {
  if (!word_.empty()) end_word();
}

void Latin1Folder::end_word() {
  // Apostrophes and hyphens at the edges are marks, not part of the word.
  std::size_t first = 0;
  std::size_t last = word_.size();
  // opens_after(0) is always true, so leading edge characters are always noted as opening marks.
  bool opening = opens_after(0);
  while (first < last && (is_apostrophe(word_[first]) || is_hyphen(word_[first]))) {
    note_mark(word_[first], opening);
    ++first;
  }
  while (last > first && (is_apostrophe(word_[last - 1]) || is_hyphen(word_[last - 1]))) --last;
  // Trailing edge characters are noted as closing marks, after the leading ones.
  for (std::size_t i = last; i < word_.size(); ++i) note_mark(word_[i], false);
  if (first < last && !word_too_long_ && !word_changed_) {
    // Every character folded to itself: the folded word is the word.
    restorer_->note_plain_word(std::string_view(folded_word_).substr(first, last - first));
  } else if (first < last && !word_too_long_) {
    // The folded text of the trimmed word.
    std::string folded;
    for (std::size_t i = first; i < last; ++i) append_latin1_spelling(word_[i], folded);
    const std::u32string_view original(word_.data() + first, last - first);
    // word_changed_ may come from a trimmed edge character alone. Example: "dog’" trims ’ and
    // leaves "dog", which is then reported as plain.
    const bool changed =
        word_changed_ && std::any_of(original.begin(), original.end(),
                                     [](char32_t c) { return c > 0xFF || c == 0xAD; });
    if (changed) {
      restorer_->note_word(folded, original);
      // Key phrases leave the apostrophe out of their words.
      std::string stripped;
      for (char c : folded) {
        if (!engine_strips(c)) stripped.push_back(c);
      }
      // A second entry matches key phrases, which lose apostrophes. Example: "Dvořák’s" gives
      // "Dvorak's" and also "Dvoraks".
      if (stripped.size() != folded.size()) restorer_->note_word(stripped, original);
    } else {
      restorer_->note_plain_word(folded);
    }
  }
  // Resets the state so the next word starts clean, even one that was too long.
  word_.clear();
  folded_word_.clear();
  word_changed_ = false;
  word_too_long_ = false;
}

}  // namespace phraxis::frontend
