// German stems. Candidates merge on words cut to n bytes (German plurals and
// cases change the end of a word, so the English "s" rule would only merge
// the wrong words). A compound is cut into pieces so that it can count for
// the words it is made of. And before output, a suffix stemmer reduces
// single words far enough that the forms of one word meet (Organisation,
// Organisationen), so that only one of them is output.
#include <algorithm>
#include <iterator>
#include <span>

#include "latin/german.h"
#include "latin/stemmer.h"

namespace phx {
namespace {

// The first bytes of a word are never removed.
constexpr std::size_t kKeptPrefixBytes = 3;
constexpr std::size_t kLongestSuffixBytes = 7;

// Suffixes by length (index = length); tried longest first.
constexpr std::string_view kSuffixes7[] = {"isation"};
constexpr std::string_view kSuffixes5[] = {"ation", "ismus"};
constexpr std::string_view kSuffixes4[] = {"itat", "tion"};
constexpr std::string_view kSuffixes3[] = {"ier", "ing", "sch", "ung"};
constexpr std::string_view kSuffixes2[] = {"em", "er"};
constexpr std::string_view kSuffixes1[] = {"e", "n", "s"};

std::span<const std::string_view> suffixes_of_length(std::size_t length) {
  switch (length) {
    case 7: return kSuffixes7;
    case 5: return kSuffixes5;
    case 4: return kSuffixes4;
    case 3: return kSuffixes3;
    case 2: return kSuffixes2;
    case 1: return kSuffixes1;
    default: return {};
  }
}

// The length of the suffix to remove from the word, 0 for none.
std::size_t removable_suffix(std::string_view word) {
  if (word.size() <= kKeptPrefixBytes) return 0;
  const std::size_t longest = std::min(kLongestSuffixBytes, word.size() - kKeptPrefixBytes);
  for (std::size_t length = longest; length >= 1; --length) {
    const std::string_view ending = word.substr(word.size() - length);
    // Prozess, Kompass: a double s is part of the word.
    if (length == 2 && ending == "ss") return 0;
    for (std::string_view suffix : suffixes_of_length(length)) {
      if (ending == suffix) return length;
    }
  }
  return 0;
}

}  // namespace

void german_stem_candidate(const LatinContext&, std::string_view candidate, PhraseBuffer& stem,
                           int stem_length) {
  truncate_candidate(candidate, stem, stem_length);
}

void german_suffix_stem(std::string_view word, PhraseBuffer& stem) {
  std::string_view rest = word;
  while (const std::size_t length = removable_suffix(rest)) {
    rest.remove_suffix(length);
  }
  stem.assign(rest);
}

void compound_pieces(std::string_view word, int n, CompoundPieces& out) {
  out.count = 0;
  if (n <= 0 || word.empty()) return;
  const auto window = static_cast<std::size_t>(n);
  const std::size_t offsets = std::min(word.size(), std::size(out.pieces));
  for (std::size_t offset = 0; offset < offsets; ++offset) {
    const std::string_view piece = word.substr(offset, window);
    if (offset > 0 && piece.size() < std::min(window, kMinCompoundTailBytes)) break;
    out.pieces[out.count++] = piece;
  }
}

}  // namespace phx
