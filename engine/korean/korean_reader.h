// The Korean reader: the per-buffer half of the Korean pipeline. It decodes
// each buffer (KSC, Johap or UCS2) into wide text, cuts it into tokens at
// separators, reduces each token to its candidate word, and counts one-, two-
// and three-word candidates; with highlights on it collects sentences too.
// A token cut by the end of a buffer waits in the document for the next one.
#pragma once

#include <string_view>

#include "core/document_memory.h"
#include "stopmem/stop_memory.h"

namespace phx {

// Reads one buffer of a Korean document, in the document's input code. 0, or
// an engine error code (4 for a code Korean does not use, 1 for memory).
int read_korean_buffer(DocumentMemory& doc, const StopMemory& stop, std::string_view bytes);

}  // namespace phx
