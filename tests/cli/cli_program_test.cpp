// The phraxis program as a user runs it: options, formats, errors and exit
// statuses, standard input, several files and -j. Standard output of each
// case is compared with golden/<case>.stdout.exact; after a deliberate
// change: PHX_UPDATE_GOLDEN=1 ctest -R cli_program
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language_support.h"
#include "run_program.h"

namespace {

// Runs the built phraxis program as a child process and checks what a user sees: the exit status,
// the exact standard error and, for the table of cases, the standard output against a golden file.
// Each ProgramCase in kCases becomes one parameterised test named after the case. Its standard
// input is either a fixture from data/ or literal text, and the program runs with data/ as its
// working directory, so bare file names resolve there. The other tests build their inputs in a
// ScratchDirectory. The same text in several encodings must give identical JSON, and -j runs must
// match a single-threaded run byte for byte. The language tests ask engine_reads_language whether
// a pipeline exists, then expect either phrases or a not-supported error.
const std::filesystem::path kSourceDir = PHX_SOURCE_DIR;
const std::filesystem::path kDataDir = kSourceDir / "tests/cli/data";
const std::filesystem::path kGoldenDir = kSourceDir / "tests/cli/golden";

// Runs PHRAXIS_PROGRAM in data/ by default. The encoding and jobs tests pass their scratch
// directory instead, so the file names they write are found.
phx_test::ProgramRun phraxis(const std::vector<std::string>& arguments,
                             const std::string& standard_input = "",
                             const std::filesystem::path& directory = kDataDir) {
  return phx_test::run_program(PHRAXIS_PROGRAM, arguments, standard_input, directory);
}

// Reads a fixture from data/ as raw bytes. It feeds standard input and builds the encoding and
// jobs inputs.
std::string data(const char* name) { return phx_test::read_file(kDataDir / name); }

// One row of the golden-file table. The name is used both as the test name and as the golden file
// stem.
struct ProgramCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* standard_input;  // a file of data/, or literal text after "=" ("=" alone: none)
  // In the cases below, 0 means success, 1 means a file, language or output failure, and 2 means a
  // usage error that is followed by the help hint line.
  int exit_status;
  // Compared exactly. An empty string asserts that the program wrote nothing to standard error.
  const char* standard_error;
};

// Every name must be unique and use only letters, digits and underscores, because it becomes a
// gtest name and golden/<name>.stdout.exact. Adding a case needs a matching golden file.
const ProgramCase kCases[] = {
    {"help", {"--help"}, "=", 0, ""},
    {"version", {"--version"}, "=", 0, ""},
    {"unknown_option", {"--bogus", "library.txt"}, "=", 2,
     "phraxis: unknown option --bogus\nTry 'phraxis --help' for more information.\n"},
    {"phrases_out_of_range", {"-n", "2", "library.txt"}, "=", 2,
     "phraxis: option -n: '2' is not a number from 3 to 30\n"
     "Try 'phraxis --help' for more information.\n"},
    {"table_one_file", {"--lang", "en", "library.txt"}, "=", 0, ""},
    {"table_three_phrases", {"--lang", "en", "-n", "3", "library.txt"}, "=", 0, ""},
    {"table_many_files", {"--lang", "en", "library.txt", "engines.txt", "rivers.txt"}, "=", 0, ""},
    {"table_highlights", {"--lang", "en", "--highlights", "engines.txt"}, "=", 0, ""},
    {"table_non_ascii", {"--lang", "en", "naive.txt"}, "=", 0, ""},
    {"json_one_file", {"--lang", "en", "--json", "library.txt"}, "=", 0, ""},
    {"json_many_files", {"--lang", "en", "--json", "--highlights", "engines.txt", "rivers.txt"},
     "=", 0, ""},
    {"jsonl_with_missing_file", {"--lang", "en", "--jsonl", "library.txt", "missing.txt", "rivers.txt"},
     "=", 1, "phraxis: missing.txt: cannot read: No such file or directory\n"},
    {"tsv_one_file", {"--lang", "en", "--tsv", "-n", "10", "library.txt"}, "=", 0, ""},
    {"tsv_many_files", {"--lang", "en", "--tsv", "engines.txt", "rivers.txt"}, "=", 0, ""},
    {"tsv_many_files_no_filename", {"--lang", "en", "--tsv", "--no-filename", "engines.txt", "rivers.txt"},
     "=", 0, ""},
    {"standard_input", {"--lang", "en"}, "rivers.txt", 0, ""},
    {"standard_input_among_files", {"--lang", "en", "-n", "5", "engines.txt", "-"}, "rivers.txt", 0, ""},
    {"empty_standard_input", {"--lang", "en", "--json"}, "=", 0, ""},
    {"blank_standard_input", {"--lang", "en"}, "= \n\t\n", 0, ""},
    {"html_by_extension", {"--lang", "en", "page.html"}, "=", 0, ""},
    {"html_read_as_plain_text", {"--lang", "en", "--plain", "page.html"}, "=", 0, ""},
    {"email_by_extension", {"--lang", "en", "message.eml"}, "=", 0, ""},
    {"no_text_filter", {"--lang", "en", "--no-text-filter", "message.eml", "--plain"}, "=", 0, ""},
    {"stop_phrase", {"--lang", "en", "--stop-phrase", "steam engine", "engines.txt"}, "=", 0, ""},
    {"stop_word", {"--lang", "en", "--stop-word", "steam", "engines.txt"}, "=", 0, ""},
    {"stop_word_rejected", {"--lang", "en", "--stop-word", "steam engine", "engines.txt"}, "=", 2,
     "phraxis: stop word 'steam engine': engine error 7: The stop word is not entirely lower "
     "case. It might contain a capital, a space, or a non-alphabetic character.\n"
     "Try 'phraxis --help' for more information.\n"},
    // The tool lower-cases stop words itself.
    {"stop_word_capitalised", {"--lang", "en", "--stop-word", "Steam", "engines.txt"}, "=", 0, ""},
    {"stop_word_file_missing", {"--lang", "en", "--stop-words", "no-such-list.txt", "engines.txt"},
     "=", 2,
     "phraxis: cannot read no-such-list.txt: No such file or directory\n"
     "Try 'phraxis --help' for more information.\n"},
    {"go_phrase", {"--lang", "en", "--go", "water wheel", "engines.txt"}, "=", 0, ""},
    // A stop word is spelled for the engine like the documents.
    {"stop_word_beyond_latin1", {"--stop-word", "Dvořák", "dvorak.txt"}, "=", 0, ""},
    // Letters beyond Latin-1 and typographic punctuation come back as written.
    {"letters_beyond_latin1", {"--highlights", "dvorak.txt"}, "=", 0, ""},
    {"typographic_punctuation", {"--json", "--highlights", "oneill.txt"}, "=", 0, ""},
    {"web_page_declared_charset", {"--highlights", "cafe.html"}, "=", 0, ""},
    {"email_parts_decoded", {"--jsonl", "--highlights", "mime.eml"}, "=", 0, ""},
    {"nul_bytes_separate", {"--json", "river-nul.txt"}, "=", 0, ""},
    {"utf16_without_mark", {"river-utf16.txt"}, "=", 0, ""},
    {"invalid_utf8_warned", {"--lang", "en"},
     "=The caf\xE9 serves coffee. The caf\xE9 coffee is good coffee, caf\xE9 coffee.\n", 0,
     "phraxis: (standard input): 3 bytes not valid as UTF-8, read as Windows-1252\n"},
    {"short_text_fallback", {}, "=Machine learning models need training data.\n", 0,
     "phraxis: (standard input): the language could not be identified; read as English "
     "(--fallback-lang)\n"},
    {"short_text_no_fallback", {"--fallback-lang", "none"},
     "=Machine learning models need training data.\n", 1,
     "phraxis: (standard input): the language could not be identified (the engine tells English, "
     "French, German and Spanish apart); name it with --lang\n"},
    // Without one highlight per sentence a sentence is still shown once.
    {"highlights_type_zero", {"--lang", "en", "--highlights=0", "engines.txt"}, "=", 0, ""},
    {"markup_html", {"--lang", "en", "--highlights=15", "--markup=html", "engines.txt"}, "=", 0, ""},
    {"markup_ansi", {"--lang", "en", "--highlights=31", "--markup", "ansi", "engines.txt"}, "=", 0,
     ""},
    {"markup_plain_when_piped", {"--lang", "en", "--highlights=31", "engines.txt"}, "=", 0, ""},
    {"tsv_with_sentences", {"--lang", "en", "--tsv", "--highlights=15", "engines.txt", "rivers.txt"},
     "=", 0, ""},
    {"json_markup_html", {"--lang", "en", "--jsonl", "--highlights=9", "--markup=html",
     "engines.txt"}, "=", 0, ""},
    {"language_not_identified", {"--fallback-lang", "none", "numbers.txt"}, "=", 1,
     "phraxis: numbers.txt: the language could not be identified (the engine tells English, "
     "French, German and Spanish apart); name it with --lang\n"},
};

// Found by gtest through argument-dependent lookup, so a failing case prints its name instead of
// the raw bytes of the struct.
void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

class PhraxisProgramTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(PhraxisProgramTest, OutputMatchesGolden) {
  const ProgramCase& c = GetParam();
  // Skipping the leading "=" with c.standard_input + 1 leaves the literal text. For "=" alone this
  // is the empty string, so the program sees an empty standard input.
  const std::string input = std::string(c.standard_input).starts_with("=")
                                ? std::string(c.standard_input + 1)
                                : data(c.standard_input);
  const auto run = phraxis(c.arguments, input);
  EXPECT_EQ(run.exit_status, c.exit_status);
  // Compared before standard output, so a wrong message shows even when the golden file also
  // differs.
  EXPECT_EQ(run.err, c.standard_error);
  const auto golden = kGoldenDir / (std::string(c.name) + ".stdout.exact");
  // compare_with_golden gives an empty string when the output matches. Anything else it returns is
  // shown as the failure.
  EXPECT_EQ(phx_test::compare_with_golden(golden, run.out), "");
}

// Names each instantiated test after its case instead of an index, so a single case can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, PhraxisProgramTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A full disk or a closed output is an error, never a silent success.
TEST(PhraxisOutput, WriteErrorGivesStatusOne) {
  // The program runs through /bin/sh, because only a shell redirect can point its standard output
  // at /dev/full, where every write fails with ENOSPC. The single quotes keep a program path with
  // spaces as one word.
  const auto run = phx_test::run_program(
      "/bin/sh", {"-c", std::string("'") + PHRAXIS_PROGRAM + "' library.txt > /dev/full"}, "",
      kDataDir);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.err, "phraxis: cannot write the output: No space left on device\n");
}

// The same text in other encodings and with byte-order marks gives the same
// output as plain UTF-8.
TEST(PhraxisEncodings, SameResultsWhateverTheEncoding) {
  // Every variant file is written into this one directory, so each run of the program sees the
  // same relative names.
  phx_test::ScratchDirectory directory;
  const std::string utf8 = data("naive.txt");
  std::string latin1;  // naive.txt holds only Latin-1 characters
  std::string utf16le = "\xFF\xFE";
  std::string utf16be = "\xFE\xFF";
  std::string utf16_plain;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    char16_t unit = byte;
    // A 0xC3 lead byte and the continuation byte after it become one code point, 0xC0 | (low six
    // bits). For example C3 AF gives 0xC0 | 0x2F = 0xEF. The loop index also skips the
    // continuation byte. Every other byte is taken as a code point of its own.
    if (byte == 0xC3) unit = static_cast<char16_t>(0xC0 | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    latin1.push_back(static_cast<char>(unit));
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    // Little-endian order is low byte then high, big-endian the reverse. utf16_plain is
    // little-endian with no byte-order mark, so only --encoding utf-16 tells the program how to
    // read it.
    utf16le += {low, high};
    utf16be += {high, low};
    utf16_plain += {low, high};
  }
  directory.write("utf8.txt", utf8);
  directory.write("utf8-bom.txt", "\xEF\xBB\xBF" + utf8);
  directory.write("utf16le.txt", utf16le);
  directory.write("utf16be.txt", utf16be);
  directory.write("utf16.txt", utf16_plain);
  directory.write("latin1.txt", latin1);

  // The plain UTF-8 run is the reference output.
  const auto expected = phraxis({"--lang", "en", "--json", "utf8.txt"}, "", directory.path());
  ASSERT_EQ(expected.exit_status, 0) << expected.err;
  // Asserting the non-ASCII word in the reference stops a run that lost the accented letter from
  // passing by matching equally wrong variants.
  ASSERT_NE(expected.out.find("na\xC3\xAFve"), std::string::npos) << expected.out;
  const std::vector<std::vector<std::string>> variants{
      {"utf8-bom.txt"},
      {"utf16le.txt"},
      {"utf16be.txt"},
      {"--encoding", "utf-16", "utf16.txt"},
      {"--encoding", "utf-16", "utf16be.txt"},
      {"--encoding", "latin1", "latin1.txt"},
  };
  // Each argument list is copied by value, so inserting the shared options leaves variants
  // untouched. The file name is taken from back() before the insert.
  for (auto arguments : variants) {
    const std::string file = arguments.back();
    arguments.insert(arguments.begin(), {"--lang", "en", "--json"});
    auto run = phraxis(arguments, "", directory.path());
    EXPECT_EQ(run.exit_status, 0) << file << run.err;
    const std::string name_field = "\"file\": \"" + file + "\"";
    ASSERT_NE(run.out.find(name_field), std::string::npos);
    // The JSON names the input file, which is the one difference the test accepts. It is rewritten
    // to utf8.txt before the whole outputs are compared. In --json output the field has a space
    // after the colon.
    run.out.replace(run.out.find(name_field), name_field.size(), "\"file\": \"utf8.txt\"");
    EXPECT_EQ(run.out, expected.out) << file;
  }
}

// -j N reads documents at the same time; the output keeps input order and
// equals that of a single thread.
TEST(PhraxisJobs, OutputInInputOrderForAnyThreadCount) {
  phx_test::ScratchDirectory directory;
  std::vector<std::string> files;
  const char* sources[] = {"library.txt", "engines.txt", "rivers.txt", "naive.txt"};
  for (int i = 0; i < 24; ++i) {
    // Documents of different lengths, so threads finish out of order.
    std::string text;
    // Document i joins i % 5 + 1 fixtures. For example doc7 has 7 % 5 = 2, so it joins sources 3,
    // 0 and 1: naive, library and engines.
    for (int repeat = 0; repeat <= i % 5; ++repeat) text += data(sources[(i + repeat) % 4]);
    files.push_back("doc" + std::to_string(i) + ".txt");
    directory.write(files.back(), text);
  }
  // missing.txt goes at position 5, so a failure in the middle of the list must not shift or drop
  // the lines around it. It also makes every run exit with status 1.
  files.insert(files.begin() + 5, "missing.txt");
  std::vector<std::string> arguments{"--lang", "en", "--jsonl"};
  arguments.insert(arguments.end(), files.begin(), files.end());
  const auto single = phraxis(arguments, "", directory.path());
  EXPECT_EQ(single.exit_status, 1);
  for (const char* jobs : {"2", "3", "8"}) {
    auto threaded_arguments = arguments;
    threaded_arguments.insert(threaded_arguments.begin(), {"-j", jobs});
    const auto threaded = phraxis(threaded_arguments, "", directory.path());
    EXPECT_EQ(threaded.exit_status, 1) << jobs;
    // Standard error is compared as well, so the message for the missing file must be the same
    // whatever the thread count.
    EXPECT_EQ(threaded.out, single.out) << jobs;
    EXPECT_EQ(threaded.err, single.err) << jobs;
  }
  // One line per document, in order, the missing one included.
  std::size_t line_start = 0;
  for (const auto& file : files) {
    const auto line_end = single.out.find('\n', line_start);
    ASSERT_NE(line_end, std::string::npos);
    // The 9-character prefix {"file":" plus the closing quote gives 10 + file.size(). This checks
    // that each line starts with its own file name in --jsonl form, which has no space after the
    // colon.
    EXPECT_TRUE(single.out.compare(line_start, 10 + file.size(), "{\"file\":\"" + file + "\"") == 0)
        << file;
    line_start = line_end + 1;
  }
}

// Languages the engine cannot read yet give a clear error, never an empty
// result; once a language's pipeline is in, the same documents give phrases.
TEST(PhraxisLanguages, MissingPipelinesAreReported) {
  // Needed only to ask the engine which language pipelines it has, so the same test stays valid as
  // pipelines are added.
  phraxis::StopMemory stop;
  struct Case {
    std::vector<std::string> arguments;
    phraxis::Language language;
    const char* name;
  };
  const Case cases[] = {
      {{"--lang", "fr", "french.txt"}, phraxis::Language::french, "French"},
      {{"--lang", "de", "french.txt"}, phraxis::Language::german, "German"},
      {{"--lang", "es", "french.txt"}, phraxis::Language::spanish, "Spanish"},
      {{"--lang", "ja", "japanese.txt"}, phraxis::Language::japanese, "Japanese"},
      {{"--lang", "ko", "korean.txt"}, phraxis::Language::korean, "Korean"},
  };
  for (const auto& c : cases) {
    // Runs in data/, where french.txt serves as the input for the German and Spanish requests as
    // well.
    const auto run = phraxis(c.arguments);
    if (phraxis_cli::engine_reads_language(stop, c.language)) {
      EXPECT_EQ(run.exit_status, 0) << c.name << run.err;
      // A successful run must name the language in its output, for example French, not just exit
      // with status 0.
      EXPECT_NE(run.out.find(c.name), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.exit_status, 1) << c.name;
      EXPECT_EQ(run.out, "");
      // An unsupported language must leave standard output empty and report one exact line.
      EXPECT_EQ(run.err, "phraxis: " + std::string(c.name) + " is not supported yet by this engine\n");
    }
  }
}

// French is read whether it is asked for or identified, with its elisions
// whole in the key sentences.
TEST(PhraxisLanguages, FrenchIsReadSetOrIdentified) {
  const auto set = phraxis({"--lang", "fr", "--highlights", "--jsonl", "french.txt"});
  const auto identified = phraxis({"--highlights", "--jsonl", "french.txt"});
  EXPECT_EQ(set.exit_status, 0) << set.err;
  // The text must be identified as French, since automatic mode has to give output identical to
  // --lang fr.
  EXPECT_EQ(identified.out, set.out);
  EXPECT_NE(set.out.find("\"language\":\"fr\""), std::string::npos) << set.out;
  // The expected bytes are UTF-8 because the program writes UTF-8.
  EXPECT_NE(set.out.find("{\"phrase\":\"mots cl\xC3\xA9s\""), std::string::npos) << set.out;
  EXPECT_NE(set.out.find("l'extraction automatique"), std::string::npos) << set.out;
}

// Spanish is read whether it is asked for or identified, accents folded for
// counting but shown as written.
TEST(PhraxisLanguages, SpanishIsReadSetOrIdentified) {
  const auto set = phraxis({"--lang", "es", "--highlights", "--jsonl", "spanish.txt"});
  const auto identified = phraxis({"--highlights", "--jsonl", "spanish.txt"});
  EXPECT_EQ(set.exit_status, 0) << set.err;
  // As with French, identification must reproduce the output of the explicitly set language
  // exactly.
  EXPECT_EQ(identified.out, set.out);
  EXPECT_NE(set.out.find("\"language\":\"es\""), std::string::npos) << set.out;
  EXPECT_NE(set.out.find("{\"phrase\":\"palabras clave\""), std::string::npos) << set.out;
  EXPECT_NE(set.out.find("extracci\xC3\xB3n"), std::string::npos) << set.out;
}

// In automatic mode, text mostly in kana or hangul goes to Japanese or
// Korean (or is reported as not supported yet).
TEST(PhraxisLanguages, AutomaticModePicksJapaneseAndKoreanByScript) {
  const std::pair<const char*, const char*> cases[] = {{"japanese.txt", "\"ja\""},
                                                       {"korean.txt", "\"ko\""}};
  phraxis::StopMemory stop;
  for (const auto& [file, tag] : cases) {
    const auto run = phraxis({"--jsonl", file});
    // The tag is only the JSON value. Which language to ask the engine about follows from the file
    // name.
    const bool japanese = std::string(file) == "japanese.txt";
    const auto language = japanese ? phraxis::Language::japanese : phraxis::Language::korean;
    if (phraxis_cli::engine_reads_language(stop, language)) {
      EXPECT_NE(run.out.find(std::string("\"language\":") + tag), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.exit_status, 1);
      EXPECT_NE(run.err.find(japanese ? "Japanese is not supported yet" : "Korean is not supported yet"),
                std::string::npos)
          << run.err;
    }
  }
}

}  // namespace
