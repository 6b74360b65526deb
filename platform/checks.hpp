// Checks of single values that a program has read, or is about to hand on to
// the next program: a value the models cannot take ends the run with one line
// "<program>: <where>: <what> <value> <unit> <why>" and status 1.
#pragma once

#include <string>
#include <string_view>

#include "platform/textio.hpp"

namespace plat {

// The shortest text that reads back as v ("3.51", "2.0000000000133", "-0");
// "NaN", "Inf" and "-Inf" for the values that are not finite.
std::string value_text(double v);

// Six significant digits, for temperatures and rates in messages ("541.125");
// "NaN", "Inf" and "-Inf" as value_text writes them.
std::string rounded_text(double v);

// Where a value was read: "<file>, line <n>", or "<file>" for line 0.
std::string read_at(const Input& in, int line);

// Each ends the run unless v is as named; `what` names the quantity ("the
// grain size"), `unit` follows the value ("m"; empty for none).
void require_finite(std::string_view where, std::string_view what, double v,
                    std::string_view unit);
// Finite and above 0.
void require_positive(std::string_view where, std::string_view what, double v,
                      std::string_view unit);
// Finite and not below 0.
void require_not_negative(std::string_view where, std::string_view what, double v,
                          std::string_view unit);
// Finite and within [lowest, highest]; `whose` names the owner of the range
// ("the kinetics program's"; empty for none).
void require_within(std::string_view where, std::string_view what, double v, double lowest,
                    double highest, std::string_view unit, std::string_view whose);

// The reason that require_within gives for a value outside its range:
// "<what> <value> <unit> lies outside [<whose> range ]<lowest> to <highest> <unit>".
std::string outside_text(std::string_view what, double v, double lowest, double highest,
                         std::string_view unit, std::string_view whose);

}  // namespace plat
