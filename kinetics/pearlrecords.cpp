/*
 * Converts steel compositions between wt% and mole fractions and evaluates temperature-dependent
 * energy and interaction terms, all in one eight-slot element order. The composition record and
 * the temperature record are filled independently, so either may be refreshed without the other.
 * Nothing is kept between calls; results go out through the reference arguments, and pure iron's
 * energy enters the temperature record through the same piecewise fit that callers can use
 * directly.
 */
#include "kinetics/pearlrecords.hpp"

#include <cmath>

#include "thermo/composition.hpp"
#include "thermo/constants.hpp"
#include "thermo/conversion.hpp"

namespace kinetics::pearlite {

// Iron's slot in the input array is overwritten too, so neither argument is read-only. The sum
// `at` is the moles in 100 g, or the mass of one mole in the other direction. With 0.4 wt% C and
// the rest iron, 0.4/12.01 = 0.0333 and 99.6/55.85 = 1.783, giving x[C] of about 0.0183.
void conv(int mode, Slots& wt, Slots& x) {
  Slots a{};
  double at = 0.0;
  if (mode != 0) {
    wt[Fe] = 100.0 - (wt[C] + wt[Si] + wt[Mn] + wt[Ni] + wt[Cr] + wt[Mo] + wt[Cu]);
    for (int i = 0; i < n_slots; ++i) a[i] = wt[i] / an[i];
    for (int i = 0; i < n_slots; ++i) at += a[i];
    for (int i = 0; i < n_slots; ++i) x[i] = wt[i] / an[i] / at;
  } else {
    x[Fe] = 1.0 - (x[C] + x[Si] + x[Mn] + x[Ni] + x[Cr] + x[Mo] + x[Cu]);
    for (int i = 0; i < n_slots; ++i) a[i] = x[i] * an[i];
    for (int i = 0; i < n_slots; ++i) at += a[i];
    for (int i = 0; i < n_slots; ++i) wt[i] = x[i] * an[i] / at * 100.0;
  }
}

// Each limit belongs to the range above it, and neighbouring fits meet only approximately: at 300
// K the first would give -1085 cal/mol, the second gives about -1083.6.
double pearlenergy(double t, double t10, double t20) {
  const double t7 = t - 100.0 * t20;
  double f = 0.0;  // cal/mol
  if (t7 < 300.0) {
    f = 1.38 * t7 - 1499.0;
  } else if (t7 < 700.0) {
    f = 1.65786 * t7 - 1581.0;
  } else if (t7 < 921.0) {
    f = 1.30089 * t7 - 1331.0;
  } else if (t7 < 1000.0) {
    f = -(120.0 - 0.73333333333 * (t7 - 940.0));
  } else {
    // the sine takes its argument in radians
    f = (338.1 - 3.31 * (t7 - 1000.0) + 0.00983 * std::pow(t7 - 999.99999, 1.96) -
         7.11 * std::sin(0.034 * (t7 - 1000.0))) /
        (-thermo::joule_per_calorie);
  }
  // The fit from 1000 K up is in joules with the opposite sign; its division by the negative
  // calorie factor lets this one conversion serve every range.
  return (141.0 * t10 + f) * thermo::joule_per_calorie;
}

void pearlomega(const Slots& wt, double& w) {
  // the composition vector takes the contents slot by slot, so that the
  // positions of Cr, Mo and Cu count there as Mo, Cr and V
  thermo::Composition c{};
  c[thermo::C] = wt[C];
  c[thermo::Si] = wt[Si];
  c[thermo::Mn] = wt[Mn];
  c[thermo::Ni] = wt[Ni];
  c[thermo::Mo] = wt[Cr];
  c[thermo::Cr] = wt[Mo];
  c[thermo::V] = wt[Cu];
  // Only w is passed on; these three are dropped.
  double xbar = 0.0, t10 = 0.0, t20 = 0.0;
  thermo::omega(c, w, xbar, t10, t20, 0);
}

namespace {

// Mole fractions of `trans` from its wt%, the iron balance, the solute-to-iron
// ratios and the highest solute present (im is left as it is without one).
// Returns whether any solute is present.
bool convert(Trans& trans, int& im) {
  conv(1, trans.wpct, trans.xmol);
  const Slots& x = trans.xmol;
  trans.xmol[Fe] = 1.0 - (x[C] + x[Si] + x[Mn] + x[Ni] + x[Cr] + x[Mo] + x[Cu]);
  bool solute = false;
  // Ascending order makes the last hit the highest: with Mn and Cr present, im ends as 4.
  for (int i = first_solute; i <= last_solute; ++i) {
    trans.ufe[i] = trans.xmol[i] / trans.xmol[Fe];
    if (trans.xmol[i] != 0.0) {
      im = i;
      solute = true;
    }
  }
  return solute;
}

}  // namespace

void fill_trans(const Slots& c, Trans& trans, int& im) {
  // Iron in c is ignored, since the conversion sets it by balance.
  for (int i = C; i <= Cu; ++i) trans.wpct[i] = c[i];
  if (convert(trans, im)) return;
  // The trace stays in wpct, and the second pass rebalances iron and sets im to Mn.
  trans.wpct[Mn] = trace_solute;
  convert(trans, im);
}

void fill_hill(double t, Hill& hill) {
  // Clearing first matters because only the [C][j] side of each carbon pair is filled; [j][C]
  // reads as 0.
  hill = Hill{};
  // Needs t above zero, for the logarithm and the divisions by t.
  const double lnt = std::log(t);
  const double t2 = t * t;
  const double t3 = t2 * t;
  const double t4 = t3 * t;
  // term shared by the cementite energies, per metal atom (J/mol)
  const double dg = 46150.0 / 3.0 - 19.205 * t / 3.0;
  // temperature polynomial of the ferrite solute terms
  const double sfg = -0.0011906 * t + 8.272e-6 * t2 - 1.5079e-8 * t3 + 1.2857e-11 * t4;

  hill.gcem = 13320.0 - 64.718 * t + 7.481 * t * lnt - dg;

  Slots& gp = hill.gpara;
  gp[C] = 23.815 * t - 65563.0;
  gp[Si] = 38.543 * t - 64818.0;
  gp[Mn] = 1.276 * t - 1800.0;
  gp[Ni] = -5650.0 - 3.35 * t;
  gp[Cr] = 0.628 * t + 10460.0;
  gp[Mo] = 0.628 * t + 10460.0;
  gp[Cu] = 3.347 * t - 6276.0;
  // Pure iron, without alloy terms, stored with its sign reversed.
  gp[Fe] = -pearlenergy(t, 0.0, 0.0);

  auto& eg = hill.epsg;
  eg[C][C] = 8910.0 / t;
  eg[C][Si] = 14795.0 / t;
  eg[C][Mn] = -4811.0 / t;
  eg[C][Ni] = 7600.0 / t - 2.2;
  eg[C][Cr] = 24.4 - 38400.0 / t;
  eg[C][Mo] = 3.855 - 17870.0 / t;
  eg[C][Cu] = 4200.0 / t;
  eg[Si][Si] = 26048.0 / t;
  eg[Mn][Mn] = 2.406 - 175.6 / t;
  eg[Ni][Ni] = -721.7 / t;
  eg[Cr][Cr] = 7.655 - 3154.0 / t - 0.661 * lnt;
  eg[Mo][Mo] = -2330.0 / t;
  eg[Cu][Cu] = -0.161 - 7834.0 / t;

  Slots& kc = hill.kcem;
  kc[Si] = 0.0;
  kc[Mn] = 8351.0 - 15.188 * t;
  kc[Ni] = 0.0;
  kc[Cr] = 1791.0;
  kc[Mo] = 0.0;
  kc[Cu] = 0.0;

  auto& ea = hill.epsa;
  ea[C][C] = 1.3;
  ea[Si][Si] = 44088.0 / t - 13.31;
  // At 1000 K sfg is about 4.86, so this is 3.082 - 4.679 + 7.337, about 5.74.
  ea[Mn][Mn] = 3.082 - 4679.0 / t + 1509.8 * sfg / t;
  ea[Ni][Ni] = 2.041 - 2478.0 / t + 385.5 * sfg / t;
  ea[Cr][Cr] = 2.819 - 6039.0 / t;
  ea[Mo][Mo] = -0.219 - 4772.0 / t + 402.6 * sfg / t;
  ea[Cu][Cu] = 0.634 - 11270.0 / t + 1006.5 * sfg / t;

  Slots& pc = hill.pcem;
  // Every entry here subtracts the same dg as gcem, so it cancels in differences between them.
  pc[Si] = 28535.0 - dg;
  pc[Mn] = 10.0 * t - 14263.0 - dg;
  pc[Ni] = 20338.0 - 2.368 * t - dg;
  pc[Cr] = 16.61 * t - 24418.0 - 2.749 * t * lnt - dg;
  pc[Mo] = -19644.0 - 0.628 * t - dg;
  pc[Cu] = 28535.0 - dg;

  Slots& gt = hill.gpart;
  gt[C] = 32.949 * t - 65562.0;
  gt[Mn] = 4.086 * t - 20520.0 + 1500.0 * sfg;
  gt[Cr] = -1534.0 - 19.472 * t + 2.749 * t * lnt;
}

}  // namespace kinetics::pearlite
