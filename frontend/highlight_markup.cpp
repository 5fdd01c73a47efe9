/*
 * Splits the engine's highlight markup into styled runs and writes runs back out as HTML or plain
 * text. split_engine_markup walks the text once and switches the current style at each of the four
 * known tags. It unescapes the text between tags into runs, merging neighbours of the same style.
 * to_html escapes each run's text and wraps it in its style's tags; to_plain joins the texts.
 */
#include "highlight_markup.h"

namespace phraxis::frontend {
namespace {

using Style = HighlightRun::Style;

constexpr std::string_view kBoldOpen = "<b>";
constexpr std::string_view kBoldClose = "</b>";
constexpr std::string_view kGreyOpen = "<font color=\"999999\">";
constexpr std::string_view kGreyClose = "</font>";

// Only "&lt;" and "&gt;" are undone; any other "&" is copied as written. The extra 3 plus the
// loop's ++i step past all four characters, and near the end substr returns a shorter view that
// cannot match.
void unescape_into(std::string_view text, bool escaped, std::string& out) {
  if (!escaped) {
    out.append(text);
    return;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 4) == "&lt;") {
      out.push_back('<');
      i += 3;
    } else if (text.substr(i, 4) == "&gt;") {
      out.push_back('>');
      i += 3;
    } else {
      out.push_back(text[i]);
    }
  }
}

}  // namespace

std::vector<std::pair<Style, std::string>> split_engine_markup(std::string_view text,
                                                               bool escaped) {
  std::vector<std::pair<Style, std::string>> runs;
  Style style = Style::text;
  std::size_t start = 0;
  // Adds text[start, end) to the last run when its style matches, otherwise opens a new run, so an
  // empty span makes no run. Example: "<b>x</b><b>y</b>" gives one key_phrase run "xy".
  auto close_run = [&](std::size_t end) {
    if (end > start) {
      if (runs.empty() || runs.back().first != style) runs.emplace_back(style, std::string());
      unescape_into(text.substr(start, end - start), escaped, runs.back().second);
    }
  };
  // Without escaping there are no tags, so the whole text is one text run, or no run when it is
  // empty.
  if (!escaped) {
    close_run(text.size());
    return runs;
  }
  for (std::size_t i = 0; i < text.size();) {
    std::optional<Style> next;
    std::size_t length = 0;
    // At each position the four tags are tried in turn; any other "<" stays in the text. Either
    // closing tag returns to text, whatever was open.
    for (const auto& [tag, tag_style] :
         {std::pair{kBoldOpen, Style::key_phrase}, std::pair{kBoldClose, Style::text},
          std::pair{kGreyOpen, Style::elided}, std::pair{kGreyClose, Style::text}}) {
      if (text.substr(i, tag.size()) == tag) {
        next = tag_style;
        length = tag.size();
        break;
      }
    }
    if (!next) {
      ++i;
      continue;
    }
    // The run ends just before the tag and the next one starts just after it, so no tag text
    // reaches a run.
    close_run(i);
    style = *next;
    i += length;
    start = i;
  }
  close_run(text.size());
  return runs;
}

std::string to_html(const Highlight& highlight) {
  std::string html;
  for (const auto& run : highlight) {
    std::string text;
    for (char c : run.text) {
      if (c == '<') {
        text += "&lt;";
      } else if (c == '>') {
        text += "&gt;";
      } else if (c == '&') {
        text += "&amp;";
      } else {
        text.push_back(c);
      }
    }
    switch (run.style) {
      case Style::key_phrase:
        html += std::string(kBoldOpen) + text + std::string(kBoldClose);
        break;
      case Style::elided:
        html += std::string(kGreyOpen) + text + std::string(kGreyClose);
        break;
      case Style::text:
        html += text;
        break;
    }
  }
  return html;
}

std::string to_plain(const Highlight& highlight) {
  std::string text;
  for (const auto& run : highlight) text += run.text;
  return text;
}

}  // namespace phraxis::frontend
