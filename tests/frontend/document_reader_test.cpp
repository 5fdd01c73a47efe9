// Whole documents through the front end and the engine: each fixture with
// the key phrases and key sentences it must give.
#include <gtest/gtest.h>

#include <algorithm>

#include "phraxis_frontend.hpp"

namespace {

using phraxis::Language;
using phraxis::frontend::DocumentFormat;
using phraxis::frontend::DocumentResult;
using phraxis::frontend::read_document;
using phraxis::frontend::ReadOptions;
using phraxis::frontend::to_html;
using phraxis::frontend::to_plain;

// One stop memory, built on first use by the function-local static and shared by every
// read_document call in this file.
phraxis::StopMemory& stop_memory() {
  static phraxis::StopMemory stop;
  return stop;
}

// Widens text to UTF-16LE, with no byte-order mark, by appending a zero byte after each char: "ab"
// gives the four bytes a,0,b,0. This holds only for chars below 0x80.
std::string utf16le(std::string_view ascii) {
  std::string bytes;
  for (char c : ascii) bytes += {c, '\0'};
  return bytes;
}

// True when some key phrase equals the text exactly; a phrase that only contains it does not
// count.
bool has_phrase(const DocumentResult& result, std::string_view phrase) {
  return std::any_of(result.phrases.begin(), result.phrases.end(),
                     [&](const phraxis::Phrase& p) { return p.text == phrase; });
}

// Each highlight is ended with a newline, so a search for a sentence containing no newline cannot
// match across two highlights.
std::string all_highlights(const DocumentResult& result) {
  std::string text;
  for (const auto& highlight : result.highlights) text += to_plain(highlight) + "\n";
  return text;
}

// Puts "; " after each phrase. The same string is used to compare two results' phrases, so order
// matters.
std::string phrase_list(const DocumentResult& result) {
  std::string text;
  for (const auto& phrase : result.phrases) text += phrase.text + "; ";
  return text;
}

// Three English sentences ending in one newline, reused to build several fixtures.
const std::string kRiver =
    "The river carries water to the valley. The river floods the valley every spring. "
    "Farmers in the valley depend on the river water for their fields.\n";

struct DocumentCase {
  const char* name;
  std::string bytes;
  DocumentFormat format;
  std::vector<std::string> phrases;    // among the key phrases
  std::vector<std::string> sentences;  // found in the key sentences
  std::vector<std::string> never;      // in no phrase or sentence
  // The exact number of entries expected in result.warnings; of these fixtures only the
  // invalid-UTF-8 one expects a warning.
  std::size_t warnings;
};

TEST(DocumentReader, FixturesGiveTheirPhrasesAndSentences) {
  const std::string dvorak =
      "Antonín Dvořák wrote music in Łódź. Dvořák loved Łódź and the cœur of the city. "
      "The music of Dvořák is played in Łódź every year.\n";
  const std::string budget =
      "O’Neill said the council’s budget plan would cut O’Neill’s budget… The council’s "
      "budget plan was approved by O’Neill — and “budget plans” matter to the council.\n";
  const std::string page =
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"
      "</head><body><p>The caf\xE9 serves coffee&#8217;s finest blend &ndash; every caf\xE9 "
      "visitor knows the caf\xE9 &mdash; and the coffee&hellip; The caf\xE9 coffee is good."
      "</p></body></html>";
  // Multipart message with a quoted-printable UTF-8 part, a base64 ISO-8859-2 part and a base64
  // zip part. Its never list checks that no encoded text from any part reaches the results.
  const std::string mail =
      "From: Anna Nowak <anna@example.org>\nSubject: News\nMIME-Version: 1.0\n"
      "Content-Type: multipart/mixed; boundary=\"b\"\n\n--b\n"
      "Content-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: quoted-printable\n\n"
      "The caf=C3=A9 on the corner serves coffee. Our caf=C3=A9 roasts the coffee every day.\n"
      "--b\nContent-Type: text/plain; charset=iso-8859-2\nContent-Transfer-Encoding: base64\n\n"
      "VGhlIGNhZukgaW4go/NkvCBzZXJ2ZXMgY29mZmVlIHRvby4K\n"
      "--b\nContent-Type: application/zip\nContent-Transfer-Encoding: base64\n\n"
      "UEsDBBQAAAAIAAAAIQBQSwMEFAAAAAgAAAAhAFBLAwQUAAAACAAAACEA\n--b--\n";
  // Each fixture names the phrases it must give, text its highlights must contain, and forms that
  // must appear in neither: raw control bytes, plain ASCII spellings, unjoined halves of
  // hyphenated words, entity names and still-encoded parts. The NUL fixture splits kRiver after 60
  // bytes and then appends it whole again.
  const DocumentCase cases[] = {
      {"letters beyond Latin-1",
       dvorak,
       DocumentFormat::plain,
       {"Dvořák", "Łódź"},
       {"Antonín Dvořák wrote music in Łódź."},
       {"?", "Dvorak"},
       0},
      {"typographic punctuation",
       budget,
       DocumentFormat::plain,
       {"budget plan"},
       {"The council’s budget plan was approved by O’Neill — and “budget plans” matter"},
       {"\xC2\x92", "\xC2\x85", "\xC2\x93", "ONeill"},
       0},
      {"line-end hyphen",
       "Information retrieval matters. The infor\xE2\x80\x90\nmation retrieval "
       "system reads the text. Good infor\xE2\x80\x91\nmation retrieval needs clean text.\n",
       DocumentFormat::plain,
       {"information retrieval system"},
       {"The information retrieval system reads the text."},
       {"infor mation", "infor-"},
       0},
      {"NUL bytes separate",
       kRiver.substr(0, 60) + std::string(1, '\0') + kRiver.substr(60) + kRiver,
       DocumentFormat::plain,
       {"valley", "river"},
       {"Farmers in the valley"},
       {},
       0},
      {"UTF-16 without a mark",
       utf16le(kRiver + kRiver),
       DocumentFormat::plain,
       {"valley", "river"},
       {},
       {},
       0},
      {"invalid UTF-8",
       "The caf\xE9 serves coffee. The caf\xE9 coffee is good coffee.\n",
       DocumentFormat::plain,
       {"café coffee"},
       {},
       {},
       1},
      {"web page",
       page,
       DocumentFormat::html,
       {"café", "finest blend"},
       {"The café serves coffee’s finest blend – every café visitor knows the café — and the "
        "coffee…"},
       {"&#8217;", "&ndash;", "&hellip;"},
       0},
      {"e-mail",
       mail,
       DocumentFormat::email,
       {"café", "coffee"},
       {"Łódź"},
       {"=C3", "VGhl", "UEsD"},
       0},
  };
  for (const auto& c : cases) {
    ReadOptions options;
    options.format = c.format;
    options.highlights = true;
    options.buffer_size = 7;  // every fixture crosses many buffer ends
    const DocumentResult result = read_document(stop_memory(), c.bytes, options);
    // The context carries the fixture name, the phrase list and every highlight, so a failure
    // shows the whole result.
    const std::string context =
        std::string(c.name) + ": " + phrase_list(result) + "\n" + all_highlights(result);
    // options.language keeps its default here, so English may come from identification or from the
    // default fallback language (see ShortTextFallsBackToTheChosenLanguage).
    EXPECT_EQ(result.language, Language::english) << context;
    for (const auto& phrase : c.phrases)
      EXPECT_TRUE(has_phrase(result, phrase)) << phrase << " / " << context;
    for (const auto& sentence : c.sentences) {
      EXPECT_NE(all_highlights(result).find(sentence), std::string::npos)
          << sentence << " / " << context;
    }
    for (const auto& text : c.never) {
      EXPECT_EQ((phrase_list(result) + all_highlights(result)).find(text), std::string::npos)
          << text << " / " << context;
    }
    // The warning count is compared exactly, so an extra warning fails as surely as a missing one.
    EXPECT_EQ(result.warnings.size(), c.warnings) << context;
  }
}

// The same document read in buffers of any size gives the same results.
TEST(DocumentReader, SameResultsWhateverTheBufferSize) {
  // One document per format, each with characters that take several bytes or entities that take
  // several chars, so small buffers cut through them.
  const std::pair<std::string, DocumentFormat> documents[] = {
      {"Antonín Dvořák wrote music in Łódź. “Dvořák” loved Łódź — the cœur of it… 東京 😀 "
       "Dvořák’s music is played in Łódź.\n",
       DocumentFormat::plain},
      {"<p>caf&eacute; &#8217;s caf\xC3\xA9 &mdash; caf\xC3\xA9 caf&#233; &hellip; café</p>",
       DocumentFormat::html},
      {"From: A <a@example.org>\nContent-Type: text/plain; charset=utf-8\n"
       "Content-Transfer-Encoding: base64\n\nVGhlIGNhZsOpIGNhZsOpIGNvZmZlZSBjYWbDqS4K\n",
       DocumentFormat::email},
  };
  for (const auto& [text, format] : documents) {
    ReadOptions options;
    options.language = Language::english;
    options.format = format;
    options.highlights = true;
    options.highlight_type = 31;
    // The reference run reads the whole text as one buffer; the loop below changes only
    // buffer_size.
    options.buffer_size = text.size();
    const DocumentResult whole = read_document(stop_memory(), text, options);
    ASSERT_FALSE(whole.phrases.empty()) << text;
    ASSERT_FALSE(whole.highlights.empty()) << text;
    // Sizes 1, 2, 3 and 5 cut inside characters and entities, and 64 gives fewer, longer buffers.
    // Phrases are compared as the joined list, in order, and highlights as whole values.
    for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5},
                             std::size_t{64}}) {
      options.buffer_size = size;
      const DocumentResult split = read_document(stop_memory(), text, options);
      EXPECT_EQ(phrase_list(split), phrase_list(whole)) << size;
      EXPECT_EQ(split.highlights, whole.highlights) << size << "\n" << all_highlights(split);
    }
  }
}

// Past two megabytes of text in no language the engine knows, the rest is
// read in the fallback language as it comes.
TEST(DocumentReader, LongUnidentifiedTextSwitchesToTheFallbackOnTheWay) {
  std::string text;
  while (text.size() < (std::size_t{5} << 20) / 2) text += "12 34 56 -- 78 90 ++ 11 22 33\n";
  text += "The river carries water to the valley. The river floods the valley.\n";
  ReadOptions options;
  // With default options the fallback language takes over on the way, so reading reaches the end
  // and the trailing sentences give "valley".
  const DocumentResult result = read_document(stop_memory(), text, options);
  EXPECT_EQ(result.language, Language::english);
  EXPECT_TRUE(result.fallback_used);
  EXPECT_TRUE(result.whole_document_read);
  EXPECT_TRUE(has_phrase(result, "valley")) << phrase_list(result);

  // With no fallback language, the same text stays automatic and the read ends before the whole
  // document is read.
  options.fallback_language.reset();
  const DocumentResult none = read_document(stop_memory(), text, options);
  EXPECT_EQ(none.language, Language::automatic);
  EXPECT_FALSE(none.whole_document_read);
}

TEST(DocumentReader, ShortTextFallsBackToTheChosenLanguage) {
  // A single short sentence; default options read it as English and report fallback_used.
  const std::string text = "Machine learning models need training data.\n";
  ReadOptions options;
  const DocumentResult english = read_document(stop_memory(), text, options);
  EXPECT_EQ(english.language, Language::english);
  EXPECT_TRUE(english.fallback_used);
  EXPECT_TRUE(has_phrase(english, "training data")) << phrase_list(english);

  // Without a fallback language the language stays automatic and no phrases are produced.
  options.fallback_language.reset();
  const DocumentResult none = read_document(stop_memory(), text, options);
  EXPECT_EQ(none.language, Language::automatic);
  EXPECT_TRUE(none.phrases.empty());

  // Once the language is named outright, the fallback is not used.
  options.language = Language::english;
  EXPECT_FALSE(read_document(stop_memory(), text, options).fallback_used);
}

TEST(DocumentReader, EmptyAndBlankDocumentsHaveNoText) {
  // Empty, whitespace-only and all-NUL inputs must each be reported as empty.
  for (const std::string& text : {std::string(), std::string(" \n\t"), std::string(3, '\0')}) {
    EXPECT_TRUE(read_document(stop_memory(), text, ReadOptions{}).empty);
  }
}

TEST(DocumentReader, EachSentenceOnceWithoutOneHighlightPerSentence) {
  ReadOptions options;
  options.language = Language::english;
  options.highlights = true;
  options.highlight_type = 0;
  const DocumentResult result =
      read_document(stop_memory(), "The steam engine drove the water pump. " + kRiver, options);
  // Every highlight is compared with each later one, so any two equal highlights fail the test.
  for (std::size_t i = 0; i < result.highlights.size(); ++i) {
    for (std::size_t j = i + 1; j < result.highlights.size(); ++j) {
      EXPECT_NE(result.highlights[i], result.highlights[j]) << all_highlights(result);
    }
  }
}

TEST(DocumentReader, MarkupBecomesRunsAndBack) {
  ReadOptions options;
  options.language = Language::english;
  options.highlights = true;
  // The four flags combine to highlight type 15.
  options.highlight_type = 1 | 2 | 4 | 8;
  const DocumentResult result =
      read_document(stop_memory(), "Dvořák <wrote> music & more. Dvořák wrote music.\n", options);
  ASSERT_FALSE(result.highlights.empty());
  // The first highlight is rendered as HTML: a bold run opens before Dvořák, and the text's own
  // angle brackets and ampersand come out escaped.
  const std::string html = to_html(result.highlights[0]);
  EXPECT_NE(html.find("<b>Dvořák"), std::string::npos) << html;
  EXPECT_NE(html.find("&lt;wrote&gt;"), std::string::npos) << html;
  EXPECT_NE(html.find("&amp;"), std::string::npos) << html;
  // In the plain form the first '<' must be the one that begins "<wrote>", so no '<' appears
  // before it.
  EXPECT_EQ(to_plain(result.highlights[0]).find('<'),
            to_plain(result.highlights[0]).find("<wrote>"));
}

// A long document: reading stops once the engine takes no more words.
TEST(DocumentReader, StopsOnceTheEngineHasReadAllItWill) {
  std::string text;
  // 8000 copies of a 34-byte sentence make 272,000 bytes.
  for (int i = 0; i < 8000; ++i) text += "Farmers water fields near rivers. ";
  // Wraps a MemorySource and adds up the bytes each read returns, so the test can see how much
  // input was pulled before reading stopped.
  class CountingSource : public phraxis::frontend::ByteSource {
   public:
    explicit CountingSource(const std::string& text) : memory_(text) {}
    std::size_t read(char* buffer, std::size_t size) override {
      const std::size_t got = memory_.read(buffer, size);
      total_ += got;
      return got;
    }
    std::size_t total() const { return total_; }

   private:
    phraxis::frontend::MemorySource memory_;
    std::size_t total_ = 0;
  } source(text);
  ReadOptions options;
  options.language = Language::english;
  options.buffer_size = 4096;
  // This overload takes a ByteSource instead of a string and pulls 4096-byte buffers from it on
  // demand.
  const DocumentResult result = read_document(stop_memory(), source, options);
  // Stopping early must show as an incomplete read and exactly one warning, with fewer than
  // 272,000 bytes pulled from the source.
  EXPECT_FALSE(result.whole_document_read);
  EXPECT_EQ(result.warnings.size(), 1u);
  EXPECT_LT(source.total(), text.size());
}

}  // namespace
