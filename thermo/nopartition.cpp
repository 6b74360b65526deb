/*
 * Finds the carbon content at which austenite and ferrite of equal composition differ by a chosen
 * free energy. temperature_terms gathers what is fixed at one temperature, fto1 turns it into the
 * free-energy change, and axto steps towards the wanted value by dividing by the slope from g91.
 * The shorter overloads only fill in default arguments. No state is kept between calls, but aj and
 * aj1 carry the gas constant they were built with, so the same one belongs in the calls that
 * follow.
 */
#include "thermo/nopartition.hpp"

#include <cmath>

#include "thermo/activity.hpp"
#include "thermo/constants.hpp"
#include "thermo/ironenergy.hpp"
#include "thermo/powers.hpp"
#include "thermo/steel.hpp"

namespace thermo {

TemperatureTerms temperature_terms(double T, double w, double w1, double t10, double t20,
                                   double R, TermsOf of, QuarticSum sum) {
  TemperatureTerms t{};
  if (of == TermsOf::alloy) {
    ferrite_carbon_terms(T, t.h1, t.s1);
    t.f = energy(T, t10, t20);
  } else {
    qev_steel_ferrite_terms(T, t.h1, t.s1);
    t.f = qev_steel_energy(T, t10, t20, sum);
  }
  // w must not be zero, because fto1 and g91 divide by aj. With w = 8054, R = 8.314 and T = 1000
  // the exponent is -0.969 and aj is about 0.62.
  t.aj = 1.0 - std::exp(-w / (R * T));
  t.aj1 = 1.0 - std::exp(-w1 / (R * T));
  return t;
}

double zener_p1(double t) {
  return 0.2307 + 42.7974 * t - 233.8631 * pow2(t) + 645.4485 * pow3(t) - 954.3995 * pow4(t) +
         711.8095 * pow5(t) - 211.5136 * pow6(t);
}

double zener_p2(double t) {
  return -2.6702 + 45.6337 * t - 225.3965 * pow2(t) + 567.7112 * pow3(t) - 771.6466 * pow4(t) +
         538.1778 * pow5(t) - 151.3818 * pow6(t);
}

double fto1(double h, double s, double x, double T, double w, double w1, double h1, double s1,
            double f, double aj, double aj1) {
  return fto1(h, s, x, T, w, w1, h1, s1, f, aj, aj1, r_gas_quasichemical);
}

double fto1(double h, double s, double x, double T, double w, double w1, double h1, double s1,
            double f, double aj, double aj1, double R) {
  const double d = std::sqrt(1.0 - 2.0 * (1.0 + 2.0 * aj) * x + (1.0 + 8.0 * aj) * pow2(x));
  const double d11 = std::sqrt(9.0 - 6.0 * x * (3.0 + 2.0 * aj1) + (9.0 + 16.0 * aj1) * pow2(x));

  // Zener ordering of the carbon in ferrite.
  const double t60 = T * (1.0 - x) / (28080.0 * x);
  double zener = 0.0;
  // At T = 1000, x = 0.01 gives t60 = 3.53 and no ordering, x = 0.1 gives 0.32 and the constants,
  // x = 0.2 gives 0.14 and the polynomials. The negated test lets a t60 that is not a number
  // through, so the result shows it.
  if (!(t60 > 1.0)) {
    double zen1, zen2;
    if (t60 > 0.25) {
      zen1 = 3.295;
      zen2 = 1.0;
    } else {
      zen1 = zener_p1(t60);
      zen2 = zener_p2(t60);
    }
    zener = joule_per_calorie * (-50898.56 * pow2(zen2 * x) / (1.0 - x) + 0.6623741 * zen1 * T * x);
  }

  const double rt = R * T;
  // For small x the numerator shrinks to about 2(1 - aj)x while q tends to 1, so at x = 0 the
  // logarithm of b would be infinite.
  const double b = (d + 3.0 * x - 1.0) / (d - 3.0 * x + 1.0);
  const double q = (1.0 - 2.0 * aj + (4.0 * aj - 1.0) * x - d) / (2.0 * aj * (2.0 * x - 1.0));
  const double cf = (d11 + 5.0 * x - 3.0) / (d11 - 5.0 * x + 3.0);
  // Even powers stand inside the logarithms, so a negative b, q or cf still gives a finite term. 1
  // - 2x and 3 - 4x are taken bare and have to be positive.
  return rt * x * std::log(pow2(x)) + x * (h1 - h - (s1 - s) * T + 4.0 * w1 - 6.0 * w) -
         rt * (1.0 - x) * std::log(pow4(1.0 - x)) + 5.0 * rt * (1.0 - 2.0 * x) * std::log(1.0 - 2.0 * x) -
         rt * x * std::log(pow6(b)) - rt * (1.0 - x) * std::log(pow6(q)) +
         3.0 * rt * x * std::log(3.0 - 4.0 * x) + rt * x * std::log(pow4(cf)) + (1.0 - x) * f + zener;
}

double g91(double x, double T, double w, double w1, double h1, double s1, double f, double h,
           double s, double aj, double aj1) {
  return g91(x, T, w, w1, h1, s1, f, h, s, aj, aj1, r_gas_quasichemical);
}

double g91(double x, double T, double w, double w1, double h1, double s1, double f, double h,
           double s, double aj, double aj1, double R) {
  const double fd = std::sqrt(1.0 - 2.0 * (1.0 + 2.0 * aj) * x + (1.0 + 8.0 * aj) * pow2(x));
  const double fd1 = std::sqrt(9.0 - 6.0 * x * (3.0 + 2.0 * aj1) + (9.0 + 16.0 * aj1) * pow2(x));

  const double dt5 = 28080.0 * x / (1.0 - x);
  const double dt6 = T / dt5;

  const double bp = fd + 3.0 * x - 1.0;
  const double bm = fd - 3.0 * x + 1.0;
  const double b = bp / bm;
  const double qn = 1.0 - 2.0 * aj + (4.0 * aj - 1.0) * x - fd;
  const double qd = 2.0 * aj * (2.0 * x - 1.0);
  const double q = qn / qd;
  const double cp = fd1 + 5.0 * x - 3.0;
  const double cm = fd1 - 5.0 * x + 3.0;
  const double cf = cp / cm;
  // dd and dd1 are the derivatives of fd and fd1 with respect to x; the slopes of ln b, ln q and
  // ln cf below are built from them.
  const double dd = (x - 2.0 * aj + 8.0 * x * aj - 1.0) / fd;
  const double dd1 = (9.0 * x - 6.0 * aj1 + 16.0 * aj1 * x - 9.0) / fd1;
  // The factor that multiplies x in fto1, which therefore enters the slope unchanged.
  const double k = h1 - h - (s1 - s) * T - 6.0 * w + 4.0 * w1;

  // Each logarithm is followed by the slope of its own argument. The closing -4 collects 2, 4 and
  // -10, left over from x ln x^2, -(1 - x) ln (1 - x)^4 and 5(1 - 2x) ln(1 - 2x).
  const double g1 = std::log(pow2(x)) + std::log(pow4(1.0 - x)) - std::log(pow10(1.0 - 2.0 * x)) -
                    std::log(pow6(b)) - 6.0 * (x / bp) * (dd + bp * (3.0 - dd) / bm + 3.0) +
                    std::log(pow6(q)) - 6.0 * ((1.0 - x) / qn) * (4.0 * aj * (1.0 - q) - dd) +
                    3.0 * (std::log(3.0 - 4.0 * x) - 4.0 * x / (3.0 - 4.0 * x)) + std::log(pow4(cf)) +
                    4.0 * (x / cp) * (dd1 + cf * (5.0 - dd1) + 5.0) - 4.0;

  double dzen8 = 0.0;
  if (!(dt6 > 1.0)) {
    double dzen1, dzen2;
    if (dt6 >= 0.25) {
      dzen1 = zener_p1(dt6);
      dzen2 = zener_p2(dt6);
    } else {
      dzen1 = 3.295;
      dzen2 = 1.0;
    }
    const double dzen6 =
        (13.6112 * dt6 - 3.3948 - 13.4376 * pow2(dt6)) * T / (28080.0 * pow2(1.0 - x));
    const double dzen7 =
        (15.7462 * dt6 - 3.3118 - 23.2449 * pow2(dt6)) * T / (28080.0 * pow2(1.0 - x));
    dzen8 = 50898.0 * pow2(dzen2 * x) / pow2(1.0 - x) -
            50898.0 * (2.0 * dzen2 * dzen6 * pow2(x) + 2.0 * x * pow2(dzen2)) / (1.0 - x) +
            0.6623741 * dzen1 * T + 0.6623741 * dzen7 * T * x;
  }
  return k + R * T * g1 + dzen8 - f;
}

void axto(double h, double s, double h1, double s1, double& x, double T, double w, double w1,
          double f, double aj, double aj1, double e, int& n) {
  axto(h, s, h1, s1, x, T, w, w1, f, aj, aj1, e, n, axto_max_evaluations, r_gas_quasichemical);
}

void axto(double h, double s, double h1, double s1, double& x, double T, double w, double w1,
          double f, double aj, double aj1, double e, int& n, int max_evaluations, double R) {
  n = 0;
  for (;;) {
    const double dfto = fto1(h, s, x, T, w, w1, h1, s1, f, aj, aj1, R) + e;
    n = n + 1;
    if (std::fabs(dfto) <= 10.0) return;
    const double g9 = g91(x, T, w, w1, h1, s1, f, h, s, aj, aj1, R);
    // The cap is tested before the step, so the x returned here is the one fto1 was just evaluated
    // at; a cap of 9 allows 8 steps.
    if (n >= max_evaluations) return;
    x = x - dfto / g9;
    // The negated test also catches an x that is not a number and returns 0 for it, before fto1
    // could take logarithms at such an x.
    if (!(x > 1e-12)) {
      x = 0.0;
      return;
    }
  }
}

}  // namespace thermo
