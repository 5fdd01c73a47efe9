/*
 * Builds the shown text of a variant from the spellings recorded in the document memory.
 * plain_spellings splits the variant and pairs each word with its plain spelling, and each entry
 * point joins those with single spaces into `out`. display_form_keeping then swaps in capitalised
 * spellings when the ruled words mix capitals, and display_form calls it with no words kept.
 */
#include "latin/display_form.h"

#include "core/document_memory.h"
#include "latin/stemmer.h"

namespace phx {
namespace {

// Empty when the table has no entry for the word.
std::string_view spelling_in(const TextTable& table, std::string_view word) {
  const TermValue* value = table.find(word);
  return value != nullptr ? value->text_view() : std::string_view();
}

// Clears `out` first, so the later capital join replaces the plain one rather than appending to
// it.
void join(PhraseBuffer& out, const std::string_view (&words)[kMaxPhraseWords], int count) {
  out.clear();
  for (int i = 0; i < count; ++i) {
    if (i > 0) out.push_back(' ');
    out.append(words[i]);
  }
}

// The words of a variant with the spelling each was seen in most plainly.
struct PlainSpellings {
  std::string_view words[kMaxPhraseWords];
  std::string_view plain[kMaxPhraseWords];
  int count = 0;
};

PlainSpellings plain_spellings(const DocumentMemory& doc, std::string_view variant) {
  PlainSpellings spellings;
  for_each_phrase_word(variant, [&](std::string_view word) {
    std::string_view spelling = spelling_in(doc.plain_spelling, word);
    // A word with no recorded plain spelling is shown as the variant holds it.
    if (spelling.empty()) spelling = word;
    spellings.words[spellings.count] = word;
    spellings.plain[spellings.count] = spelling;
    ++spellings.count;
  });
  return spellings;
}

bool is_kept(unsigned kept_words, int word) { return ((kept_words >> word) & 1U) != 0; }

}  // namespace

void plain_display_form(const LatinContext& context, std::string_view variant, PhraseBuffer& out) {
  const PlainSpellings spellings = plain_spellings(context.doc, variant);
  join(out, spellings.plain, spellings.count);
}

void display_form_keeping(const DocumentMemory& doc, std::string_view variant,
                          unsigned kept_words, PhraseBuffer& out) {
  const PlainSpellings spellings = plain_spellings(doc, variant);
  const int count = spellings.count;
  int ruled = 0;  // words the capitalisation rule looks at
  int capitalised = 0;
  for (int i = 0; i < count; ++i) {
    if (is_kept(kept_words, i)) continue;
    ++ruled;
    if (is_capitalised(spellings.plain[i])) ++capitalised;
  }
  join(out, spellings.plain, count);
  // One word, or no mix among the ruled words: the plain join already in `out` is the result.
  // "information Retrieval" has ruled 2 and capitalised 1, so it goes on.
  if (count == 1 || capitalised == 0 || capitalised == ruled) return;

  std::string_view capital[kMaxPhraseWords];
  // Only a ruled lower-case word is swapped: "information" takes "Information", giving
  // "Information Retrieval".
  for (int i = 0; i < count; ++i) {
    capital[i] = spellings.plain[i];
    if (is_kept(kept_words, i) || is_capitalised(spellings.plain[i])) continue;
    const std::string_view alternative = spelling_in(doc.capital_spelling, spellings.words[i]);
    if (!is_capitalised(alternative)) return;  // the plain form stands
    capital[i] = alternative;
  }
  join(out, capital, count);
}

void display_form(const LatinContext& context, std::string_view variant, PhraseBuffer& out) {
  // No bits set, so every word is ruled.
  display_form_keeping(context.doc, variant, 0, out);
}

}  // namespace phx
