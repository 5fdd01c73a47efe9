// The default output, for people: per document a summary line, the key
// phrases with their scores right-aligned in front, and the key sentences.
//
//   ==> paper.txt <==            (when files are named)
//   English, 412 words
//     12.41  keyphrase extraction
//      6.00  term table
//
//   Key sentences:
//     - ...
#include <algorithm>
#include <cstdio>

#include "highlight_text.h"
#include "languages.h"
#include "result_writer.h"

namespace phraxis_cli {
namespace {

// Two decimals, e.g. 6.004 gives "6.00"; snprintf truncates to the buffer.
std::string score_text(double score) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", score);
  return buffer;
}

class TableWriter : public ResultWriter {
 public:
  TableWriter(const WriterSettings& settings, std::ostream& out)
      : with_filename_(settings.with_filename),
        highlights_(settings.highlights),
        markup_(settings.markup),
        out_(out) {}

  void write(const DocumentResult& result) override {
    // Failed documents print nothing here; run has already sent their error to the error stream.
    if (result.failed()) return;
    // A blank line separates documents but never precedes the first.
    if (!first_) out_ << '\n';
    first_ = false;
    if (with_filename_) out_ << "==> " << display_name(result.file) << " <==\n";
    out_ << summary(result) << '\n';

    // Scores are formatted first so the widest sets the column: with "12.41" and "6.00" the width
    // is 5 and the second gets one leading space.
    std::vector<std::string> scores;
    std::size_t width = 0;
    for (const auto& phrase : result.phrases) {
      scores.push_back(score_text(phrase.score));
      width = std::max(width, scores.back().size());
    }
    for (std::size_t i = 0; i < result.phrases.size(); ++i) {
      out_ << "  " << std::string(width - scores[i].size(), ' ') << scores[i] << "  "
           << result.phrases[i].text << '\n';
    }
    // Without highlights the document ends after its phrase lines.
    if (!highlights_) return;
    out_ << "\nKey sentences:\n";
    if (result.highlights.empty()) out_ << "  (none)\n";
    for (const auto& highlight : result.highlights) {
      out_ << "  - " << render_highlight(highlight, markup_) << '\n';
    }
  }

 private:
  static std::string summary(const DocumentResult& result) {
    // A result whose language stayed automatic gets only "no text", with no word count.
    if (result.language == phraxis::Language::automatic) return "no text";
    std::string line = std::string(language_name(result.language)) + ", " +
                       std::to_string(result.words) + (result.words == 1 ? " word" : " words");
    // The notes are appended in order, so a truncated one-word document without phrases reads
    // "<language>, 1 word (only the first part was read), no key phrases".
    if (!result.whole_document) line += " (only the first part was read)";
    if (result.phrases.empty()) line += ", no key phrases";
    return line;
  }

  bool with_filename_;
  bool highlights_;
  HighlightMarkup markup_;
  // Set false only by a write that prints, so a failed document never counts as the first.
  bool first_ = true;
  std::ostream& out_;
};

}  // namespace

std::unique_ptr<ResultWriter> make_table_writer(const WriterSettings& settings, std::ostream& out) {
  return std::make_unique<TableWriter>(settings, out);
}

}  // namespace phraxis_cli
