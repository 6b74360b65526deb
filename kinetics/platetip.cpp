#include "kinetics/platetip.hpp"

#include <cmath>

#include "kinetics/diffusivity.hpp"
#include "platform/program.hpp"
#include "platform/textio.hpp"
#include "thermo/activity.hpp"
#include "thermo/constants.hpp"
#include "thermo/ferritecarbon.hpp"
#include "thermo/powers.hpp"

namespace kinetics {

namespace {

constexpr double rgas = thermo::r_gas_quasichemical;
constexpr double grid_step = 1e-4;     // carbon mole fraction
constexpr double sigma_tip = 0.2;      // austenite-ferrite interfacial energy, J/m^2
constexpr double omega_low_bulk = 0.99;  // supersaturation when the bulk is at or below ferrite

}  // namespace

double tip_radius_ratio(double omega) {
  using thermo::pow2, thermo::pow3, thermo::pow4;
  return std::pow(10.0, 2.026 - 1.917 * omega - 0.8953 * pow2(omega) + 3.67 * pow3(omega) -
                            2.519 * pow4(omega));
}

void progc(double& vmax, double trantemp, double xmaxwid, double wdiff, double w, double cmolres) {
  PlateTip tip;
  progc(vmax, trantemp, xmaxwid, wdiff, w, cmolres, tip);
}

void progc(double& vmax, double trantemp, double xmaxwid, double wdiff, double w, double cmolres,
           PlateTip& tip) {
  vmax = 0.0;
  double t = trantemp + thermo::kelvin_offset;
  tip.xalpha = thermo::xalph(t);
  rrad(tip.radius, xmaxwid, tip.xalpha, cmolres, t, rgas, tip.xmaxr, w);

  // Carbon grid from the bulk upwards in steps of 1e-4, ending before the
  // first point above the tip carbon; the first point is always taken.
  tip.carb[0] = cmolres;
  int n = 1;
  while (n < plate_grid_points) {
    double next = tip.carb[n - 1] + grid_step;
    if (next > tip.xmaxr) break;
    tip.carb[n] = next;
    ++n;
  }
  tip.n = n;

  // Diffusivity at each point. The activity model fails at high carbon with
  // negative values: the first negative point is repaired (repair_negative:
  // it and the four before it take the value five points back, or, that
  // close to the start, the first non-negative value of the grid, or 0), and
  // every later point takes the same value.
  tip.first_negative = 0;
  tip.repair = 0.0;
  for (int i = 0; i < n; ++i) {
    diffus(tip.dif[i], tip.carb[i], t, wdiff);
    if (tip.first_negative != 0) {
      tip.dif[i] = tip.repair;
    } else if (tip.dif[i] < 0.0) {
      tip.first_negative = i + 1;
      tip.repair = repair_negative(tip.dif, i);
    }
    if (tip.dif[i] < 0.0) {
      plat::screen().put(
          plat::List().a("DIFFUS ERROR !").d(trantemp).d(tip.carb[i]).d(tip.dif[i]));
      plat::pause();
    }
  }

  // Mean over the whole range from the bulk to the tip carbon; the integral
  // itself stops at the last grid point.
  double integral = 0.0;
  trape(tip.carb.data(), tip.dif.data(), integral, n);
  double range = tip.xmaxr - cmolres;
  tip.ans = range == 0.0 ? 0.0 : integral / range;
  vel4(vmax, tip.ans, tip.radius, xmaxwid, cmolres, tip.xalpha, tip.search);
}

void rrad(double& radius, double xmaxwid, double xalpha, double cmolres, double t, double R,
          double& xmaxr, double w) {
  double volume = 7.0894317e-6 * (1.0 + 3.549e-5 * (t - 298.0));  // m^3/mol of austenite
  double eps = xmaxwid * thermo::dcg(xmaxwid, t, w, R);
  // capillarity constant (m), negative for xalpha < xmaxwid
  double gamma = sigma_tip * volume * (1.0 - xmaxwid) / (R * t * (xalpha - xmaxwid) * eps);
  radius = gamma * xmaxwid / (cmolres - xmaxwid);
  double omega = (xmaxwid - cmolres) / (xmaxwid - xalpha);
  double r = radius * tip_radius_ratio(omega);
  xmaxr = xmaxwid * (1.0 + gamma / r);
}

void vel4(double& vmax, double& ans, double radius, double xmaxwid, double cmolres, double xalpha) {
  TrivediSearch search;
  vel4(vmax, ans, radius, xmaxwid, cmolres, xalpha, search);
}

void vel4(double& vmax, double& ans, double radius, double xmaxwid, double cmolres, double xalpha,
          TrivediSearch& search) {
  double omega = omega_low_bulk;
  if (!(cmolres <= xalpha)) omega = (xmaxwid - cmolres) / (xmaxwid - xalpha);
  ans = ans * 1e-4;
  double ratio = tip_radius_ratio(omega);
  double peclet = 0.0;
  rootfindvel(ratio, omega, peclet, search);
  double r = ratio * radius;
  vmax = 2.0 * ans * peclet / r;
}

void trape(const double* x, const double* y, double& result, int n) {
  if (n <= 0) return;
  double sum = 0.0;
  for (int i = 1; i < n; ++i) sum = sum + (x[i] - x[i - 1]) * (y[i] + y[i - 1]) / 2.0;
  result = sum;
}

}  // namespace kinetics
