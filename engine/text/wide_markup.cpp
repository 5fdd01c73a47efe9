/*
 * Renders a wide sentence and its mask as one string by walking the runs of equal marks. A bold or
 * grey tag opens where a run of key or trimmed marks starts and closes where it ends. Whenever
 * tags may appear, '<' and '>' are escaped, and trimmed units are dropped unless kept.
 */
#include "text/wide_markup.h"

#include <new>

namespace phx {
namespace {

constexpr WideView kBoldOpen = u"<b>";
constexpr WideView kBoldClose = u"</b>";
constexpr WideView kGreyOpen = u"<font color=\"999999\">";
constexpr WideView kGreyClose = u"</font>";

bool is_mark(char16_t mark) {
  return mark == kMarkPlain || mark == kMarkKey || mark == kMarkTrimmed;
}

}  // namespace

std::optional<std::u16string> wide_markup_sentence(int highlight_bits, WideView sentence,
                                                   WideView mask) {
  const bool bold = (highlight_bits & kHighlightBold) != 0;
  const bool grey = (highlight_bits & kHighlightGrey) != 0;
  const bool keep_trimmed = (highlight_bits & kHighlightKeepTrimmed) != 0;
  const bool escape = bold || grey;
  try {
    std::u16string out;
    out.reserve(sentence.size() + 64);
    auto open = [&](char16_t mark) {
      if (mark == kMarkKey && bold) out += kBoldOpen;
      if (mark == kMarkTrimmed && grey) out += kGreyOpen;
    };
    auto close = [&](char16_t mark) {
      if (mark == kMarkKey && bold) out += kBoldClose;
      if (mark == kMarkTrimmed && grey) out += kGreyClose;
    };
    // run starts at 0, which matches no mark, so the first unit opens its run and close(0) adds
    // nothing; with bold, sentence "a<bc" and mask "ooOO" give "a&lt;<b>bc</b>".
    char16_t run = 0;
    for (std::size_t i = 0; i < sentence.size() && i < mask.size() && is_mark(mask[i]); ++i) {
      const char16_t mark = mask[i];
      if (mark != run) {
        close(run);
        open(mark);
        run = mark;
      }
      if (mark == kMarkTrimmed && !keep_trimmed) continue;
      const char16_t unit = sentence[i];
      if (escape && unit == u'<') {
        out += u"&lt;";
      } else if (escape && unit == u'>') {
        out += u"&gt;";
      } else {
        out.push_back(unit);
      }
    }
    close(run);
    return out;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace phx
