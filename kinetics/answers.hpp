// What the answers of the two calculation programs must be for their models
// to take them, when the programs are run by hand or on an answer file that
// no program of the chain wrote: every answer finite, and above 0 where the
// model divides by it or takes its root or logarithm, or not below 0 for the
// shape factors and fractions, whose 0 is allowed. An answer that is not
// ends the run with one line naming the answer line, the value and the
// reason (status 1).
#pragma once

#include "kinetics/dialogue.hpp"
#include "platform/textio.hpp"
#include "thermo/composition.hpp"

namespace kinetics {

enum class Need { finite, not_negative, positive };

// The name and unit of an answer for the message, and what it must be.
struct AnswerRule {
  const char* what;
  const char* unit;
  Need need;
};

// The answers of the kinetics program, lines 8 and 10 to 22.
namespace answer {
inline constexpr AnswerRule timestep{"the initial time step", "s", Need::positive};
inline constexpr AnswerRule interfacial{"the austenite-ferrite interfacial energy", "J/m2",
                                        Need::positive};
inline constexpr AnswerRule activation{"the activation energy for transfer of atoms", "kJ/mol",
                                       Need::finite};
inline constexpr AnswerRule shapegb{"the shape factor of boundary nucleation", "",
                                    Need::not_negative};
inline constexpr AnswerRule grain{"the prior austenite grain size", "m", Need::positive};
inline constexpr AnswerRule frac{"the fraction of effective boundary sites", "",
                                 Need::not_negative};
inline constexpr AnswerRule shapeinc{"the shape factor of nucleation on an inclusion", "",
                                     Need::not_negative};
inline constexpr AnswerRule diamean{"the mean inclusion diameter", "m", Need::positive};
inline constexpr AnswerRule vincfrac{"the total volume fraction of inclusions", "",
                                     Need::not_negative};
inline constexpr AnswerRule actfracinc{"the fraction of effective inclusions", "",
                                       Need::not_negative};
inline constexpr AnswerRule heat_input{"the total heat input", "kJ/m", Need::positive};
inline constexpr AnswerRule interpass{"the interpass temperature", "C", Need::finite};
inline constexpr AnswerRule linear_rate{"the linear cooling rate", "C/min", Need::positive};
inline constexpr AnswerRule isothermal{"the isothermal temperature", "C", Need::finite};
}  // namespace answer

// The answer x, read from the given line of `in`.
void check_answer(const plat::Input& in, int line, double x, const AnswerRule& rule);

// The composition as the dialogue left it, each content from its line: a
// content that is not finite (a NaN passes the range test; 999 may keep an
// infinite one).
void check_composition(const plat::Input& in, const thermo::Composition& c,
                       const ElementLines& lines);

// A cooling mode other than 1, 2 or 3, read from the given line.
[[noreturn]] void refuse_cooling_mode(const plat::Input& in, int line, int iheat);

}  // namespace kinetics
