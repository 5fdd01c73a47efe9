// Every exported function that takes a handle, each with a call that passes
// the handles a case gives it: for tables of handle checks.
#pragma once

#include <functional>
#include <vector>

#include "phx_api.h"

namespace phx::testing {

// A call of one exported function with the handles the case gives it.
using Call = std::function<int(DocumentMemory*, StopMemory*)>;

// A test knows which codes to expect from a case's flags, since each lambda ignores the handle its
// function does not take.
struct HandleCase {
  const char* function;
  Call call;
  bool takes_document;
  bool takes_stop;
};

// Out-parameters for the calls below.
inline int int_value = 0;
// These are C++17 inline variables, so every test that includes the header shares one of each.
// Their values are never read, and no call here is handed a null out-parameter.
inline double score_value = 0;
inline const char* text_value = nullptr;
inline int* const int_out = &int_value;
inline double* const score_out = &score_value;
inline const char** const text_out = &text_value;

// The handle checks run before the argument checks, so the arguments only need to be well formed.
// With good handles, index 0 on a document without results would itself be refused with 17 or 18.
inline std::vector<HandleCase> handle_cases() {
  return {
      {"PhxActivateHTMLFilter", [](auto* d, auto* s) { return PhxActivateHTMLFilter(d, s); }, true, true},
      {"PhxActivateEmailFilter", [](auto* d, auto* s) { return PhxActivateEmailFilter(d, s); }, true, true},
      {"PhxReadDocumentBuffer", [](auto* d, auto* s) { return PhxReadDocumentBuffer(d, s, "word", 4); }, true, true},
      {"PhxSignalDocumentEnd", [](auto* d, auto* s) { return PhxSignalDocumentEnd(d, s); }, true, true},
      {"PhxAddStopWord", [](auto*, auto* s) { return PhxAddStopWord(s, 1, 0, "word"); }, false, true},
      {"PhxAddStopPhrase", [](auto*, auto* s) { return PhxAddStopPhrase(s, 1, 0, "word"); }, false, true},
      {"PhxAddGoPhrase", [](auto*, auto* s) { return PhxAddGoPhrase(s, 1, 0, "word", 0); }, false, true},
      {"PhxClearStopMemory", [](auto*, auto* s) { return PhxClearStopMemory(s); }, false, true},
      {"PhxGetPhraseListSize", [](auto* d, auto*) { return PhxGetPhraseListSize(d, int_out); }, true, false},
      {"PhxGetPhraseByIndex", [](auto* d, auto*) { return PhxGetPhraseByIndex(d, 0, text_out); }, true, false},
      {"PhxGetScoreByIndex", [](auto* d, auto*) { return PhxGetScoreByIndex(d, 0, score_out); }, true, false},
      {"PhxSetDocumentLanguage", [](auto* d, auto*) { return PhxSetDocumentLanguage(d, 1); }, true, false},
      {"PhxGetDocumentLanguage", [](auto* d, auto*) { return PhxGetDocumentLanguage(d, int_out); }, true, false},
      {"PhxSetNumberPhrases", [](auto* d, auto*) { return PhxSetNumberPhrases(d, 10); }, true, false},
      {"PhxSetInputCode", [](auto* d, auto*) { return PhxSetInputCode(d, 1); }, true, false},
      {"PhxSetOutputCode", [](auto* d, auto*) { return PhxSetOutputCode(d, 1); }, true, false},
      {"PhxActivateHighlights", [](auto* d, auto*) { return PhxActivateHighlights(d); }, true, false},
      {"PhxSetHighlightType", [](auto* d, auto*) { return PhxSetHighlightType(d, 3); }, true, false},
      {"PhxGetHighlightListSize", [](auto* d, auto*) { return PhxGetHighlightListSize(d, int_out); }, true, false},
      {"PhxGetHighlightByIndex", [](auto* d, auto*) { return PhxGetHighlightByIndex(d, 0, text_out); }, true, false},
      {"PhxGetDocumentProperties", [](auto* d, auto*) { return PhxGetDocumentProperties(d, 1, int_out); }, true, false},
      {"PhxDeactivateTextFilter", [](auto* d, auto*) { return PhxDeactivateTextFilter(d); }, true, false},
      {"PhxClearDocumentMemory", [](auto* d, auto*) { return PhxClearDocumentMemory(d); }, true, false},
  };
}

}  // namespace phx::testing
