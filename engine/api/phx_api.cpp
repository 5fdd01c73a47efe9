// The exported C functions: each checks its handles and arguments in the
// documented order, then calls into the engine. Handles are looked up in the
// registries of live records (api/handles.h) before anything is touched. No exception crosses this
// boundary: an allocation failure inside becomes error code 1.
#include "phx_api.h"

#include <cmath>
#include <new>

#include "api/document_frame.h"
#include "api/handles.h"
#include "core/document_memory.h"
#include "core/error_codes.h"
#include "languages/language_manifest.h"
#include "stopmem/stop_memory.h"
#include "text/char_codes.h"

using phx::ErrorCode;

namespace {

// Each check turns a handle into its record in place, so that the code after
// it works on the record. A handle that names no live record (cleared, never
// made, of the other kind) is refused before anything is dereferenced.
int resolve(DocumentMemory*& doc) {
  // The registry lookup comes first and never reads memory through the handle; only a record it
  // returns is read, and that record's stamp must still be the valid one.
  doc = phx::document_handles().find(doc);
  if (doc == nullptr || doc->stamp != phx::kValidStamp) return phx::kBadDocument;
  return phx::kOk;
}

int resolve(StopMemory*& stop) {
  stop = phx::stop_handles().find(stop);
  if (stop == nullptr || stop->stamp != phx::kValidStamp) return phx::kBadStopMemory;
  return phx::kOk;
}

// Null is told apart from a stale or foreign handle: null gives kNullDocument, and anything the
// registry does not know gives kBadDocument.
int check(DocumentMemory*& doc) {
  if (doc == nullptr) return phx::kNullDocument;
  return resolve(doc);
}

int check(StopMemory*& stop) {
  if (stop == nullptr) return phx::kNullStopMemory;
  return resolve(stop);
}

// Both nulls are checked before either handle is looked up, so a null stop memory paired with a
// stale document reports kNullStopMemory, not kBadDocument.
int check(DocumentMemory*& doc, StopMemory*& stop) {
  if (doc == nullptr) return phx::kNullDocument;
  if (stop == nullptr) return phx::kNullStopMemory;
  if (int result = resolve(doc); result != phx::kOk) return result;
  return resolve(stop);
}

// Runs `body`, turning an allocation failure that escapes it into code 1.
template <class Body>
int guarded(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return phx::kNoMemory;
  } catch (...) {
    return phx::kNoMemory;
  }
}

// Words are added for one language (not automatic mode), in a code its
// documents are read in.
int check_word_language(int language, int char_code) {
  // Automatic mode is refused before the code check, so that check always runs against one
  // concrete language.
  if (language == phx::kAutomatic) return phx::kBadLanguage;
  return phx::check_input_code(language, char_code);
}

void reset_html_filter(DocumentMemory& doc, const StopMemory& stop) {
  // The filter state is rebuilt from its defaults, then pointed at this stop memory's entity and
  // tag tables, so the document holds pointers into that stop memory from here on.
  doc.HtmlFilterState = phx::HtmlFilterState();
  doc.HtmlFilterState.entities = &stop.HtmlEntityTable;
  doc.HtmlFilterState.tags = &stop.HtmlTagTable;
}

}  // namespace

extern "C" {

int PhxCreateStopMemory(StopMemory** stop) {
  // A null output pointer is refused; otherwise the output is set to null before any work, so each
  // failing return below leaves the caller with null.
  if (stop == nullptr) return phx::kNullStopMemory;
  *stop = nullptr;
  StopMemory* record = nullptr;
  if (int result = guarded([&] { return phx::create_stop_memory(&record); });
      result != phx::kOk) {
    return result;
  }
  // The caller receives the registry's handle, not the record's address; when no slot is left, the
  // new record is freed and the failure is reported as kNoMemory.
  StopMemory* handle = phx::stop_handles().add(record);
  if (handle == nullptr) {
    delete record;
    return phx::kNoMemory;
  }
  *stop = handle;
  return phx::kOk;
}

int PhxAddStopWord(StopMemory* stop, int language, int char_code, const char* word) {
  if (int result = check(stop); result != phx::kOk) return result;
  // Languages that take no stop words are refused before the code is checked, so such a language
  // reports kBadLanguage whatever its code.
  if (!phx::takes_stop_words(language)) return phx::kBadLanguage;
  if (int result = check_word_language(language, char_code); result != phx::kOk) return result;
  return guarded([&] { return phx::add_stop_word(*stop, language, char_code, word); });
}

int PhxAddStopPhrase(StopMemory* stop, int language, int char_code, const char* phrase) {
  if (int result = check(stop); result != phx::kOk) return result;
  if (int result = check_word_language(language, char_code); result != phx::kOk) return result;
  return guarded([&] { return phx::add_stop_phrase(*stop, language, char_code, phrase); });
}

int PhxAddGoPhrase(StopMemory* stop, int language, int char_code, const char* phrase,
                   int match_type) {
  if (int result = check(stop); result != phx::kOk) return result;
  if (int result = check_word_language(language, char_code); result != phx::kOk) return result;
  return guarded(
      [&] { return phx::add_go_phrase(*stop, language, char_code, phrase, match_type); });
}

int PhxClearStopMemory(StopMemory* stop) {
  // The check runs on a copy because it rewrites its argument into the record, while removal needs
  // the original handle value.
  StopMemory* record = stop;
  if (int result = check(record); result != phx::kOk) return result;
  // Of two clears of one handle on two threads, one finds it gone.
  record = phx::stop_handles().remove(stop);
  if (record == nullptr) return phx::kBadStopMemory;
  record->stamp = 0;
  delete record;
  return phx::kOk;
}

int PhxCreateDocumentMemory(DocumentMemory** doc) {
  if (doc == nullptr) return phx::kNullDocument;
  *doc = nullptr;
  // The stamp is set before the record is registered, so no handle is ever given out for a record
  // that resolve would refuse.
  DocumentMemory* record = new (std::nothrow) DocumentMemory();
  if (record == nullptr) return phx::kNoMemory;
  record->stamp = phx::kValidStamp;
  DocumentMemory* handle = phx::document_handles().add(record);
  if (handle == nullptr) {
    delete record;
    return phx::kNoMemory;
  }
  *doc = handle;
  return phx::kOk;
}

int PhxActivateHTMLFilter(DocumentMemory* doc, StopMemory* stop) {
  if (int result = check(doc, stop); result != phx::kOk) return result;
  doc->HtmlFilterOn = 1;
  reset_html_filter(*doc, *stop);
  return phx::kOk;
}

int PhxActivateEmailFilter(DocumentMemory* doc, StopMemory* stop) {
  if (int result = check(doc, stop); result != phx::kOk) return result;
  doc->EmailFilterOn = 1;
  doc->EmailFilterState = phx::EmailFilterState();
  doc->EmailFilterState.header_names = &stop->HeaderNameTable;
  doc->EmailFilterState.salutations = &stop->SalutationTable;
  // HTML parts of a message go through the HTML filter, which is reset but
  // not switched on for the document as a whole.
  reset_html_filter(*doc, *stop);
  return phx::kOk;
}

int PhxDeactivateTextFilter(DocumentMemory* doc) {
  if (int result = check(doc); result != phx::kOk) return result;
  doc->TextFilterState.TextFilterOff = 1;
  return phx::kOk;
}

int PhxSetDocumentLanguage(DocumentMemory* doc, int language) {
  if (int result = check(doc); result != phx::kOk) return result;
  // Accepted codes run from 0 to kLanguageCount - 1, automatic included; identified_language is
  // reset to 0 for automatic mode and to -1 for a fixed language.
  if (language < 0 || language >= phx::kLanguageCount) return phx::kBadLanguage;
  doc->language = language;
  doc->identified_language = language == phx::kAutomatic ? 0 : -1;
  return phx::kOk;
}

int PhxGetDocumentLanguage(DocumentMemory* doc, int* language) {
  if (int result = check(doc); result != phx::kOk) return result;
  // This reports the effective language, not the stored setting; a null output pointer is allowed,
  // and the call still succeeds.
  if (language != nullptr) *language = phx::effective_language(*doc);
  return phx::kOk;
}

int PhxSetNumberPhrases(DocumentMemory* doc, double number) {
  if (int result = check(doc); result != phx::kOk) return result;
  // The count is clamped to 3 through 30, with NaN counted as too low: 2.5 becomes 3, 45 becomes
  // 30, and 10.7 is kept as it is, without rounding.
  if (std::isnan(number) || number < 3.0) {
    number = 3.0;
  } else if (number > 30.0) {
    number = 30.0;
  }
  doc->phrase_target = number;
  // The Japanese parameters are reloaded from the clamped number, so they follow every change of
  // the target.
  doc->japanese_parameters = phx::load_japanese_parameters(number);
  return phx::kOk;
}

int PhxSetInputCode(DocumentMemory* doc, int char_code) {
  if (int result = check(doc); result != phx::kOk) return result;
  // Only the range is checked here, not whether the code suits the document's language.
  if (char_code < 0 || char_code >= phx::kCharCodeCount) return phx::kBadCharCode;
  doc->input_char_code = char_code;
  return phx::kOk;
}

int PhxSetOutputCode(DocumentMemory* doc, int char_code) {
  if (int result = check(doc); result != phx::kOk) return result;
  if (char_code < 0 || char_code >= phx::kCharCodeCount) return phx::kBadCharCode;
  doc->output_char_code = char_code;
  return phx::kOk;
}

int PhxActivateHighlights(DocumentMemory* doc) {
  if (int result = check(doc); result != phx::kOk) return result;
  return guarded([&] {
    // A second call starts the sentence store afresh instead of leaking it;
    // a failed one leaves the record as it was.
    return phx::activate_highlights(*doc);
  });
}

int PhxSetHighlightType(DocumentMemory* doc, int highlight_type) {
  if (int result = check(doc); result != phx::kOk) return result;
  // Five flag bits are accepted, 0 to 31; with bit 16 set, bit 4 is forced on, so 16 becomes 20
  // and 18 becomes 22, while 5 stays 5.
  if (highlight_type < 0 || highlight_type > 31) return phx::kBadHighlightType;
  // Grey elided text implies keeping it.
  doc->highlight_bits = (highlight_type & 16) != 0 ? (highlight_type | 4) : highlight_type;
  return phx::kOk;
}

int PhxReadDocumentBuffer(DocumentMemory* doc, StopMemory* stop, const char* buffer, int length) {
  if (doc == nullptr) return phx::kNullDocument;
  if (stop == nullptr) return phx::kNullStopMemory;
  // Unlike check, this tests the end of the document between the two lookups, so an ended document
  // reports kDocumentEnded even when the stop memory handle is stale.
  if (int result = resolve(doc); result != phx::kOk) return result;
  if (doc->document_ended != 0) return phx::kDocumentEnded;
  if (int result = resolve(stop); result != phx::kOk) return result;
  // A null buffer or a length of zero or less is a no-op that succeeds; only after that is the
  // length, now known to be positive, converted to size_t.
  if (buffer == nullptr || length <= 0) return phx::kOk;
  return guarded([&] {
    return phx::read_document_buffer(*doc, *stop,
                                     std::string_view(buffer, static_cast<std::size_t>(length)));
  });
}

int PhxSignalDocumentEnd(DocumentMemory* doc, StopMemory* stop) {
  if (int result = check(doc, stop); result != phx::kOk) return result;
  return guarded([&] { return phx::signal_document_end(*doc, *stop); });
}

int PhxGetPhraseListSize(DocumentMemory* doc, int* count) {
  if (int result = check(doc); result != phx::kOk) return result;
  if (count != nullptr) *count = doc->phrase_count;
  return phx::kOk;
}

int PhxGetPhraseByIndex(DocumentMemory* doc, int index, const char** phrase) {
  if (int result = check(doc); result != phx::kOk) return result;
  // The range is checked against phrase_count, not the list's own size; on a bad index the output
  // is left untouched.
  if (index < 0 || index >= doc->phrase_count) return phx::kBadPhraseIndex;
  const phx::TermValue* item = doc->phrase_list.at(index);
  // A missing entry gives null; wide text is handed back through the same char pointer, its
  // storage reinterpreted rather than converted.
  if (phrase != nullptr) {
    *phrase = item == nullptr ? nullptr
              : item->kind() == phx::TermValue::Kind::kWideText
                  ? reinterpret_cast<const char*>(item->wide_text())
                  : item->text();
  }
  return phx::kOk;
}

int PhxGetScoreByIndex(DocumentMemory* doc, int index, double* score) {
  if (int result = check(doc); result != phx::kOk) return result;
  if (index < 0 || index >= doc->phrase_count) return phx::kBadPhraseIndex;
  const phx::TermValue* item = doc->score_list.at(index);
  // When the score entry is missing, the output keeps its previous value, yet the call still
  // returns kOk.
  if (score != nullptr && item != nullptr) *score = item->as_pair().as_double();
  return phx::kOk;
}

int PhxGetHighlightListSize(DocumentMemory* doc, int* count) {
  if (int result = check(doc); result != phx::kOk) return result;
  if (count != nullptr) *count = doc->highlight_count;
  return phx::kOk;
}

int PhxGetHighlightByIndex(DocumentMemory* doc, int index, const char** highlight) {
  if (int result = check(doc); result != phx::kOk) return result;
  // Unlike the phrase getter, this nulls the output first, so a bad index also leaves it null.
  if (highlight != nullptr) *highlight = nullptr;
  if (index < 0 || index >= doc->highlight_count) return phx::kBadHighlightIndex;
  // Should the list hold fewer entries than the count, the text stays null.
  const phx::TermValue* item = doc->highlight_list.at(index);
  if (highlight != nullptr && item != nullptr) {
    *highlight = item->kind() == phx::TermValue::Kind::kWideText
                     ? reinterpret_cast<const char*>(item->wide_text())
                     : item->text();
  }
  return phx::kOk;
}

int PhxGetDocumentProperties(DocumentMemory* doc, int prop_id, int* value) {
  if (int result = check(doc); result != phx::kOk) return result;
  int property;
  switch (prop_id) {
    case 1: property = doc->word_count; break;
    case 2: property = doc->content_word_count; break;
    // Property 3 is a flag: 1 while content_word_count is below kContentWordLimit, else 0; an
    // unknown id leaves the output untouched.
    case 3: property = doc->content_word_count < phx::kContentWordLimit ? 1 : 0; break;
    default: return phx::kBadPropId;
  }
  if (value != nullptr) *value = property;
  return phx::kOk;
}

void PhxGetErrorMessage(int code, const char** message) {
  // This takes no handle and returns nothing; only a null output pointer is skipped.
  if (message != nullptr) *message = phx::error_message(code);
}

int PhxClearDocumentMemory(DocumentMemory* doc) {
  // As for stop memories, the check works on a copy, and removal uses the original handle.
  DocumentMemory* record = doc;
  if (int result = check(record); result != phx::kOk) return result;
  // Of two clears of one handle on two threads, one finds it gone.
  record = phx::document_handles().remove(doc);
  if (record == nullptr) return phx::kBadDocument;
  record->stamp = 0;
  delete record;
  return phx::kOk;
}

}  // extern "C"
