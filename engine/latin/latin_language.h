// LatinLanguage: the description from which the one Latin-script pipeline
// reads a language.
//
// English is the reference: it fills every entry (english.cpp). A variant
// (French, German, Spanish) starts from english_description() and replaces
// only the entries in which it differs: a character set, a table, or a step.
// The steps keep their reference names in every variant, so the variants can
// be read side by side with English:
//
//   reader     read_token -> normalise_word -> collect_sentence -> count_word
//              (is_linking_word decides which words may stand alone and at a
//              phrase edge)
//   sentences  collect_sentence: ends_sentence_before -> join_token ->
//              mark_function_word -> sentence_ends_after -> keeps_sentence
//   selection  parameters -> merge_by_stem (stem_candidate) -> score_stems ->
//              keep_best_words -> best_phrase_per_word ->
//              choose_representatives -> choose_variants
//              (has_adjective_ending) -> add_go_phrases -> output_phrases
//              (display_form, order_phrase, passes_output_tests, shown_form,
//              key_phrase_for, choose_key_sentence) -> build_highlight_list
//   highlights choose_key_sentence (sentence_quality, matching) ->
//              mark_phrase (after_marking) -> build_highlight_list
//
// Every step takes the same context first: the language, the document and
// the StopMemory. A required step must be filled (missing_required_steps()
// names the empty ones); an optional step may be null, and then does nothing
// for the language.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "containers/term_table.h"
#include "core/document_memory.h"
#include "latin/latin_parameters.h"
#include "latin/match_phrase.h"
#include "stopmem/stop_memory.h"
#include "text/bounded_text.h"
#include "text/byte_set.h"

namespace phx {

// Phrase buffers: a candidate, stem, variant or display form of up to three
// words, at most 254 bytes and a zero (longer phrases are never counted).
inline constexpr std::size_t kPhraseBufferBytes = 256;
inline constexpr std::size_t kMaxPhraseBytes = 254;
using PhraseBuffer = BoundedText<kPhraseBufferBytes>;
// A candidate has at most this many words.
inline constexpr int kMaxPhraseWords = 3;

// The character sets of the token reader. Layout characters are the
// separators plus GS and RS; a word broken at a line end is joined across
// them.
struct TokenCharacters {
  ByteSet separators;
  ByteSet layout;
};

// The character sets of sentence collection.
struct SentenceCharacters {
  ByteSet bullets;             // a lone one opens a new sentence and is left out
  ByteSet opening;             // no space after one
  ByteSet closing;             // no space before one
  ByteSet closing_quotes;      // looked past when deciding a sentence end
  ByteSet strong_before_stop;  // after one, a full stop always ends the sentence
};

struct LatinLanguage;
struct KeyPhrase;
struct HighlightSlot;
struct SelectionTables;
struct SentenceQualityRules;
enum TokenRead : int;

// What every step is given first.
struct LatinContext {
  const LatinLanguage& language;
  DocumentMemory& doc;
  const StopMemory& stop;
};

// Reader steps.
// Reads the next token of `buffer` from `position` (kMaxTokenBytes at most).
using TokenReader = TokenRead (*)(const LatinContext& context, TokenBuffer& token,
                                  std::string_view buffer, std::size_t& position);
// Writes the normal form of a token, or clears `normal` when the token is no
// content word.
using WordFilter = void (*)(const LatinContext& context, std::string_view token,
                           PhraseBuffer& normal);
// A test on one normal form, word or phrase.
using WordTest = bool (*)(const LatinContext& context, std::string_view text);
// Counts a content word and the phrases it ends. 0 or an error code.
using WordCounter = int (*)(const LatinContext& context, std::string_view token,
                            std::string_view normal);
// Hands one token to the sentence store; 0 or an engine error code.
using SentenceCollector = int (*)(const LatinContext& context, std::string_view token,
                                  std::string_view normal, bool counted);
// Switches highlights on when the language has go phrases; 0 or an error.
using HighlightActivation = int (*)(const LatinContext& context);

// Sentence collection steps (sentence_collector.h).
// Whether the sentence being collected ends before `token` (the token then
// opens the next one). Block ends and paragraph breaks are handled before.
using SentenceBreakTest = bool (*)(const LatinContext& context, std::string_view token);
// Whether `token`, just appended, closes `sentence`.
using SentenceEndTest = bool (*)(const LatinContext& context, std::string_view token,
                                 std::string_view sentence);
// The byte written between the sentence and the next token ('\0': none).
// It may retouch the end of the sentence first.
using SentenceJoin = char (*)(const LatinContext& context, SentenceBuffer& sentence,
                              std::string_view token);
// Marks the edges of a token that is no content word, appended at `start`.
using FunctionWordMarks = void (*)(const LatinContext& context, SentenceBuffer& sentence,
                                   std::size_t start, std::string_view token);
// Whether a finished sentence takes a place in the store.
using SentenceKeep = bool (*)(const LatinContext& context, std::string_view sentence);

// Selection steps (selection.h holds the working tables they share).
using StemCandidate = void (*)(const LatinContext& context, std::string_view candidate,
                               PhraseBuffer& stem, int stem_length);
// 0, 1 when memory ran out, or the error of a highlight step.
using SelectionStep = int (*)(const LatinContext& context, SelectionTables& tables);
// The spelling a variant is shown in, from the document's spelling tables.
using DisplayForm = void (*)(const LatinContext& context, std::string_view variant,
                             PhraseBuffer& out);
// Whether a representative with its variant and display form is output;
// `tables.output_count` counts the phrases already output.
using OutputTest = bool (*)(const LatinContext& context, const SelectionTables& tables,
                            std::string_view variant, std::string_view display);
// Turns the display form into the text that is output (in place).
using ShownForm = void (*)(const LatinContext& context, PhraseBuffer& display);
// Puts the words of a variant and its display form in the order in which
// the phrase is output (both in place); false when the phrase cannot be
// output in any order.
using PhraseOrder = bool (*)(const LatinContext& context, PhraseBuffer& variant,
                             PhraseBuffer& display);

// Key sentence steps (key_sentence.h, highlight_markup.h).
// The text under which an output phrase is matched in the sentences, and the
// positions of its first two occurrences.
using KeyPhraseLookup = void (*)(const LatinContext& context, std::string_view variant,
                                 std::string_view display, KeyPhrase& phrase);
// Chooses the key sentence of an output phrase; 0 or an error.
using KeySentenceStep = int (*)(const LatinContext& context, const KeyPhrase& phrase,
                                SelectionTables& tables);
// Retouches the mark of a phrase matched at [first, last] and spread to
// [from, to] in a highlight.
using MarkAdjustment = void (*)(const LatinContext& context, HighlightSlot& slot, int first,
                                int last, int from, int to);

struct LatinLanguage {
  int language_id;  // LanguageId: whose lists and go phrases apply

  // The language's lists in a StopMemory.
  const LatinWordLists& lists(const StopMemory& stop) const { return stop.latin[language_id]; }

  // Character sets.
  TokenCharacters token_characters;
  // Removed from tokens and spellings; inside a phrase it breaks the phrase.
  ByteSet punctuation;
  // Word characters of the word filter and the letters a normal form begins with.
  ByteSet word_characters;
  ByteSet letters;
  // A token from which more punctuation bytes are removed is no word.
  int max_punctuation_removed;
  SentenceCharacters sentence_characters;
  MatchCharacters matching;

  // The tuned parameter tables; a selection fills the document's
  // latin_parameters from them.
  const ParameterTable* parameters;

  // Reader steps.
  TokenReader read_token;
  WordFilter normalise_word;
  WordTest is_linking_word;  // optional: null, every normal form may stand alone and at an edge
  WordCounter count_word;
  SentenceCollector collect_sentence;           // optional: no sentences are collected
  HighlightActivation activate_for_go_phrases;  // optional: go phrases do not switch highlights on

  // Sentence collection steps.
  SentenceBreakTest ends_sentence_before;
  SentenceEndTest sentence_ends_after;
  SentenceJoin join_token;
  FunctionWordMarks mark_function_word;
  SentenceKeep keeps_sentence;  // optional: every finished sentence is stored

  // Selection steps.
  StemCandidate stem_candidate;
  SelectionStep merge_by_stem;
  SelectionStep score_stems;
  SelectionStep keep_best_words;
  SelectionStep best_phrase_per_word;
  SelectionStep choose_representatives;
  WordTest has_adjective_ending;  // a variant that ends like an adjective is avoided
  SelectionStep choose_variants;
  SelectionStep add_go_phrases;  // optional: go phrases are not looked for
  SelectionStep output_phrases;
  DisplayForm display_form;
  PhraseOrder order_phrase;  // optional: phrases keep the order of the text
  OutputTest passes_output_tests;
  ShownForm shown_form;                 // optional: the display form is output as it is
  KeySentenceStep choose_key_sentence;  // optional: no key sentences
  SelectionStep build_highlight_list;   // optional: no highlight list

  // Key sentence steps.
  KeyPhraseLookup key_phrase_for;
  const SentenceQualityRules* sentence_quality;
  MarkAdjustment after_marking;  // optional: the spread mark stands as it is
};

// The names of the required steps and tables a description leaves empty.
std::vector<std::string_view> missing_required_steps(const LatinLanguage& language);

}  // namespace phx
