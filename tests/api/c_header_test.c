/* The public header is plain C: this program is compiled as C and uses the
 * shared library the way a C caller would, by the header's named numbers. */
#include "phx_api.h"

#include <stdio.h>
#include <string.h>

/* The languages of PHX_LANGUAGES as a C table. */
struct Language {
  int id;
  const char* iso_code;
  const char* name;
  unsigned codes;
};
#define AS_LANGUAGE(id, iso_code, name, codes) {id, iso_code, name, codes},
static const struct Language languages[] = {PHX_LANGUAGES(AS_LANGUAGE)};
#undef AS_LANGUAGE

/* The version macros agree with each other and with the build's version. */
static int version_agrees(void) {
  char version[32];
  snprintf(version, sizeof version, "%d.%d.%d", PHX_VERSION_MAJOR, PHX_VERSION_MINOR,
           PHX_VERSION_PATCH);
  return strcmp(version, PHX_VERSION_STRING) == 0 &&
         strcmp(version, PHX_PROJECT_VERSION) == 0 &&
         PHX_VERSION_NUMBER ==
             PHX_VERSION_MAJOR * 10000 + PHX_VERSION_MINOR * 100 + PHX_VERSION_PATCH;
}

int main(void) {
  StopMemory* stop = NULL;
  DocumentMemory* doc = NULL;
  const char* message = NULL;
  const char* text = "The engine reads one document at a time.";
  int count = -1;

  if (PhxCreateStopMemory(&stop) != 0 || PhxCreateDocumentMemory(&doc) != 0) return 1;
  if (!version_agrees()) return 9;
  if (sizeof languages / sizeof languages[0] != 6 || languages[0].id != PHX_LANGUAGE_ENGLISH ||
      strcmp(languages[2].iso_code, "ja") != 0 ||
      languages[5].codes != (PHX_CODE_BIT(PHX_CODE_UCS2) | PHX_CODE_BIT(PHX_CODE_KSC) |
                             PHX_CODE_BIT(PHX_CODE_JOHAP))) {
    return 10;
  }
  if (PhxSetDocumentLanguage(doc, PHX_LANGUAGE_ENGLISH) != PHX_OK) return 2;
  if (PhxReadDocumentBuffer(doc, stop, text, (int)strlen(text)) != 0) return 3;
  if (PhxSignalDocumentEnd(doc, stop) != 0) return 4;
  if (PhxGetPhraseListSize(doc, &count) != 0 || count < 0) return 5;
  PhxGetErrorMessage(PHX_ERROR_NULL_DOCUMENT, &message);
  if (message == NULL || strcmp(message, "ERROR: DocumentMemory pointer is NULL. \n") != 0) return 6;
  if (PhxClearDocumentMemory(doc) != 0 || PhxClearStopMemory(stop) != 0) return 7;
  if (PhxClearDocumentMemory(NULL) != PHX_ERROR_NULL_DOCUMENT) return 8;
  printf("C caller: %d phrases\n", count);
  return 0;
}
