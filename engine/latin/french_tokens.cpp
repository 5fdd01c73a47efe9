/*
 * Builds the French token character sets once, at compile time: both start as the separator bytes
 * joined with the apostrophe bytes, and only the layout set also takes the group and record
 * separators; French tokens are then read by handing these sets to the shared separated-token
 * reader.
 */
#include "latin/french_tokens.h"

#include "latin/latin_characters.h"

namespace phx {
namespace {

constexpr std::string_view kApostrophes = "'\x92";

constexpr TokenCharacters make_french_token_characters() {
  TokenCharacters characters{join_sets(kSeparatorBytes, kApostrophes),
                             join_sets(kSeparatorBytes, kApostrophes)};
  // Only the layout set gets these two separators; the other set stays as built above.
  characters.layout.add(static_cast<unsigned char>(kGroupSeparator));
  characters.layout.add(static_cast<unsigned char>(kRecordSeparator));
  return characters;
}

// A constant with static storage, so the reference returned below stays valid for the whole run.
constexpr TokenCharacters kFrenchTokenCharacters = make_french_token_characters();

}  // namespace

const TokenCharacters& french_token_characters() { return kFrenchTokenCharacters; }

TokenRead read_french_token(TokenBuffer& token, std::size_t max_len, std::string_view buffer,
                            std::size_t& position, DocumentMemory& doc) {
  return read_separated_token(token, max_len, buffer, position, doc, kFrenchTokenCharacters);
}

}  // namespace phx
