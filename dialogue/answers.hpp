// The checks of the answers of the two calculation programs, run by hand or
// on an answer file that no program of the chain wrote: each real answer has
// a rule (finite, not below 0, above 0, or a fraction within 0 to 1), and
// the composition that the dialogue left must be finite. An answer that
// breaks its rule ends the run with one line naming the answer line, the
// value and the reason (status 1).
#pragma once

#include "dialogue/dialogue.hpp"
#include "platform/textio.hpp"
#include "thermo/composition.hpp"

namespace dialogue {

enum class Need { finite, not_negative, positive, fraction };

// The name and unit of an answer for the message, and what it must be.
struct AnswerRule {
  const char* what;
  const char* unit;
  Need need;
};

// The answer x, read from the given line of `in`.
void check_answer(const plat::Input& in, int line, double x, const AnswerRule& rule);

// The composition as the dialogue left it, each content from its line: a
// content that is not finite (a NaN passes the range test; 999 may keep an
// infinite one).
void check_composition(const plat::Input& in, const thermo::Composition& c,
                       const ElementLines& lines);

}  // namespace dialogue
