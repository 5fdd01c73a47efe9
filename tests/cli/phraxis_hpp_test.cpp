// include/phraxis.hpp: handles owned and released, engine errors as
// exceptions with the engine's code and text, and the extract convenience.
#include "phraxis.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

using phraxis::CharCode;
using phraxis::Language;

// Tests the C++ wrapper over the engine. phraxis::Error carries the engine's code and message, and
// check() throws it for any nonzero code. StopMemory and Document own engine handles and hand them
// over on move, leaving the source null. The tests also cover the text helpers that pack UTF-16 as
// bytes and the extract() call that runs a whole document through a Document. Refused calls are
// checked by error code through error_code_of, and extraction results are compared across
// languages, encodings, stop phrases and threads. kEnglish repeats its phrases several times so
// the engine has something to rank.
const std::string kEnglish =
    "A digital library holds many documents. Readers of a digital library need key phrases, "
    "and key phrases come from keyphrase extraction. Keyphrase extraction reads each document "
    "of the digital library once and ranks its key phrases by frequency and position.";

// The engine's error code of a call that must fail.
template <typename Call>
int error_code_of(Call call) {
  try {
    call();
  } catch (const phraxis::Error& error) {
    return error.code();
  }
  return 0;
}

TEST(PhraxisHpp, ErrorCarriesCodeAndEngineMessage) {
  const phraxis::Error error(5);
  EXPECT_EQ(error.code(), 5);
  // The engine's text is kept byte for byte, including the trailing space and newline.
  EXPECT_STREQ(error.what(), "ERROR: LanguageID is out of range. \n");
  EXPECT_EQ(phraxis::error_message(20), "ERROR: Error Code is UNKNOWN. \n");
  // Only 0 passes. Any other code, such as 1, throws.
  EXPECT_NO_THROW(phraxis::check(0));
  EXPECT_THROW(phraxis::check(1), phraxis::Error);
}

TEST(PhraxisHpp, EngineRefusalsBecomeExceptions) {
  phraxis::StopMemory stop;
  phraxis::Document document(stop);
  struct Case {
    const char* name;
    std::function<void()> call;
    int code;
  };
  // Every case shares one document and one stop memory, and each call must fail, so the order of
  // the cases does not matter. The capital-letter code 7 is the same engine error the program
  // reports for --stop-word.
  const Case cases[] = {
      {"language", [&] { document.set_language(static_cast<Language>(9)); }, 5},
      {"input code", [&] { document.set_input_code(static_cast<CharCode>(8)); }, 4},
      {"highlight type", [&] { document.set_highlight_type(32); }, 19},
      {"phrase before the end", [&] { (void)document.phrase(0); }, 17},
      {"score before the end", [&] { (void)document.score(0); }, 17},
      {"highlight index", [&] { (void)document.highlight(-1); }, 18},
      {"stop word with a capital",
       [&] { stop.add_stop_word(Language::english, CharCode::latin1, "The"); }, 7},
      {"stop word for Japanese",
       [&] { stop.add_stop_word(Language::japanese, CharCode::ucs2, phraxis::from_u16(u"再度")); },
       5},
      {"empty go phrase", [&] { stop.add_go_phrase(Language::english, CharCode::latin1, ""); }, 24},
      {"go match type", [&] { stop.add_go_phrase(Language::english, CharCode::latin1, "a", 128); },
       23},
  };
  for (const auto& c : cases) EXPECT_EQ(error_code_of(c.call), c.code) << c.name;
}

TEST(PhraxisHpp, DocumentServesOneDocument) {
  phraxis::StopMemory stop;
  phraxis::Document document(stop);
  document.set_language(Language::english);
  document.read(kEnglish);
  document.end();
  // After end(), both a further read and a second end() are refused with the same code.
  EXPECT_EQ(error_code_of([&] { document.read("more"); }), 25);
  EXPECT_EQ(error_code_of([&] { document.end(); }), 25);
}

TEST(PhraxisHpp, MovesTransferOwnership) {
  phraxis::StopMemory first;
  ::StopMemory* handle = first.handle();
  phraxis::StopMemory second(std::move(first));
  // A moved-from wrapper holds a null handle, so its destructor has nothing to release.
  EXPECT_EQ(first.handle(), nullptr);
  EXPECT_EQ(second.handle(), handle);
  phraxis::StopMemory third;
  // third already owns a handle of its own, which move assignment must release before taking
  // second's.
  third = std::move(second);
  EXPECT_EQ(third.handle(), handle);

  phraxis::Document document(third);
  document.set_output_code(CharCode::ucs2);
  ::DocumentMemory* doc_handle = document.handle();
  phraxis::Document moved(std::move(document));
  EXPECT_EQ(document.handle(), nullptr);
  EXPECT_EQ(moved.handle(), doc_handle);
  // The output code set before the move travels with the document.
  EXPECT_EQ(moved.output_code(), CharCode::ucs2);
  phraxis::Document other(third);
  other = std::move(moved);
  EXPECT_EQ(other.handle(), doc_handle);
  // The sanitizer build catches a handle released twice or never.
}

TEST(PhraxisHpp, TextHelpers) {
  EXPECT_EQ(phraxis::to_u16(phraxis::from_u16(u"日本 key")), u"日本 key");
  // Bytes pair into units little-endian: "a" and NUL make the unit 'a', and the odd third byte
  // gives no unit.
  EXPECT_EQ(phraxis::to_u16(std::string("a\0b", 3)), u"a");
  const char16_t units[] = u"ab";
  // Engine UCS-2 text is read up to its zero unit and returned as raw little-endian bytes, two per
  // unit.
  EXPECT_EQ(phraxis::engine_text(reinterpret_cast<const char*>(units), CharCode::ucs2),
            std::string("a\0b\0", 4));
  EXPECT_EQ(phraxis::engine_text("latin", CharCode::latin1), "latin");
  // A null engine pointer yields an empty string.
  EXPECT_EQ(phraxis::engine_text(nullptr, CharCode::ucs2), "");
}

TEST(PhraxisHpp, ExtractEnglish) {
  phraxis::StopMemory stop;
  phraxis::Options options;
  options.language = Language::english;
  const auto result = phraxis::extract(stop, kEnglish, options);
  EXPECT_EQ(result.language, Language::english);
  EXPECT_GT(result.word_count, 30);
  EXPECT_GT(result.content_word_count, 0);
  EXPECT_TRUE(result.whole_document_read);
  ASSERT_FALSE(result.phrases.empty());
  // Phrases come back with scores that never increase.
  for (std::size_t i = 1; i < result.phrases.size(); ++i) {
    EXPECT_GE(result.phrases[i - 1].score, result.phrases[i].score);
  }
}

TEST(PhraxisHpp, ExtractFrenchSetOrIdentified) {
  const std::string french =
      "Le taux d'int\xE9r\xEAt de la Banque de France monte. La Banque de France fixe le taux "
      "d'int\xE9r\xEAt, et le taux d'int\xE9r\xEAt guide le cr\xE9" "dit.";
  phraxis::StopMemory stop;
  phraxis::Options options;
  options.language = Language::french;
  options.highlights = true;
  const auto set = phraxis::extract(stop, french, options);
  EXPECT_EQ(set.language, Language::french);
  ASSERT_FALSE(set.phrases.empty());
  // The top phrase keeps its elision and its single-byte accented letters exactly as they appear
  // in the input.
  EXPECT_EQ(set.phrases.front().text, "taux d'int\xE9r\xEAt");
  options.language = Language::automatic;
  const auto identified = phraxis::extract(stop, french, options);
  EXPECT_EQ(identified.language, Language::french);
  // Automatic identification must give the same phrases, scores and highlights as setting French.
  ASSERT_EQ(identified.phrases.size(), set.phrases.size());
  for (std::size_t i = 0; i < set.phrases.size(); ++i) {
    EXPECT_EQ(identified.phrases[i].text, set.phrases[i].text);
    EXPECT_EQ(identified.phrases[i].score, set.phrases[i].score);
  }
  EXPECT_EQ(identified.highlights, set.highlights);
}

TEST(PhraxisHpp, ExtractSpanishSetOrIdentified) {
  const std::string spanish =
      "La nueva tecnolog\xED" "a llega a la escuela. Los maestros prueban la nueva "
      "tecnolog\xED" "a en clase, y los alumnos usan la nueva tecnolog\xED" "a en casa.";
  phraxis::StopMemory stop;
  phraxis::Options options;
  options.language = Language::spanish;
  options.highlights = true;
  const auto set = phraxis::extract(stop, spanish, options);
  EXPECT_EQ(set.language, Language::spanish);
  ASSERT_FALSE(set.phrases.empty());
  // The expected top phrase puts the two words in the opposite order to the text, so this checks
  // the engine's own ordering of the phrase.
  EXPECT_EQ(set.phrases.front().text, "tecnolog\xED" "a nueva");
  options.language = Language::automatic;
  const auto identified = phraxis::extract(stop, spanish, options);
  EXPECT_EQ(identified.language, Language::spanish);
  ASSERT_EQ(identified.phrases.size(), set.phrases.size());
  for (std::size_t i = 0; i < set.phrases.size(); ++i) {
    EXPECT_EQ(identified.phrases[i].text, set.phrases[i].text);
    EXPECT_EQ(identified.phrases[i].score, set.phrases[i].score);
  }
  EXPECT_EQ(identified.highlights, set.highlights);
}

TEST(PhraxisHpp, Ucs2InAndOutGivesTheSamePhrases) {
  phraxis::StopMemory stop;
  phraxis::Options latin;
  latin.language = Language::english;
  phraxis::Options wide = latin;
  wide.input_code = CharCode::ucs2;
  wide.output_code = CharCode::ucs2;
  // kEnglish is ASCII, so widening each char gives exact UTF-16, which from_u16 then packs into
  // bytes.
  std::u16string units(kEnglish.begin(), kEnglish.end());
  const auto from_latin = phraxis::extract(stop, kEnglish, latin);
  const auto from_wide = phraxis::extract(stop, phraxis::from_u16(units), wide);
  ASSERT_EQ(from_latin.phrases.size(), from_wide.phrases.size());
  for (std::size_t i = 0; i < from_latin.phrases.size(); ++i) {
    const std::u16string phrase = phraxis::to_u16(from_wide.phrases[i].text);
    // Each unit is narrowed back to compare with the Latin-1 run. Scores must be equal exactly,
    // not just close.
    EXPECT_EQ(std::string(phrase.begin(), phrase.end()), from_latin.phrases[i].text);
    EXPECT_EQ(from_wide.phrases[i].score, from_latin.phrases[i].score);
  }
}

TEST(PhraxisHpp, StopPhraseIsNeverGiven) {
  phraxis::StopMemory stop;
  phraxis::Options options;
  options.language = Language::english;
  const auto before = phraxis::extract(stop, kEnglish, options);
  ASSERT_FALSE(before.phrases.empty());
  std::string best = before.phrases.front().text;
  // The phrase is lower-cased before it is added, matching the lower-case rule the engine enforces
  // for stop words.
  for (char& c : best) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  stop.add_stop_phrase(Language::english, CharCode::latin1, best);
  const auto after = phraxis::extract(stop, kEnglish, options);
  for (const auto& phrase : after.phrases) EXPECT_NE(phrase.text, before.phrases.front().text);
}

TEST(PhraxisHpp, DocumentsOnThreadsShareOneStopMemory) {
  phraxis::StopMemory stop;
  phraxis::Options options;
  options.language = Language::english;
  const auto expected = phraxis::extract(stop, kEnglish, options);
  std::vector<std::vector<phraxis::Phrase>> results(8);
  std::vector<std::thread> threads;
  for (auto& result : results) {
    // Each thread writes only its own element of results. The stop memory and options are the only
    // things shared, and extract only reads them.
    threads.emplace_back([&] {
      for (int repeat = 0; repeat < 5; ++repeat) result = phraxis::extract(stop, kEnglish, options).phrases;
    });
  }
  for (auto& thread : threads) thread.join();
  // Every thread's final result must equal the single-threaded phrases and scores exactly.
  for (const auto& result : results) {
    ASSERT_EQ(result.size(), expected.phrases.size());
    for (std::size_t i = 0; i < result.size(); ++i) {
      EXPECT_EQ(result[i].text, expected.phrases[i].text);
      EXPECT_EQ(result[i].score, expected.phrases[i].score);
    }
  }
}

}  // namespace
