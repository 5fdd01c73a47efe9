// --tsv: one line per key phrase, "phrase TAB score", with the file name in
// a first column when files are named. Failed documents give no line.
// With --highlights a third column holds the phrase's key sentence (the first
// that holds the phrase), and a header line names the columns, the last as
// "sentence" or "sentence_html" after the markup it carries.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "highlight_text.h"
#include "result_writer.h"

namespace phraxis_cli {
namespace {

// A field never holds the separators of the format.
std::string field(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::string lower_ascii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool is_word_byte(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

// Whether `text` holds `phrase` as whole words.
bool holds_words(const std::string& text, const std::string& phrase) {
  for (auto at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) {
    const auto end = at + phrase.size();
    const bool starts = at == 0 || !is_word_byte(text[at - 1]);
    const bool ends = end == text.size() || !is_word_byte(text[end]);
    if (starts && ends) return true;
  }
  return false;
}

// The first key sentence that holds the phrase, ignoring ASCII case.
const phraxis::frontend::Highlight* sentence_of(const DocumentResult& result,
                                                const std::string& phrase) {
  const std::string wanted = lower_ascii(phrase);
  if (wanted.empty()) return nullptr;
  for (const auto& highlight : result.highlights) {
    if (holds_words(lower_ascii(phraxis::frontend::to_plain(highlight)), wanted)) {
      return &highlight;
    }
  }
  return nullptr;
}

class TsvWriter : public ResultWriter {
 public:
  TsvWriter(const WriterSettings& settings, std::ostream& out)
      : with_filename_(settings.with_filename),
        highlights_(settings.highlights),
        markup_(settings.markup == HighlightMarkup::html ? HighlightMarkup::html
                                                         : HighlightMarkup::plain),
        out_(out) {}

  void write(const DocumentResult& result) override {
    if (highlights_ && !header_written_) {
      header_written_ = true;
      if (with_filename_) out_ << "file\t";
      out_ << "phrase\tscore\t" << (markup_ == HighlightMarkup::html ? "sentence_html" : "sentence")
           << '\n';
    }
    if (result.failed()) return;
    for (const auto& phrase : result.phrases) {
      char score[32];
      std::snprintf(score, sizeof score, "%.4f", phrase.score);
      if (with_filename_) out_ << field(result.file) << '\t';
      out_ << field(phrase.text) << '\t' << score;
      if (highlights_) {
        const auto* sentence = sentence_of(result, phrase.text);
        out_ << '\t' << (sentence != nullptr ? field(render_highlight(*sentence, markup_)) : "");
      }
      out_ << '\n';
    }
  }

 private:
  bool with_filename_;
  bool highlights_;
  HighlightMarkup markup_;
  bool header_written_ = false;
  std::ostream& out_;
};

}  // namespace

std::unique_ptr<ResultWriter> make_tsv_writer(const WriterSettings& settings, std::ostream& out) {
  return std::make_unique<TsvWriter>(settings, out);
}

}  // namespace phraxis_cli
