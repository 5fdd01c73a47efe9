/*
 * Binds each supported language to its pair of reader and keyphrase selector, kept as constant
 * objects with static storage, so the returned pointers stay valid for the whole program. English,
 * Japanese and Korean have a pipeline; any other language code gets null.
 */
#include "api/language_pipeline.h"

#include "japanese/japanese_reader.h"
#include "japanese/japanese_selection.h"
#include "korean/korean_reader.h"
#include "korean/korean_selection.h"
#include "latin/english.h"
#include "text/char_codes.h"

namespace phx {
namespace {

constexpr LanguagePipeline kEnglishPipeline{read_english_buffer, select_english_keyphrases};
constexpr LanguagePipeline kJapanesePipeline{read_japanese_buffer, select_japanese_keyphrases};
constexpr LanguagePipeline kKoreanPipeline{read_korean_buffer, select_korean_keyphrases};

}  // namespace

const LanguagePipeline* pipeline_for(int language) {
  switch (language) {
    case kEnglish:
      return &kEnglishPipeline;
    case kJapanese:
      return &kJapanesePipeline;
    case kKorean:
      return &kKoreanPipeline;
    default:
      return nullptr;
  }
}

}  // namespace phx
