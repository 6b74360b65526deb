/*
 * Evaluates the activity logarithms of carbon and iron in austenite and drives two Newton searches
 * with them. ag solves the paraequilibrium carbon, compares the activities there with those at the
 * steel's carbon, and hands the latter on to the nucleus search. high repeats the carbon search
 * down a temperature grid, each temperature starting from the previous result. No state outlives a
 * call: searches pass results through reference arguments, which hold the last values even when a
 * search stops short.
 */
#include "thermo/activity.hpp"

#include <cmath>

#include "thermo/constants.hpp"
#include "thermo/ironenergy.hpp"
#include "thermo/nopartition.hpp"
#include "thermo/powers.hpp"

namespace thermo {

void ferrite_carbon_terms(double T, double& h1, double& s1, At1000K at) {
  // The two pairs do not meet at 1000 K: h1 - s1·T is 60478 J/mol with the lower and about 60180
  // with the upper, so the choice at exactly 1000 K shows in the results.
  const bool lower = at == At1000K::lower_pair ? T <= 1000.0 : T < 1000.0;
  if (lower) {
    h1 = 111918.0;
    s1 = 51.44;
  } else {
    h1 = 105525.0;
    s1 = 45.34521;
  }
}

double afeg(double x, double aj) { return afeg(x, aj, IronLogForm::log_of_power); }

double afeg(double x, double aj, IronLogForm form) {
  const double deq = std::sqrt(1.0 - 2.0 * (1.0 + 2.0 * aj) * x + (1.0 + 8.0 * aj) * pow2(x));
  // Needs aj other than 0: deq would then be 1 - x, and the numerator and denominator of q would
  // both vanish.
  const double q = (1.0 - 2.0 * aj + (4.0 * aj - 1.0) * x - deq) / (2.0 * aj * (2.0 * x - 1.0));
  const double lnq6 = form == IronLogForm::six_logs ? 6.0 * std::log(q) : std::log(pow6(q));
  return 5.0 * std::log((1.0 - x) / (1.0 - 2.0 * x)) + lnq6;
}

double dafeg(double x, double aj) {
  const double deq = std::sqrt(1.0 - 2.0 * (1.0 + 2.0 * aj) * x + (1.0 + 8.0 * aj) * pow2(x));
  const double n = 1.0 - 2.0 * aj + (4.0 * aj - 1.0) * x - deq;
  const double ddeq = (-2.0 - 4.0 * aj + 2.0 * x + 16.0 * aj * x) / (2.0 * deq);
  return 5.0 * (1.0 / (x - 1.0) + 2.0 / (1.0 - 2.0 * x)) + 6.0 * ((4.0 * aj - 1.0) - ddeq) / n +
         12.0 / (2.0 * x - 1.0);
}

double cg_formula(double x, double T, double w, double R) {
  const double j = 1.0 - std::exp(-w / (R * T));
  const double dg = std::sqrt(1.0 - 2.0 * (1.0 + 2.0 * j) * x + (1.0 + 8.0 * j) * pow2(x));
  const double b = (dg - 1.0 + 3.0 * x) / (dg + 1.0 - 3.0 * x);
  return 5.0 * std::log((1.0 - 2.0 * x) / x) + 6.0 * w / (R * T) +
         (h_austenite - s_austenite * T) / (R * T) + std::log(pow6(b));
}

double cg(double x, double T, double w, double R) {
  // The negated test also catches an x that is not a number. At x = 0 the formula itself would add
  // infinities of opposite sign.
  if (!(x > 1e-10)) return std::log(1e-10);
  return cg_formula(x, T, w, R);
}

double dcg(double x, double T, double w, double R) {
  const double j = 1.0 - std::exp(-w / (R * T));
  const double dg = std::sqrt(1.0 - 2.0 * (1.0 + 2.0 * j) * x + (1.0 + 8.0 * j) * pow2(x));
  const double ddg = (-2.0 - 4.0 * j + 2.0 * x + 16.0 * j * x) / (2.0 * dg);
  return -(10.0 / (1.0 - 2.0 * x) + 5.0 / x) +
         6.0 * ((ddg + 3.0) / (dg - 1.0 + 3.0 * x) - (ddg - 3.0) / (dg + 1.0 - 3.0 * x));
}

double nucleus_start(double T, const NucleusRules& rules) {
  double x = 6.3998e-07 * T - 0.0003027;
  // At 800 K the line gives about 2.09e-4, which stands; at 400 K it gives about -4.67e-5 and
  // becomes floor_value.
  if (!(x > rules.floor_below)) x = rules.floor_value;
  if (x > 0.00032) x = 0.00032;
  return x;
}

SearchEnd gmaax(double& a1, double a, double w1, double f, double R, double T, double& x,
                double afe, double h1, double s1, double& balance, long& passes,
                const NucleusRules& rules) {
  x = nucleus_start(T, rules);
  const double aj1 = 1.0 - std::exp(-w1 / (R * T));
  passes = 0;
  for (;;) {
    const double d1 = std::sqrt(9.0 - 6.0 * x * (3.0 + 2.0 * aj1) + (9.0 + 16.0 * aj1) * pow2(x));
    const double b1 = (d1 - 3.0 + 5.0 * x) / (d1 + 3.0 - 5.0 * x);
    const double b2 = (3.0 - 4.0 * x) / x;
    const double b3 = (h1 - s1 * T + 4.0 * w1) / (R * T);
    a1 = std::log(pow4(b1) * pow3(b2)) + b3;
    // ln a(Fe) of the nucleus; below 1e-8 the model takes +x, not -x.
    const double a1fe = x > 1e-8 ? std::log(1.0 - x) : x;
    balance = f + R * T * (a1fe - afe);
    // Zero when the iron balance and the carbon difference RT(a1 - a) give the same driving force.
    const double test = balance - R * T * (a1 - a);
    ++passes;
    if (std::isnan(test)) return SearchEnd::not_a_number;
    if (std::fabs(test) <= rules.tolerance) return SearchEnd::tolerance;
    if (passes >= rules.max_passes) return SearchEnd::bound;
    const double dd1 = (-12.0 * aj1 - 18.0 + 18.0 * x + 32.0 * aj1 * x) / (2.0 * d1);
    const double da1 = -9.0 / (x * (3.0 - 4.0 * x)) +
                       4.0 * ((dd1 + 5.0) / (d1 - 3.0 + 5.0 * x) - (dd1 - 5.0) / (d1 + 3.0 - 5.0 * x));
    const double da1fe = 1.0 / (x - 1.0);
    double error = test / (R * T * (da1fe - da1));
    // A full step larger than x would make the carbon negative, so x shrinks to 0.7x instead: from
    // 2e-4 with a step of 5e-4 it goes to 1.4e-4.
    if (error > x) error = 0.3 * x;
    x = std::fabs(x - error);
  }
}

void gmaax(double& a1, double a, double w1, double f, double R, double T, double& x, double afe,
           double h1, double s1) {
  double balance = 0.0;
  long passes = 0;
  gmaax(a1, a, w1, f, R, T, x, afe, h1, s1, balance, passes);
}

double nucleus_gmax(SearchEnd end, double R, double T, double a1, double a, double balance) {
  // On the tolerance both values agree within it, so the choice matters at the bound. There the
  // balance is the steadier one: its iron term changes little at small x, while a1 moves roughly
  // as ln x.
  if (end == SearchEnd::bound) return balance;
  return R * T * (a1 - a);
}

SearchEnd paraeq_carbon(double& xeq, double T, double f, double aj, double stored, double R) {
  long steps = 0;
  return paraeq_carbon(xeq, T, f, aj, stored, R, paraeq_rules, steps);
}

SearchEnd paraeq_carbon(double& xeq, double T, double f, double aj, double stored, double R,
                        const ParaeqRules& rules, long& steps) {
  const auto times_rt = [&](double v) {
    return rules.product == RtProduct::rt_first ? R * T * v : v * R * T;
  };
  for (steps = 0;; ++steps) {
    const double teq = times_rt(afeg(xeq, aj, rules.form)) - f - stored;
    // The exits precede the step, so the returned xeq is the value just tested; an entry value
    // already within 1 J/mol comes back unchanged with steps = 0.
    if (std::isnan(teq)) return SearchEnd::not_a_number;
    if (std::fabs(teq) < 1.0) return SearchEnd::tolerance;
    if (steps >= rules.max_steps) return SearchEnd::bound;
    // Near x = 0 dafeg is 5 - 18 - 12 = -25 while afeg falls with slope about -1, so a step closes
    // about 1/25 of the gap. The search creeps in from its entry value, which therefore influences
    // where it stops.
    xeq = xeq - teq / times_rt(dafeg(xeq, aj));
  }
}

void ag(const Composition& c, double w, double t10, double t20, double T, double& gmax,
        double& fpro) {
  const double r = r_gas_quasichemical;
  const double x1 = c[C];
  double xeq = 0.1;
  const TemperatureTerms t = temperature_terms(T, w, w1_ferrite, t10, t20, r, TermsOf::alloy);
  const double h1 = t.h1, s1 = t.s1, f = t.f, aj = t.aj;
  paraeq_carbon(xeq, T, f, aj, 0.0, r);
  const double aeq = cg(xeq, T, w, r);
  const double afeq = afeg(xeq, aj);
  const double a = cg(x1, T, w, r);
  const double afe = afeg(x1, aj);
  fpro = r * T * (x1 * (aeq - a) + (1.0 - x1) * (afeq - afe));
  double a1 = 0.0, x = 0.0, balance = 0.0;
  long passes = 0;
  const SearchEnd end = gmaax(a1, a, w1_ferrite, f, r, T, x, afe, h1, s1, balance, passes);
  gmax = nucleus_gmax(end, r, T, a1, a, balance);
}

void high(const Composition& c, double w, double t10, double t20, double& pae3) {
  const double r = r_gas_quasichemical;
  const double x1 = c[C];
  double xeq = 0.05;
  for (int kelvin = 1183; kelvin >= 573; --kelvin) {
    const double T = kelvin;
    const double f = energy(T, t10, t20);
    const double aj = 1.0 - std::exp(-w / (r * T));
    // xeq carries over from the temperature above, so the downward order of the scan is part of
    // the result. Once xeq is not a number it stays so, and the comparison below fails for the
    // rest of the scan.
    paraeq_carbon(xeq, T, f, aj, 0.0, r);
    if (xeq >= x1) {
      pae3 = T - kelvin_offset_ae3_spacing;
      return;
    }
  }
}

}  // namespace thermo
