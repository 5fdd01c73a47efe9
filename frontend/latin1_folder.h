// Decoded text becomes the engine's Latin-1, chunk by chunk, while the
// restorer learns how to give the results their original spelling back.
#pragma once

#include <string>
#include <string_view>

#include "spelling_restorer.h"

namespace phraxis::frontend {

class Latin1Folder {
 public:
  explicit Latin1Folder(SpellingRestorer& restorer) : restorer_(&restorer) {}

  // Appends the Latin-1 form of `text` to `out`. A word may continue in the
  // next chunk.
  void fold(std::u32string_view text, std::string& out);
  // The end of the document: the last word is complete.
  void finish();

  // Longer words are folded but not remembered.
  static constexpr std::size_t kMaxWordLength = 64;

 private:
  void end_word();
  void note_mark(char32_t character, bool opening);

  SpellingRestorer* restorer_;
  std::u32string word_;      // the current word as written
  std::string folded_word_;  // and as folded
  bool word_changed_ = false;
  bool word_too_long_ = false;
  char32_t previous_ = 0;  // the character before the current one
};

}  // namespace phraxis::frontend
