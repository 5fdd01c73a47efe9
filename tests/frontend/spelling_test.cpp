// Latin-1 spellings for the engine, and the way back to the document's own
// spelling.
#include <gtest/gtest.h>

#include "latin1_folder.h"
#include "latin1_folding.h"
#include "spelling_restorer.h"

namespace {

using namespace std::literals;
using phraxis::frontend::append_latin1_spelling;
using phraxis::frontend::Latin1Folder;
using phraxis::frontend::SpellingRestorer;

std::string spelled(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) append_latin1_spelling(c, out);
  return out;
}

TEST(Latin1Spelling, ClosestLatin1Forms) {
  const std::pair<std::u32string_view, std::string_view> cases[] = {
      {U"Dvořák", "Dvor\xE1k"},
      {U"Łódź",
       "L\xF3"
       "dz"},
      {U"Győr Erdős", "Gy\xF6r Erd\xF6s"},
      {U"cœur Œuvre", "coeur OEuvre"},
      {U"București Țara", "Bucuresti Tara"},
      {U"Nguyễn", "Nguy\xEAn"},
      {U"ﬁnal", "final"},
      {U"O’Neill l’homme Hawaiʻi ʼs", "O'Neill l'homme Hawai'i 's"},
      {U"“quoted” „low“", "\"quoted\" \"low\""},
      {U"well‐known non‑breaking", "well-known non-breaking"},
      {U"1990–2000", "1990-2000"},
      {U"plan—which", "plan -- which"},
      {U"wait…", "wait..."},
      {U"10\u202F000\u00A0km\u2009ok", "10 000\xA0km ok"},
      {U"soft\u00ADhyphen zero\u200Bwidth", "softhyphen zerowidth"},
      {U"€5 ＡＢＣ", "EUR5 ABC"},
      // C1 controls are Windows-1252 characters decoded as Latin-1.
      {U"it\u0092s \u0093so\u0094", "it's \"so\""},
      // NUL, other controls and DEL separate words.
      {U"one\0two\u0007three\u007Ffour"sv, "one two three four"},
      // Anything else travels as an escape.
      {U"東京",
       "\x7F"
       "006771\x7F"
       "004eac"},
      {U"😀",
       "\x7F"
       "01f600"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(spelled(text), expected) << spelled(text);
  }
}

struct RoundTrip {
  std::u32string document;
  std::string engine_output;  // Latin-1, as the engine might hand it back
  std::string restored;       // UTF-8
};

std::string restored(const std::u32string& document, const std::string& engine_output) {
  SpellingRestorer restorer;
  Latin1Folder folder(restorer);
  std::string folded;
  // Two chunks, split inside a word, as documents arrive.
  const std::size_t half = document.size() / 2;
  folder.fold(std::u32string_view(document).substr(0, half), folded);
  folder.fold(std::u32string_view(document).substr(half), folded);
  folder.finish();
  return restorer.restore(engine_output.empty() ? folded : engine_output);
}

TEST(SpellingRestorer, ResultsComeBackAsTheDocumentSpellsThem) {
  const RoundTrip cases[] = {
      {U"Antonín Dvořák wrote music in Łódź.", "", "Antonín Dvořák wrote music in Łódź."},
      {U"Dvořák and Dvořák's cœur.", "Dvor\xE1k", "Dvořák"},
      {U"Dvořák and Dvořák's cœur.", "coeur", "cœur"},
      // Key phrases lose the apostrophe; the word comes back whole.
      {U"O’Neill said so.", "ONeill", "O’Neill"},
      {U"O’Neill said the council’s plan.", "", "O’Neill said the council’s plan."},
      {U"He said “yes” and ‘no’.", "", "He said “yes” and ‘no’."},
      {U"A plan—which failed—and a pause… 1990–2000 – done", "",
       "A plan — which failed — and a pause… 1990–2000 – done"},
      {U"Tokyo (東京) and 😀 stay.", "", "Tokyo (東京) and 😀 stay."},
      // A word the document also writes plainly keeps the plainer spelling
      // when that is the more frequent.
      {U"Dvořák Dvorák Dvorák", "Dvor\xE1k", "Dvorák"},
      // Plain marks in the document: the plain mark stays plain.
      {U"He said \"yes\" and “no”.", "\"yes\"", "\"yes\""},
      // C1 bytes and the engine's boundary bytes never reach the output.
      {U"x",
       std::string("it\x92s\x1E"
                   "done\x81"),
       "it’s done "},
      // An escape cut short by the engine is dropped, not shown.
      {U"x",
       std::string("cut \x7F"
                   "00"),
       "cut "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(restored(c.document, c.engine_output), c.restored);
  }
}

}  // namespace
