// One document from its bytes to its results: see phraxis_frontend.hpp.
//
// The bytes are read in buffers and pass, buffer by buffer, through the
// decoder of their charset (or, for e-mail, the mail reader), the reference
// decoder of web pages, and the Latin-1 folder, into the engine. In automatic
// mode the folded text is also kept until the engine has chosen a language,
// so that it can be read again in the fallback language when the engine
// cannot choose; beyond kIdentifyLimit the fallback is taken at once.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <system_error>
#include <vector>

#include "byte_decoders.h"
#include "highlight_markup.h"
#include "html_text.h"
#include "latin1_folder.h"
#include "mail_text.h"
#include "phraxis_frontend.hpp"
#include "script_guess.h"
#include "spelling_restorer.h"

namespace phraxis::frontend {
namespace {

// Enough of the start of a document to find a byte-order mark, tell UTF-16,
// find a page's charset declaration and see its script.
constexpr std::size_t kSniffBytes = 4096;
// Text kept for a second reading in the fallback language.
constexpr std::size_t kIdentifyLimit = std::size_t{2} << 20;

enum class Target { latin1, ucs2 };

// UTF-16 without a byte-order mark: text in Latin script has a zero byte in
// nearly every unit, all on the same side.
std::optional<std::string> plain_utf16(std::string_view bytes) {
  const std::size_t units = std::min(bytes.size(), kSniffBytes) / 2;
  if (units < 2) return std::nullopt;
  std::size_t zero_even = 0;
  std::size_t zero_odd = 0;
  for (std::size_t i = 0; i < units; ++i) {
    zero_even += bytes[2 * i] == '\0' ? 1 : 0;
    zero_odd += bytes[2 * i + 1] == '\0' ? 1 : 0;
  }
  if (zero_odd * 10 >= units * 4 && zero_even * 20 < units) return std::string("utf-16le");
  if (zero_even * 10 >= units * 4 && zero_odd * 20 < units) return std::string("utf-16be");
  return std::nullopt;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool is_unicode_family(const std::string& charset) {
  return charset.empty() || charset == "utf-8" || charset == "utf-16le" || charset == "utf-16be";
}

Language language_of_code(CharCode code) {
  switch (code) {
    case CharCode::shift_jis:
    case CharCode::jis:
    case CharCode::euc_jp:
      return Language::japanese;
    case CharCode::ksc:
    case CharCode::johap:
      return Language::korean;
    default:
      return Language::automatic;
  }
}

bool has_visible_text(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte != 0xA0 && byte != 0x1D && byte != 0x1E;
  });
}

// The engine's wide results as UTF-8, without its control characters.
std::string ucs2_to_utf8(std::string_view ucs2_bytes) {
  std::string out;
  for (char16_t unit : to_u16(ucs2_bytes)) {
    if (unit < 0x20 && unit != u'\n' && unit != u'\t') {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else if (unit >= 0x80 && unit <= 0x9F) {
      const char32_t meant = windows_1252_character(static_cast<unsigned char>(unit));
      if (meant != unit) append_utf8(meant, out);
    } else if (unit != 0x7F) {
      append_utf8(unit, out);
    }
  }
  return out;
}

class DocumentReader {
 public:
  DocumentReader(StopMemory& stop, ByteSource& source, const ReadOptions& options)
      : stop_(stop), source_(source), options_(options), folder_(restorer_) {}

  DocumentResult run() {
    std::string first = read_first_bytes();
    if (options_.engine_code) {
      run_engine_code(std::move(first));
    } else {
      run_decoded(std::move(first));
    }
    return std::move(result_);
  }

 private:
  // The next bytes of the source, into `buffer` (its old content goes).
  std::size_t read_some(std::string& buffer) {
    const std::size_t size = std::max<std::size_t>(options_.buffer_size, 1);
    if (read_area_.size() != size) read_area_.resize(size);
    const std::size_t got = source_.read(read_area_.data(), size);
    buffer.assign(read_area_.data(), got);
    return got;
  }

  std::string read_first_bytes() {
    std::string first;
    std::string buffer;
    while (first.size() < kSniffBytes && read_some(buffer) > 0) first += buffer;
    at_end_ = first.size() < kSniffBytes;
    return first;
  }

  // ---- the engine's own codes, untouched ----
  void run_engine_code(std::string first) {
    const CharCode code = *options_.engine_code;
    result_.charset = "engine code " + std::to_string(static_cast<int>(code));
    Language language = options_.language;
    if (language == Language::automatic) language = language_of_code(code);
    target_ = Target::ucs2;
    start_document(language, code);
    std::string buffer = std::move(first);
    do {
      if (has_visible_text(buffer)) any_text_ = true;
      document_->read(buffer);
      if (!document_->whole_document_read()) return finish_engine(true);
    } while (!at_end_ && read_some(buffer) > 0);
    finish_engine(false);
  }

  // ---- everything decoded to Unicode first ----
  void run_decoded(std::string first) {
    std::string_view bytes = first;
    std::string charset = canonical_charset(options_.charset);
    if (is_unicode_family(charset)) {
      if (bytes.starts_with("\xEF\xBB\xBF")) {
        charset = "utf-8";
        bytes.remove_prefix(3);
      } else if (bytes.starts_with("\xFF\xFE")) {
        charset = "utf-16le";
        bytes.remove_prefix(2);
      } else if (bytes.starts_with("\xFE\xFF")) {
        charset = "utf-16be";
        bytes.remove_prefix(2);
      } else if (options_.charset.empty()) {
        if (auto utf16 = plain_utf16(bytes)) charset = *utf16;
      }
    }
    if (options_.charset.empty() && options_.format == DocumentFormat::html && charset.empty()) {
      if (auto declared = declared_html_charset(bytes)) {
        charset = canonical_charset(*declared);
        if (!make_decoder(charset)) {
          result_.warnings.push_back("the page declares the unknown charset '" + *declared +
                                     "'; read as UTF-8");
          charset.clear();
        }
      }
    }
    if (charset.empty()) charset = "utf-8";
    decoder_ = make_decoder(charset);
    if (!decoder_) {
      throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                              "unknown charset '" + options_.charset + "'");
    }
    result_.charset = options_.format == DocumentFormat::email ? "MIME" : charset;
    // A charset the caller names is the one of e-mail parts that declare none.
    if (options_.format == DocumentFormat::email) {
      mail_.emplace(options_.charset.empty() ? std::string("utf-8") : charset);
    }
    if (options_.format == DocumentFormat::html) references_.emplace();

    std::string buffer(bytes);
    std::u32string text;
    for (;;) {
      text.clear();
      decode(buffer, text);
      take(text);
      if (stopped_ || at_end_ || read_some(buffer) == 0) break;
    }
    if (!stopped_) {
      text.clear();
      finish_decoding(text);
      finishing_ = true;
      take(text);
      folder_.finish();
    }
    const std::size_t invalid = mail_ ? mail_->invalid_count() : decoder_->invalid_count();
    if (invalid > 0) {
      result_.warnings.push_back(
          std::to_string(invalid) + (invalid == 1 ? " byte" : " bytes") + " not valid " +
          (mail_ ? std::string("in their charset") : "as " + upper(charset)) +
          ", read as Windows-1252");
    }
    if (!document_) {
      // No text at all: nothing for the engine.
      result_.empty = true;
      return;
    }
    finish_engine(stopped_);
  }

  void decode(std::string_view bytes, std::u32string& text) {
    if (mail_) {
      mail_->read(bytes, text);
    } else {
      decoder_->decode(bytes, text);
    }
  }

  void finish_decoding(std::u32string& text) {
    if (mail_) {
      mail_->finish(text);
    } else {
      decoder_->finish(text);
    }
  }

  // Decoded text on its way to the engine.
  void take(std::u32string& text) {
    if (references_) {
      std::u32string resolved;
      references_->decode(text, resolved);
      if (finishing_) references_->finish(resolved);
      text.swap(resolved);
    }
    if (text.empty()) return;
    if (!document_) {
      if (!has_visible_characters(text)) return;  // wait for the first text
      choose_language(text);
    }
    engine_bytes_.clear();
    if (target_ == Target::latin1) {
      folder_.fold(text, engine_bytes_);
    } else {
      std::u16string units;
      units.reserve(text.size());
      for (char32_t c : text) {
        units.push_back(c > 0xFFFF ? char16_t{0xFFFD} : c == 0 ? u' ' : static_cast<char16_t>(c));
      }
      engine_bytes_ = from_u16(units);
    }
    feed(engine_bytes_);
  }

  static bool has_visible_characters(const std::u32string& text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
      return c > ' ' && c != 0xFEFF && c != 0x3000 && c != 0xA0 && c != 0x7F && c != 0x1D &&
             c != 0x1E;
    });
  }

  void choose_language(const std::u32string& text) {
    Language language = options_.language;
    if (language == Language::automatic) {
      std::u16string units;
      for (char32_t c : text.substr(0, kSniffBytes * 4)) {
        units.push_back(c > 0xFFFF ? char16_t{0xFFFD} : static_cast<char16_t>(c));
      }
      language = guess_language_by_script(units);
    }
    const bool wide = language == Language::japanese || language == Language::korean;
    target_ = wide ? Target::ucs2 : Target::latin1;
    start_document(language, wide ? CharCode::ucs2 : CharCode::latin1);
  }

  void start_document(Language language, CharCode input_code) {
    Options options;
    options.language = language;
    options.input_code = input_code;
    options.output_code = target_ == Target::latin1 ? CharCode::latin1 : CharCode::ucs2;
    options.phrases = options_.phrases;
    options.html_filter = options_.format == DocumentFormat::html;
    options.email_filter = options_.format == DocumentFormat::email;
    options.text_filter = options_.text_filter;
    options.highlights = options_.highlights;
    options.highlight_type = options_.highlight_type;
    document_.emplace(stop_);
    configure(*document_, options);
    engine_options_ = options;
    keeping_ = language == Language::automatic;
  }

  void feed(const std::string& bytes) {
    if (bytes.empty()) return;
    if (has_visible_text(std::string_view(bytes))) any_text_ = true;
    document_->read(bytes);
    if (keeping_) {
      if (document_->language() != Language::automatic) {
        keeping_ = false;
        std::string().swap(kept_);
      } else {
        kept_ += bytes;
        if (kept_.size() > kIdentifyLimit) give_up_identifying();
      }
    }
    if (!document_->whole_document_read()) stopped_ = true;
  }

  // The language is still unknown after much text: read on in the fallback
  // language, or stop.
  void give_up_identifying() {
    keeping_ = false;
    if (!options_.fallback_language) {
      stopped_ = true;
      std::string().swap(kept_);
      return;
    }
    restart_in_fallback();
  }

  void restart_in_fallback() {
    const std::string kept = std::move(kept_);
    kept_.clear();
    Options options = engine_options_;
    options.language = *options_.fallback_language;
    document_.emplace(stop_);
    configure(*document_, options);
    result_.fallback_used = true;
    document_->read(kept);
  }

  void finish_engine(bool cut_short) {
    document_->end();
    if (document_->language() == Language::automatic && keeping_ && any_text_ &&
        options_.fallback_language) {
      keeping_ = false;
      restart_in_fallback();
      document_->end();
    }
    if (cut_short || !document_->whole_document_read()) {
      result_.warnings.push_back(
          "only the first part was read (the engine reads up to 30000 content words)");
    }
    collect();
  }

  // An engine text as UTF-8 in the document's own spelling. Latin-1 text
  // is restored by the restorer; wide text was never folded.
  std::string restore(std::string_view engine_text) const {
    return target_ == Target::latin1 ? restorer_.restore(engine_text) : ucs2_to_utf8(engine_text);
  }

  void collect() {
    result_.language = document_->language();
    result_.word_count = document_->word_count();
    result_.content_word_count = document_->content_word_count();
    result_.whole_document_read = document_->whole_document_read() && !stopped_;
    if (!any_text_) result_.empty = true;
    for (const auto& phrase : document_->phrases()) {
      result_.phrases.push_back(Phrase{restore(phrase.text), phrase.score});
    }
    const int type = engine_options_.highlight_type.value_or(0);
    const bool escaped = (type & (highlight::bold_phrases | highlight::grey_elided_text)) != 0;
    for (const auto& engine_text : document_->highlights()) {
      // The tags are ASCII: wide text is read as UTF-8 before they are found.
      const bool wide = target_ == Target::ucs2;
      const std::string text = wide ? ucs2_to_utf8(engine_text) : engine_text;
      Highlight highlight;
      for (auto& [style, run] : split_engine_markup(text, escaped)) {
        std::string restored = wide ? std::move(run) : restorer_.restore(run);
        if (!restored.empty()) highlight.push_back(HighlightRun{style, std::move(restored)});
      }
      // Without one highlight per sentence the engine repeats a sentence
      // for each of its key phrases; once is enough.
      if (std::find(result_.highlights.begin(), result_.highlights.end(), highlight) ==
          result_.highlights.end()) {
        result_.highlights.push_back(std::move(highlight));
      }
    }
  }

  StopMemory& stop_;
  ByteSource& source_;
  const ReadOptions& options_;
  DocumentResult result_;
  std::unique_ptr<ByteDecoder> decoder_;
  std::optional<MailReader> mail_;
  std::optional<HtmlReferenceDecoder> references_;
  SpellingRestorer restorer_;
  Latin1Folder folder_;
  std::optional<Document> document_;
  Options engine_options_;
  Target target_ = Target::latin1;
  std::string engine_bytes_;
  std::vector<char> read_area_;
  std::string kept_;
  bool keeping_ = false;
  bool stopped_ = false;
  bool at_end_ = false;
  bool finishing_ = false;  // the last text of the document
  bool any_text_ = false;
};

}  // namespace

std::size_t MemorySource::read(char* buffer, std::size_t size) {
  const std::size_t count = std::min(size, bytes_.size());
  std::copy_n(bytes_.data(), count, buffer);
  bytes_.remove_prefix(count);
  return count;
}

std::size_t StreamSource::read(char* buffer, std::size_t size) {
  const std::size_t got = std::fread(buffer, 1, size, stream_);
  if (got == 0 && std::ferror(stream_)) {
    throw std::system_error(errno, std::generic_category());
  }
  return got;
}

DocumentResult read_document(StopMemory& stop, ByteSource& source, const ReadOptions& options) {
  return DocumentReader(stop, source, options).run();
}

}  // namespace phraxis::frontend
