/* Reads a sentence through the C interface of the installed package and
 * prints the number of key phrases and the version. */
#include <phx_api.h>
#include <stdio.h>
#include <string.h>

int main(void) {
  StopMemory* stop = NULL;
  DocumentMemory* doc = NULL;
  const char* text = "Solar panels turn sunlight into power. Solar panels are cheap.";
  int count = 0;
  if (PhxCreateStopMemory(&stop) != PHX_OK || PhxCreateDocumentMemory(&doc) != PHX_OK) return 1;
  if (PhxSetDocumentLanguage(doc, PHX_LANGUAGE_ENGLISH) != PHX_OK) return 2;
  if (PhxReadDocumentBuffer(doc, stop, text, (int)strlen(text)) != PHX_OK) return 3;
  if (PhxSignalDocumentEnd(doc, stop) != PHX_OK) return 4;
  if (PhxGetPhraseListSize(doc, &count) != PHX_OK || count < 1) return 5;
  PhxClearDocumentMemory(doc);
  PhxClearStopMemory(stop);
  printf("%d phrases, version %s\n", count, PHX_VERSION_STRING);
  return 0;
}
