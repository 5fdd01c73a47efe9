// The character sets in which French differs from the reference: the
// apostrophes separate words, so they are neither punctuation nor closing
// bytes, and ":" and ";" keep the space French puts before them.
#pragma once

#include "latin/latin_characters.h"
#include "latin/sentence_collector.h"
#include "text/punctuation.h"

namespace phx {

// The reference punctuation without the apostrophe and 0x92.
inline constexpr ByteSet kFrenchPunctuation = join_sets(kMarkBytes, "\x91\x93\x94\x1D\x1E");
inline constexpr std::string_view kFrenchClosingBytes = "!?,.)]>}\x92\x94\xBB";

inline constexpr SentenceCharacters kFrenchSentenceCharacters{
    .bullets = ByteSet(kBulletBytes),
    .opening = ByteSet(kOpeningBytes),
    .closing = ByteSet(kFrenchClosingBytes),
    .closing_quotes = ByteSet(kClosingQuoteBytes),
    .strong_before_stop = ByteSet(kStrongBeforeStopBytes),
};

}  // namespace phx
