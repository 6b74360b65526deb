/*
 * Turns numbers into message text and ends the run when a value breaks its rule. Each require
 * function returns silently for a good value; for a bad one it builds the reason from quantity and
 * passes it to refuse, which ends in fatal. The sign and range checks go through require_finite
 * first, so a NaN or an infinity gets that reason and not a misleading one.
 */
#include "platform/checks.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/program.hpp"

namespace plat {

std::string value_text(double v) {
  if (std::isnan(v)) return "NaN";
  // NaN and infinity must leave before the search below: a NaN equals nothing, and an infinite
  // logarithm has no int value.
  if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
  char buf[40];
  int digits = 1;
  // Tries 1 to 16 digits until the text reads back as the same double; if none does, digits ends
  // at 17, which is enough for any IEEE double.
  for (; digits < 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  // whole numbers below 1e17 without an exponent: 10, not 1e+01; larger ones
  // keep the shortest digits (1e+300)
  const int whole = v == 0.0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
  // For 10 the search stops at 1 digit (1e+01); whole is 2, so 10 is printed. For 1e300 whole is
  // 301 and the single digit stays. Zero is set apart above because its logarithm is minus
  // infinity.
  if (whole > digits && whole <= 17) digits = whole;
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return buf;
}

std::string rounded_text(double v) {
  if (!std::isfinite(v)) return value_text(v);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string read_at(const Input& in, int line) {
  return line > 0 ? in.name() + ", line " + std::to_string(line) : in.name();
}

namespace {

// "<what> <value> <unit>"
std::string quantity(std::string_view what, double v, std::string_view unit) {
  std::string s = std::string(what) + " " + value_text(v);
  if (!unit.empty()) s += " " + std::string(unit);
  return s;
}

[[noreturn]] void refuse(std::string_view where, const std::string& what_is_wrong) {
  fatal(std::string(where) + ": " + what_is_wrong);
}

}  // namespace

void require_finite(std::string_view where, std::string_view what, double v,
                    std::string_view unit) {
  if (!std::isfinite(v)) refuse(where, quantity(what, v, unit) + " is not a finite number");
}

void require_positive(std::string_view where, std::string_view what, double v,
                      std::string_view unit) {
  require_finite(where, what, v, unit);
  if (!(v > 0.0)) refuse(where, quantity(what, v, unit) + " is not positive");
}

void require_not_negative(std::string_view where, std::string_view what, double v,
                          std::string_view unit) {
  require_finite(where, what, v, unit);
  // -0 counts as 0
  if (v < 0.0) refuse(where, quantity(what, v, unit) + " is negative");
}

void require_within(std::string_view where, std::string_view what, double v, double lowest,
                    double highest, std::string_view unit, std::string_view whose) {
  require_finite(where, what, v, unit);
  // Both bounds belong to the range.
  if (lowest <= v && v <= highest) return;
  refuse(where, outside_text(what, v, lowest, highest, unit, whose));
}

// Only builds the text and does not end the run, so a caller can use the reason in a message of
// its own.
std::string outside_text(std::string_view what, double v, double lowest, double highest,
                         std::string_view unit, std::string_view whose) {
  std::string range = whose.empty() ? std::string() : std::string(whose) + " range ";
  range += value_text(lowest) + " to " + value_text(highest);
  if (!unit.empty()) range += " " + std::string(unit);
  return quantity(what, v, unit) + " lies outside " + range;
}

}  // namespace plat
