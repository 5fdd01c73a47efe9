// The extension module phraxis._phraxis: the engine and its front end for
// Python. Documents take the very path the phraxis tool's documents take
// (phraxis_cli::process_source), so results are the tool's, byte for byte.
// The Python package (phraxis/__init__.py) checks argument types and wraps
// the Engine in Extractor; this file checks values and does the work, with
// the GIL released while documents are read.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "byte_decoders.h"
#include "document_job.h"
#include "input_encoding.h"
#include "language_support.h"
#include "languages.h"
#include "options.h"
#include "phraxis.hpp"
#include "phraxis_frontend.hpp"
#include "user_words.h"

namespace py = pybind11;

namespace {

using phraxis::Language;
using phraxis_cli::DocumentResult;
using phraxis_cli::MarkupFilter;

// Classes defined in Python (phraxis/_types.py), looked up once.
struct PythonTypes {
  py::object phrase;  // Phrase(phrase, score), a named tuple
  py::object result;  // Result
  py::object error;   // phraxis.Error
};

// The first call imports phraxis._types, so it must run with the GIL held. The instance is
// allocated and never deleted, so its three references are never released at process exit.
PythonTypes& types() {
  static PythonTypes* instance = [] {
    auto* loaded = new PythonTypes;  // lives as long as the interpreter
    py::module_ module = py::module_::import("phraxis._types");
    loaded->phrase = module.attr("Phrase");
    loaded->result = module.attr("Result");
    loaded->error = module.attr("Error");
    return loaded;
  }();
  return *instance;
}

// Builds Error(message, code), with None when there is no code, sets it as the current Python
// exception and throws error_already_set so pybind11 hands it to the caller. Being noreturn, it
// lets the switch in to_python go without break statements.
[[noreturn]] void raise_error(const std::string& message, std::optional<int> code) {
  py::object error = types().error(message, code ? py::object(py::int_(*code)) : py::none());
  PyErr_SetObject(types().error.ptr(), error.ptr());
  throw py::error_already_set();
}

// Decodes with the "replace" handler, so bytes that are not valid UTF-8 become U+FFFD instead of
// raising. A null result means some other Python failure, such as memory. reinterpret_steal takes
// ownership of the new reference.
py::str utf8(std::string_view text) {
  PyObject* object =
      PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
  if (object == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(object);
}

// A document as bytes, borrowed from a Python object that the caller keeps
// alive: str as its UTF-8 form, bytes-like objects as they are.
struct Input {
  // A view into the Python object's buffer: it is valid only while that object is alive and
  // unchanged.
  std::string_view bytes;
  // True only for str, which selects text_settings_ in read_text.
  bool is_text = false;
};

// Checked in the order str, bytes, bytearray; anything else raises TypeError with its type name.
// For a str the bytes are the object's cached UTF-8 form, so "é" gives two bytes. A str with a
// lone surrogate cannot be encoded, and the Python error is raised.
Input borrow(const py::handle& object) {
  if (PyUnicode_Check(object.ptr())) {
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(object.ptr(), &size);
    if (data == nullptr) throw py::error_already_set();
    return {std::string_view(data, static_cast<std::size_t>(size)), true};
  }
  if (PyBytes_Check(object.ptr())) {
    return {std::string_view(PyBytes_AS_STRING(object.ptr()),
                             static_cast<std::size_t>(PyBytes_GET_SIZE(object.ptr()))),
            false};
  }
  if (PyByteArray_Check(object.ptr())) {
    return {std::string_view(PyByteArray_AS_STRING(object.ptr()),
                             static_cast<std::size_t>(PyByteArray_GET_SIZE(object.ptr()))),
            false};
  }
  throw py::type_error(std::string("a document must be str or bytes, not ") +
                       Py_TYPE(object.ptr())->tp_name);
}

// The file system form of a path (str, bytes or os.PathLike).
std::string file_path(const py::handle& path) {
  PyObject* encoded = nullptr;
  // PyUnicode_FSConverter accepts str, bytes or os.PathLike and returns 0 with an exception set on
  // failure. On success `encoded` is a new reference that the steal below owns.
  if (PyUnicode_FSConverter(path.ptr(), &encoded) == 0) throw py::error_already_set();
  py::bytes bytes = py::reinterpret_steal<py::bytes>(encoded);
  // Copied out so the path outlives the temporary bytes object and can be used with the GIL
  // released.
  return std::string(bytes);
}

// What a document read yields before it becomes Python objects.
struct Outcome {
  // Read only when neither failure nor open_errno is set, in the order that to_python checks them.
  DocumentResult result;
  // Set from errno right after a failed fopen; zero means the file was opened or no file was
  // involved.
  int open_errno = 0;          // the file could not be opened
  std::string path;            // for the OSError
  // Any C++ exception caught on a worker, kept so that it can be raised after the GIL is taken
  // back.
  std::exception_ptr failure;  // anything else (memory)
};

// Holds validated settings and the word lists, shared by every extract call. All arguments are
// checked before the word lists are loaded. support_ is built last, from stop_ after the user
// words are added.
class Engine {
 public:
  Engine(const std::string& language, const std::optional<std::string>& fallback_language,
         double phrases, const std::string& format, bool text_filter, bool highlights,
         int highlight_type, const std::optional<std::string>& encoding,
         const std::vector<std::string>& stop_words, const std::vector<std::string>& stop_phrases,
         const std::vector<std::string>& go_phrases, int go_match_type) {
    auto parsed = phraxis_cli::parse_language(language);
    if (!parsed) {
      throw py::value_error("unknown language '" + language +
                            "' (use auto, en, fr, de, es, ja or ko)");
    }
    settings_.language = *parsed;
    if (fallback_language) {
      auto fallback = phraxis_cli::parse_language(*fallback_language);
      if (!fallback || *fallback == Language::automatic) {
        throw py::value_error("unknown fallback language '" + *fallback_language +
                              "' (use en, fr, de, es, ja, ko or None)");
      }
      settings_.fallback_language = *fallback;
    } else {
      settings_.fallback_language.reset();
    }
    // Written as a negated range so that NaN fails too: for NaN both comparisons are false. For
    // example 2.5 and NaN are refused, while 3 and 30 are accepted.
    if (!(phrases >= 3.0 && phrases <= 30.0)) {
      throw py::value_error("n must be a number from 3 to 30, not " +
                            py::repr(py::float_(phrases)).cast<std::string>());
    }
    settings_.phrases = phrases;
    settings_.markup = markup_of(format, "format");
    settings_.text_filter = text_filter;
    settings_.highlights = highlights;
    if (highlight_type < 0 || highlight_type > 31) {
      throw py::value_error("highlight_type must be from 0 to 31, not " +
                            std::to_string(highlight_type));
    }
    settings_.highlight_type = highlight_type;
    // go_match_type is checked here but not kept in the settings; it is used only by add_words
    // below.
    if (go_match_type < 0 || go_match_type > 127) {
      throw py::value_error("go_match must be from 0 to 127, not " + std::to_string(go_match_type));
    }
    // The engine's own encoding names win. Otherwise the name must be a charset the front end can
    // build a decoder for. With None, the settings' defaults stay.
    if (encoding) {
      if (auto engine_encoding = phraxis_cli::parse_encoding(*encoding)) {
        settings_.encoding = *engine_encoding;
      } else if (phraxis::frontend::make_decoder(*encoding)) {
        settings_.charset = *encoding;
      } else {
        throw py::value_error("unknown encoding '" + *encoding + "' (use " +
                              std::string(phraxis_cli::encoding_names()) +
                              ", or a charset iconv knows)");
      }
    }
    // Text handed over as str is Unicode already: it goes in as UTF-8.
    text_settings_ = settings_;
    text_settings_.encoding = phraxis_cli::InputEncoding{};
    text_settings_.charset = "utf-8";

    // StopMemory construction can throw phraxis::Error; it becomes a phraxis.Error that carries
    // the engine's code and message.
    try {
      stop_.emplace();
    } catch (const phraxis::Error& error) {
      raise_error("cannot load the word lists: " + phraxis_cli::engine_message(error.code()),
                  error.code());
    }
    // Order matters: the first refused entry raises, and the entries before it have already been
    // added.
    add_words(phraxis_cli::WordKind::stop_word, "stop word", stop_words, go_match_type);
    add_words(phraxis_cli::WordKind::stop_phrase, "stop phrase", stop_phrases, go_match_type);
    add_words(phraxis_cli::WordKind::go_phrase, "go phrase", go_phrases, go_match_type);
    support_.emplace(*stop_);
  }

  py::object extract(const py::object& text) {
    // Borrowed while the GIL is held; the caller's reference keeps `text` alive while the GIL is
    // released.
    const Input input = borrow(text);
    Outcome outcome;
    {
      py::gil_scoped_release unlocked;
      // read_text catches every exception, so nothing is thrown while the GIL is released. Errors
      // wait in `outcome` until to_python.
      read_text(input, outcome);
    }
    return to_python(outcome);
  }

  py::object extract_file(const py::object& path, const std::string& format) {
    // Both the format check and the path conversion can raise Python errors, so they run before
    // the GIL is released.
    const Settings file_settings = for_files(format);
    Outcome outcome;
    outcome.path = file_path(path);
    {
      py::gil_scoped_release unlocked;
      read_file(file_settings, outcome);
    }
    return to_python(outcome);
  }

  // Many documents on `threads` threads; results in input order. With
  // `keep_errors`, a document that fails gives its Error in its place;
  // otherwise the first failure, in input order, is raised.
  py::list extract_many(const py::sequence& texts, int threads, bool keep_errors) {
    std::vector<Input> inputs;
    inputs.reserve(texts.size());
    // Every document is borrowed first, so a wrong type raises before any work starts.
    for (const auto& text : texts) inputs.push_back(borrow(text));
    // One slot per input, written only by the worker handling that index, which keeps results in
    // input order without locks.
    std::vector<Outcome> outcomes(inputs.size());
    {
      py::gil_scoped_release unlocked;
      run_parallel(inputs.size(), threads,
                   [&](std::size_t i) { read_text(inputs[i], outcomes[i]); });
    }
    return to_python_list(outcomes, keep_errors);
  }

  py::list extract_files(const py::sequence& paths, int threads, bool keep_errors,
                         const std::string& format) {
    const Settings file_settings = for_files(format);
    std::vector<Outcome> outcomes(paths.size());
    for (std::size_t i = 0; i < outcomes.size(); ++i) outcomes[i].path = file_path(paths[i]);
    {
      py::gil_scoped_release unlocked;
      run_parallel(outcomes.size(), threads,
                   [&](std::size_t i) { read_file(file_settings, outcomes[i]); });
    }
    return to_python_list(outcomes, keep_errors);
  }

  // The engine's and front end's time alone for extract_many (seconds),
  // without making Python objects: for measuring the binding's own cost.
  double native_seconds(const py::sequence& texts, int threads) {
    std::vector<Input> inputs;
    for (const auto& text : texts) inputs.push_back(borrow(text));
    std::vector<Outcome> outcomes(inputs.size());
    // The GIL stays released until the function returns. The timing covers run_parallel alone, and
    // all outcomes, errors included, are discarded.
    py::gil_scoped_release unlocked;
    const auto start = std::chrono::steady_clock::now();
    run_parallel(inputs.size(), threads, [&](std::size_t i) { read_text(inputs[i], outcomes[i]); });
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  using Settings = phraxis_cli::Settings;

  // `what` names the argument in the message. Only these four strings are accepted.
  static MarkupFilter markup_of(const std::string& format, const char* what) {
    if (format == "plain") return MarkupFilter::none;
    if (format == "html") return MarkupFilter::html;
    if (format == "email") return MarkupFilter::email;
    if (format == "auto") return MarkupFilter::by_extension;
    throw py::value_error(std::string(what) + " must be 'auto', 'plain', 'html' or 'email', not '" +
                          format + "'");
  }

  // Files: the extractor's format unless `format` names one; "auto" picks
  // by extension as the tool does.
  Settings for_files(const std::string& format) const {
    // "default" is handled only here and keeps the extractor's markup; passed to markup_of, it
    // would be refused.
    Settings file_settings = settings_;
    if (format != "default") file_settings.markup = markup_of(format, "format");
    return file_settings;
  }

  void add_words(phraxis_cli::WordKind kind, const char* what,
                 const std::vector<std::string>& entries, int go_match_type) {
    for (const auto& entry : entries) {
      // Empty or whitespace-only entries, such as " \t", are refused before the engine sees them.
      // find_first_not_of returns npos for them.
      if (entry.find_first_not_of(" \t\r\n") == std::string::npos) {
        throw py::value_error(std::string(what) + " '" + entry + "' is empty");
      }
      // A non-empty return is the engine's refusal code, raised with the entry named. Words are
      // added for settings_.language, which may be automatic.
      if (auto refusal =
              phraxis_cli::add_user_word(*stop_, settings_.language, kind, entry, go_match_type)) {
        raise_error(
            std::string(what) + " '" + entry + "': " + phraxis_cli::engine_message(*refusal),
            *refusal);
      }
    }
  }

  phraxis_cli::RunContext context(const Settings& settings) {
    // Built per call from the given settings and the stop_ and support_ that all calls share.
    return phraxis_cli::RunContext{settings, *stop_, *support_};
  }

  void read_text(const Input& input, Outcome& outcome) {
    try {
      // Without a file name the format is the extractor's (never by extension).
      const Settings& settings = input.is_text ? text_settings_ : settings_;
      // The empty name means no extension to go by, so a format of "auto" cannot pick one here.
      outcome.result = phraxis_cli::process_bytes(context(settings), std::string(), input.bytes);
    } catch (...) {
      outcome.failure = std::current_exception();
    }
  }

  void read_file(const Settings& settings, Outcome& outcome) {
    try {
      std::FILE* stream = std::fopen(outcome.path.c_str(), "rb");
      if (stream == nullptr) {
        // errno is read at once, before any other call can change it.
        outcome.open_errno = errno;
        return;
      }
      // Closes the file on every path out, exceptions included.
      std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(stream, &std::fclose);
      phraxis::frontend::StreamSource source(stream);
      // The path is passed so that "auto" can pick the format by extension.
      outcome.result = phraxis_cli::process_source(context(settings), outcome.path, source);
    } catch (...) {
      outcome.failure = std::current_exception();
    }
  }

  template <typename Work>
  static void run_parallel(std::size_t count, int threads, Work work) {
    // Capped by both `threads` and `count`. For example threads=8 with count=3 gives 3 workers;
    // threads of 0 or less runs serially; count=0 gives 0 workers and no work.
    const auto workers =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count);
    if (workers <= 1) {
      for (std::size_t i = 0; i < count; ++i) work(i);
      return;
    }
    std::atomic<std::size_t> next{0};
    auto loop = [&] {
      // The atomic counter hands out each index exactly once. A worker stops at the first index
      // that is not below count. `work` must not throw, because an exception leaving a std::thread
      // ends the program.
      for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> pool;
    pool.reserve(workers - 1);
    for (std::size_t t = 1; t < workers; ++t) pool.emplace_back(loop);
    // The calling thread is one of the workers, so only workers - 1 threads are started.
    loop();
    for (auto& thread : pool) thread.join();
  }

  // The Python form of an outcome, or a Python exception set and thrown.
  py::object to_python(Outcome& outcome) {
    // A captured C++ exception is raised as it was, and pybind11 translates it at the boundary,
    // for example std::bad_alloc to MemoryError.
    if (outcome.failure) std::rethrow_exception(outcome.failure);
    if (outcome.open_errno != 0) {
      errno = outcome.open_errno;
      PyErr_SetFromErrnoWithFilename(PyExc_OSError, outcome.path.c_str());
      throw py::error_already_set();
    }
    DocumentResult& result = outcome.result;
    switch (result.failure) {
      case DocumentResult::Failure::none:
        break;
      case DocumentResult::Failure::engine:
        raise_error(result.error, result.code);
      // Here result.code carries an errno value, reported as OSError with the path, which is empty
      // for in-memory documents.
      case DocumentResult::Failure::unreadable:
        errno = result.code;
        PyErr_SetFromErrnoWithFilename(PyExc_OSError, outcome.path.c_str());
        throw py::error_already_set();
      case DocumentResult::Failure::unidentified:
        raise_error(
            "the language could not be identified (the engine tells English, French, "
            "German and Spanish apart); name it with lang= or set fallback_lang",
            std::nullopt);
      case DocumentResult::Failure::unsupported:
        raise_error(result.error, std::nullopt);
    }
    const PythonTypes& classes = types();
    // Calls tuple's own tp_new with the Phrase class as the type and (fields,) as arguments, the
    // same as tuple(fields).
    auto* tuple_new = PyTuple_Type.tp_new;
    py::list phrases(result.phrases.size());
    for (std::size_t i = 0; i < result.phrases.size(); ++i) {
      // A named tuple made the way tuple() makes it, without running the
      // class's Python __new__.
      py::tuple fields = py::make_tuple(utf8(result.phrases[i].text), result.phrases[i].score);
      py::tuple args = py::make_tuple(fields);
      PyObject* phrase =
          tuple_new(reinterpret_cast<PyTypeObject*>(classes.phrase.ptr()), args.ptr(), nullptr);
      if (phrase == nullptr) throw py::error_already_set();
      // PyList_SET_ITEM steals the new reference and fills a slot of the presized list without any
      // check.
      PyList_SET_ITEM(phrases.ptr(), static_cast<Py_ssize_t>(i), phrase);
    }
    py::list highlights(result.highlights.size());
    py::list highlights_html(result.highlights.size());
    for (std::size_t i = 0; i < result.highlights.size(); ++i) {
      // Each highlight is given in both a plain and an HTML form, at the same index.
      highlights[i] = utf8(phraxis::frontend::to_plain(result.highlights[i]));
      highlights_html[i] = utf8(phraxis::frontend::to_html(result.highlights[i]));
    }
    py::list warnings;
    for (const auto& note : result.notes) warnings.append(utf8(note));
    py::object language = py::none();
    // automatic here means no language was settled on, and it becomes None.
    if (result.language != Language::automatic) {
      language = py::str(std::string(phraxis_cli::language_tag(result.language)));
    }
    // Positional: the order must match the parameters of Result in phraxis._types.
    return classes.result(phrases, highlights, highlights_html, language, result.words,
                          result.content_words, result.whole_document, warnings);
  }

  // With keep_errors, a phraxis.Error takes its document's place, tagged with `index`; any other
  // Python error is raised with `index` set. For [ok, Error, ok] the result is [Result,
  // Error(index=1), Result]; without keep_errors, that Error is raised. A rethrown C++ exception
  // is not error_already_set, so it passes through without an index.
  py::list to_python_list(std::vector<Outcome>& outcomes, bool keep_errors) {
    py::list results(outcomes.size());
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
      try {
        results[i] = to_python(outcomes[i]);
      } catch (py::error_already_set& error) {
        if (!keep_errors || !error.matches(types().error)) {
          error.value().attr("index") = i;
          throw;
        }
        py::object value = error.value();
        value.attr("index") = i;
        results[i] = value;
      }
    }
    return results;
  }

  // Used for bytes and for files; str documents use text_settings_.
  Settings settings_;
  Settings text_settings_;
  std::optional<phraxis::StopMemory> stop_;
  // Both are optional so they can be built only after all arguments pass their checks.
  std::optional<phraxis_cli::LanguageSupport> support_;
};

}  // namespace

PYBIND11_MODULE(_phraxis, module) {
  module.doc() = "The PHRAXIS engine and its front end (use the phraxis package).";
  py::class_<Engine>(module, "Engine")
      .def(py::init<const std::string&, const std::optional<std::string>&, double,
                    const std::string&, bool, bool, int, const std::optional<std::string>&,
                    const std::vector<std::string>&, const std::vector<std::string>&,
                    const std::vector<std::string>&, int>(),
           py::arg("lang"), py::arg("fallback_lang"), py::arg("n"), py::arg("format"),
           py::arg("text_filter"), py::arg("highlights"), py::arg("highlight_type"),
           py::arg("encoding"), py::arg("stop_words"), py::arg("stop_phrases"),
           py::arg("go_phrases"), py::arg("go_match"))
      .def("extract", &Engine::extract, py::arg("text"))
      .def("extract_file", &Engine::extract_file, py::arg("path"), py::arg("format"))
      .def("extract_many", &Engine::extract_many, py::arg("texts"), py::arg("threads"),
           py::arg("keep_errors"))
      .def("extract_files", &Engine::extract_files, py::arg("paths"), py::arg("threads"),
           py::arg("keep_errors"), py::arg("format"))
      .def("native_seconds", &Engine::native_seconds, py::arg("texts"), py::arg("threads"));
  // Exposes the engine's message for a code, the same text that engine_message gives raised
  // errors.
  module.def("error_message", &phraxis::error_message, py::arg("code"),
             "The engine's message text of an error code.");
}
