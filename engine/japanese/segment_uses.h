// What a segment tells about its key besides its count: whether it was used
// like a verb stem (研究し, 研究す, 研究さ but not 研究さん or 研究さま), and
// whether it stood in a particle context (before の, を, に, と, が, at the
// end of its segment, in brackets or quotes, or as a Latin word), as the
// particle-context bits of the parameter row choose.
#pragma once

#include "containers/term_table.h"

namespace phx {

// Particle-context bits (column 6 of the phrase-count parameter row).
inline constexpr int kParticleQuoted = 0x01;
inline constexpr int kParticleBracketed = 0x02;
inline constexpr int kParticleLatin = 0x04;
inline constexpr int kParticleNo = 0x08;
inline constexpr int kParticleWo = 0x10;
inline constexpr int kParticleNi = 0x20;
inline constexpr int kParticleTo = 0x40;
inline constexpr int kParticleGa = 0x80;
inline constexpr int kParticleSegmentEnd = 0x100;

bool is_verb_use(WideView segment);

// Updates the signed verb-use counter of `key`, which is positive exactly
// when verb uses outnumber the others. A table result code.
int count_verb_use(WideTable& verb_use_count, WideView key, WideView segment);

bool in_particle_context(WideView segment, WideView key, int context_bits);

}  // namespace phx
