// --json: one indented object per document, in an array when there are
// several. --jsonl: one compact object a line.
#include "highlight_text.h"
#include "json_text.h"
#include "languages.h"
#include "result_writer.h"

namespace phraxis_cli {
namespace {

class JsonWriter : public ResultWriter {
 public:
  // markup_ is only ever html or plain, since ansi and automatic both become plain, so JSON
  // strings never carry terminal escape codes; array_ holds only for --json with several
  // documents, never for --jsonl.
  JsonWriter(const WriterSettings& settings, std::ostream& out)
      : lines_(settings.format == OutputFormat::jsonl),
        array_(!lines_ && settings.several_documents),
        highlights_(settings.highlights),
        markup_(settings.markup == HighlightMarkup::html ? HighlightMarkup::html
                                                         : HighlightMarkup::plain),
        out_(out) {}

  void write(const DocumentResult& result) override {
    // first_ opens the array before the first document and puts a comma before each later one.
    if (array_) out_ << (first_ ? "[\n" : ",\n");
    first_ = false;
    const std::string indent = array_ ? "  " : "";
    if (lines_) {
      out_ << compact(result) << '\n';
    } else {
      out_ << indented(result, indent);
      // Inside an array the line break after an object comes from the next write's ",\n" or from
      // finish.
      if (!array_) out_ << '\n';
    }
  }

  void finish() override {
    if (!array_) return;
    // An array with no document written is still printed, as [].
    out_ << (first_ ? "[]\n" : "\n]\n");
  }

 private:
  std::string compact(const DocumentResult& result) const {
    std::string json = "{\"file\":" + json_string(result.file);
    // A failed document has only its file name and error.
    if (result.failed()) return json + ",\"error\":" + json_string(result.error) + "}";
    json += ",\"language\":" + language_value(result) + ",\"words\":" +
            std::to_string(result.words) + ",\"content_words\":" +
            std::to_string(result.content_words) + ",\"whole_document\":" +
            (result.whole_document ? "true" : "false") + ",\"phrases\":[";
    for (std::size_t i = 0; i < result.phrases.size(); ++i) {
      if (i > 0) json += ',';
      json += phrase_object(result.phrases[i]);
    }
    json += "]";
    // "markup" appears only with --highlights, but "highlights" is always present, empty when
    // there are none.
    if (highlights_) json += ",\"markup\":" + json_string(markup_name());
    json += ",\"highlights\":[";
    for (std::size_t i = 0; i < result.highlights.size(); ++i) {
      if (i > 0) json += ',';
      json += json_string(render_highlight(result.highlights[i], markup_));
    }
    return json + "]}";
  }

  std::string indented(const DocumentResult& result, const std::string& indent) const {
    const std::string inner = indent + "  ";
    // With indent "  " the object opens at two spaces and its members sit at four, matching the
    // array brackets at column zero.
    std::string json = indent + "{\n" + inner + "\"file\": " + json_string(result.file);
    if (result.failed()) {
      return json + ",\n" + inner + "\"error\": " + json_string(result.error) + "\n" + indent + "}";
    }
    json += ",\n" + inner + "\"language\": " + language_value(result);
    json += ",\n" + inner + "\"words\": " + std::to_string(result.words);
    json += ",\n" + inner + "\"content_words\": " + std::to_string(result.content_words);
    json += ",\n" + inner + "\"whole_document\": " + (result.whole_document ? "true" : "false");
    json += ",\n" + inner + "\"phrases\": [";
    for (std::size_t i = 0; i < result.phrases.size(); ++i) {
      json += (i > 0 ? ",\n" : "\n") + inner + "  " + phrase_object(result.phrases[i], true);
    }
    // An empty list stays "[]" on one line; otherwise the closing bracket sits on its own line at
    // the member indent.
    json += result.phrases.empty() ? "]" : "\n" + inner + "]";
    if (highlights_) json += ",\n" + inner + "\"markup\": " + json_string(markup_name());
    json += ",\n" + inner + "\"highlights\": [";
    for (std::size_t i = 0; i < result.highlights.size(); ++i) {
      json += (i > 0 ? ",\n" : "\n") + inner + "  " +
              json_string(render_highlight(result.highlights[i], markup_));
    }
    json += result.highlights.empty() ? "]" : "\n" + inner + "]";
    return json + "\n" + indent + "}";
  }

  // spaced adds blanks after commas and colons for the indented form only.
  static std::string phrase_object(const DocumentResult::Phrase& phrase, bool spaced = false) {
    const std::string separator = spaced ? ", " : ",";
    const std::string colon = spaced ? ": " : ":";
    return "{\"phrase\"" + colon + json_string(phrase.text) + separator + "\"score\"" + colon +
           json_number(phrase.score) + "}";
  }

  static std::string language_value(const DocumentResult& result) {
    // automatic gives null, as for an empty document read under --lang auto.
    if (result.language == phraxis::Language::automatic) return "null";
    return json_string(language_tag(result.language));
  }

  std::string_view markup_name() const {
    return markup_ == HighlightMarkup::html ? "html" : "plain";
  }

  bool lines_;
  bool array_;
  bool highlights_;
  HighlightMarkup markup_;
  bool first_ = true;
  std::ostream& out_;
};

}  // namespace

std::unique_ptr<ResultWriter> make_json_writer(const WriterSettings& settings, std::ostream& out) {
  return std::make_unique<JsonWriter>(settings, out);
}

}  // namespace phraxis_cli
