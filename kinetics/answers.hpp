// The answers of the kinetics program that its model takes only as the
// rules of the shared answer checks say (dialogue/answers.hpp): every answer
// finite, and above 0 where the model divides by it or takes its root or
// logarithm (the number of steps at least 1), or not below 0 for the shape
// factors and fractions, whose 0 is allowed; and the cooling mode 1, 2 or 3.
#pragma once

#include "dialogue/answers.hpp"
#include "platform/textio.hpp"

namespace kinetics {

// The answers of the kinetics program, lines 8 to 22.
namespace answer {
inline constexpr dialogue::AnswerRule timestep{"the initial time step", "s",
                                               dialogue::Need::positive};
inline constexpr dialogue::AnswerRule steps{"the maximum number of iterations", "",
                                            dialogue::Need::positive};
inline constexpr dialogue::AnswerRule interfacial{"the austenite-ferrite interfacial energy",
                                                  "J/m2", dialogue::Need::positive};
inline constexpr dialogue::AnswerRule activation{"the activation energy for transfer of atoms",
                                                 "kJ/mol", dialogue::Need::finite};
inline constexpr dialogue::AnswerRule shapegb{"the shape factor of boundary nucleation", "",
                                              dialogue::Need::not_negative};
inline constexpr dialogue::AnswerRule grain{"the prior austenite grain size", "m",
                                            dialogue::Need::positive};
inline constexpr dialogue::AnswerRule frac{"the fraction of effective boundary sites", "",
                                           dialogue::Need::not_negative};
inline constexpr dialogue::AnswerRule shapeinc{"the shape factor of nucleation on an inclusion", "",
                                               dialogue::Need::not_negative};
inline constexpr dialogue::AnswerRule diamean{"the mean inclusion diameter", "m",
                                              dialogue::Need::positive};
inline constexpr dialogue::AnswerRule vincfrac{"the total volume fraction of inclusions", "",
                                               dialogue::Need::not_negative};
inline constexpr dialogue::AnswerRule actfracinc{"the fraction of effective inclusions", "",
                                                 dialogue::Need::not_negative};
inline constexpr dialogue::AnswerRule heat_input{"the total heat input", "kJ/m",
                                                 dialogue::Need::positive};
inline constexpr dialogue::AnswerRule interpass{"the interpass temperature", "C",
                                                dialogue::Need::finite};
inline constexpr dialogue::AnswerRule linear_rate{"the linear cooling rate", "C/min",
                                                  dialogue::Need::positive};
inline constexpr dialogue::AnswerRule isothermal{"the isothermal temperature", "C",
                                                 dialogue::Need::finite};
// The integer answers taken as they stand, named in the message of a line
// that is no integer.
inline constexpr const char* ith_name = "the analytical comparison";
inline constexpr const char* iheat_name = "the cooling mode";
}  // namespace answer

// A cooling mode other than 1, 2 or 3, read from the given line.
[[noreturn]] void refuse_cooling_mode(const plat::Input& in, int line, int iheat);

}  // namespace kinetics
