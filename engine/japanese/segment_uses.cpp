#include "japanese/segment_uses.h"

#include "japanese/segment_trim.h"
#include "text/wide_classes.h"
#include "text/wide_strings.h"

namespace phx {
namespace {

constexpr WideView kBracketsAndQuotes = u"()\u300C\u300D\uFF08\uFF09\uFF62\uFF63";

// The value a counter takes on the first use, and the one it skips to when
// a non-verb use meets a balanced counter.
constexpr std::int32_t kFirstVerbUse = 1;
constexpr std::int32_t kOtherUse = -2;

std::size_t leading_kanji_katakana(WideView segment) {
  std::size_t i = 0;
  while (i < segment.size() && (is_kanji(segment[i]) || is_katakana(segment[i]))) ++i;
  return i;
}

// The first character after the word: past kanji, katakana, dashes and
// brackets; 0 at the end of the segment.
char16_t after_word(WideView segment) {
  std::size_t i = 0;
  while (i < segment.size() && (is_kanji(segment[i]) || is_katakana(segment[i]) ||
                                is_dash(segment[i]) || wide_set_has(kBracketsAndQuotes, segment[i]))) {
    ++i;
  }
  return i < segment.size() ? segment[i] : 0;
}

// An opening character of `open` followed somewhere later by one of `close`.
bool enclosed(WideView segment, WideView open, WideView close) {
  const std::size_t at = wide_cspan(segment, open);
  if (at >= segment.size()) return false;
  return wide_cspan(segment.substr(at + 1), close) < segment.size() - at - 1;
}

}  // namespace

bool is_verb_use(WideView segment) {
  const std::size_t i = leading_kanji_katakana(segment);
  if (i >= segment.size()) return false;
  const char16_t next = segment[i];
  if (next == u'し' || next == u'す') return true;
  if (next != u'さ') return false;
  const char16_t after = i + 1 < segment.size() ? segment[i + 1] : 0;
  return after != u'ん' && after != u'ま';
}

int count_verb_use(WideTable& verb_use_count, WideView key, WideView segment) {
  const bool verb = is_verb_use(segment);
  TermValue* value = verb_use_count.find(key);
  if (value == nullptr) return verb_use_count.put_int(key, verb ? kFirstVerbUse : kOtherUse);
  const std::int32_t v = value->as_int();
  std::int32_t next;
  if (verb) {
    next = v == kOtherUse ? 0 : v + 1;
  } else {
    next = v == 0 ? kOtherUse : v - 1;
  }
  *value = TermValue::of_int(next);
  return kTableOk;
}

bool in_particle_context(WideView segment, WideView key, int bits) {
  if ((bits & kParticleQuoted) != 0 && enclosed(segment, u"\uFF62\u300C", u"\uFF63\u300D")) {
    return true;
  }
  if ((bits & kParticleBracketed) != 0 && enclosed(segment, u"(\uFF08", u")\uFF09")) return true;
  if ((bits & kParticleLatin) != 0 && script_mask(key) == kScriptLatin) return true;
  switch (after_word(segment)) {
    case u'の': return (bits & kParticleNo) != 0;
    case u'を': return (bits & kParticleWo) != 0;
    case u'に': return (bits & kParticleNi) != 0;
    case u'と': return (bits & kParticleTo) != 0;
    case u'が': return (bits & kParticleGa) != 0;
    case 0: return (bits & kParticleSegmentEnd) != 0;
    default: return false;
  }
}

}  // namespace phx
