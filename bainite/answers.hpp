// The answers of the bainite stage that its model takes only when they are
// finite, the prior-ferrite fraction only within 0 to 1 (the stage's
// fractions are of ferrite plus austenite), and the cooling rate only above
// 0 (it divides the Scheil terms): an answer that is not ends the run with
// one line naming the answer line, the value and the reason (status 1).
#pragma once

#include "bainite/pellow4.hpp"
#include "dialogue/dialogue.hpp"
#include "platform/textio.hpp"

namespace bainite {

// The isothermal temperature, prior-ferrite fraction and hold time of answer
// line 1, each named at the line it was found on.
void check_first_answers(const Pellow4& st, const plat::Input& in);

// The cooling rate, just read.
void check_cooling_rate(const Pellow4& st, const plat::Input& in);

// The composition as the dialogue left it, each content from its line.
void check_composition(const Pellow4& st, const plat::Input& in,
                       const dialogue::ElementLines& lines);

// Bs and Ms of the first step's austenite (the carbon as read, enriched by
// the prior ferrite where the stage enriches it): the model's straight-line
// fits predict an austenite only while its Bs lies above its Ms.
void check_first_step(const Pellow4& st, const plat::Input& in);

}  // namespace bainite
