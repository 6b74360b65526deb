#include "kinetics/tieline.hpp"

#include <cmath>

#include "platform/textio.hpp"
#include "thermo/constants.hpp"

namespace kinetics::pearlite {

namespace {

constexpr double r_gas = thermo::r_gas_pearlite;

// Chemical potentials (J/mol) of the cementite solvers: iron in cementite of
// metal-sublattice fractions y2 (solute) and y8 (iron), iron in austenite of
// carbon x1, solute x2 and iron x8, and a third of carbon in austenite.
struct CementitePotentials {
  double mfe3c, mfe, mc;
};

CementitePotentials cementite_potentials(double rt, double x1, double x2, double x8, double y2,
                                         double y8, int j, const Hill& hill) {
  const double e11 = hill.epsg[C][C];
  const double e1j = hill.epsg[C][j];
  const double ejj = hill.epsg[j][j];
  CementitePotentials p;
  p.mfe3c = rt * std::log(y8) + (1.0 - y8) * hill.kcem[j] * y2;
  p.mfe = rt * std::log(x8) - (rt / 2.0) * e11 * (x1 * x1) - (rt / 2.0) * ejj * (x2 * x2) -
          rt * x1 * e1j * x2;
  p.mc = (rt / 3.0) * (std::log(x1) + e11 * x1 + e1j * x2);
  return p;
}

// Ratio of the solute fraction on the metal sublattice of cementite to that
// of austenite, at austenite carbon x1.
double cementite_ratio(double rt, double x1, int j, const Hill& hill) {
  return std::exp((hill.gcem - hill.pcem[j] - hill.kcem[j]) / rt + hill.epsg[C][j] * x1);
}

// Residual (J/mol) of the local-equilibrium cementite solvers for austenite
// (x1, x2) and metal-sublattice solute y2; writes the corners, the cementite
// solute as a fraction of the whole cementite. A negative iron fraction of
// the austenite is reported and the evaluation goes on.
double cementite_residual(double rt, double x1, double x2, double y2, int j, const Hill& hill,
                          Slots& x, Slots& y) {
  const double x8 = 1.0 - x1 - x2;
  const double y8 = 1.0 - y2;
  if (x8 < 0.0) plat::screen().put(plat::List().a("X8,X1=").d(x8).d(x1));
  const CementitePotentials p = cementite_potentials(rt, x1, x2, x8, y2, y8, j, hill);
  x[C] = x1;
  x[j] = x2;
  y[C] = cementite_carbon;
  y[j] = 0.75 * y2;
  return hill.gcem + p.mfe3c - p.mfe - p.mc;
}

// Ferrite-to-austenite ratios of carbon (a1) and of solute j (a2) for local
// equilibrium at austenite carbon x1.
struct FerriteRatios {
  double a1, a2;
};

FerriteRatios ferrite_ratios(double rt, double x1, int j, const Hill& hill) {
  const double z1 = hill.gpart[C];
  const double zj = hill.gpart[j];
  const double e11 = hill.epsg[C][C];
  const double e1j = hill.epsg[C][j];
  FerriteRatios r;
  r.a1 = std::exp(z1 / rt + e11 * x1) / (1.0 + hill.epsa[C][C] * x1 * std::exp(z1 / rt));
  // the denominator takes the carbon-solute parameter with the carbon term z1
  r.a2 = std::exp(zj / rt + e1j * x1) / (1.0 + e1j * x1 * std::exp(z1 / rt));
  return r;
}

// Residual of the local-equilibrium ferrite solvers, the balance of iron
// between austenite (x1, x2) and ferrite (y1, y2) divided by RT; writes the
// corners. Ferrite takes the austenite's carbon-solute parameter.
double ferrite_residual(double rt, double x1, double x2, double y1, double y2, int j,
                        const Hill& hill, Slots& x, Slots& y) {
  const double e11 = hill.epsg[C][C];
  const double e1j = hill.epsg[C][j];
  const double x0 = 1.0 - x1 - x2;
  const double y0 = 1.0 - y1 - y2;
  const double ffg =
      std::log(x0) - 0.5 * e11 * (x1 * x1) - 0.5 * hill.epsg[j][j] * (x2 * x2) - e1j * x1 * x2;
  const double ffa = std::log(y0) - 0.5 * hill.epsa[C][C] * (y1 * y1) -
                     0.5 * hill.epsa[j][j] * (y2 * y2) - e1j * y1 * y2;
  x[C] = x1;
  x[j] = x2;
  y[C] = y1;
  y[j] = y2;
  return hill.gpara[Fe] / rt + ffg - ffa;
}

// Halvings towards the bulk carbon that the start of eqgc0 may take.
constexpr int max_start_halvings = 1000;

}  // namespace

double no_guard(double /*old*/, double v) { return v; }

double guard_below_zero(double old, double v) { return v < 0.0 ? old / 2.0 : v; }

double guard_npga0(double old, double v) {
  if (v < 0.0) return old / 2.0;
  if (v > 0.25) return (old + 0.25) / 2.0;
  return v;
}

double guard_eqga0(double old, double v) {
  if (v < 0.0) return old / 2.0;
  if (v > 1.0) return (old + 1.0) / 2.0;
  return v;
}

double acg0(double /*t*/, double x1, double x2, double e11, double e12) {
  return std::exp(std::log(x1) + e11 * x1 + e12 * x2);
}

double x2ac0(double /*t*/, double x1, double a, double e11, double e12) {
  return (std::log(a) - std::log(x1) - e11 * x1) / e12;
}

double fpeqga0(double t, double x1, Slots& x, Slots& y, int im, const Hill& hill,
               const Trans& trans) {
  const int j = im;
  const double rt = r_gas * t;
  const double u = trans.ufe[j];
  const double g1 = hill.gpara[C];
  const double e11 = hill.epsg[C][C];
  const double e1j = hill.epsg[C][j];
  const double ejj = hill.epsg[j][j];
  const double a11 = hill.epsa[C][C];
  const double ajj = hill.epsa[j][j];
  const double a1 = std::exp(g1 / rt + e11 * x1) / (1.0 + a11 * x1 * std::exp(g1 / rt));
  const double y1 = a1 * x1;
  const double x2 = (1.0 - x1) * u / (1.0 + u);
  const double y2 = (1.0 - y1) * u / (1.0 + u);
  const double x0 = 1.0 - x1 - x2;
  const double y0 = 1.0 - y1 - y2;
  const double ffg = rt * std::log(x0) - (rt / 2.0) * e11 * (x1 * x1) -
                     (rt / 2.0) * ejj * (x2 * x2) - rt * e1j * x1 * x2;
  // ferrite takes the austenite's carbon-solute parameter
  const double ffa = rt * std::log(y0) - (rt / 2.0) * a11 * (y1 * y1) -
                     (rt / 2.0) * ajj * (y2 * y2) - rt * e1j * y1 * y2;
  const double f2g = rt * std::log(x2) + rt * (e1j * x1 + ejj * x2);
  const double f2a = rt * std::log(y2) + rt * (e1j * y1 + ajj * y2);
  x[C] = x1;
  x[j] = x2;
  y[C] = y1;
  y[j] = y2;
  return x0 * (hill.gpara[Fe] + ffg - ffa) + x2 * (hill.gpara[j] + f2g - f2a);
}

double fpeqgc0(double t, double x1, Slots& x, Slots& y, int im, const Hill& hill,
               const Trans& trans) {
  const int j = im;
  const double rt = r_gas * t;
  const double u = trans.ufe[j];
  y[j] = u / (u + 1.0);
  y[Fe] = 1.0 - y[j];
  x[j] = (1.0 - x1) * y[j];
  x[C] = x1;
  x[Fe] = 1.0 - x1 - x[j];
  const double x2 = x[j];
  const double x8 = x[Fe];
  const double y2 = y[j];
  const double y8 = y[Fe];
  const CementitePotentials p = cementite_potentials(rt, x1, x2, x8, y2, y8, j, hill);
  const double mx = rt * std::log(x2) + rt * (hill.epsg[C][j] * x1 + hill.epsg[j][j] * x2);
  const double mm3c = rt * std::log(y2) + y8 * hill.kcem[j] - y8 * hill.kcem[j] * y2;
  return x8 * (hill.gcem + p.mfe3c - p.mfe - p.mc) + x2 * (hill.pcem[j] + mm3c - mx - p.mc);
}

double fnpga0(double t, double x1, Slots& x, Slots& y, int im, const Hill& hill,
              const Trans& trans) {
  const double rt = r_gas * t;
  const FerriteRatios r = ferrite_ratios(rt, x1, im, hill);
  const double y1 = r.a1 * x1;
  // ferrite of the bulk solute content
  const double y2 = trans.xmol[im];
  const double x2 = y2 / r.a2;
  return ferrite_residual(rt, x1, x2, y1, y2, im, hill, x, y);
}

double feqga0(double t, double x1, Slots& x, Slots& y, double activ, int im, const Hill& hill) {
  const double rt = r_gas * t;
  const FerriteRatios r = ferrite_ratios(rt, x1, im, hill);
  const double y1 = r.a1 * x1;
  // austenite of the bulk carbon activity
  const double x2 = x2ac0(t, x1, activ, hill.epsg[C][C], hill.epsg[C][im]);
  const double y2 = r.a2 * x2;
  return ferrite_residual(rt, x1, x2, y1, y2, im, hill, x, y);
}

double fnpgc0(double t, double x1, Slots& x, Slots& y, int im, const Hill& hill,
              const Trans& trans) {
  const double rt = r_gas * t;
  const double b = cementite_ratio(rt, x1, im, hill);
  // the whole cementite holds the bulk solute fraction
  const double y2 = (4.0 / 3.0) * trans.xmol[im];
  const double x2 = y2 / b;
  return cementite_residual(rt, x1, x2, y2, im, hill, x, y);
}

double feqgc0(double t, double x1, Slots& x, Slots& y, double activ, int im, const Hill& hill) {
  const double rt = r_gas * t;
  const double b = cementite_ratio(rt, x1, im, hill);
  // austenite of the bulk carbon activity
  const double x2 = x2ac0(t, x1, activ, hill.epsg[C][C], hill.epsg[C][im]);
  const double y2 = b * x2;
  return cementite_residual(rt, x1, x2, y2, im, hill, x, y);
}

Search peqga0(double t, Slots& x, Slots& y, int im, const Hill& hill, const Trans& trans) {
  auto residual = [&](double x1) { return fpeqga0(t, x1, x, y, im, hill, trans); };
  auto stop = [](double f) { return std::abs(f) < 1e-6; };
  return newton(0.01, 1e-6, residual, stop, guard_below_zero);
}

Search peqgc0(double t, Slots& x, Slots& y, int im, const Hill& hill, const Trans& trans) {
  auto residual = [&](double x1) { return fpeqgc0(t, x1, x, y, im, hill, trans); };
  auto stop = [](double f) { return std::abs(f) < 1e-6; };
  return newton(0.005, 1e-8, residual, stop, no_guard);
}

Search npga0(double t, Slots& x, Slots& y, int im, const Hill& hill, const Trans& trans) {
  auto residual = [&](double x1) { return fnpga0(t, x1, x, y, im, hill, trans); };
  // the tolerance grows tenfold in passes 11, 22, 33, ...
  double acc = 1e-5;
  int count = 0;
  auto stop = [&](double f) {
    ++count;
    if (count > 10) {
      count = 0;
      acc *= 10.0;
    }
    return std::abs(f) < acc;
  };
  return newton(trans.xmol[C] + 0.01, 1e-10, residual, stop, guard_npga0);
}

Search eqga0(double t, Slots& x, Slots& y, double activ, int im, const Hill& hill,
             const Trans& trans) {
  auto residual = [&](double x1) { return feqga0(t, x1, x, y, activ, im, hill); };
  auto stop = [](double f) { return std::abs(f) < 1e-6; };
  return newton(1.1 * trans.xmol[C], 1e-6, residual, stop, guard_eqga0);
}

Search npgc0(double t, Slots& x, Slots& y, int im, const Hill& hill, const Trans& trans) {
  auto residual = [&](double x1) { return fnpgc0(t, x1, x, y, im, hill, trans); };
  auto stop = [](double f) { return std::abs(f) < 0.01; };
  return newton(0.99 * trans.xmol[im], 1e-6, residual, stop, guard_below_zero);
}

Search eqgc0(double t, Slots& x, Slots& y, double activ, int im, const Hill& hill,
             const Trans& trans) {
  // start where the bulk activity asks for a solute content that is not
  // negative, moving halfway towards the bulk carbon each time
  double v = 0.99 * trans.xmol[im];
  for (int k = 0;
       k < max_start_halvings && x2ac0(t, v, activ, hill.epsg[C][C], hill.epsg[C][im]) < 0.0; ++k) {
    v = (trans.xmol[C] + v) / 2.0;
  }
  auto residual = [&](double x1) { return feqgc0(t, x1, x, y, activ, im, hill); };
  auto stop = [](double f) { return std::abs(f) < 0.01; };
  return newton(v, 1e-6, residual, stop, guard_below_zero);
}

}  // namespace kinetics::pearlite
