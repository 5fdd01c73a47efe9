// E-mail messages and mailboxes as text for the engine's e-mail filter.
//
// GMime (a maintained MIME library in C) parses each message: it decodes
// base64 and quoted-printable bodies and the encoded words of the headers.
// Each text part is converted from its declared charset here, parts that are
// not text (images, archives, other attachments) are skipped, and of the
// alternatives of a multipart/alternative the plain text is taken. What
// reaches the engine is a plain message again (the main headers, then each
// text part under a Content-Type line that tells plain text from HTML), on
// which the engine's e-mail filter drops quotes, greetings and signatures as
// it does for any message.
//
// A mailbox is split into its messages at its "From " lines as it is read,
// so memory holds one message at a time.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace phraxis::frontend {

class MailReader {
 public:
  // `default_charset`: for parts that declare none (UTF-8 unless the caller
  // names another).
  explicit MailReader(std::string default_charset = "utf-8")
      : default_charset_(std::move(default_charset)) {}

  // Appends the text of every message completed by `bytes` to `out`.
  void read(std::string_view bytes, std::u32string& out);
  // The end of the mailbox: the last message is complete.
  void finish(std::u32string& out);
  // Bytes that were not valid in their part's charset.
  std::size_t invalid_count() const { return invalid_; }

 private:
  void end_line(std::u32string& out);
  void convert_message(std::u32string& out);

  std::string default_charset_;
  std::string message_;  // the message being collected
  std::string line_;     // the line being collected
  bool previous_line_blank_ = true;
  std::size_t invalid_ = 0;
};

// One message (without its mailbox "From " line) as text.
std::u32string mail_message_text(std::string_view message, std::size_t& invalid_count,
                                 std::string_view default_charset = "utf-8");

}  // namespace phraxis::frontend
