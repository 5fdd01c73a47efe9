// Brings the engine's Latin-1 results back to the document's own spelling.
//
// The folder (latin1_folder.h) tells the restorer, while the document is
// read, every word whose Latin-1 spelling differs from the original (Dvorak
// for Dvořák, O'Neill for O’Neill) and which typographic marks the folded
// quotes, dashes, ellipses and bullets stood for. A word of the results is
// put back when the document spelled it that way more often than it wrote
// the plain form; a plain mark is put back when the document never wrote the
// plain mark itself, choosing between opening and closing forms (“ and ”) by
// the place of the mark. Escapes of the folder become their characters again;
// the C1 bytes that Latin-1 text may hold become the Windows-1252 characters
// they stand for, so no output ever carries a C1 control.
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace phraxis::frontend {

class SpellingRestorer {
 public:
  // The typographic marks that fold to a plain mark.
  enum class Mark { apostrophe, quote, dash, long_dash, ellipsis, bullet };

  // A word of the document: its folded form and the original.
  void note_word(std::string_view folded, std::u32string_view original);
  // A word whose folded form is the original.
  void note_plain_word(std::string_view folded);
  // A typographic mark, opening (at the start of a word) or closing.
  void note_mark(Mark mark, char32_t original, bool opening);
  // The plain mark itself in the document.
  void note_plain_mark(Mark mark);

  // Latin-1 text of the engine as UTF-8, restored.
  std::string restore(std::string_view latin1) const;

  // A bound on the words remembered, so memory stays bounded for any
  // document (a long document repeats its words; new ones past the bound
  // keep their Latin-1 spelling).
  static constexpr std::size_t kMaxWords = 200000;

 private:
  struct Spellings {
    std::vector<std::pair<std::u32string, std::uint32_t>> originals;
    std::uint32_t plain = 0;
  };
  struct MarkUse {
    std::uint32_t plain = 0;
    // Most frequent original per place: [0] closing, [1] opening.
    std::array<std::vector<std::pair<char32_t, std::uint32_t>>, 2> originals;
  };

  const std::u32string* restored_word(std::string_view folded) const;
  char32_t restored_mark(Mark mark, bool opening) const;

  // Looked up by string_view, without a copy per word.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_map<std::string, Spellings, Hash, std::equal_to<>> words_;
  std::array<MarkUse, 6> marks_;
};

// A character as UTF-8.
void append_utf8(char32_t character, std::string& out);

}  // namespace phraxis::frontend
