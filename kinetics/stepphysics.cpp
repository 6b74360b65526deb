/*
 * Evaluates a temperature polynomial, a mole-fraction to weight-percent conversion, a start test
 * and a pair of nucleation rates, each from its arguments alone.
 */
#include "kinetics/stepphysics.hpp"

#include <cmath>

#include "thermo/powers.hpp"

namespace kinetics {

double xalph(double T) {
  // t is 0 at 273 K and 1 at 1173 K.
  double t = (T - 273.0) / 900.0;
  using thermo::pow2, thermo::pow3, thermo::pow4;
  return 0.001528 - 0.008816 * t + 0.0245 * pow2(t) - 0.02417 * pow3(t) + 0.006966 * pow4(t);
}

void mftowgt(const thermo::Composition& c, double x, double& wt) {
  using namespace thermo;
  // atomic weights of the main element order C, Si, Mn, Ni, Mo, Cr, V, Fe
  constexpr double aw[n_elements] = {12.011, 28.0855, 54.938, 58.71, 95.94, 51.996, 50.94, 55.847};
  double pct[n_elements];
  for (int k = C; k <= V; ++k) pct[k] = c[k];
  pct[Fe] = 100.0 - (c[C] + c[Si] + c[Mn] + c[Ni] + c[Mo] + c[Cr] + c[V]);
  double n[n_elements];
  double total = 0.0;
  for (int k = C; k <= Fe; ++k) {
    n[k] = pct[k] / aw[k];
    total = total + n[k];
  }
  double xm[n_elements];
  for (int k = C; k <= Fe; ++k) xm[k] = n[k] / total;
  // iron takes up the change of carbon
  xm[Fe] = xm[Fe] + xm[C] - x;
  // Carbon is overwritten only after iron has taken the difference; the fractions thus still sum
  // to 1.
  xm[C] = x;
  double mass = 0.0;
  double m[n_elements];
  for (int k = C; k <= Fe; ++k) {
    m[k] = xm[k] * aw[k];
    mass = mass + m[k];
  }
  wt = 100.0 * m[C] / mass;
}

void dispstart(double& tick, double threshold, double T, double gmax, double df) {
  double gn = 3.637 * (T - 273.18) - 2540.0;
  // Equality passes for gmax but not for df; at T = 973.18, gn is 5.9.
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
  double R = 8.31432;      // J/(mol K)
  // The exponent is zero at gmax = -2540, giving IV = k1, and rises as gmax falls.
  IV = k1 * std::exp(-k2 / (R * T) - k2 * gmax / (constr * R * T));
  // k1 is proportional to S_V, which therefore cancels here but must not be zero.
  IA = IV / S_V;
}

}  // namespace kinetics
