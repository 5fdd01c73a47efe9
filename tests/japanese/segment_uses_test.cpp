// The verb-use counter, the particle contexts and the units of candidates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "japanese/segment_uses.h"
#include "japanese/unit_windows.h"
#include "reader_test_support.h"

namespace phx::testing {
namespace {

// Expected: a stem followed by し, す, さ or され is a verb use, while さん, さま, を or a bare stem is not.
TEST(VerbUse, StemsBeforeSuruEndings) {
  const std::pair<std::u16string, bool> cases[] = {
      {u"研究し", true},   {u"研究す", true},     {u"研究さ", true},   {u"研究され", true},
      {u"田中さん", false}, {u"田中さま", false}, {u"研究を", false},  {u"研究", false},
      {u"テストし", true},
      // The prolonged sound mark ends the leading run.
      {u"コピーし", false},
  };
  for (const auto& [segment, verb] : cases) EXPECT_EQ(is_verb_use(segment), verb) << utf8(segment);
}

// The steps trace one key: two verb uses bring 研究 to 2, を and が bring it back to 0, の takes it to
// -2, し returns it to 0 and す to 1.
TEST(VerbUse, CounterIsPositiveWhenVerbUsesOutnumberTheOthers) {
  struct Step {
    const char16_t* segment;
    std::int32_t value;
  };
  const Step steps[] = {
      {u"研究し", 1}, {u"研究し", 2}, {u"研究を", 1}, {u"研究が", 0}, {u"研究の", -2},
      {u"研究し", 0}, {u"研究す", 1},
  };
  WideTable table(101);
  for (const Step& step : steps) {
    ASSERT_EQ(count_verb_use(table, u"研究", step.segment), 0);
    // Starts at 99 so that a lookup that writes nothing shows up as a mismatch.
    std::int32_t value = 99;
    ASSERT_EQ(table.get_int(u"研究", &value), 0);
    EXPECT_EQ(value, step.value) << utf8(step.segment);
  }
  // A key first seen without a verb use is expected to start at -2.
  ASSERT_EQ(count_verb_use(table, u"開発", u"開発を"), 0);
  std::int32_t value = 0;
  ASSERT_EQ(table.get_int(u"開発", &value), 0);
  EXPECT_EQ(value, -2);
}

// Each case pairs a mask with whether the segment matches; は matches nothing, and a bare key is
// expected to count as a segment end.
TEST(ParticleContext, EachBitItsContext) {
  struct Case {
    std::u16string segment;
    std::u16string key;
    int bits;
    bool marked;
  };
  const Case cases[] = {
      {u"「日本語」", u"日本語", kParticleQuoted, true},
      {u"「日本語", u"日本語", kParticleQuoted, false},
      {u"(PC)", u"ｐｃ", kParticleBracketed, true},
      {u"IBM", u"ｉｂｍ", kParticleLatin, true},
      {u"IBM", u"ｉｂｍ", kParticleNo, false},
      {u"東京の", u"東京", kParticleNo, true},
      {u"東京を", u"東京", kParticleWo, true},
      {u"東京に", u"東京", kParticleNi, true},
      {u"東京と", u"東京", kParticleTo, true},
      {u"東京が", u"東京", kParticleGa, true},
      {u"東京", u"東京", kParticleSegmentEnd, true},
      {u"東京は", u"東京", 0x1FF, false},
      {u"東京の", u"東京", 0x1FF & ~kParticleNo, false},
      {u"「東京」の", u"東京", kParticleNo, true},
      {u"コンピューターを", u"コンピューター", kParticleWo, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(in_particle_context(c.segment, c.key, c.bits), c.marked) << utf8(c.segment);
  }
}

// Units are kept in the order the callback receives them, so the joined string also checks their
// order.
std::vector<std::u16string> units_of(std::u16string_view text, UnitLimits limits) {
  std::vector<std::u16string> out;
  enumerate_units(text, limits, [&](WideView unit) { out.emplace_back(unit); });
  return out;
}

TEST(Units, RunsAndWindows) {
  // A 16-unit kanji run against a first limit of 9 gives 16 − 9 + 1 = 8 windows moving one unit
  // each, while a single kanji or a run of digits gives no unit.
  const UnitLimits limits{9, 16, 16};
  const std::pair<std::u16string, std::vector<std::u16string>> cases[] = {
      {u"日本語処理システム", {u"日本語処理", u"システム"}},
      {u"ＩＢＭパソコン", {u"ＩＢＭ", u"パソコン"}},
      {u"国際連合安全保障理事会常任理事国",
       {u"国際連合安全保障理", u"際連合安全保障理事", u"連合安全保障理事会", u"合安全保障理事会常",
        u"安全保障理事会常任", u"全保障理事会常任理", u"保障理事会常任理事",
        u"障理事会常任理事国"}},
      {u"カナ漢字カナ", {u"カナ", u"漢字", u"カナ"}},
      {u"東", {}},
      {u"漢字1234漢", {u"漢字"}},
      {u"ａｂ　ｃｄ", {u"ａｂ　ｃｄ"}},
      {u"コンピューター", {u"コンピューター"}},
  };
  for (const auto& [text, units] : cases) {
    EXPECT_EQ(joined(units_of(text, limits)), joined(units)) << utf8(text);
  }
  // With the second limit at 3, the 7-unit katakana word gives 7 − 3 + 1 = 5 windows.
  EXPECT_EQ(joined(units_of(u"コンピューター", {9, 3, 16})), "コンピ|ンピュ|ピュー|ュータ|ーター");
}

}  // namespace
}  // namespace phx::testing
