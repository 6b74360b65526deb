// What the files that pass between the chain's programs share: the steel's
// seven contents, and the place of a value for the messages that name it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace chainfiles {

// The contents of C, Si, Mn, Ni, Mo, Cr and V in wt%, in that order: the
// main element order, whose positions thermo names C to V. (The files carry
// no iron balance, so they hold seven values, not a thermo::Composition.)
using Contents = std::array<double, 7>;

// "<file>, line <n>": where a value of a file stands, for messages.
std::string at_line(std::string_view file, int line);

// Fractions of one whole (of the specimen, or of its ferrite and austenite)
// add up to no more than 1, to the four decimals that the tables print: a
// sum up to 1.00005 passes, a larger one ends the run with "<where>: <what>
// add up to <sum>, more than 1" and status 1.
inline constexpr double parts_of_one_allowance = 0.00005;
void require_parts_of_one(std::string_view where, std::string_view what, double sum);

}  // namespace chainfiles
