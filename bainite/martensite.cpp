#include "bainite/martensite.hpp"

#include <cmath>

#include "thermo/powers.hpp"

namespace bainite {

double gmart(double v, double ms, double t) {
  const double m = 0.0029;  // per K
  return -std::log(1.0 - v) / v - m * (ms - t) - 1.0;
}

double gmdash(double v) { return 1.0 / ((1.0 - v) * v) + std::log(1.0 - v) / thermo::pow2(v); }

MartEnd mart(double ms, double t, double vaust, double& vmart, double& vaustr, int& steps) {
  // an undercooling that is not a number starts from 0.05
  double v = ms - t > 70.0 ? 0.5 : 0.05;
  MartEnd end = MartEnd::no_root;
  for (steps = 0;; ++steps) {
    const double a = gmart(v, ms, t);
    const double b = gmdash(v);
    if (!(std::fabs(a) > 0.01)) {  // a residual that is not a number stops too
      end = MartEnd::tolerance;
      break;
    }
    if (steps >= mart_max_steps) break;
    v = std::fabs(v - a / b);
    if (v >= 1.0) v = 0.99;
  }
  if (end == MartEnd::no_root) v = 0.0;
  vmart = v * vaust;
  vaustr = vaust - vmart;
  return end;
}

MartEnd mart(double ms, double t, double vaust, double& vmart, double& vaustr) {
  int steps = 0;
  return mart(ms, t, vaust, vmart, vaustr, steps);
}

void mart2(double ms, double t, double vaust, double& vmart2, double& vaust2) {
  const double v = t < ms ? 1.0 - std::exp(-0.011 * (ms - t)) : 0.0;
  vmart2 = v * vaust;
  vaust2 = vaust - vmart2;
}

void hard(double vmart, double vaustr, double avolb, double& hv, double c) {
  const double h0 = 356.0 + 1020.0 * c;
  const double hmart = h0 + 1020.0 * avolb * (c - 0.03) / (1.0 - avolb);
  const double hb = 480.0;
  const double haust = 240.0;
  // Where bainite has taken all the austenite, no martensite is left whose
  // carbon the formula could give (it divides by 1 - avolb = 0): the
  // martensite adds nothing.
  const double martensite = vmart == 0.0 ? 0.0 : vmart * hmart;
  hv = martensite + vaustr * haust + avolb * hb;
}

}  // namespace bainite
