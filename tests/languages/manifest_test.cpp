// The manifest of languages: every language once, in id order, with the
// codes its documents may be read in.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "languages/language_manifest.h"
#include "latin/latin_language.h"
#include "text/char_codes.h"

namespace {

using phx::check_input_code;

TEST(LanguageManifest, NamesEveryLanguageOnceInIdOrder) {
  std::set<std::string> iso_codes;
  int expected_id = phx::kEnglish;
  for (const phx::LanguageEntry& entry : phx::languages()) {
    EXPECT_EQ(entry.id, expected_id++);
    EXPECT_EQ(phx::language_entry(entry.id), &entry);
    EXPECT_TRUE(iso_codes.insert(std::string(entry.iso_code)).second) << entry.iso_code;
    EXPECT_EQ(entry.iso_code.size(), 2u);
    // A Latin-script pipeline reads its language from a description of it.
    if (entry.pipeline != nullptr && phx::is_latin_script(entry.id)) {
      ASSERT_NE(entry.latin, nullptr) << entry.name;
      EXPECT_EQ(entry.latin->language_id, entry.id) << entry.name;
    }
  }
  EXPECT_EQ(expected_id, phx::kLanguageCount);
  EXPECT_EQ(phx::language_entry(phx::kAutomatic), nullptr);
  EXPECT_EQ(phx::language_entry(7), nullptr);
}

TEST(LanguageManifest, InputCodesEachLanguageTakes) {
  struct Case {
    int language, code, expected;
  };
  const Case cases[] = {
      {0, 2, 0}, {1, 3, 4}, {3, 2, 0}, {6, 5, 4}, {7, 0, 5}, {-1, 0, 5},
      {1, 0, 0}, {1, 1, 0}, {4, 2, 0}, {5, 7, 4}, {3, 5, 0}, {3, 0, 4},
      {6, 6, 0}, {6, 7, 0}, {6, 3, 4}, {2, 8, 4}, {0, -1, 4}, {0, 3, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(check_input_code(c.language, c.code), c.expected)
        << "language " << c.language << " code " << c.code;
  }
}

}  // namespace
