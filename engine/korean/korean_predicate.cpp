#include "korean/korean_predicate.h"

#include <string>
#include <vector>

#include "korean/hangul_syllables.h"
#include "text/wide_classes.h"

namespace phx {
namespace {

// Jamo indices of syllables (initial L, medial V, final T; T 0 is none).
constexpr int kInitialIeung = 11;  // ㅇ
constexpr int kInitialHieut = 18;  // ㅎ
constexpr int kMedialA = 0;        // ㅏ
constexpr int kMedialAe = 1;       // ㅐ
constexpr int kMedialYeo = 6;      // ㅕ
constexpr int kMedialYo = 12;      // ㅛ
constexpr int kMedialU = 13;       // ㅜ
constexpr int kMedialWeo = 14;     // ㅝ
constexpr int kMedialEu = 18;      // ㅡ
constexpr int kMedialI = 20;       // ㅣ
constexpr int kFinalNone = 0;
constexpr int kFinalNieun = 4;   // ㄴ
constexpr int kFinalRieul = 8;   // ㄹ
constexpr int kFinalBieup = 17;  // ㅂ
constexpr int kFinalSsang = 20;  // ㅆ (past tense)
constexpr int kFinalHieut = 27;  // ㅎ

constexpr WideChar kJeok = u'적';

struct Jamo {
  int initial = -1;
  int medial = -1;
  int final = -1;
};

Jamo jamo(WideChar syllable) {
  Jamo j;
  if (!hangul_decompose(syllable, j.initial, j.medial, j.final)) return Jamo{};
  return j;
}

// The syllable with another final; units that are no syllables stay.
WideChar with_final(WideChar syllable, int final) {
  const Jamo j = jamo(syllable);
  if (j.initial < 0) return syllable;
  return hangul_compose(j.initial, j.medial, final);
}
WideChar base_of(WideChar syllable) { return with_final(syllable, kFinalNone); }

bool is_one_of(WideChar unit, std::u16string_view set) {
  return set.find(unit) != std::u16string_view::npos;
}

// The test of one word. Its rules call the test again on the rest of the
// word, which is always a tail of the word being tested; each tail's answer
// is kept, so that a long word of ending-like syllables takes polynomial time.
class PredicateTest {
 public:
  PredicateTest(const StopMemory& stop, WideView word) : stop_(stop), word_(word) {
    known_.assign(word.size() + 1, kUnknown);
  }

  bool answer() const { return tail_is_predicate(word_); }

 private:
  enum Known : signed char { kUnknown = -1, kNo = 0, kYes = 1 };

  // `tail` is a tail of the word.
  bool tail_is_predicate(WideView tail) const {
    signed char& known = known_[tail.size()];
    if (known == kUnknown) known = evaluate(tail) ? kYes : kNo;
    return known == kYes;
  }
  bool evaluate(WideView w) const;

  bool verb(WideView s) const { return stop_.KoreanVerbStems.has(s); }
  bool adjective(WideView s) const { return stop_.KoreanAdjectiveStems.has(s); }
  bool stem(WideView s) const { return verb(s) || adjective(s); }
  bool ending(WideView s) const { return stop_.KoreanEndings.has(s); }
  // The text or one of its beginnings is an ending.
  bool starts_with_ending(WideView s) const {
    for (std::size_t j = 1; j <= s.size(); ++j) {
      if (ending(s.substr(0, j))) return true;
    }
    return false;
  }
  // `head` followed by one more syllable.
  static std::u16string joined(WideView head, WideChar last) {
    std::u16string s(head);
    s.push_back(last);
    return s;
  }

  bool fixed_marks(WideView w) const;
  bool adnominal_form(WideView w) const;
  bool past_or_negation(WideView w) const;
  bool rest_after_first_is_inflection(WideView w) const;
  bool prefix_test(WideView w, std::size_t k) const;
  bool tail_test(WideView w, std::size_t k) const;

  const StopMemory& stop_;
  WideView word_;
  mutable std::vector<signed char> known_;
};

// Words that begin with a negation, existence or likeness, end with the
// polite 요, or begin with the passive 된, 될.
bool PredicateTest::fixed_marks(WideView w) const {
  if (is_one_of(w[0], u"않없잇있였같못") || w.back() == u'요') return true;
  if (w[0] == u'된' || w[0] == u'될') return true;
  // 하 or 되 with an ending: 하고, 되어.
  return (w[0] == u'하' || w[0] == u'되') && starts_with_ending(w.substr(1));
}

// Forms ending in ㄴ or ㄹ that modify a noun: 한, 된, 고운, 만든, 빨간, 예쁜.
bool PredicateTest::adnominal_form(WideView w) const {
  const std::size_t n = w.size();
  const WideChar z = w[n - 1];
  const Jamo jz = jamo(z);
  if (z == u'를' || z == u'는' || (jz.final != kFinalNieun && jz.final != kFinalRieul)) {
    return false;
  }
  const WideChar bz = base_of(z);
  if ((bz == u'이' && n > 4) || bz == u'하' || bz == u'되') return true;
  if (n > 1) {
    const WideChar before = w[n - 2];
    if ((before == u'이' && n > 5) || before == u'하' || before == u'되') return true;
  }
  const WideView head = w.substr(0, n - 1);
  if (bz == u'우' && !head.empty() &&
      adjective(joined(head.substr(0, head.size() - 1), with_final(head.back(), kFinalBieup)))) {
    return true;
  }
  if (n > 1 && stem(joined(head, with_final(z, kFinalRieul)))) return true;
  if (adjective(joined(head, with_final(z, kFinalHieut)))) return true;
  return n > 1 && stem(joined(head, bz));
}

// Past tense (ㅆ), 싶, or negation and tense syllables after the first.
bool PredicateTest::past_or_negation(WideView w) const {
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (jamo(w[i]).final == kFinalSsang || w[i] == u'싶') return true;
    if (i > 0 && is_one_of(w[i], u"않없잇있았었였같못")) return true;
  }
  return false;
}

// For a one-syllable stem: what follows is an ending, or an ending and a
// further predicate, or a further stem and an ending.
bool PredicateTest::rest_after_first_is_inflection(WideView w) const {
  WideView rest = w.substr(1);
  if (w.size() > 1 && base_of(w[1]) == u'서') rest = w.substr(2);
  if (ending(rest) || (!rest.empty() && rest[0] == u'서')) return true;
  for (std::size_t j = 1; j < rest.size(); ++j) {
    if (!ending(rest.substr(0, j))) continue;
    const WideView remainder = rest.substr(j);
    if (remainder[0] == u'가' || (remainder.size() > 1 && tail_is_predicate(remainder))) return true;
  }
  for (std::size_t j = 2; j < rest.size(); ++j) {
    if (verb(rest.substr(0, j)) && ending(rest.substr(j))) return true;
  }
  return false;
}

// Tests on the prefix w[0..k] and on the syllable x = w[k].
bool PredicateTest::prefix_test(WideView w, std::size_t k) const {
  const std::size_t n = w.size();
  const WideChar x = w[k];
  const Jamo jx = jamo(x);
  const WideView prefix = w.substr(0, k + 1);
  const WideView before = w.substr(0, k);
  const WideView rest = w.substr(k + 1);
  // 워 from 우 + 어: 추워 (춥), 바꿔 (바꾸).
  if (k > 0 && jx.medial == kMedialWeo && jx.final == kFinalNone) {
    if (jx.initial == kInitialIeung) {
      if (adjective(joined(before.substr(0, k - 1), with_final(before.back(), kFinalBieup)))) {
        return true;
      }
    } else if (stem(joined(before, hangul_compose(jx.initial, kMedialU, kFinalNone)))) {
      return true;
    }
  }
  if (stem(prefix) && (k + 1 == n || k > 0 || rest_after_first_is_inflection(w))) return true;
  if (n > 2 && (x == u'하' || x == u'되' || x == u'받')) {
    if (k + 1 < n) {
      const WideChar next = w[k + 1];
      if (jamo(next).medial == kMedialYo || is_one_of(next, u"시십어여으")) return true;
      if (x == u'되' && next == u'서') return true;
    }
    if (starts_with_ending(rest)) return true;
  }
  if (x == u'어' && rest.size() >= 3 && rest.substr(0, 3) == u"가지고") return true;
  return (jx.final == kFinalNieun || jx.final == kFinalRieul) &&
         (base_of(x) == u'하' || base_of(x) == u'되') && starts_with_ending(rest);
}

// Tests on y, the syllable k places before the last, and u before it.
bool PredicateTest::tail_test(WideView w, std::size_t k) const {
  const std::size_t n = w.size();
  if (k + 2 > n) return false;  // u must exist
  const std::size_t yi = n - 1 - k;
  const WideChar y = w[yi];
  const WideChar u = w[yi - 1];
  const std::size_t r = n - k;
  const Jamo jy = jamo(y);
  const WideView before_y = w.substr(0, yi);
  if (y == u'다' && (u == u'이' || u == u'니')) return true;
  if (jamo(u).final == kFinalNieun && ending(w.substr(yi + 1)) && !(r == 2 && n >= 3)) return true;
  if (jy.medial == kMedialYeo && jy.final == kFinalNone) {
    const WideChar y2 = hangul_compose(jy.initial, kMedialI, kFinalNone);
    if (y2 == u'시' && r > 1 && stem(before_y)) return true;
    if (verb(joined(before_y, y2))) return true;
    if (r > 1 && (jy.initial == kInitialIeung || jy.initial == kInitialHieut) && verb(before_y)) {
      return true;
    }
    if (u == u'시' && y2 == u'키') return true;
  }
  if (jy.medial == kMedialAe && jy.final == kFinalNone) {
    if (jy.initial == kInitialHieut && yi + 1 < n && w[yi + 1] == u'서') return true;
    if (verb(joined(before_y, hangul_compose(jy.initial, kMedialA, kFinalNone)))) return true;
  }
  if (r > 1 && ((base_of(y) == u'키' && u == u'시') || (base_of(y) == u'러' && u == u'스'))) {
    return true;
  }
  return jy.medial == kMedialEu && k > 1 && verb(joined(before_y, with_final(y, kFinalRieul)));
}

bool PredicateTest::evaluate(WideView w) const {
  if (w.empty()) return false;
  if (fixed_marks(w) || adnominal_form(w) || past_or_negation(w)) return true;
  for (std::size_t k = 0; k < w.size(); ++k) {
    if (prefix_test(w, k) || tail_test(w, k)) return true;
  }
  return false;
}

WideView last_word(WideView phrase) {
  const std::size_t space = phrase.rfind(u' ');
  return space == WideView::npos ? phrase : phrase.substr(space + 1);
}

bool all_hangul(WideView word) {
  for (WideChar unit : word) {
    if (!is_hangul(unit)) return false;
  }
  return !word.empty();
}

// The phrase tests, with the word test given.
template <class WordTest>
bool ends_in_predicate(WideView phrase, WordTest&& is_predicate) {
  const WideView word = last_word(phrase);
  if (!all_hangul(word)) return false;
  return word.find(kJeok, 2) != WideView::npos || is_predicate(word);
}

template <class WordTest>
bool has_predicate(WideView phrase, WordTest&& is_predicate) {
  std::size_t start = 0;
  for (int words = 0; words < 3 && start <= phrase.size(); ++words) {
    std::size_t end = start;
    while (end < phrase.size() && phrase[end] != u' ' && phrase[end] != 0x3000) ++end;
    if (end > start && is_predicate(phrase.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool korean_predicate(WideView word, const StopMemory& stop) {
  return PredicateTest(stop, word).answer();
}

bool korean_ends_in_predicate(WideView phrase, const StopMemory& stop) {
  return ends_in_predicate(phrase, [&](WideView w) { return korean_predicate(w, stop); });
}

bool korean_has_predicate(WideView phrase, const StopMemory& stop) {
  return has_predicate(phrase, [&](WideView w) { return korean_predicate(w, stop); });
}

bool KoreanPredicates::word(WideView word) {
  if (const TermValue* known = known_.find(word)) return known->as_int() != 0;
  const bool predicate = korean_predicate(word, stop_);
  // A word not remembered (memory ran out) is simply tested again.
  known_.put_int(word, predicate ? 1 : 0);
  return predicate;
}

bool KoreanPredicates::ends_in_predicate(WideView phrase) {
  return phx::ends_in_predicate(phrase, [&](WideView w) { return this->word(w); });
}

bool KoreanPredicates::has_predicate(WideView phrase) {
  return phx::has_predicate(phrase, [&](WideView w) { return this->word(w); });
}

}  // namespace phx
