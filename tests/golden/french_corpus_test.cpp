// The French corpus beyond its golden files: automatic mode gives exactly
// what language 2 gives, and buffers of any size give the same phrases,
// sentences and highlights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/golden.h"
#include "support/highlight_run.h"
#include "support/language_run.h"
#include "text/char_codes.h"

namespace phx::testing {
namespace {

using phx_test::golden_dir;
using phx_test::read_file;

// Each name is read from the french golden directory with ".txt" appended.
const char* const kFrenchDocuments[] = {"banque_main", "actualite_tramway",
                                        "resume_reconnaissance", "rapport_eau"};

// The name is joined straight onto golden_dir's result, so that result must end in a path
// separator.
std::string read_document(const char* name) {
  return read_file(golden_dir("french") + name + ".txt");
}

TEST(FrenchAutomaticMode, IdentifiedDocumentsGiveWhatLanguageTwoGives) {
  for (const char* name : kFrenchDocuments) {
    const std::string text = read_document(name);
    ASSERT_FALSE(text.empty()) << name;
    // Each document runs with highlight types 0 and 29, once with French named and once in
    // automatic mode, and every field of the two results must match.
    for (int highlight_type : {0, 29}) {
      LanguageRun run;
      run.highlights = true;
      run.highlight_type = highlight_type;
      run.language = kFrench;
      const RunResult french = run_document(text, run);
      run.language = kAutomatic;
      const RunResult automatic = run_document(text, run);
      EXPECT_EQ(automatic.language, kFrench) << name;
      EXPECT_EQ(automatic.phrases, french.phrases) << name;
      EXPECT_EQ(automatic.scores, french.scores) << name;
      EXPECT_EQ(automatic.highlights, french.highlights) << name;
      EXPECT_EQ(automatic.word_count, french.word_count) << name;
      EXPECT_EQ(automatic.content_word_count, french.content_word_count) << name;
      EXPECT_EQ(automatic.whole_document, french.whole_document) << name;
      // Checked on the French run, so two empty results cannot pass just by being equal.
      EXPECT_FALSE(french.phrases.empty()) << name;
    }
  }
}

TEST(FrenchSplits, BufferSizesDoNotChangeTheResult) {
  for (const char* name : kFrenchDocuments) {
    const std::string text = read_document(name);
    // The reference run has no cuts; each split run copies it and sets only cuts.
    const HighlightRun whole_run{.language = kFrench, .highlight_type = 29};
    const HighlightResult whole = run_with_highlights(text, whole_run);
    ASSERT_FALSE(whole.phrases.empty()) << name;
    for (std::size_t size : {1u, 2u, 7u, 64u, 1000u}) {
      HighlightRun split_run = whole_run;
      // Cut positions from cuts_every for this size replace the reference run's empty list.
      split_run.cuts = cuts_every(size, text.size());
      const HighlightResult split = run_with_highlights(text, split_run);
      EXPECT_EQ(split.phrases, whole.phrases) << name << " in buffers of " << size;
      EXPECT_EQ(split.scores, whole.scores) << name << " in buffers of " << size;
      EXPECT_EQ(split.highlights, whole.highlights) << name << " in buffers of " << size;
      EXPECT_EQ(split.sentences, whole.sentences) << name << " in buffers of " << size;
    }
  }
}

// Goes further than the buffer sizes above by trying each single cut position.
TEST(FrenchSplits, EveryCutOfTheAbstract) {
  const std::string text = read_document("resume_reconnaissance");
  const HighlightRun whole_run{.language = kFrench, .highlight_type = 13};
  const HighlightResult whole = run_with_highlights(text, whole_run);
  // Each cut position from 1 to size-1 is tried alone, so every byte boundary of the abstract is a
  // buffer end once. ASSERT stops at the first cut that differs.
  for (std::size_t cut = 1; cut < text.size(); ++cut) {
    HighlightRun split_run = whole_run;
    split_run.cuts = {cut};
    const HighlightResult split = run_with_highlights(text, split_run);
    ASSERT_EQ(split.phrases, whole.phrases) << "cut at " << cut;
    ASSERT_EQ(split.highlights, whole.highlights) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace phx::testing
