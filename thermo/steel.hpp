// The steel library of the preparation program, which the bainite stage
// shares: composition conversion, the iron free-energy change, the carbon
// terms of ferrite, the iron activity of austenite, the free-energy change
// without partition with its T0 search, and the least-squares line. Each
// qev_steel_/qev_util_ routine computes what the alloy thermodynamics'
// routine of the same name computes, with the differences said below. Every
// routine that needs a gas constant takes it as an argument: the preparation
// program hands down r_gas_preparation, 8.31451 J/(mol K).
#pragma once

#include "thermo/composition.hpp"

namespace thermo {

// Converts the composition in place from wt% (imol = 0, iron by difference)
// to mole fractions and returns the alloy terms w (J/mol), xbar, t10, t20.
// The interaction polynomial of manganese has +2011900 as its fourth-power
// coefficient, so w differs from omega's whenever manganese is present;
// everything else is omega's conversion.
void qev_steel_omega(Composition& c, double& w, double& xbar, double& t10, double& t20, int imol);

// Free-energy change of iron from austenite to ferrite (J/mol) at T (K) with
// the alloy terms t10 and t20: four pieces in the shifted temperature
// t7 = T - 100·t20 (K), fitted in cal/mol. Each range includes its lower
// bound; a t7 that is not a number takes the last range. The pieces do not
// join: at 940 K the quartic lies about 97 J/mol below the third line.
// The preparation stage sums the quartic in nested form, the bainite stage
// term by term; the two agree to the last bits.
enum class QuarticSum { nested, term_by_term };
double qev_steel_energy(double T, double t10, double t20, QuarticSum sum = QuarticSum::nested);

// Enthalpy (J/mol) and entropy (J/(mol K)) terms of carbon in ferrite at T
// (K): one pair below 1000 K, another from 1000 K up (ferrite_carbon_terms
// keeps the lower pair at 1000 K itself).
void qev_steel_ferrite_terms(double T, double& h1, double& s1);

// Natural log of the iron activity of austenite of carbon mole fraction x,
// aj = 1 - exp(-w/RT). Its last term is 6·ln(Q): the same value as afeg's
// ln(Q^6) where Q > 0, and not a number where Q < 0.
double qev_steel_afeg(double x, double aj);

// Newton slope of qev_steel_afeg against x (not its derivative; dafeg's
// slope).
double qev_steel_dafeg(double x, double aj);

// Free-energy change of austenite to ferrite of the same composition (J/mol)
// at the carbon mole fraction x and T (K), with the gas constant R.
double qev_steel_fto1(double h, double s, double x, double T, double w, double w1, double h1,
                      double s1, double f, double aj, double aj1, double R);

// Newton slope of qev_steel_fto1 against x used by the T0 search (J/mol);
// deliberately not the exact derivative.
double qev_steel_g91(double x, double T, double w, double w1, double h1, double s1, double f,
                     double h, double s, double aj, double aj1, double R);

// Carbon mole fraction at which FTO + e vanishes within 10 J/mol: Newton
// from the start x, at most jn evaluations of FTO; count returns how many
// were made. A step to 1e-12 or below returns x = 0.
void qev_steel_axto(double h, double s, double h1, double s1, double& x, double T, double w,
                    double w1, double f, double aj, double aj1, double e, int jn, int& count,
                    double R);

// Least-squares line y = a + b·x over points 1 to n - nskip of the tables,
// and its correlation coefficient. Over fewer than two points the results
// are not finite (the denominator is zero).
void qev_util_analy(int n, int nskip, double& a, double& b, double& corr, const double* x,
                    const double* y);

}  // namespace thermo
