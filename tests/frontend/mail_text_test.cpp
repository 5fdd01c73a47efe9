// E-mail: parts decoded and converted, attachments skipped, mailboxes split.
#include "mail_text.h"

#include <gtest/gtest.h>

#include "byte_decoders.h"

namespace {

// Encodes code points as UTF-8 for substring searches, writing one-, two- or three-byte forms. For
// é (0xE9) the bytes are 0xC0|(0xE9>>6)=0xC3 and 0x80|(0xE9&0x3F)=0xA9. The three-byte branch is
// enough only for code points below 0x10000.
std::string utf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// A message with a quoted-printable UTF-8 part, a base64 ISO-8859-2 part,
// an image, and an alternative of Windows-1250 text and HTML.
const char kMessage[] =
    "From: Anna Nowak <anna@example.org>\n"
    "To: Bob <bob@example.org>\n"
    "Subject: =?UTF-8?Q?Caf=C3=A9_news?=\n"
    "MIME-Version: 1.0\n"
    "Content-Type: multipart/mixed; boundary=\"outer\"\n"
    "\n"
    "--outer\n"
    "Content-Type: text/plain; charset=UTF-8\n"
    "Content-Transfer-Encoding: quoted-printable\n"
    "\n"
    "The caf=C3=A9 opens at seven, a long line that is broken by a soft line =\n"
    "break.\n"
    "--outer\n"
    "Content-Type: text/plain; charset=iso-8859-2\n"
    "Content-Transfer-Encoding: base64\n"
    "\n"
    "S3Jha/N3IGFuZCCj82S8Lgo=\n"
    "--outer\n"
    "Content-Type: image/png\n"
    "Content-Transfer-Encoding: base64\n"
    "Content-Disposition: attachment; filename=\"logo.png\"\n"
    "\n"
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk\n"
    "--outer\n"
    "Content-Type: multipart/alternative; boundary=\"inner\"\n"
    "\n"
    "--inner\n"
    "Content-Type: text/plain; charset=windows-1250\n"
    "Content-Transfer-Encoding: quoted-printable\n"
    "\n"
    "=8Akoda in Brno.\n"
    "--inner\n"
    "Content-Type: text/html; charset=utf-8\n"
    "\n"
    "<p>The same as HTML</p>\n"
    "--inner--\n"
    "--outer--\n";

TEST(MailText, PartsDecodedConvertedAndChosen) {
  std::size_t invalid = 0;
  // invalid is passed by reference and receives the count of bytes that could not be decoded; zero
  // means every part decoded cleanly in its charset.
  const std::string text = utf8(phraxis::frontend::mail_message_text(kMessage, invalid));
  EXPECT_EQ(invalid, 0u);
  // Each of these must appear: the From header, the subject with its encoded word decoded, the
  // soft-broken line rejoined, and each text part converted from its own charset.
  const char* present[] = {
      "From: Anna Nowak <anna@example.org>",
      "Subject: Café news",
      "The café opens at seven, a long line that is broken by a soft line break.",
      "Kraków and Łódź.",
      "Škoda in Brno.",
  };
  for (const char* expected : present) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  // None of these may appear: any still-encoded body, the image attachment or its filename, the
  // HTML alternative, or the transfer-encoding names. Of the alternative, only the plain-text part
  // is kept.
  const char* absent[] = {"=C3",   "S3Jha", "iVBOR", "logo.png", "same as HTML", "quoted-printable",
                          "base64"};
  for (const char* unexpected : absent) {
    EXPECT_EQ(text.find(unexpected), std::string::npos) << unexpected << "\n" << text;
  }
}

TEST(MailText, MailboxSplitAtFromLinesWhateverTheBufferSize) {
  // Two messages in mailbox form, each opened by a line starting "From ". The second has a base64
  // body that the test expects to read as "The second body."
  const std::string mailbox =
      "From anna@example.org Mon Jan  1 10:00:00 2024\n"
      "From: Anna <anna@example.org>\nSubject: First\n\nThe first body.\n\n"
      "From bob@example.org Mon Jan  1 11:00:00 2024\n"
      "From: Bob <bob@example.org>\nSubject: Second\n"
      "Content-Transfer-Encoding: base64\n\nVGhlIHNlY29uZCBib2R5Lgo=\n";
  // Split 1 feeds one byte at a time, 7 cuts lines in the middle, and the full size gives one
  // piece; each must produce the same text.
  for (std::size_t split : {std::size_t{1}, std::size_t{7}, mailbox.size()}) {
    // A new reader for each split keeps runs independent; finish is called after the last piece,
    // before the output is checked.
    phraxis::frontend::MailReader reader;
    std::u32string out;
    for (std::size_t at = 0; at < mailbox.size(); at += split) {
      reader.read(std::string_view(mailbox).substr(at, split), out);
    }
    reader.finish(out);
    const std::string text = utf8(out);
    EXPECT_NE(text.find("Subject: First"), std::string::npos) << text;
    EXPECT_NE(text.find("The first body."), std::string::npos) << text;
    EXPECT_NE(text.find("Subject: Second"), std::string::npos) << text;
    EXPECT_NE(text.find("The second body."), std::string::npos) << text;
    // The "From " separator lines themselves are left out of the output.
    EXPECT_EQ(text.find("From anna@"), std::string::npos) << text;
  }
}

}  // namespace

namespace {

// A part without a charset is read in the charset the caller names, UTF-8
// otherwise (whose stray bytes are kept as Windows-1252).
TEST(MailText, PartsWithoutCharsetUseTheDefault) {
  // The body bytes come with no charset declaration.
  const std::string message = "From: A <a@example.org>\nSubject: x\n\n\xA3\xF3\x64\xBC\n";
  std::size_t invalid = 0;
  // Read as iso-8859-2, the four body bytes make one word with no invalid bytes.
  EXPECT_NE(utf8(phraxis::frontend::mail_message_text(message, invalid, "iso-8859-2")).find("Łódź"),
            std::string::npos);
  EXPECT_EQ(invalid, 0u);
  // Read without a named charset they are taken as UTF-8. Every byte but 0x64 is stray and keeps
  // its Windows-1252 form, giving an invalid count of 3.
  EXPECT_NE(utf8(phraxis::frontend::mail_message_text(message, invalid)).find("£ód¼"),
            std::string::npos);
  EXPECT_EQ(invalid, 3u);
}

}  // namespace
