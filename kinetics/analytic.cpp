// Analytic comparison: one reaction at one kind of site runs alone with the
// nucleation rate and growth constants of the first step, and its fraction
// for a constant rate and constant growth follows in closed form (a
// boundary-plane integral for boundary nucleation, an exponent for
// inclusions), to check the simultaneous-transformation bookkeeping.
#include <cmath>

#include "kinetics/constants.hpp"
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
  const float halfpi = pi_analytic_single * 0.5f;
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
  const double pi = pi_kinetics;
  double terma = -(pi * i * pow2(eta * g) * pow3(t) / 3.0);
  double termb = 1.0 - pow3(x);
  return 1.0 - std::exp(terma * termb);
}

namespace {

// The per-step arrays that the analytic comparison sets in every step.
using StepMember = StepArray StepArrays::*;
constexpr StepMember compared_arrays[] = {
    &StepArrays::diffusy, &StepArrays::para1,      &StepArrays::para3,  &StepArrays::grwid,
    &StepArrays::via,     &StepArrays::viwid,      &StepArrays::viinca, &StepArrays::viincwid,
    &StepArrays::vipearl, &StepArrays::viincpearl, &StepArrays::grpearl};

// For each reaction, ith = 1 to 6, the arrays that keep step 1's value: its
// nucleation rate and growth constants; every other compared array is 0.
// Rows: allotriomorphs, plates and pearlite, each at boundaries and then at
// inclusions.
struct Reaction {
  StepMember kept[3];
};
constexpr Reaction reactions[6] = {
    {{&StepArrays::diffusy, &StepArrays::para1, &StepArrays::via}},
    {{&StepArrays::diffusy, &StepArrays::para3, &StepArrays::viinca}},
    {{&StepArrays::grwid, &StepArrays::viwid, nullptr}},
    {{&StepArrays::grwid, &StepArrays::viincwid, nullptr}},
    {{&StepArrays::vipearl, &StepArrays::grpearl, nullptr}},
    {{&StepArrays::viincpearl, &StepArrays::grpearl, nullptr}},
};

bool kept_by(const Reaction& r, StepMember a) {
  for (StepMember k : r.kept) {
    if (k == a) return true;
  }
  return false;
}

}  // namespace

void analytic_reset(Step& step, StepArrays& arr, const Answers& ans) {
  if (!comparison_on(ans.ith)) return;
  const int i2 = step.i2;
  step.cinf = ans.cbar;
  const Reaction& reaction = reactions[ans.ith - 1];
  for (StepMember a : compared_arrays) {
    StepArray& values = arr.*a;
    values[i2] = kept_by(reaction, a) ? values[1] : 0.0;
  }
}

void analytic_theory(Step& step, Analytic& cmp, const Answers& ans, const Constants& model,
                     const StepArrays& arr) {
  using thermo::pow3, thermo::pow4;
  if (!comparison_on(ans.ith)) return;
  const double t = step.time;
  const double o = ans.obound;
  const double v = model.voltot;
  const double pi = model.pi;
  if (ans.ith == 1 || ans.ith == 3 || ans.ith == 5) {
    // extended fraction of the boundary layer: the plane integral times the
    // largest height, times the weight of the phase's boundary volume
    if (ans.ith == 1) {
      const double i = arr.via[1], a1 = arr.para1[1], d = arr.diffusy[1];
      cmp.sum = over_plane([&](double x) { return funcparab(x, i, model.ar, a1, d, t); });
      cmp.valphaext = o * 2.0 * a1 * std::sqrt(d) * std::sqrt(t) * cmp.sum;
    } else if (ans.ith == 3) {
      const double i = arr.viwid[1], g = arr.grwid[1];
      cmp.sum = over_plane([&](double x) { return funcplate(x, model.arwid, i, g, t); });
      cmp.valphaext = o * g * t * 1.0 * cmp.sum;
    } else {
      const double i = arr.vipearl[1], g = arr.grpearl[1];
      cmp.sum = over_plane([&](double x) { return funclindisc(x, model.arpearl, i, g, t); });
      cmp.valphaext = o * g * t * 2.0 * cmp.sum;
    }
    step.theory = v * (1.0 - std::exp(-cmp.valphaext / v));
    return;
  }
  if (ans.ith == 2) {
    cmp.newval = -(8.0 * pi / 15.0) * arr.viinca[1] * pow3(arr.para3[1]) *
                 std::pow(arr.diffusy[1], 1.5) * std::pow(t, 2.5);
  } else if (ans.ith == 4) {
    cmp.newval = -(1.0 / 4.0) * arr.viincwid[1] * pow3(arr.grwid[1]) * model.arwid * pow4(t);
  } else {
    const int i2 = step.i2;
    cmp.newval = -(pi / 3.0) * arr.viincpearl[i2] * pow3(arr.grpearl[i2]) * pow4(t);
  }
  step.theory = 1.0 - std::exp(cmp.newval);
}

}  // namespace kinetics
