/*
 * Evaluates two closed-form expressions that share no state and hand their results back through
 * reference arguments.
 */
#include "kinetics/displacive.hpp"

#include <cmath>

#include "thermo/constants.hpp"

namespace kinetics {

void dispstart(double& tick, double threshold, double T, double gmax, double df) {
  // At 773.18 K this is 1818.5 - 2540 = -721.5 J/mol, so a gmax of -800 passes.
  double gn = 3.637 * (T - thermo::kelvin_offset_displacive) - 2540.0;
  tick = (gmax <= gn && df < threshold) ? 1.0 : 0.0;
}

void wsnucrate(double& IA, double& IV, double S_V, double T, double gmax) {
  double u = 1e-5 * 1e-5 * 2e-7;
  double k1dashu = 3.39e7;
  double k1dash = u * k1dashu;
  double lbar = 2.0 / S_V;  // mean intercept, m
  double k1 = 1.0 / (lbar * k1dash);
  double k2 = 20650.0;     // J/mol
  double constr = 2540.0;  // J/mol
  double R = thermo::r_gas_quasichemical;
  // At gmax = -2540 the two terms cancel and IV equals k1.
  IV = k1 * std::exp(-k2 / (R * T) - k2 * gmax / (constr * R * T));
  // k1 is proportional to S_V, so IA does not depend on it; S_V must not be 0, which gives 0/0.
  IA = IV / S_V;
}

}  // namespace kinetics
