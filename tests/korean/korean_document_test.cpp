// Korean documents through the public interface: the candidates the reader
// counts, buffers cut anywhere, the three Korean codes, sentences, the output
// filters, go phrases and highlights.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/document_memory.h"
#include "korean/korean_run.h"
#include "phx_api.h"
#include "support/records.h"

namespace {

using phx::testing::record_of;

using phx_test::KoreanResult;
using phx_test::KoreanRun;
using phx_test::run_korean;

// Reads the text (UCS2) in the given buffers and hands the document to
// `inspect` before the end is signalled.
template <class Inspect>
void read_then(const std::vector<std::u16string>& buffers, Inspect inspect,
               bool highlights = false) {
  StopMemory* stop = nullptr;
  DocumentMemory* doc = nullptr;
  ASSERT_EQ(PhxCreateStopMemory(&stop), 0);
  ASSERT_EQ(PhxCreateDocumentMemory(&doc), 0);
  ASSERT_EQ(PhxSetDocumentLanguage(doc, 6), 0);
  ASSERT_EQ(PhxSetInputCode(doc, 2), 0);
  if (highlights) {
    ASSERT_EQ(PhxActivateHighlights(doc), 0);
  }
  for (const std::u16string& buffer : buffers) {
    const std::string bytes = phx_test::encode_korean(buffer, 2);
    ASSERT_EQ(PhxReadDocumentBuffer(doc, stop, bytes.data(), static_cast<int>(bytes.size())), 0);
  }
  inspect(record_of(doc));
  EXPECT_EQ(PhxClearDocumentMemory(doc), 0);
  EXPECT_EQ(PhxClearStopMemory(stop), 0);
}

std::vector<std::u16string> candidates(const DocumentMemory& doc) {
  std::vector<std::u16string> out;
  for (const auto* node = doc.wide_candidate_list.head(); node != nullptr; node = node->next) {
    out.emplace_back(node->item.wide_text_view());
  }
  return out;
}

struct CandidateCase {
  std::vector<std::u16string> buffers;  // the closing space completes the last token
  std::vector<std::u16string> candidates;
};

TEST(KoreanDocument, TheReaderCountsWordsAndPhrases) {
  const CandidateCase cases[] = {
      {{u"서울 대학교 에서 "}, {u"서울", u"대학교", u"서울 대학교"}},
      {{u"학교에서 정부는 컴퓨터를 "},
       {u"학교에서", u"정부는", u"학교에서 정부는", u"컴퓨터를", u"정부는 컴퓨터를",
        u"학교에서 정부는 컴퓨터를"}},
      {{u"가능성이 사람들이 "}, {}},
      {{u"서울, 대학교 "}, {u"서울", u"대학교"}},                   // a comma between
      {{u"(서울 대학교) "}, {u"서울", u"대학교", u"서울 대학교"}},  // brackets around
      {{u"서울 가끔 대학교 "}, {u"서울", u"대학교"}},             // a dropped word between
      {{u"서울\n대학교 "}, {u"서울", u"대학교", u"서울 대학교"}},   // one line end
      {{u"서울\n\n대학교 "}, {u"서울", u"대학교"}},                 // an empty line
      // A gap of more than 12 columns after the separator that ends a token
      // (a tab counting 8)...
      {{u"서울              대학교 "}, {u"서울", u"대학교"}},
      {{u"서울\t\t\t대학교 "}, {u"서울", u"대학교"}},
      // ...but not of 12.
      {{u"서울             대학교 "}, {u"서울", u"대학교", u"서울 대학교"}},
      // A token cut by the end of a buffer goes on in the next one...
      {{u"서울 대학", u"교 "}, {u"서울", u"대학교", u"서울 대학교"}},
      // ...unless the next one begins with a separator.
      {{u"서울 대학", u"\u3000교정 "}, {u"서울", u"대학", u"서울 대학", u"교정", u"대학 교정",
                                        u"서울 대학 교정"}},
      {{u"서울 대", u"학", u"교", u" "}, {u"서울", u"대학교", u"서울 대학교"}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    read_then(cases[i].buffers, [&](DocumentMemory& doc) {
      EXPECT_EQ(candidates(doc), cases[i].candidates);
    });
  }
}

TEST(KoreanDocument, WordsAndContentWordsAreCounted) {
  // 서울 대학교 에서 . : three words (the lone full stop is none), two content
  // words; the end of the document counts nothing.
  const KoreanResult r = run_korean(u"서울 대학교 에서 . ");
  EXPECT_EQ(r.word_count, 3);
  EXPECT_EQ(r.content_word_count, 2);
  EXPECT_EQ(r.whole_document, 1);
}

TEST(KoreanDocument, AnOverlongTokenIsReadInPiecesWithoutLosingText) {
  // 300 syllables without a space: the reader keeps tokens to 254 units and
  // goes on with the rest, so every unit is read once.
  std::u16string text;
  for (int i = 0; i < 300; ++i) text.push_back(i % 2 == 0 ? u'가' : u'나');
  text += u" 서울";
  read_then({text, u" "}, [](DocumentMemory& doc) {
    EXPECT_EQ(doc.word_count, 3);  // 254 units, 46 units, 서울
    EXPECT_EQ(candidates(doc), std::vector<std::u16string>{u"서울"});
  });
}

const std::u16string kLibrary =
    u"대학의 전자 도서관에는 수천 편의 논문이 있습니다. 학생들은 전자 도서관에서 자기 "
    u"주제에 관한 논문을 찾고, 각 논문의 핵심어를 보고 고릅니다. 핵심어 추출 프로그램은 "
    u"논문을 한 번 읽고 단어와 표현을 세어 가장 자주 나오는 표현을 남깁니다. 그 다음 도서관 "
    u"사서가 프로그램이 제안한 핵심어를 확인합니다.\n\n(韓國語 資料) 서울 대학교 도서관";

TEST(KoreanDocument, EveryCodeAndEverySplitGivesTheSameResult) {
  StopMemory* stop = nullptr;
  ASSERT_EQ(PhxCreateStopMemory(&stop), 0);
  KoreanRun reference_run;
  reference_run.shared_stop = stop;
  reference_run.highlights = true;
  reference_run.highlight_type = 8;
  const KoreanResult reference = run_korean(kLibrary, reference_run);
  ASSERT_EQ(reference.read_result, 0);
  ASSERT_GE(reference.phrases.size(), 3u);
  ASSERT_FALSE(reference.highlights.empty());
  for (int code : {2, 6, 7}) {
    SCOPED_TRACE(code);
    const std::size_t length = phx_test::encode_korean(kLibrary, code).size();
    for (std::size_t cut = 0; cut <= length; ++cut) {
      KoreanRun run = reference_run;
      run.input_code = code;
      run.output_code = code;
      run.cuts = {cut};
      const KoreanResult r = run_korean(kLibrary, run);
      ASSERT_EQ(r.read_result, 0) << "cut at " << cut;
      ASSERT_EQ(r.phrases, reference.phrases) << "cut at " << cut;
      ASSERT_EQ(r.scores, reference.scores) << "cut at " << cut;
      ASSERT_EQ(r.highlights, reference.highlights) << "cut at " << cut;
      ASSERT_EQ(r.word_count, reference.word_count) << "cut at " << cut;
    }
    // And one byte a buffer.
    KoreanRun run = reference_run;
    run.input_code = code;
    for (std::size_t cut = 1; cut < length; ++cut) run.cuts.push_back(cut);
    const KoreanResult r = run_korean(kLibrary, run);
    EXPECT_EQ(r.phrases, reference.phrases);
    EXPECT_EQ(r.highlights, reference.highlights);
  }
  EXPECT_EQ(PhxClearStopMemory(stop), 0);
}

TEST(KoreanDocument, HtmlInEveryCodeGivesTheSameResult) {
  const std::u16string page = u"<html><body><p>" + kLibrary + u"</p></body></html>";
  KoreanRun run;
  run.html = true;
  const KoreanResult reference = run_korean(page, run);
  ASSERT_GE(reference.phrases.size(), 3u);
  for (int code : {2, 7}) {
    run.input_code = code;
    run.output_code = 6;
    EXPECT_EQ(run_korean(page, run).phrases, reference.phrases) << code;
  }
}

TEST(KoreanDocument, AnInputCodeOfAnotherLanguageIsRefused) {
  for (int code : {0, 1, 3, 4, 5}) {
    KoreanRun run;
    run.input_code = code;
    EXPECT_EQ(run_korean(u"서울", run).read_result, 4) << code;
  }
}

TEST(KoreanDocument, StopPhrasesAndPredicatesAreNeverOutput) {
  // 가능성 is frequent but a built-in stop phrase; the stem 공부 is best
  // shown by 공부하는, a verb form, which is never output.
  const std::u16string text =
      u"가능성 가능성 가능성 가능성. 공부하는 공부하는 공부하는 학생. 도서관 도서관.";
  const KoreanResult r = run_korean(text);
  for (const std::u16string& phrase : r.phrases) {
    EXPECT_NE(phrase, u"가능성");
    EXPECT_EQ(phrase.find(u"하는"), std::u16string::npos);
  }
  EXPECT_NE(std::find(r.phrases.begin(), r.phrases.end(), u"도서관"), r.phrases.end());
}

TEST(KoreanDocument, GoPhrasesComeFirstWithScoreZero) {
  KoreanRun run;
  run.highlights = true;
  run.highlight_type = 8;
  run.prepare_stop = [](StopMemory* stop) {
    const std::string phrase = phx_test::encode_korean(std::u16string(u"사서가") + u'\0', 2);
    ASSERT_EQ(PhxAddGoPhrase(stop, 6, 2, phrase.data(), 0x10), 0);
  };
  const KoreanResult r = run_korean(kLibrary, run);
  ASSERT_FALSE(r.phrases.empty());
  EXPECT_EQ(r.phrases[0], u"사서가");
  EXPECT_EQ(r.scores[0], 0.0);
  ASSERT_FALSE(r.highlights.empty());
  EXPECT_NE(r.highlights[0].find(u"<b>사서가</b>"), std::u16string::npos);
}

TEST(KoreanDocument, GoPhrasesAloneSwitchSentencesOn) {
  KoreanRun run;
  run.prepare_stop = [](StopMemory* stop) {
    const std::string phrase = phx_test::encode_korean(std::u16string(u"핵심어") + u'\0', 2);
    ASSERT_EQ(PhxAddGoPhrase(stop, 6, 2, phrase.data(), 2), 0);
  };
  const KoreanResult r = run_korean(kLibrary, run);
  ASSERT_FALSE(r.phrases.empty());
  EXPECT_EQ(r.phrases[0], u"핵심어");
}

TEST(KoreanDocument, TheKeySentenceShowsTheWholeWordInBold) {
  KoreanRun run;
  run.highlights = true;
  run.highlight_type = 8;
  const KoreanResult r = run_korean(u"나는 학교에서 열심히 공부했다.", run);
  ASSERT_NE(std::find(r.phrases.begin(), r.phrases.end(), u"학교에서"), r.phrases.end());
  ASSERT_FALSE(r.highlights.empty());
  EXPECT_NE(std::find(r.highlights.begin(), r.highlights.end(), u"나는 <b>학교에서</b> 열심히 공부했다."),
            r.highlights.end());
}

TEST(KoreanDocument, SentencesEndAtStopsAndBreaks) {
  read_then(
      {u"서울 대학교 , 도서관에서 공부한다. 「인용」 학생\n\n두번째 ---- 문단 "},
      [](DocumentMemory& doc) {
        std::vector<std::u16string> texts;
        for (int i = 0; i < doc.sentence_count; ++i) texts.push_back(doc.sentences[i].wide_text);
        EXPECT_EQ(texts, (std::vector<std::u16string>{u"서울 대학교 ,", u"도서관에서 공부한다.",
                                                       u"「인용」 학생", u"두번째", u"----"}));
        // A rule of dashes is kept whole.
        ASSERT_GE(doc.sentence_count, 2);
        EXPECT_EQ(doc.sentences[0].position, 1);
        EXPECT_EQ(doc.sentences[1].position, 4);
      },
      true);
}

}  // namespace
