// Stems, windows, particle stripping and the display form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korean/korean_forms.h"
#include "korean/korean_test_stop.h"

namespace {

// Going by the expectations below, the first length applies to Hangul and the second to hanja.
// 대학교에서 keeps three syllables and 韓國語 keeps two, while full-width Latin is never cut.
constexpr phx::KoreanStemLengths kLengths{3, 2};

TEST(KoreanForms, StemsAreTheFirstSyllables) {
  EXPECT_EQ(phx::korean_stem(u"대학교에서", kLengths), u"대학교");
  EXPECT_EQ(phx::korean_stem(u"학교", kLengths), u"학교");
  EXPECT_EQ(phx::korean_stem(u"韓國語", kLengths), u"韓國");
  EXPECT_EQ(phx::korean_stem(u"ＡＢＣＤ", kLengths), u"ＡＢＣＤ");
  // In a phrase each word is stemmed on its own, and the words are joined again by a plain space,
  // even where the input used U+3000.
  EXPECT_EQ(phx::korean_phrase_stem(u"서울 대학교에서", kLengths), u"서울 대학교");
  EXPECT_EQ(phx::korean_phrase_stem(u"서울\u3000대학교에서", kLengths), u"서울 대학교");
}

// Every window handed to the callback is copied in order, so the tests compare the whole sequence.
std::vector<std::u16string> windows(std::u16string_view word) {
  std::vector<std::u16string> out;
  phx::for_each_korean_window(word, kLengths, [&](std::u16string_view w) { out.emplace_back(w); });
  return out;
}

// A five-syllable word with a window of three gives 5 − 3 + 1 = 3 windows. A word no longer than
// its length gives itself once, and a word starting with full-width Latin is given whole.
TEST(KoreanForms, AWordHasAWindowAtEveryPosition) {
  EXPECT_EQ(windows(u"대학교에서"),
            (std::vector<std::u16string>{u"대학교", u"학교에", u"교에서"}));
  EXPECT_EQ(windows(u"대학교"), (std::vector<std::u16string>{u"대학교"}));
  EXPECT_EQ(windows(u"학교"), (std::vector<std::u16string>{u"학교"}));
  EXPECT_EQ(windows(u"韓國語"), (std::vector<std::u16string>{u"韓國", u"國語"}));
  EXPECT_EQ(windows(u"ＡＢＣ학교"), (std::vector<std::u16string>{u"ＡＢＣ학교"}));
}

struct StripCase {
  std::u16string word;
  std::u16string base;
};

TEST(KoreanForms, ParticlesAreStrippedFromTheEnd) {
  const StripCase cases[] = {
      {u"학교에서", u"학교"},  {u"정부는", u"정부"},   {u"컴퓨터를", u"컴퓨터"},
      {u"대학교", u"대학교"},  {u"사람들이", u"사람"}, {u"학생들", u"학생들"},
      {u"서울까지는", u"서울"}, {u"韓國", u"韓國"},
  };
  // 사람들이 losing both 들 and 이, while 학생들 keeps 들, shows that stripping depends on the particle list
  // and not on the last syllable alone.
  for (const StripCase& c : cases) {
    EXPECT_EQ(phx::strip_korean_particle(c.word, phx_test::korean_stop()), c.base);
  }
  // The plural form strips every word of the phrase and joins the bases with a space.
  EXPECT_EQ(phx::strip_korean_particles(u"서울의 대학교에서", phx_test::korean_stop()),
            u"서울 대학교");
}

// Order matters, because the first form seen for each base is the one recorded.
struct DisplayCase {
  std::vector<std::u16string> one_word_candidates;  // in order of first occurrence
  std::u16string phrase;
  std::u16string shown;
};

TEST(KoreanForms, TheLastWordIsShownWithOrWithoutItsParticle) {
  const DisplayCase cases[] = {
      // One form seen: shown as read.
      {{u"표현을"}, u"표현을", u"표현을"},
      {{u"서울", u"대학교에서"}, u"서울 대학교에서", u"서울 대학교에서"},
      // Several forms of one base: the base.
      {{u"대학교에서", u"대학교를"}, u"대학교를", u"대학교"},
      {{u"대학교", u"대학교에서", u"대학교를"}, u"대학교에서", u"대학교"},
      // The first form is the base itself: cut after what they share.
      {{u"학교", u"학교에서"}, u"학교에서", u"학교"},
      // Earlier words stay as they are; hanja and one-unit words too.
      {{u"서울의", u"서울에", u"학교"}, u"서울의 학교", u"서울의 학교"},
      {{u"韓國"}, u"韓國", u"韓國"},
  };
  for (const DisplayCase& c : cases) {
    // The map is filled by hand the way the reader would fill it: per base, a count of forms and
    // the first form seen.
    phx::KoreanBaseForms bases(61);
    for (const std::u16string& word : c.one_word_candidates) {
      const std::u16string_view base = phx::strip_korean_particle(word, phx_test::korean_stop());
      // For example, 대학교에서 and 대학교를 both strip to 대학교, which leaves first = 대학교에서 and count = 2.
      // That count is why the phrase 대학교를 is shown as 대학교.
      if (const phx::TermValue* count = bases.count.find(base)) {
        bases.count.put_int(base, count->as_int() + 1);
      } else {
        bases.first.put_text(base, word);
        bases.count.put_int(base, 1);
      }
    }
    EXPECT_EQ(phx::korean_display_form(c.phrase, bases, phx_test::korean_stop()), c.shown);
  }
}

}  // namespace
