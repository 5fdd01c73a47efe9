// Web pages: the declared charset, and references beyond Latin-1.
#include "html_text.h"

#include <gtest/gtest.h>

namespace {

using phraxis::frontend::declared_html_charset;
using phraxis::frontend::HtmlReferenceDecoder;

TEST(HtmlText, DeclaredCharset) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"<html><head><meta charset=\"iso-8859-1\"></head>", "iso-8859-1"},
      {"<META CHARSET=Windows-1250>", "windows-1250"},
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-2\">",
       "iso-8859-2"},
      {"<?xml version=\"1.0\" encoding=\"iso-8859-15\"?><html>", "iso-8859-15"},
      {"<meta name=\"author\" content=\"x\"><meta charset='koi8-r'>", "koi8-r"},
      // A page readable so far as ASCII is not UTF-16, whatever it says.
      {"<meta charset=\"utf-16\">", "utf-8"},
      {"<html><p>charset=latin1 in the text</p>", std::nullopt},
      {"<meta name=\"description\" content=\"no charset\">", std::nullopt},
  };
  for (const auto& [page, expected] : cases) {
    EXPECT_EQ(declared_html_charset(page), expected) << page;
  }
}

std::u32string decoded(std::u32string_view page, std::size_t split) {
  HtmlReferenceDecoder decoder;
  std::u32string out;
  for (std::size_t at = 0; at < page.size(); at += split)
    decoder.decode(page.substr(at, split), out);
  decoder.finish(out);
  return out;
}

TEST(HtmlText, ReferencesBeyondLatin1BecomeCharactersWhereverTheBufferEnds) {
  const std::pair<std::u32string_view, std::u32string_view> cases[] = {
      {U"O&#8217;Neill &ndash; &mdash; &#x2011; &hellip;", U"O’Neill – — ‑ …"},
      {U"&ldquo;a&rdquo; &euro;5 &trade; &OElig;uvre", U"“a” €5 ™ Œuvre"},
      // Latin-1 references and markup stay for the engine's own filter.
      {U"caf&eacute; &#233; &lt;b&gt; &amp; &nbsp;", U"caf&eacute; &#233; &lt;b&gt; &amp; &nbsp;"},
      // C1 values mean Windows-1252 characters; the folder reads them so.
      {U"&#146;", U"\u0092"},
      {U"&#x1F600; &#55357; &#99999999;", U"😀 \uFFFD &#99999999;"},
      {U"&unknown; & alone &#; &mdash", U"&unknown; & alone &#; &mdash"},
      {U"&&mdash;", U"&—"},
  };
  for (const auto& [page, expected] : cases) {
    for (std::size_t split : {std::size_t{1}, std::size_t{3}, page.size()}) {
      EXPECT_EQ(decoded(page, split), expected) << "split " << split;
    }
  }
}

}  // namespace
