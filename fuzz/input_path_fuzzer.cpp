// Fuzzes a whole document's life through the public interface: the settings
// (language, input and output codes, number of phrases including NaN and
// infinities, filters, highlights and their type), the caller's stop words,
// stop phrases and go phrases, the document cut into buffers of random sizes,
// the end, and every result read back, each call's return code checked
// against what the header promises. Optionally the calls a careless caller
// makes after the end. Each filter also runs on its own, to check that no
// output ever needs more than its area and that the HTML and e-mail filters
// give the same text however the document is cut.
//
// Input layout:
//   byte 0 language (0-6), byte 1 input code (0-7), byte 2 switches, byte 3
//   seeds the buffer sizes;
//   switches: 1 HTML filter, 2 e-mail filter, 4 plain-text filter off,
//     8 highlights, 16 more settings follow, 32 user words follow (with 16),
//     64 calls after the end, 128 highlights asked for in mid-document;
//   more settings (11 bytes): output code (0-9: 8 and 9 are refused),
//     highlight type (byte - 4: -4 to 251, refused outside 0-31), the number
//     of phrases (8 bytes of a double, as they come);
//   user words: a count (0-7), then per word kind (stop word, stop phrase, go
//     phrase), language (0-7), code (0-8), match type (byte - 8), length
//     (0-63) and the bytes;
//   the rest is the document (up to 1 MB).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/handles.h"
#include "filters/email_filter.h"
#include "filters/filter_output.h"
#include "core/filter_states.h"
#include "filters/html_filter.h"
#include "filters/text_filter.h"
#include "phx_api.h"
#include "stopmem/stop_memory.h"

namespace {

constexpr std::size_t kSettingsBytes = 4;
constexpr std::size_t kMoreSettingsBytes = 11;
constexpr std::size_t kMaxDocumentBytes = 1 << 20;
constexpr int kMaxUserWords = 8;
constexpr int kMaxUserWordBytes = 64;
constexpr int kMaxPhrases = 30;

enum Switch : std::uint8_t {
  kHtml = 1,
  kEmail = 2,
  kTextOff = 4,
  kHighlights = 8,
  kMoreSettings = 16,
  kUserWords = 32,
  kLateCalls = 64,
  kHighlightsMidway = 128,
};

// Aborts (which the fuzzer reports) naming the line of the failed check.
void check(bool holds, int line = __builtin_LINE()) {
  if (!holds) {
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
  }
}

bool one_of(int result, std::initializer_list<int> allowed) {
  return std::find(allowed.begin(), allowed.end(), result) != allowed.end();
}

// Takes bytes from the front of the input; runs dry with zeros.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  std::string take(std::size_t n) {
    n = std::min(n, size_ - at_);
    std::string taken(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return taken;
  }
  double next_double() {
    double value = 0;
    const std::string bytes = take(sizeof value);
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
  }
  std::string_view rest() const {
    return {reinterpret_cast<const char*>(data_ + at_), size_ - at_};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Buffer lengths that add up to the document's length.
std::vector<std::size_t> buffer_lengths(std::size_t total, std::uint8_t seed) {
  std::vector<std::size_t> lengths;
  std::minstd_rand random(seed + 1u);
  const std::size_t largest = seed % 4 == 0 ? total : 1 + seed % 97;
  while (total > 0) {
    std::size_t n = 1 + random() % (largest == 0 ? 1 : largest);
    if (n > total) n = total;
    lengths.push_back(n);
    total -= n;
  }
  return lengths;
}

// One filter over the buffers; aborts when an output did not fit its area.
// The area is reused, but each filter sees exactly the room it would get.
template <class Filter>
std::string run_alone(std::string_view document, const std::vector<std::size_t>& lengths,
                      Filter&& filter) {
  std::string joined;
  std::vector<char> area;
  std::size_t at = 0;
  auto feed = [&](std::string_view buffer) {
    const std::size_t size = phx::filter_area_bytes(buffer.size());
    if (area.size() < size) area.resize(size);
    phx::FilterOutput output{std::span<char>(area.data(), size)};
    filter(buffer, output);
    check(!output.cut());
    joined.append(output.view());
  };
  for (std::size_t n : lengths) {
    feed(document.substr(at, n));
    at += n;
  }
  feed("\x1E\n");
  return joined;
}

void run_filters_alone(const StopMemory& stop, std::string_view document,
                       const std::vector<std::size_t>& lengths) {
  const std::vector<std::size_t> whole{document.size()};
  const bool comparable = document.find('\0') == std::string_view::npos;

  auto html = [&](const std::vector<std::size_t>& cuts) {
    phx::HtmlFilterState state;
    state.entities = &stop.HtmlEntityTable;
    state.tags = &stop.HtmlTagTable;
    return run_alone(document, cuts, [&](std::string_view in, phx::FilterOutput& out) {
      phx::filter_html(in, state, out, phx::kSingleByteText);
    });
  };
  auto email = [&](const std::vector<std::size_t>& cuts) {
    auto state = std::make_unique<phx::EmailFilterState>();
    state->header_names = &stop.HeaderNameTable;
    state->salutations = &stop.SalutationTable;
    phx::HtmlFilterState html_state;
    html_state.entities = &stop.HtmlEntityTable;
    html_state.tags = &stop.HtmlTagTable;
    return run_alone(document, cuts, [&](std::string_view in, phx::FilterOutput& out) {
      phx::filter_email(in, *state, html_state, out);
    });
  };
  auto text = [&](const std::vector<std::size_t>& cuts) {
    auto state = std::make_unique<phx::TextFilterState>();
    return run_alone(document, cuts, [&](std::string_view in, phx::FilterOutput& out) {
      phx::filter_text(in, *state, out);
    });
  };

  const std::string html_split = html(lengths);
  const std::string email_split = email(lengths);
  text(lengths);
  if (comparable) {
    check(html(whole) == html_split);
    check(email(whole) == email_split);
  }
}

// The length of a handed-out text in bytes, walked to its terminator (an
// address sanitizer report if it has none).
std::size_t text_bytes(const char* text, bool ucs2) {
  if (!ucs2) return std::strlen(text);
  std::size_t n = 0;
  while (text[n] != '\0' || text[n + 1] != '\0') n += 2;
  return n;
}

struct Results {
  std::vector<std::string> phrases;
  std::vector<std::string> highlights;
  std::vector<std::uint64_t> scores;  // bit patterns, so that NaN compares
  bool operator==(const Results&) const = default;
};

// Reads every result back, checking each call and the refusals at the edges.
Results read_results(DocumentMemory* doc, bool ucs2) {
  Results results;
  int count = -1;
  check(PhxGetPhraseListSize(doc, &count) == 0);
  check(count >= 0 && count <= kMaxPhrases);
  for (int i = 0; i < count; ++i) {
    const char* phrase = nullptr;
    double score = 0;
    check(PhxGetPhraseByIndex(doc, i, &phrase) == 0 && phrase != nullptr);
    check(PhxGetScoreByIndex(doc, i, &score) == 0);
    results.phrases.emplace_back(phrase, text_bytes(phrase, ucs2));
    std::uint64_t bits;
    std::memcpy(&bits, &score, sizeof bits);
    results.scores.push_back(bits);
  }
  const char* phrase = nullptr;
  double score = 0;
  check(PhxGetPhraseByIndex(doc, count, &phrase) == 17);
  check(PhxGetPhraseByIndex(doc, -1, &phrase) == 17);
  check(PhxGetScoreByIndex(doc, count, &score) == 17);

  check(PhxGetHighlightListSize(doc, &count) == 0);
  check(count >= 0);
  for (int i = 0; i < count; ++i) {
    const char* highlight = nullptr;
    check(PhxGetHighlightByIndex(doc, i, &highlight) == 0 && highlight != nullptr);
    results.highlights.emplace_back(highlight, text_bytes(highlight, ucs2));
  }
  const char* highlight = reinterpret_cast<const char*>(&count);
  check(PhxGetHighlightByIndex(doc, count, &highlight) == 18 && highlight == nullptr);

  int value = -1;
  check(PhxGetDocumentLanguage(doc, &value) == 0 && value >= 0 && value <= 6);
  for (int property = 1; property <= 3; ++property) {
    check(PhxGetDocumentProperties(doc, property, &value) == 0 && value >= 0);
  }
  check(PhxGetDocumentProperties(doc, 0, &value) == 22);
  check(PhxGetDocumentProperties(doc, 4, &value) == 22);
  return results;
}

// Adds the caller's words; every result is one the header lists.
void add_user_words(StopMemory* stop, Bytes& input) {
  const int count = input.next() % kMaxUserWords;
  for (int i = 0; i < count; ++i) {
    const int kind = input.next() % 3;
    const int language = input.next() % 8;
    const int code = input.next() % 9;
    const int match_type = static_cast<int>(input.next()) - 8;
    std::string word = input.take(input.next() % kMaxUserWordBytes);
    word.append(2, '\0');  // a terminator for 8-bit and for UCS2 text
    int result;
    switch (kind) {
      case 0:
        result = PhxAddStopWord(stop, language, code, word.c_str());
        check(one_of(result, {0, 1, 4, 5, 7, 9, 12, 14, 16}));
        break;
      case 1:
        result = PhxAddStopPhrase(stop, language, code, word.c_str());
        check(one_of(result, {0, 1, 4, 5, 6, 8, 10, 11, 13, 15}));
        break;
      default:
        result = PhxAddGoPhrase(stop, language, code, word.c_str(), match_type);
        check(one_of(result, {0, 1, 4, 5, 23, 24}));
        break;
    }
  }
}

StopMemory* shared_stop() {
  static StopMemory* stop = [] {
    StopMemory* made = nullptr;
    check(PhxCreateStopMemory(&made) == 0);
    return made;
  }();
  return stop;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSettingsBytes) return 0;
  Bytes input(data, size);
  const int language = input.next() % 7;
  const int input_code = input.next() % 8;
  const std::uint8_t switches = input.next();
  const std::uint8_t split_seed = input.next();

  int output_code = 0;
  int highlight_type = 0;
  double phrases = 7;
  const bool more = (switches & kMoreSettings) != 0;
  if (more) {
    output_code = input.next() % 10;
    highlight_type = static_cast<int>(input.next()) - 4;
    phrases = input.next_double();
  }

  // The caller's words change a StopMemory for good: such an input gets one
  // of its own, so that every input runs the same however often it runs.
  StopMemory* stop = shared_stop();
  StopMemory* own_stop = nullptr;
  if (more && (switches & kUserWords) != 0) {
    check(PhxCreateStopMemory(&own_stop) == 0);
    stop = own_stop;
    add_user_words(stop, input);
  }

  const std::string_view document = input.rest().substr(0, kMaxDocumentBytes);
  const std::vector<std::size_t> lengths = buffer_lengths(document.size(), split_seed);

  DocumentMemory* doc = nullptr;
  check(PhxCreateDocumentMemory(&doc) == 0);
  check(PhxSetDocumentLanguage(doc, language) == 0);
  check(PhxSetInputCode(doc, input_code) == 0);
  if (more) {
    check(PhxSetOutputCode(doc, output_code) == (output_code < 8 ? 0 : 4));
    check(PhxSetHighlightType(doc, highlight_type) ==
          (highlight_type >= 0 && highlight_type <= 31 ? 0 : 19));
    check(PhxSetNumberPhrases(doc, phrases) == 0);
  }
  if ((switches & kHtml) != 0) check(PhxActivateHTMLFilter(doc, stop) == 0);
  if ((switches & kEmail) != 0) check(PhxActivateEmailFilter(doc, stop) == 0);
  if ((switches & kTextOff) != 0) check(PhxDeactivateTextFilter(doc) == 0);
  if ((switches & kHighlights) != 0) check(PhxActivateHighlights(doc) == 0);

  std::size_t at = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if ((switches & kHighlightsMidway) != 0 && i == lengths.size() / 2) {
      check(PhxActivateHighlights(doc) == 0);
    }
    const int result = PhxReadDocumentBuffer(doc, stop, document.data() + at,
                                             static_cast<int>(lengths[i]));
    check(one_of(result, {0, 4, 21}));
    at += lengths[i];
  }
  const int ended = PhxSignalDocumentEnd(doc, stop);
  check(one_of(ended, {0, 4}));
  const bool ucs2 = more && output_code == 2;
  const Results results = read_results(doc, ucs2);

  if ((switches & kLateCalls) != 0) {
    // An end that had candidates closes the document, and later settings
    // change no result; one without candidates leaves it open. An end that
    // made phrases had candidates; one that made none may have had them
    // all filtered out.
    const int late_read = PhxReadDocumentBuffer(doc, stop, "more text.", 10);
    const bool closed = late_read == 25;
    check(closed || (results.phrases.empty() && one_of(late_read, {0, 4})));
    const int again = PhxSignalDocumentEnd(doc, stop);
    check(closed ? again == 25 : one_of(again, {0, 4}));
    if (closed) {
      check(PhxSetOutputCode(doc, (output_code + 1) % 8) == 0);
      check(PhxActivateHighlights(doc) == 0);
      check(read_results(doc, ucs2) == results);
    } else {
      read_results(doc, ucs2);
    }
  }

  check(PhxClearDocumentMemory(doc) == 0);
  check(PhxGetPhraseListSize(doc, nullptr) == 26);

  run_filters_alone(*phx::stop_record(stop), document, lengths);
  if (own_stop != nullptr) check(PhxClearStopMemory(own_stop) == 0);
  return 0;
}
