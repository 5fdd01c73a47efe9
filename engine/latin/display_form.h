// How a variant is shown: each word in the spelling seen with the fewest
// capitals, except that a phrase mixing capitalised and lower-case words
// takes the capitalised spelling of its lower-case words when every one of
// them was also seen capitalised ("information Retrieval" is shown as
// "Information Retrieval"). Words in capitals (NASA) never change.
#pragma once

#include <string_view>

#include "latin/latin_language.h"

namespace phx {

void display_form(const LatinContext& context, std::string_view variant, PhraseBuffer& out);

// The plain spellings of the variant's words joined by spaces, whatever
// their capitals.
void plain_display_form(const LatinContext& context, std::string_view variant, PhraseBuffer& out);

// The same, except that the words whose bit is set in `kept_words` (bit 0:
// the first word) keep their plain spelling and are left out of the rule.
void display_form_keeping(const DocumentMemory& doc, std::string_view variant,
                          unsigned kept_words, PhraseBuffer& out);

}  // namespace phx
