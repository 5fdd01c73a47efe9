// Highlight markup of wide sentences under the HighlightType bits.
#include <gtest/gtest.h>

#include <string>

#include "text/wide_markup.h"

namespace phx {
namespace {

struct MarkupCase {
  int bits;
  std::u16string sentence;
  std::u16string mask;
  std::u16string expected;
};

class WideMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(WideMarkup, RendersRuns) {
  const MarkupCase& c = GetParam();
  const auto result = wide_markup_sentence(c.bits, c.sentence, c.mask);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideMarkup,
    ::testing::Values(
        MarkupCase{0x10, u"abc", u"xxx", u"<font color=\"999999\"></font>"},
        MarkupCase{0x14, u"abc", u"xxx", u"<font color=\"999999\">abc</font>"},
        MarkupCase{0x00, u"1. \u4F8B<a>", u"xxxooooo", u"\u4F8B<a>"},
        MarkupCase{0x08, u"1. \u4F8B<a>", u"xxxOoooo", u"<b>\u4F8B</b>&lt;a&gt;"},
        MarkupCase{0x1C, u"ab cd", u"xooOo",
                   u"<font color=\"999999\">a</font>b <b>c</b>d" + std::u16string()},
        MarkupCase{0x04, u"ab", u"xO", u"ab"},
        // The walk ends at the first mark that is none of o, O, x.
        MarkupCase{0x08, u"abcd", u"oO?O", u"a<b>b</b>"},
        MarkupCase{0x08, u"abcd", u"?ooo", u""},
        MarkupCase{0x08, u"ab", u"OOOO", u"<b>ab</b>"}));

}  // namespace
}  // namespace phx
