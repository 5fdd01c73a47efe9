// The phrase matcher: finds a key phrase or go phrase in a sentence, with
// the options of a MatchType.
//
// Both texts are compared lower-cased unless the match is case-sensitive,
// and with accents folded to their base letters unless accents count. The
// phrase is first looked for as it stands (as a substring, or only between
// word boundaries when whole words are asked for); failing that, it may be
// matched word by word, each of its words inside one word of the text
// ("neural net" in "neural networks"), and failing that, byte by byte
// ignoring gaps ("data base" in "database").
#pragma once

#include <string>
#include <string_view>

#include "phx_api.h"
#include "text/byte_set.h"

namespace phx {

// The character sets of the matcher.
struct MatchCharacters {
  ByteSet gaps;             // may stand between words; skipped when gaps are ignored
  ByteSet word_boundaries;  // end a word for a whole-word match (besides the gaps)
};

// The reference sets: blanks, apostrophes, GS and RS are gaps; ASCII marks
// and guillemets are word boundaries.
inline constexpr MatchCharacters kReferenceMatchCharacters{
    ByteSet(std::string_view(" \n\t\v\f\r\b'\x92\xA0\x1D\x1E")),
    ByteSet(std::string_view("().,;:[]{}!?<>~\"`*&^%#$@|+=_\xAB\xBB")),
};

// MatchType bits.
inline constexpr int kMatchCase = PHX_MATCH_CASE_SENSITIVE;
inline constexpr int kMatchWholeWords = PHX_MATCH_WHOLE_WORDS;
inline constexpr int kMatchAccents = PHX_MATCH_ACCENTS_SIGNIFICANT;
inline constexpr int kMatchWordByWord = PHX_MATCH_WORD_BY_WORD;
inline constexpr int kMatchIgnoringGaps = PHX_MATCH_IGNORING_BLANKS;

enum MatchResult : int {
  kNotMatched = 0,
  kMatched = 1,
  kTooLongToMatch = 2,  // a text or phrase of kSentenceBufferBytes bytes or more
};

struct MatchSpan {
  int first = -1;  // first and last matched byte of the text
  int last = -1;
};

MatchResult match_phrase(const MatchCharacters& characters, std::string_view text,
                         std::string_view phrase, int match_type, MatchSpan& span);
// With the reference sets.
MatchResult match_phrase(std::string_view text, std::string_view phrase, int match_type,
                         MatchSpan& span);

// The same in two halves, for matching many phrases against one sentence
// without folding the sentence again for each: fold_for_match gives a text as
// the match type compares it (lower case unless case-sensitive, accents
// folded unless significant; the length stays), and match_folded matches a
// folded phrase in a folded text folded for the same match type.
std::string fold_for_match(std::string_view text, int match_type);
MatchResult match_folded(const MatchCharacters& characters, std::string_view text,
                         std::string_view phrase, int match_type,
                         MatchSpan& span);

}  // namespace phx
