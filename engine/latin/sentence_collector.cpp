/*
 * Tokens arrive one at a time through collect_sentence, which first decides whether the sentence
 * in progress ends before the token, then appends the token through append_token, then asks
 * whether it ends after it. The state shared across calls lives in the document: sentence_buffer
 * holds the text and mask, sentence_start the number of its first word, sentence_flag marks a
 * discarded sentence, and sentence_count the records used. Each end goes through store_sentence
 * and then start_next_sentence, which resets the buffer and flag.
 */
#include "latin/sentence_collector.h"

#include <algorithm>

#include "core/document_memory.h"
#include "core/error_codes.h"
#include "latin/latin_characters.h"
#include "core/sentence_buffer.h"
#include "stopmem/stop_memory.h"
#include "text/latin1.h"

namespace phx {
namespace {


// A token of four or more bytes that repeats one byte is a rule (------).
bool is_rule(std::string_view token) {
  return token.size() >= 4 &&
         std::all_of(token.begin(), token.end(), [&](char c) { return c == token[0]; });
}

bool is_single(std::string_view token, char byte) {
  return token.size() == 1 && token[0] == byte;
}

// Anything that is not a closing bracket gives '\0', which deciding_byte reads as "no bracket to
// look past".
char matching_opening(char closing) {
  switch (closing) {
    case ')': return '(';
    case ']': return '[';
    case '}': return '{';
    case '>': return '<';
    default: return '\0';
  }
}

// Puts the finished sentence into the next record of the store. A
// discarded or empty sentence keeps its place and first word but no text.
void store_sentence(const LatinContext& context) {
  const LatinLanguage& language = context.language;
  DocumentMemory& doc = context.doc;
  const SentenceBuffer& sentence = doc.sentence_buffer;
  // A sentence the language refuses takes no record, so sentence_count does not rise; the caller
  // still resets the buffer afterwards.
  if (language.keeps_sentence != nullptr && !language.keeps_sentence(context, sentence.text_view())) {
    return;
  }
  phx::SentenceRecord* stored = doc.sentences.append();
  if (stored == nullptr) return;  // the store is full
  phx::SentenceRecord& record = *stored;
  // A non-zero flag means append_token threw the text away; the record keeps only its position, so
  // later first-word numbers stay aligned.
  if (doc.sentence_flag == 0 && !sentence.empty()) {
    record.text.assign(sentence.text_view());
    record.mask.assign(sentence.mask_view());
  } else {
    record.text.clear();
    record.mask.clear();
  }
  record.position = doc.sentence_start;
  // The count includes textless records; end_before and collect_sentence compare it against
  // kSentenceStoreSize.
  ++doc.sentence_count;
}

void start_next_sentence(DocumentMemory& doc, int first_word) {
  doc.sentence_buffer.clear();
  doc.sentence_start = first_word;
  doc.sentence_flag = 0;
}

bool nothing_to_store(const DocumentMemory& doc) {
  // A start at or past word_count means no word has arrived since the sentence began. A discarded
  // sentence has an empty buffer but earlier words, so it is still stored.
  return doc.sentence_buffer.empty() && doc.sentence_start >= doc.word_count;
}

// Appends a token to the sentence being built, with its mask.
void append_token(const LatinContext& context, std::string_view token, std::string_view normal,
                  bool counted) {
  const LatinLanguage& language = context.language;
  DocumentMemory& doc = context.doc;
  SentenceBuffer& sentence = doc.sentence_buffer;
  // A sentence that would outgrow the buffer is discarded as a whole.
  if (sentence.length + token.size() + 1 > kSentenceBytes) {
    // Setting the flag makes every later token of this sentence skip the text until
    // start_next_sentence clears it.
    sentence.clear();
    doc.sentence_flag = 1;
  }
  // An uncounted token adds no text, though it may still have cleared an overfull buffer above.
  if (!counted || doc.sentence_flag != 0) return;

  if (char join = language.join_token(context, sentence, token); join != '\0') {
    sentence.push(join, kMaskOrdinary);
  }
  const std::size_t start = sentence.length;
  for (char c : token) sentence.push(c, kMaskOrdinary);
  // An empty normal form means the word is no content word, so the language marks its edges in the
  // mask.
  if (normal.empty()) language.mark_function_word(context, sentence, start, token);

  // A block end sticking to the word goes, with a space before it; a
  // heading end leaves a boundary on the byte before it.
  if (sentence.length > start && sentence.last() == kRecordSeparator) {
    sentence.pop();
    // The record separator arrives glued to the token, and the space joined before it is removed
    // too.
    if (sentence.last() == ' ') sentence.pop();
  }
  if (sentence.length > 0 && sentence.last() == kGroupSeparator) {
    sentence.pop();
    if (sentence.length > 0) sentence.mask[sentence.length - 1] = kMaskBoundary;
  }
  // Punctuation at either edge of the token becomes a boundary, so the mask separates words from
  // attached marks.
  if (sentence.length > 0 && language.punctuation.contains(sentence.last())) {
    sentence.mask[sentence.length - 1] = kMaskBoundary;
  }
  if (start < sentence.length && language.punctuation.contains(sentence.text[start])) {
    sentence.mask[start] = kMaskBoundary;
  }

  // The separators themselves never stay in the text. Only the bytes just
  // added can hold them.
  const std::size_t from = std::min(start, sentence.length);
  // The pops above can leave length below start, hence the min. The loop compacts in place: a
  // token such as "a", GS, "b" keeps only "ab".
  std::size_t kept = from;
  for (std::size_t i = from; i < sentence.length; ++i) {
    const char c = sentence.text[i];
    if (c == kGroupSeparator || c == kRecordSeparator) continue;
    sentence.text[kept] = c;
    sentence.mask[kept] = sentence.mask[i];
    ++kept;
  }
  sentence.length = kept;
  sentence.text[kept] = '\0';
  sentence.mask[kept] = '\0';
}

// Ends the sentence before a token. False when collection stops here for
// this token (it was not counted, or the store is full).
bool end_before(const LatinContext& context, bool counted) {
  // A counted token opens the next sentence, so that sentence starts at word_count. An uncounted
  // one is left out, so the next starts one word later and this token is not appended. The result
  // is also false once the store is full.
  DocumentMemory& doc = context.doc;
  if (nothing_to_store(doc)) return true;
  store_sentence(context);
  if (counted) {
    start_next_sentence(doc, doc.word_count);
    return doc.sentence_count < kSentenceStoreSize;
  }
  start_next_sentence(doc, doc.word_count + 1);
  return false;
}

void end_after(const LatinContext& context) {
  DocumentMemory& doc = context.doc;
  if (nothing_to_store(doc)) return;
  store_sentence(context);
  // The token belongs to the sentence just stored, so the next one starts with the following word.
  start_next_sentence(doc, doc.word_count + 1);
}

}  // namespace

PhraseBuffer bare_word(const LatinLanguage& language, std::string_view token) {
  PhraseBuffer word;
  for (char c : token) {
    // Punctuation is dropped anywhere in the token, so "U.S." becomes "us" before the list lookup.
    if (!language.punctuation.contains(c)) word.push_back(to_lower(c));
  }
  return word;
}

bool is_abbreviation(const LatinLanguage& language, std::string_view token,
                     const StopMemory& stop) {
  const PhraseBuffer word = bare_word(language, token);
  // A token made only of punctuation leaves an empty word, which is never an abbreviation.
  return !word.empty() && language.lists(stop).abbreviations.has(word);
}

bool is_initials(std::string_view token) {
  // Sizes 2, 4 and 6 are one to three letter-and-stop pairs: "U.S." checks 'U' and '.' at 0 and
  // 'S' and '.' at 2.
  if (token.size() != 2 && token.size() != 4 && token.size() != 6) return false;
  for (std::size_t i = 0; i < token.size(); i += 2) {
    if (!is_upper(token[i]) || token[i + 1] != '.') return false;
  }
  return true;
}

bool is_number_with_stops(std::string_view token) {
  return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
    return c == '.' || (c >= '0' && c <= '9');
  });
}

std::size_t deciding_byte(const SentenceCharacters& characters, std::string_view token,
                          std::string_view sentence) {
  std::size_t at = token.size() - 1;
  const char last = token[at];
  if (const char opening = matching_opening(last); opening != '\0') {
    // A sentence that opens with the matching bracket, as in "(See above.)", ends at the bracket
    // itself.
    if (!sentence.empty() && sentence.front() == opening) return std::string_view::npos;
    // With no opening bracket anywhere in the sentence, a stray closing bracket is looked past:
    // for "end.)" the full stop decides. In "x (see end.)" the ')' decides, so the sentence goes
    // on.
    if (sentence.find_first_of("([{<") == std::string_view::npos && token.size() > 1) {
      at = token.size() - 2;
    }
  }
  // A closing quote after the deciding byte is looked past.
  if (characters.closing_quotes.contains(token[at]) && token.size() > 1) at = token.size() - 2;
  return at;
}

EndVerdict common_sentence_end(const LatinContext& context, std::string_view token,
                               std::string_view sentence, std::size_t& at) {
  if (token.empty()) return EndVerdict::kGoesOn;
  const SentenceCharacters& characters = context.language.sentence_characters;
  at = deciding_byte(characters, token, sentence);
  if (at == std::string_view::npos) return EndVerdict::kEnds;
  const char c = token[at];
  if (c == '?' || c == '!' || c == kRecordSeparator) return EndVerdict::kEnds;
  if (c != '.') return EndVerdict::kGoesOn;
  // A token that is only "." ends the sentence without the language's judgement.
  if (at == 0) return EndVerdict::kEnds;
  if (is_initials(token.substr(0, at + 1))) return EndVerdict::kGoesOn;
  // A list number opening the sentence ("3.").
  if (is_number_with_stops(token) && sentence == token) return EndVerdict::kGoesOn;
  return EndVerdict::kFullStop;
}

bool follows_strong_byte(const SentenceCharacters& characters, std::string_view token,
                         std::size_t at) {
  return at > 0 && characters.strong_before_stop.contains(token[at - 1]);
}

bool sentence_ends_after(const LatinContext& context, std::string_view token,
                         std::string_view sentence) {
  std::size_t at = 0;
  const EndVerdict verdict = common_sentence_end(context, token, sentence, at);
  if (verdict != EndVerdict::kFullStop) return verdict == EndVerdict::kEnds;
  // After a closing bracket, a quote or another full stop, a full stop
  // always ends the sentence.
  if (follows_strong_byte(context.language.sentence_characters, token, at)) return true;
  // A full stop ends the sentence unless the token, stripped and lower-cased, is in the
  // abbreviation list.
  return !is_abbreviation(context.language, token, context.stop);
}

bool ends_sentence_before(const LatinContext& context, std::string_view token) {
  const LatinLanguage& language = context.language;
  const StopMemory& stop = context.stop;
  const SentenceBuffer& sentence = context.doc.sentence_buffer;
  // The buffer still holds earlier tokens, so the word before the full stop is taken from after
  // the last space.
  if (!is_upper(token[0]) || sentence.last() != '.') return false;
  const std::string_view text = sentence.text_view();
  const std::size_t space = text.rfind(' ');
  const std::string_view last_word = space == std::string_view::npos ? text : text.substr(space + 1);
  if (!is_abbreviation(language, last_word, stop)) return false;
  const PhraseBuffer word = bare_word(language, token);
  const LatinWordLists& lists = language.lists(stop);
  return lists.stop_words.has(word) || lists.stop_phrases.has(word) ||
         (language.is_linking_word != nullptr && language.is_linking_word(context, word));
}

bool needs_space_before(const SentenceCharacters& characters, std::string_view sentence,
                        std::string_view token) {
  // An empty sentence never takes a space; an empty token takes one whenever there is text.
  if (sentence.empty() || token.empty()) return !sentence.empty();
  const std::size_t n = sentence.size();
  if (characters.opening.contains(sentence[n - 1])) {
    // ":-(" is an emoticon, not an opening bracket.
    return n >= 3 && sentence.substr(n - 3) == ":-(";
  }
  if (characters.closing.contains(token[0])) {
    // A '.' or '?' followed by more bytes begins a word, as in ".NET", so it is spaced unless the
    // next byte is a separator.
    if ((token[0] == '.' || token[0] == '?') && token.size() > 1 &&
        token[1] != kGroupSeparator && token[1] != kRecordSeparator) {
      return true;
    }
    // ":-)" and ":-(" keep their space even though ':' is a closing byte.
    return token.size() >= 3 && token[0] == ':' && token[1] == '-' &&
           (token[2] == ')' || token[2] == '(');
  }
  return true;
}

char join_token(const LatinContext& context, SentenceBuffer& sentence, std::string_view token) {
  return needs_space_before(context.language.sentence_characters, sentence.text_view(), token)
             ? ' '
             : '\0';
}

void mark_function_word(const LatinContext&, SentenceBuffer& sentence, std::size_t start,
                        std::string_view token) {
  // Nothing is marked when the token does not lie wholly inside the buffer.
  if (token.empty() || start + token.size() > sentence.length) return;
  sentence.mask[start] = kMaskBoundary;
  sentence.mask[start + token.size() - 1] = kMaskBoundary;
}

int activate_for_go_phrases(const LatinContext& context) {
  return activate_highlights(context.doc);
}

int collect_sentence(const LatinContext& context, std::string_view token, std::string_view normal,
                     bool counted) {
  const LatinLanguage& language = context.language;
  DocumentMemory& doc = context.doc;
  // An empty token, an inactive store or a full store leaves everything as it is and still reports
  // success.
  if (token.empty() || !doc.sentences.active() || doc.sentence_count >= kSentenceStoreSize) {
    return kOk;
  }
  const bool rule = is_rule(token);
  bool split_before = doc.phrase_break != 0 || rule;
  // A bullet opens a new sentence and is left out of it.
  if (token.size() == 1 && language.sentence_characters.bullets.contains(token[0])) {
    split_before = true;
    counted = false;
  }
  // A start of zero is taken as unset, so the current word number is used.
  if (doc.sentence_start == 0) doc.sentence_start = doc.word_count;

  if (is_single(token, kRecordSeparator) || split_before) {
    // When end_before reports false, the token is neither appended nor tested as an end.
    if (!end_before(context, counted)) return kOk;
  } else if (language.ends_sentence_before(context, token)) {
    if (!end_before(context, counted)) return kOk;
  }

  append_token(context, token, normal, counted);

  SentenceBuffer& sentence = doc.sentence_buffer;
  // A lone uncounted GS marks the sentence's last byte as a boundary, as append_token does for a
  // GS glued to a word.
  if (is_single(token, kGroupSeparator) && doc.sentence_flag == 0 && !counted &&
      !sentence.empty()) {
    sentence.mask[sentence.length - 1] = kMaskBoundary;
  }
  // A rule line both opens and closes a sentence, so it stands alone in the store.
  if (rule || language.sentence_ends_after(context, token, sentence.text_view())) {
    end_after(context);
  }
  return kOk;
}

}  // namespace phx
