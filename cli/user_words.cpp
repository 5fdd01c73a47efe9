/*
 * Turns the caller's stop words, stop phrases and go phrases into engine entries. add_user_words
 * gathers each kind's command-line entries and file lines and hands each to add_user_word, which
 * decodes the UTF-8, lower-cases stop words, converts the text per target language and offers it
 * to the StopMemory. An entry counts as added when any target language accepts it; the first entry
 * that none accepts ends the whole run with a message.
 */
#include "user_words.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "byte_decoders.h"
#include "document_job.h"
#include "latin1_folding.h"

namespace phraxis_cli {
namespace {

using phraxis::Language;

// The languages an entry goes to. Japanese keeps no stop words.
std::vector<Language> target_languages(Language chosen, WordKind kind) {
  // An explicit language gets the entry alone; automatic spreads it over five languages, or six
  // for phrases, since Japanese is left out only for stop words.
  if (chosen != Language::automatic) return {chosen};
  std::vector<Language> languages{Language::english, Language::french, Language::german,
                                  Language::spanish, Language::korean};
  if (kind != WordKind::stop_word) languages.push_back(Language::japanese);
  return languages;
}

// The whole entry is decoded in one call; finish appends whatever the decoder still holds.
std::u32string decoded(std::string_view utf8) {
  std::u32string text;
  auto decoder = phraxis::frontend::make_decoder("utf-8");
  decoder->decode(utf8, text);
  decoder->finish(text);
  return text;
}

// Lower case for the alphabets whose stop words people type: Latin (with
// Latin Extended-A), Greek and Cyrillic. The engine takes stop words in
// lower case only.
char32_t lower_case(char32_t c) {
  // Worked cases: 'A' (0x41) becomes 0x61 and 0xC0 becomes 0xE0, while 0xD7 inside that range is
  // left alone.
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  const bool even_upper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool odd_upper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  // In Latin Extended-A capitals and small letters alternate: 0x100 becomes 0x101 in the
  // even-capital ranges, 0x139 becomes 0x13A in the odd-capital ones.
  if ((even_upper && c % 2 == 0) || (odd_upper && c % 2 == 1)) return c + 1;
  // 0x178 is the one capital here whose small form lies back in Latin-1, at 0xFF.
  if (c == 0x178) return 0xFF;
  // Greek 0x391 becomes 0x3B1 and Cyrillic 0x410 becomes 0x430; 0x400 to 0x40F move further, e.g.
  // 0x401 to 0x451.
  if ((c >= 0x391 && c <= 0x3A9) || (c >= 0x410 && c <= 0x42F)) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

// The entry as the engine reads it in `language`: folded to Latin-1 like
// the documents for the Latin-script languages, UCS2 otherwise.
std::pair<phraxis::CharCode, std::string> engine_text(const std::u32string& text,
                                                      Language language) {
  if (language == Language::japanese || language == Language::korean) {
    std::u16string units;
    // Code points above 0xFFFF do not fit one UCS2 unit and become U+FFFD.
    for (char32_t c : text) units.push_back(c > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(c));
    return {phraxis::CharCode::ucs2, phraxis::from_u16(units)};
  }
  std::string latin1;
  for (char32_t c : text) phraxis::frontend::append_latin1_spelling(c, latin1);
  return {phraxis::CharCode::latin1, latin1};
}

void add_one(phraxis::StopMemory& stop, WordKind kind, Language language,
             const std::u32string& entry, int match_type) {
  const auto [code, text] = engine_text(entry, language);
  switch (kind) {
    case WordKind::stop_word:
      return stop.add_stop_word(language, code, text);
    case WordKind::stop_phrase:
      return stop.add_stop_phrase(language, code, text);
    case WordKind::go_phrase:
      return stop.add_go_phrase(language, code, text, match_type);
  }
}

std::string_view kind_name(WordKind kind) {
  switch (kind) {
    case WordKind::stop_word: return "stop word";
    case WordKind::stop_phrase: return "stop phrase";
    case WordKind::go_phrase: return "go phrase";
  }
  return "word";
}

// Added when at least one target language takes it; otherwise the first
// language's refusal is the message.
std::string add_entry(const Settings& settings, phraxis::StopMemory& stop, WordKind kind,
                      const std::string& entry) {
  const auto refusal = add_user_word(stop, settings.language, kind, entry, settings.go_match_type);
  if (!refusal) return {};
  // E.g. a refused stop word foo reads "stop word 'foo': " followed by the engine's message.
  return std::string(kind_name(kind)) + " '" + entry + "': " + engine_message(*refusal);
}

}  // namespace

std::optional<int> add_user_word(phraxis::StopMemory& stop, Language language, WordKind kind,
                                 std::string_view entry, int go_match_type) {
  std::u32string text = decoded(entry);
  if (kind == WordKind::stop_word) {
    // Only stop words are lower-cased; phrases keep the case typed.
    for (char32_t& c : text) c = lower_case(c);
  }
  std::optional<int> first_refusal;
  bool added = false;
  for (Language target : target_languages(language, kind)) {
    try {
      add_one(stop, kind, target, text, go_match_type);
      added = true;
    } catch (const phraxis::Error& error) {
      if (!first_refusal) first_refusal = error.code();
    }
  }
  // The target list is never empty, so when nothing was added every target threw and first_refusal
  // holds a code.
  if (added) return std::nullopt;
  return first_refusal;
}

std::string read_word_file(const std::string& path, std::vector<std::string>& entries) {
  std::ifstream file(path, std::ios::binary);
  // Word files are opened in binary, so line ends arrive untranslated and a trailing carriage
  // return is removed below.
  if (!file) return "cannot read " + path + ": " + std::strerror(errno);
  std::string line;
  bool first_line = true;
  while (std::getline(file, line)) {
    // A fixed three-byte prefix is dropped from the first line only.
    if (first_line && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    first_line = false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    entries.push_back(line);
  }
  // End of file ends the loop normally; only a stream error reports the path.
  if (file.bad()) return "cannot read " + path + ": " + std::strerror(errno);
  return {};
}

std::string add_user_words(const Settings& settings, phraxis::StopMemory& stop) {
  struct Source {
    WordKind kind;
    const std::vector<std::string>& entries;
    const std::vector<std::string>& files;
  };
  const Source sources[] = {
      {WordKind::stop_word, settings.stop_words, settings.stop_word_files},
      {WordKind::stop_phrase, settings.stop_phrases, settings.stop_phrase_files},
      {WordKind::go_phrase, settings.go_phrases, settings.go_phrase_files},
  };
  for (const auto& source : sources) {
    // A kind's command-line entries come first, then each file's lines in order; every file of
    // that kind is read before any of its entries is added.
    std::vector<std::string> entries = source.entries;
    for (const auto& path : source.files) {
      if (std::string error = read_word_file(path, entries); !error.empty()) return error;
    }
    // The first failure returns at once; entries already added stay in stop.
    for (const auto& entry : entries) {
      if (std::string error = add_entry(settings, stop, source.kind, entry); !error.empty()) {
        return error;
      }
    }
  }
  return {};
}

}  // namespace phraxis_cli
