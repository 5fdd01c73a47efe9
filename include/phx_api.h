/*
 * phx_api.h - the PHRAXIS keyphrase engine.
 *
 * PHRAXIS reads one document and returns a short ranked list of key phrases
 * (words and two- and three-word phrases, each with a score) and, on request,
 * highlights: key sentences with the key phrases marked up. It serves English,
 * French, German, Spanish, Japanese and Korean in eight character codes.
 *
 * Conventions
 * -----------
 * - Two opaque handles. A StopMemory holds the built-in word lists of every
 *   language and the stop words, stop phrases and go phrases the caller adds;
 *   one may serve any number of documents. A DocumentMemory holds one document
 *   from its settings to its results and serves exactly one document.
 * - Every function but PhxGetErrorMessage returns an int error code, 0 for
 *   success; PhxGetErrorMessage gives its fixed message text. Checks run in a
 *   fixed order and the first failure decides the result: a null
 *   DocumentMemory (2), a null StopMemory (3), a DocumentMemory not made by
 *   PhxCreateDocumentMemory or already cleared (26), likewise a StopMemory
 *   (27), as far as the function takes these handles; then the arguments.
 *   A failing call changes nothing.
 * - A handle names its record without being its address. It is checked
 *   against the engine's registry of live records before anything is read,
 *   and no handle value is given out twice: a cleared, never-made or
 *   foreign handle (a StopMemory passed as a DocumentMemory) gives 26 or 27
 *   and never reaches another record, even one made later.
 * - Results travel through out-parameters. A null out-parameter is never
 *   written to; the call still runs its checks and returns their result.
 * - Texts handed out (phrases, highlights, messages) belong to the engine.
 *   Phrase and highlight texts stay valid until PhxClearDocumentMemory; they
 *   are in the document's output code: zero-terminated bytes, or for code 2
 *   (UCS2) zero-terminated 16-bit units in little-endian order. Texts taken
 *   in are copied.
 * - Calls on one DocumentMemory must not overlap. Records may be made and
 *   cleared on several threads at once. A StopMemory may be shared
 *   by documents read at the same time as long as no word is added to it
 *   meanwhile. The StopMemory given to a document must outlive its reading.
 *
 * Identifiers (DO NOT CHANGE THESE VALUES)
 * -----------
 * Every number the functions take or give has a name below: LanguageIDs
 * (PHX_LANGUAGE_*), CharCodeIDs (PHX_CODE_*), HighlightType bits
 * (PHX_HIGHLIGHT_*), MatchType bits (PHX_MATCH_*), PropIDs (PHX_PROPERTY_*)
 * and error codes (PHX_OK, PHX_ERROR_*). PHX_LANGUAGES lists every language
 * with its ISO 639-1 code, its name and the codes its documents may be read
 * in. Automatic identification (PHX_LANGUAGE_AUTOMATIC) tells English,
 * French, German and Spanish apart and reads the codes they read.
 *
 * Error codes
 * -----------
 *  0 success             1 out of memory         2 DocumentMemory null
 *  3 StopMemory null     4 CharCodeID            5 LanguageID
 *  6-15 stop word or phrase not acceptable (per language)
 * 16 Korean stop word not hangul                17 PhraseIndex
 * 18 HighlightIndex      19 HighlightType        21 odd UCS2 length
 * 22 PropID              23 MatchType            24 go phrase
 * 25 read after the end of the document
 * 26 DocumentMemory not valid                    27 StopMemory not valid
 *
 * Typical use
 * -----------
 *   StopMemory* stop; DocumentMemory* doc;
 *   PhxCreateStopMemory(&stop);
 *   PhxCreateDocumentMemory(&doc);
 *   PhxSetDocumentLanguage(doc, PHX_LANGUAGE_ENGLISH);
 *   PhxReadDocumentBuffer(doc, stop, text, length);   (any number of times)
 *   PhxSignalDocumentEnd(doc, stop);
 *   PhxGetPhraseListSize(doc, &n);  PhxGetPhraseByIndex(doc, i, &phrase); ...
 *   PhxClearDocumentMemory(doc);
 *   PhxClearStopMemory(stop);
 */
#ifndef PHX_API_H
#define PHX_API_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Version ---------------------------------------------------------------- */

#define PHX_VERSION_MAJOR 0
#define PHX_VERSION_MINOR 1
#define PHX_VERSION_PATCH 0
#define PHX_VERSION_STRING "0.1.0"
/* One number that grows with every release: 10000 * major + 100 * minor + patch. */
#define PHX_VERSION_NUMBER \
  (PHX_VERSION_MAJOR * 10000 + PHX_VERSION_MINOR * 100 + PHX_VERSION_PATCH)

/* ---- Named numbers (DO NOT CHANGE THESE VALUES) ------------------------------ */

enum PhxLanguageId {
  PHX_LANGUAGE_AUTOMATIC = 0,
  PHX_LANGUAGE_ENGLISH = 1,
  PHX_LANGUAGE_FRENCH = 2,
  PHX_LANGUAGE_JAPANESE = 3,
  PHX_LANGUAGE_GERMAN = 4,
  PHX_LANGUAGE_SPANISH = 5,
  PHX_LANGUAGE_KOREAN = 6
};

enum PhxCharCodeId {
  PHX_CODE_LATIN1 = 0,    /* ISO Latin-1 */
  PHX_CODE_CP437 = 1,     /* MS-DOS code page 437 */
  PHX_CODE_UCS2 = 2,      /* 16-bit units, little-endian */
  PHX_CODE_SHIFT_JIS = 3,
  PHX_CODE_JIS = 4,
  PHX_CODE_EUC_JP = 5,
  PHX_CODE_KSC = 6,       /* code page 949 */
  PHX_CODE_JOHAP = 7
};

/* A set of CharCodeIDs: one bit per code. */
#define PHX_CODE_BIT(code) (1u << (code))
#define PHX_LATIN_SCRIPT_CODES \
  (PHX_CODE_BIT(PHX_CODE_LATIN1) | PHX_CODE_BIT(PHX_CODE_CP437) | PHX_CODE_BIT(PHX_CODE_UCS2))
#define PHX_JAPANESE_CODES                                                         \
  (PHX_CODE_BIT(PHX_CODE_UCS2) | PHX_CODE_BIT(PHX_CODE_SHIFT_JIS) |                \
   PHX_CODE_BIT(PHX_CODE_JIS) | PHX_CODE_BIT(PHX_CODE_EUC_JP))
#define PHX_KOREAN_CODES \
  (PHX_CODE_BIT(PHX_CODE_UCS2) | PHX_CODE_BIT(PHX_CODE_KSC) | PHX_CODE_BIT(PHX_CODE_JOHAP))

/* Every language: X(id, ISO 639-1 code, name, the codes its documents may be
 * read in). Expand it with a macro of four parameters to make a table. */
#define PHX_LANGUAGES(X)                                                  \
  X(PHX_LANGUAGE_ENGLISH, "en", "English", PHX_LATIN_SCRIPT_CODES)        \
  X(PHX_LANGUAGE_FRENCH, "fr", "French", PHX_LATIN_SCRIPT_CODES)          \
  X(PHX_LANGUAGE_JAPANESE, "ja", "Japanese", PHX_JAPANESE_CODES)          \
  X(PHX_LANGUAGE_GERMAN, "de", "German", PHX_LATIN_SCRIPT_CODES)          \
  X(PHX_LANGUAGE_SPANISH, "es", "Spanish", PHX_LATIN_SCRIPT_CODES)        \
  X(PHX_LANGUAGE_KOREAN, "ko", "Korean", PHX_KOREAN_CODES)

enum PhxHighlightTypeBit {
  PHX_HIGHLIGHT_ONE_PER_SENTENCE = 1,
  PHX_HIGHLIGHT_DOCUMENT_ORDER = 2,
  PHX_HIGHLIGHT_KEEP_ELIDED_TEXT = 4,
  PHX_HIGHLIGHT_BOLD_PHRASES = 8,
  PHX_HIGHLIGHT_GREY_ELIDED_TEXT = 16 /* implies PHX_HIGHLIGHT_KEEP_ELIDED_TEXT */
};

enum PhxMatchTypeBit {
  PHX_MATCH_CASE_SENSITIVE = 1,
  PHX_MATCH_WHOLE_WORDS = 2,
  PHX_MATCH_WIDTH_SENSITIVE = 4, /* Japanese and Korean */
  PHX_MATCH_ACCENTS_SIGNIFICANT = 8,
  PHX_MATCH_WORD_BY_WORD = 16,
  PHX_MATCH_IGNORING_BLANKS = 32,
  PHX_MATCH_KANA_NORMALISING = 64 /* Japanese */
};

enum PhxPropertyId {
  PHX_PROPERTY_WORDS = 1,          /* words read */
  PHX_PROPERTY_CONTENT_WORDS = 2,  /* content words taken, at most 30001 */
  PHX_PROPERTY_WHOLE_DOCUMENT = 3  /* 1 when the whole document was taken into account */
};

enum PhxErrorCode {
  PHX_OK = 0,
  PHX_ERROR_NO_MEMORY = 1,
  PHX_ERROR_NULL_DOCUMENT = 2,
  PHX_ERROR_NULL_STOP_MEMORY = 3,
  PHX_ERROR_CHAR_CODE = 4,
  PHX_ERROR_LANGUAGE = 5,
  PHX_ERROR_ENGLISH_STOP_PHRASE = 6,
  PHX_ERROR_ENGLISH_STOP_WORD = 7,
  PHX_ERROR_FRENCH_STOP_PHRASE = 8,
  PHX_ERROR_FRENCH_STOP_WORD = 9,
  PHX_ERROR_JAPANESE_STOP_PHRASE = 10,
  PHX_ERROR_GERMAN_STOP_PHRASE = 11,
  PHX_ERROR_GERMAN_STOP_WORD = 12,
  PHX_ERROR_SPANISH_STOP_PHRASE = 13,
  PHX_ERROR_SPANISH_STOP_WORD = 14,
  PHX_ERROR_KOREAN_STOP_PHRASE = 15,
  PHX_ERROR_KOREAN_STOP_WORD = 16,
  PHX_ERROR_PHRASE_INDEX = 17,
  PHX_ERROR_HIGHLIGHT_INDEX = 18,
  PHX_ERROR_HIGHLIGHT_TYPE = 19,
  PHX_ERROR_ODD_UCS2_LENGTH = 21,
  PHX_ERROR_PROPERTY_ID = 22,
  PHX_ERROR_MATCH_TYPE = 23,
  PHX_ERROR_GO_PHRASE = 24,
  PHX_ERROR_DOCUMENT_ENDED = 25,
  PHX_ERROR_BAD_DOCUMENT = 26,
  PHX_ERROR_BAD_STOP_MEMORY = 27
};

#if defined(_WIN32) && defined(PHX_BUILDING_LIBRARY)
#define PHX_API __declspec(dllexport)
#elif defined(_WIN32)
#define PHX_API __declspec(dllimport)
#elif defined(__GNUC__)
#define PHX_API __attribute__((visibility("default")))
#else
#define PHX_API
#endif

typedef struct StopMemory StopMemory;
typedef struct DocumentMemory DocumentMemory;

/* ---- Stop memory ---------------------------------------------------------- */

/* Makes a StopMemory holding every language's built-in lists and stores it in
 * *stop. 1 when memory runs out (*stop is then null). */
PHX_API int PhxCreateStopMemory(StopMemory** stop);

/* Adds a stop word: a word that never starts, ends or forms a key phrase.
 * Checks: 3, 27; LanguageID not 1, 2, 4, 5 or 6 gives 5 (Japanese has no stop
 * words); a CharCodeID the language does not accept gives 4. A Latin-script
 * word may hold only lower-case letters, digits, "-" and "/" (else 7 English,
 * 9 French, 12 German, 14 Spanish; a null word too); a Korean word only
 * hangul (else 16). German words are also stored with umlauts folded, Spanish
 * ones with accents folded. An empty word adds nothing and gives 0. */
PHX_API int PhxAddStopWord(StopMemory* stop, int language, int char_code, const char* word);

/* Adds a stop phrase: a word or phrase (words separated by single spaces)
 * that is never output as a key phrase. Checks: 3, 27, 5, 4; a null or empty
 * phrase, or one with a character outside the language's set, gives 6
 * English, 8 French, 10 Japanese, 11 German, 13 Spanish, 15 Korean. */
PHX_API int PhxAddStopPhrase(StopMemory* stop, int language, int char_code, const char* phrase);

/* Adds a go phrase: a phrase to be output as a key phrase wherever it occurs,
 * matched as match_type (0 to 127) says. Checks: 3, 27, 5, 4; match_type out
 * of range 23; a null or empty phrase, or one of 255 bytes (UCS2: units) or
 * more, 24. */
PHX_API int PhxAddGoPhrase(StopMemory* stop, int language, int char_code, const char* phrase,
                           int match_type);

/* Releases a StopMemory and everything in it. Checks: 3, 27. */
PHX_API int PhxClearStopMemory(StopMemory* stop);

/* ---- Document memory: settings --------------------------------------------- */

/* Makes a DocumentMemory for one document and stores it in *doc: language 0
 * (automatic), codes 0, 7 phrases, no filter but the plain-text filter, no
 * highlights. 1 when memory runs out (*doc is then null). */
PHX_API int PhxCreateDocumentMemory(DocumentMemory** doc);

/* Switches on the HTML filter, which uses tables of `stop`. Checks: 2, 3,
 * 26, 27. */
PHX_API int PhxActivateHTMLFilter(DocumentMemory* doc, StopMemory* stop);

/* Switches on the e-mail filter (which passes HTML parts through the HTML
 * filter). Checks: 2, 3, 26, 27. */
PHX_API int PhxActivateEmailFilter(DocumentMemory* doc, StopMemory* stop);

/* Switches off the plain-text filter, which otherwise tidies line layout of
 * Latin-script text when neither other filter is on. Checks: 2, 26. */
PHX_API int PhxDeactivateTextFilter(DocumentMemory* doc);

/* Sets the LanguageID (0 to 6, else 5). Checks: 2, 26. */
PHX_API int PhxSetDocumentLanguage(DocumentMemory* doc, int language);

/* Writes the language: the one set, or once identified the one the engine
 * chose (0 while still unknown). Checks: 2, 26. */
PHX_API int PhxGetDocumentLanguage(DocumentMemory* doc, int* language);

/* Sets the desired number of key phrases: below 3 (or not a number) gives 3,
 * above 30 gives 30, fractions are kept. Checks: 2, 26. */
PHX_API int PhxSetNumberPhrases(DocumentMemory* doc, double number);

/* Set the CharCodeID (0 to 7, else 4) of the buffers passed in, and of the
 * phrases and highlights handed out. Whether the code suits the language is
 * checked when text is read. Checks: 2, 26.
 * The input code applies to the buffers read after the call. The output code
 * applies when PhxSignalDocumentEnd makes the phrases and highlights: set
 * any time before that (in mid-document too), it applies to all of them; set
 * after an end that made phrases, it gives 0 and changes none of them. */
PHX_API int PhxSetInputCode(DocumentMemory* doc, int char_code);
PHX_API int PhxSetOutputCode(DocumentMemory* doc, int char_code);

/* Asks for highlights: key sentences with the key phrases marked up. Call at
 * most once per document, before the first buffer. Checks: 2, 26.
 * Key sentences are chosen among the sentences read after the call: called
 * in mid-document, it gives 0 and the sentences read before are left out
 * (a second call starts the collection afresh); called after an end that
 * made phrases, it gives 0 and changes no result (no highlights if there
 * were none). */
PHX_API int PhxActivateHighlights(DocumentMemory* doc);

/* Sets the HighlightType bits (0 to 31, else 19); 16 implies 4. Checks: 2,
 * 26. */
PHX_API int PhxSetHighlightType(DocumentMemory* doc, int highlight_type);

/* ---- Document memory: reading ---------------------------------------------- */

/* Reads the next `length` bytes of the document, in buffers of any size split
 * anywhere (UCS2 text at even byte counts). Checks: 2, 3, 26; 25 once the end
 * of the document has been signalled; 27. Then 4 when the input code does not
 * suit the language, 21 for UCS2 with an odd length, 1 when memory runs out.
 * A null buffer or a length of 0 or less reads nothing and gives 0. */
PHX_API int PhxReadDocumentBuffer(DocumentMemory* doc, StopMemory* stop, const char* buffer,
                                  int length);

/* Ends the document: completes what is pending, identifies the language if
 * it is automatic, and ranks the key phrases (and highlights). Checks: 2, 3,
 * 26, 27; then 4 when a Latin-script (or automatic) document has an input
 * code above 2.
 * An end that ranks phrases is final: a second call, and any read after it,
 * gives 25. An end that finds no candidate (only stop words, or no text), or
 * at which the language of an automatic document stays undecided, gives 0
 * with no phrases and leaves the document open: a second end gives 0 again,
 * reads are still taken, and a later end ranks phrases from all the text read
 * (the language is identified anew). */
PHX_API int PhxSignalDocumentEnd(DocumentMemory* doc, StopMemory* stop);

/* ---- Document memory: results ---------------------------------------------- */

/* Writes the number of key phrases (0 before the end). Checks: 2, 26. */
PHX_API int PhxGetPhraseListSize(DocumentMemory* doc, int* count);

/* Writes a reference to key phrase `index` (from 0, best first). Checks: 2,
 * 26; an index outside 0..count-1 gives 17. */
PHX_API int PhxGetPhraseByIndex(DocumentMemory* doc, int index, const char** phrase);

/* Writes the score of key phrase `index`. Checks: 2, 26, 17. */
PHX_API int PhxGetScoreByIndex(DocumentMemory* doc, int index, double* score);

/* Writes the number of highlights. Checks: 2, 26. */
PHX_API int PhxGetHighlightListSize(DocumentMemory* doc, int* count);

/* Writes a reference to highlight `index`. Checks: 2, 26; then *highlight is
 * set to null; an index outside 0..count-1 gives 18. */
PHX_API int PhxGetHighlightByIndex(DocumentMemory* doc, int index, const char** highlight);

/* Writes a document property: 1 words read, 2 content words taken (at most
 * 30001), 3 whether the whole document was taken into account (1) or not (0).
 * Checks: 2, 26; another PropID gives 22. */
PHX_API int PhxGetDocumentProperties(DocumentMemory* doc, int prop_id, int* value);

/* Writes a reference to the fixed message text of an error code; any code
 * without a message gives "ERROR: Error Code is UNKNOWN. \n". */
PHX_API void PhxGetErrorMessage(int code, const char** message);

/* Releases a DocumentMemory; its handle and every text obtained from it are
 * invalid afterwards. Checks: 2, 26. */
PHX_API int PhxClearDocumentMemory(DocumentMemory* doc);

#ifdef __cplusplus
}
#endif

#endif /* PHX_API_H */
