// German sentence rules on top of the reference collector. Dates are written
// with a full stop after the day ("am 3. Mai"), so a day number ends no
// sentence, and a capitalised word after one starts a new sentence unless it
// is a month ("Punkt 3. Dann" is two sentences, "am 3. Mai" one). Numbers
// such as 3.5. and abbreviations with inner full stops end no sentence,
// while a web address or an e-mail address at the end of one does.
#include <iterator>

#include "core/document_memory.h"
#include "latin/german.h"
#include "latin/key_sentence.h"
#include "latin/sentence_collector.h"
#include "text/latin1.h"

namespace phx {
namespace {

constexpr int kLastDay = 31;

// Months as German writes them, first three bytes as they begin a word.
constexpr std::string_view kMonthStarts[] = {"Jan", "Feb", "M\xE4r", "Apr", "Mai", "Jun",
                                             "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool begins_with_month(std::string_view token) {
  for (std::string_view month : kMonthStarts) {
    if (token.starts_with(month)) return true;
  }
  return false;
}

std::string_view last_word(std::string_view sentence) {
  const std::size_t space = sentence.rfind(' ');
  return space == std::string_view::npos ? sentence : sentence.substr(space + 1);
}

bool starts_with_lowered(std::string_view token, std::string_view prefix) {
  if (token.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (to_lower(token[i]) != prefix[i]) return false;
  }
  return true;
}

// Where a full stop inside the token still ends a sentence: after a web or
// e-mail address, which holds full stops of its own.
bool is_address(std::string_view token) {
  return starts_with_lowered(token, "http") || starts_with_lowered(token, "www") ||
         token.find('@') != std::string_view::npos;
}

// A sentence ending in one of these is a fragment.
constexpr std::string_view kGermanFragmentEndings[] = {
    " in",   " wo",   " als",  " da\xDF", " ein",  " mit",  " und",   " von",
    " vor",  " wer",  " aber", " eine",   " oder", " wenn", " einer", " eines",
};

}  // namespace

const SentenceQualityRules kGermanSentenceQuality{
    .clutter = ByteSet(std::string_view("|\xAB\xBB~^\\#=")),
    .leading_skip = ByteSet(std::string_view("0123456789.) \"'`\x91\x93")),
    .fragment_endings = kGermanFragmentEndings,
    .fragment_ending_count = std::size(kGermanFragmentEndings),
    .fold_before_endings = nullptr,
    .extra_penalty = nullptr,
};

bool is_day_number(std::string_view token) {
  const std::size_t start = token.find_first_not_of("([{\"'`\x91\x93\xAB");
  if (start == std::string_view::npos) return false;
  token.remove_prefix(start);
  if (token.size() < 2 || token.size() > 3 || token.back() != '.') return false;
  int day = 0;
  for (char c : token.substr(0, token.size() - 1)) {
    if (!is_digit(c)) return false;
    day = day * 10 + (c - '0');
  }
  return day >= 1 && day <= kLastDay;
}

bool ends_german_sentence_before(const LatinContext& context, std::string_view token) {
  if (ends_sentence_before(context, token)) return true;
  const SentenceBuffer& sentence = context.doc.sentence_buffer;
  return is_upper(token[0]) && sentence.last() == '.' &&
         is_day_number(last_word(sentence.text_view())) && !begins_with_month(token);
}

bool german_sentence_ends_after(const LatinContext& context, std::string_view token,
                                std::string_view sentence) {
  const LatinLanguage& language = context.language;
  std::size_t at = 0;
  const EndVerdict verdict = common_sentence_end(context, token, sentence, at);
  if (verdict != EndVerdict::kFullStop) return verdict == EndVerdict::kEnds;
  // A date goes on: "am 3. Mai". Whether a capitalised word after the day
  // opens a new sentence is decided when it comes.
  if (is_day_number(token)) return false;
  if (follows_strong_byte(language.sentence_characters, token, at)) return true;
  if (is_abbreviation(language, token, context.stop)) return false;
  // "3.5." and "z.B." hold a full stop before the last one.
  const bool inner_full_stop = token.substr(0, at).find('.') != std::string_view::npos;
  return !inner_full_stop || is_address(token);
}

bool keeps_german_sentence(const LatinContext& context, std::string_view sentence) {
  // A sentence dropped for its length keeps its place, so that the
  // occurrences in it are not taken for the sentence before it.
  if (context.doc.sentence_flag != 0) return true;
  return !sentence.empty() && sentence != ".";
}

}  // namespace phx
