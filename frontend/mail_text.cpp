/*
 * Turns e-mail and mailboxes into text for the engine. MailReader::read cuts incoming bytes into
 * lines, and end_line collects them in message_ until a "From " line follows a blank one.
 * convert_message then hands the finished message to mail_message_text. That function parses it
 * with GMime, writes the From, To, Cc, Date and Subject headers and a blank line, then walks the
 * MIME tree through append_object. append_object descends into multiparts and attached messages
 * and passes text/plain and text/html leaves to append_part. Every decoder adds to one
 * invalid-byte counter, passed by reference or through PartContext, and finish must be called to
 * flush the last line and message.
 */
#include "mail_text.h"

#include <gmime/gmime.h>

#include <memory>
#include <mutex>

#include "byte_decoders.h"
#include "html_text.h"

namespace phraxis::frontend {
namespace {

void initialise_gmime() {
  static std::once_flag once;
  std::call_once(once, [] { g_mime_init(); });
}

// Deleter for GObjectPtr that skips null, so a failed GMime constructor leaves nothing to release
// and every early return still drops the reference.
struct ObjectUnref {
  void operator()(gpointer object) const {
    if (object != nullptr) g_object_unref(object);
  }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, ObjectUnref>;

// Each byte is widened through unsigned char, so a byte of 0x80 or more becomes U+0080 to U+00FF
// rather than a negative value; used for the ASCII labels written here.
void append_ascii(std::string_view text, std::u32string& out) {
  for (char c : text) out.push_back(static_cast<unsigned char>(c));
}

// UTF-8 (as GMime hands out decoded headers) with stray bytes kept.
void append_utf8(std::string_view text, std::u32string& out, std::size_t& invalid) {
  // A fresh decoder per call, finished at once, so each header or text is decoded on its own.
  auto decoder = make_decoder("utf-8");
  decoder->decode(text, out);
  decoder->finish(out);
  invalid += decoder->invalid_count();
}

void append_addresses(const char* name, InternetAddressList* list, std::u32string& out,
                      std::size_t& invalid) {
  if (list == nullptr || internet_address_list_length(list) == 0) return;
  // FALSE asks for the unencoded display form of the addresses; the returned string belongs to the
  // caller and is freed with g_free below.
  gchar* text = internet_address_list_to_string(list, nullptr, FALSE);
  if (text == nullptr) return;
  // An empty or unprintable list writes nothing, not even its label.
  append_ascii(name, out);
  append_utf8(text, out, invalid);
  out.push_back('\n');
  g_free(text);
}

void append_headers(GMimeMessage* message, std::u32string& out, std::size_t& invalid) {
  append_addresses("From: ", g_mime_message_get_from(message), out, invalid);
  append_addresses("To: ", g_mime_message_get_to(message), out, invalid);
  append_addresses("Cc: ", g_mime_message_get_cc(message), out, invalid);
  // Date is taken as the raw header value, while the subject comes from the message accessor.
  if (const char* date = g_mime_object_get_header(GMIME_OBJECT(message), "Date")) {
    append_ascii("Date: ", out);
    append_utf8(date, out, invalid);
    out.push_back('\n');
  }
  if (const char* subject = g_mime_message_get_subject(message)) {
    append_ascii("Subject: ", out);
    append_utf8(subject, out, invalid);
    out.push_back('\n');
  }
  // The blank line ends the header block, as in a real message.
  out.push_back('\n');
}

bool is_text(GMimeObject* part, const char* subtype) {
  GMimeContentType* type = g_mime_object_get_content_type(part);
  return type != nullptr && g_mime_content_type_is_type(type, "text", subtype);
}

// Holds references to the caller's output and counter so the recursion shares them; it must not
// outlive the call that builds it in mail_message_text.
struct PartContext {
  std::u32string& out;
  std::size_t& invalid;
  std::string_view default_charset;
};

void append_part(GMimePart* part, const PartContext& context) {
  std::u32string& out = context.out;
  std::size_t& invalid = context.invalid;
  const bool html = is_text(GMIME_OBJECT(part), "html");
  // Only text/plain and text/html parts contribute; every other leaf is skipped without a trace.
  if (!html && !is_text(GMIME_OBJECT(part), "plain")) return;
  GMimeDataWrapper* content = g_mime_part_get_content(part);
  if (content == nullptr) return;
  GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new());
  // Writing the content out undoes its transfer encoding.
  g_mime_data_wrapper_write_to_stream(content, stream.get());
  GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
  // A view into the memory stream's buffer, valid only while the stream lives, which is until this
  // function returns.
  const std::string_view body(reinterpret_cast<const char*>(bytes->data), bytes->len);

  // A declared charset wins; the default applies only when the part names none.
  const char* charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(part), "charset");
  auto decoder =
      make_decoder(charset != nullptr ? std::string_view(charset) : context.default_charset);
  // A charset nobody knows: UTF-8, whose stray bytes are kept anyway.
  if (decoder == nullptr) decoder = make_decoder("utf-8");
  std::u32string text;
  decoder->decode(body, text);
  decoder->finish(text);
  invalid += decoder->invalid_count();

  // The leading newline separates this part from whatever came before.
  append_ascii(html ? "\nContent-Type: text/html\n\n" : "\nContent-Type: text/plain\n\n", out);
  if (html) {
    // Only HTML parts go through the reference decoder; plain text is appended as decoded.
    HtmlReferenceDecoder references;
    references.decode(text, out);
    references.finish(out);
  } else {
    out.append(text);
  }
  out.push_back('\n');
}

void append_object(GMimeObject* object, const PartContext& context, int depth);

// Of the alternatives, plain text if there is one, else HTML, else the last.
GMimeObject* preferred_alternative(GMimeMultipart* multipart) {
  const int count = g_mime_multipart_get_count(multipart);
  GMimeObject* html = nullptr;
  for (int i = 0; i < count; ++i) {
    GMimeObject* part = g_mime_multipart_get_part(multipart, i);
    if (is_text(part, "plain")) return part;
    // Only the first HTML part is kept. For [text/html, text/plain] the plain part wins; for
    // [text/html, image/png] the HTML; for [image/png, application/pdf] the last; an empty
    // multipart gives null, which append_object ignores.
    if (html == nullptr && is_text(part, "html")) html = part;
  }
  if (html != nullptr) return html;
  return count > 0 ? g_mime_multipart_get_part(multipart, count - 1) : nullptr;
}

void append_object(GMimeObject* object, const PartContext& context, int depth) {
  // Messages nest; a hostile one may nest without end.
  if (object == nullptr || depth > 32) return;
  if (GMIME_IS_MULTIPART(object)) {
    GMimeMultipart* multipart = GMIME_MULTIPART(object);
    GMimeContentType* type = g_mime_object_get_content_type(object);
    if (type != nullptr && g_mime_content_type_is_type(type, "multipart", "alternative")) {
      // An alternative multipart contributes only its chosen part.
      append_object(preferred_alternative(multipart), context, depth + 1);
      return;
    }
    const int count = g_mime_multipart_get_count(multipart);
    for (int i = 0; i < count; ++i) {
      append_object(g_mime_multipart_get_part(multipart, i), context, depth + 1);
    }
  } else if (GMIME_IS_MESSAGE_PART(object)) {
    GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
    if (inner == nullptr) return;
    // The newline and headers mark where an attached message begins; its body follows one level
    // deeper.
    context.out.push_back('\n');
    append_headers(inner, context.out, context.invalid);
    append_object(g_mime_message_get_mime_part(inner), context, depth + 1);
  } else if (GMIME_IS_PART(object)) {
    append_part(GMIME_PART(object), context);
  }
}

// Case-sensitive, at the very start of the line, so ">From " or "from " never matches.
bool is_from_line(std::string_view line) { return line.starts_with("From "); }

}  // namespace

std::u32string mail_message_text(std::string_view message, std::size_t& invalid,
                                 std::string_view default_charset) {
  // g_mime_init runs once per process, even with several threads calling at once.
  initialise_gmime();
  std::u32string out;
  GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(message.data(), message.size()));
  GObjectPtr<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
  // The input is parsed as a single message, not as a mailbox.
  g_mime_parser_set_format(parser.get(), GMIME_FORMAT_MESSAGE);
  GObjectPtr<GMimeMessage> parsed(g_mime_parser_construct_message(parser.get(), nullptr));
  // With no MIME part the whole input is decoded as UTF-8 instead.
  if (parsed == nullptr || g_mime_message_get_mime_part(parsed.get()) == nullptr) {
    // Not a message after all: its text as it stands.
    append_utf8(message, out, invalid);
    return out;
  }
  append_headers(parsed.get(), out, invalid);
  append_object(g_mime_message_get_mime_part(parsed.get()),
                PartContext{out, invalid, default_charset}, 0);
  return out;
}

void MailReader::convert_message(std::u32string& out) {
  // A message of only whitespace, such as the empty text before the first "From " line, is
  // discarded without output.
  if (message_.find_first_not_of(" \t\r\n") == std::string::npos) {
    message_.clear();
    return;
  }
  out.append(mail_message_text(message_, invalid_, default_charset_));
  // Each converted message ends with a newline of its own.
  out.push_back('\n');
  message_.clear();
}

void MailReader::end_line(std::u32string& out) {
  const bool blank = line_.find_first_not_of(" \t\r\n") == std::string::npos;
  // The separator line itself is dropped. For "\n", "From a@b\n", the second line starts a new
  // message; a "From " line after text stays in the message. previous_line_blank_ starts true, so
  // a mailbox's first line also separates.
  if (is_from_line(line_) && previous_line_blank_) {
    // The separator line of a mailbox starts the next message.
    convert_message(out);
  } else {
    message_.append(line_);
  }
  previous_line_blank_ = blank;
  line_.clear();
}

void MailReader::read(std::string_view bytes, std::u32string& out) {
  while (!bytes.empty()) {
    const auto newline = bytes.find('\n');
    // An incomplete line waits in line_ for the next call.
    if (newline == std::string_view::npos) {
      line_.append(bytes);
      return;
    }
    // The line keeps its '\n', so message_ holds the original line ends.
    line_.append(bytes.substr(0, newline + 1));
    bytes.remove_prefix(newline + 1);
    end_line(out);
  }
}

void MailReader::finish(std::u32string& out) {
  // A last line without '\n' is ended first so it belongs to the final message.
  if (!line_.empty()) end_line(out);
  convert_message(out);
}

}  // namespace phraxis::frontend
