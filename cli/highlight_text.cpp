/*
 * Turns one key-sentence highlight into text: HTML and plain text come from the front end's
 * to_html and to_plain, while the ANSI form is built here run by run.
 */
#include "highlight_text.h"

namespace phraxis_cli {
namespace {

using Style = phraxis::frontend::HighlightRun::Style;

constexpr const char* kAnsiBold = "\x1B[1m";
constexpr const char* kAnsiGrey = "\x1B[90m";
constexpr const char* kAnsiReset = "\x1B[0m";

}  // namespace

std::string render_highlight(const phraxis::frontend::Highlight& highlight,
                             HighlightMarkup markup) {
  switch (markup) {
    case HighlightMarkup::html:
      return phraxis::frontend::to_html(highlight);
    case HighlightMarkup::ansi:
      break;
    case HighlightMarkup::plain:
    case HighlightMarkup::automatic:
      return phraxis::frontend::to_plain(highlight);
  }
  std::string text;
  // Plain runs pass as they are; a key-phrase run is bold and any other styled run grey, each
  // followed by a reset so the style ends with its run.
  for (const auto& run : highlight) {
    if (run.style == Style::text) {
      text += run.text;
    } else {
      text += std::string(run.style == Style::key_phrase ? kAnsiBold : kAnsiGrey) + run.text +
              kAnsiReset;
    }
  }
  return text;
}

// An explicit choice is kept even when output is piped; only automatic depends on whether it is a
// terminal.
HighlightMarkup resolve_markup(HighlightMarkup markup, bool terminal) {
  if (markup != HighlightMarkup::automatic) return markup;
  return terminal ? HighlightMarkup::ansi : HighlightMarkup::plain;
}

}  // namespace phraxis_cli
