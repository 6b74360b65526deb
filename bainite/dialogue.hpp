// The composition dialogue of the bainite stage: the questions of the
// kinetics program in mixed case, indented, after a question for the
// identification number of the steel.
#pragma once

#include "dialogue/dialogue.hpp"
#include "platform/textio.hpp"
#include "thermo/composition.hpp"

namespace bainite {

// The prompts, the retry message and the out-of-range block of this stage.
extern const dialogue::DialogueTexts dialogue_texts;

// Asks the composition on standard output and reads it from `in`. Unless
// the selector is 1 to 7, first the identification number into `spare`
// (read and not range-tested); then selector 0 asks all seven elements,
// 1 to 7 only that element, any other value carbon alone. `lines`, when
// given, receives the answer line of each content.
void rcomp(plat::Input& in, thermo::Composition& c, int& spare, int selector,
           dialogue::ElementLines* lines = nullptr);

// Reads one number, asking again after every unreadable line.
void reed(plat::Input& in, double& x);
void reedi(plat::Input& in, int& n);

// The out-of-range dialogue: a new value replaces x until one lies within
// [lower, upper]; the reply 999 keeps x as it stands.
void bound(plat::Input& in, double& x, double lower, double upper);

}  // namespace bainite
