/*
 * Evaluates a fitted quartic for the carbon in ferrite, with no check of temperature range.
 */
#include "thermo/ferritecarbon.hpp"

#include "thermo/constants.hpp"
#include "thermo/powers.hpp"

namespace thermo {

double xalph(double T) {
  double t = (T - kelvin_offset) / 900.0;
  return 0.001528 - 0.008816 * t + 0.0245 * pow2(t) - 0.02417 * pow3(t) + 0.006966 * pow4(t);
}

}  // namespace thermo
