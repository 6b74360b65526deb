// Analytic comparison: one reaction at one kind of site runs alone with the
// nucleation rate and growth constants of the first step, and its fraction
// for a constant rate and constant growth follows in closed form (a
// boundary-plane integral for boundary nucleation, an exponent for
// inclusions), to check the simultaneous-transformation bookkeeping.
#include <cmath>

#include "kinetics/vornak.hpp"
#include "thermo/powers.hpp"

namespace kinetics {

bool comparison_on(int ith) { return ith >= 1 && ith <= 6; }

namespace {

constexpr int trapezoid_intervals = 1000;  // over the reduced distance 0 to 1

// Trapezoid integral of f over 0 to 1.
template <class F>
double over_plane(F f) {
  const double h = 1.0 / trapezoid_intervals;
  double sum = (h / 2.0) * (f(0.0) + f(1.0));
  for (int i = 1; i < trapezoid_intervals; ++i) sum = sum + h * f(i * h);
  return sum;
}

}  // namespace

double funcparab(double x, double i, double eta, double alpha, double d, double t) {
  using thermo::pow2, thermo::pow4;
  // pi/2 formed in single precision
  const float halfpi = 3.1415927f * 0.5f;
  double alpharr = alpha * std::sqrt(d);
  double terma = -static_cast<double>(halfpi) * i * pow2(eta * alpharr) * pow2(t);
  double termb = 1.0 - pow4(x);
  return 1.0 - std::exp(terma * termb);
}

double funcplate(double x, double eta, double i, double g, double t) {
  using thermo::pow2, thermo::pow3;
  double terma = -(i * eta * pow2(g) * pow3(t) / 3.0);
  double termb = 1.0 - pow3(x);
  return 1.0 - std::exp(terma * termb);
}

double funclindisc(double x, double eta, double i, double g, double t) {
  using thermo::pow2, thermo::pow3;
  const double pi = 3.141592654;
  double terma = -(pi * i * pow2(eta * g) * pow3(t) / 3.0);
  double termb = 1.0 - pow3(x);
  return 1.0 - std::exp(terma * termb);
}

void analytic_reset(RunState& st) {
  if (!comparison_on(st.ith)) return;
  const int i2 = st.i2;
  st.cinf = st.cbar;
  // each array either keeps step 1's value or is set to 0
  auto keep = [i2](StepArray& a) { a[i2] = a[1]; };
  auto zero = [i2](StepArray& a) { a[i2] = 0.0; };
  switch (st.ith) {
    case 1:
      keep(st.diffusy), keep(st.para1), keep(st.via);
      zero(st.para3), zero(st.grwid), zero(st.viwid), zero(st.viinca), zero(st.viincwid);
      zero(st.vipearl), zero(st.viincpearl), zero(st.grpearl);
      break;
    case 2:
      keep(st.diffusy), keep(st.para3), keep(st.viinca);
      zero(st.para1), zero(st.grwid), zero(st.via), zero(st.viwid), zero(st.viincwid);
      zero(st.vipearl), zero(st.viincpearl), zero(st.grpearl);
      break;
    case 3:
      keep(st.grwid), keep(st.viwid);
      zero(st.diffusy), zero(st.para1), zero(st.para3), zero(st.via), zero(st.viinca);
      zero(st.viincwid), zero(st.vipearl), zero(st.viincpearl), zero(st.grpearl);
      break;
    case 4:
      keep(st.grwid), keep(st.viincwid);
      zero(st.diffusy), zero(st.para1), zero(st.para3), zero(st.via), zero(st.viwid);
      zero(st.viinca), zero(st.vipearl), zero(st.viincpearl), zero(st.grpearl);
      break;
    case 5:
      keep(st.vipearl), keep(st.grpearl);
      zero(st.diffusy), zero(st.para1), zero(st.para3), zero(st.grwid), zero(st.via);
      zero(st.viwid), zero(st.viinca), zero(st.viincwid), zero(st.viincpearl);
      break;
    case 6:
      keep(st.viincpearl), keep(st.grpearl);
      zero(st.diffusy), zero(st.para1), zero(st.para3), zero(st.grwid), zero(st.via);
      zero(st.viwid), zero(st.viinca), zero(st.viincwid), zero(st.vipearl);
      break;
  }
}

void analytic_theory(RunState& st) {
  using thermo::pow3, thermo::pow4;
  if (!comparison_on(st.ith)) return;
  const double t = st.time;
  const double o = st.obound;
  const double v = st.voltot;
  const double pi = st.pi;
  if (st.ith == 1 || st.ith == 3 || st.ith == 5) {
    // extended fraction of the boundary layer: the plane integral times the
    // largest height, times the weight of the phase's boundary volume
    if (st.ith == 1) {
      const double i = st.via[1], a1 = st.para1[1], d = st.diffusy[1];
      st.sum = over_plane([&](double x) { return funcparab(x, i, st.ar, a1, d, t); });
      st.valphaext = o * 2.0 * a1 * std::sqrt(d) * std::sqrt(t) * st.sum;
    } else if (st.ith == 3) {
      const double i = st.viwid[1], g = st.grwid[1];
      st.sum = over_plane([&](double x) { return funcplate(x, st.arwid, i, g, t); });
      st.valphaext = o * g * t * 1.0 * st.sum;
    } else {
      const double i = st.vipearl[1], g = st.grpearl[1];
      st.sum = over_plane([&](double x) { return funclindisc(x, st.arpearl, i, g, t); });
      st.valphaext = o * g * t * 2.0 * st.sum;
    }
    st.theory = v * (1.0 - std::exp(-st.valphaext / v));
    return;
  }
  if (st.ith == 2) {
    st.newval = -(8.0 * pi / 15.0) * st.viinca[1] * pow3(st.para3[1]) *
                std::pow(st.diffusy[1], 1.5) * std::pow(t, 2.5);
  } else if (st.ith == 4) {
    st.newval = -(1.0 / 4.0) * st.viincwid[1] * pow3(st.grwid[1]) * st.arwid * pow4(t);
  } else {
    const int i2 = st.i2;
    st.newval = -(pi / 3.0) * st.viincpearl[i2] * pow3(st.grpearl[i2]) * pow4(t);
  }
  st.theory = 1.0 - std::exp(st.newval);
}

}  // namespace kinetics
