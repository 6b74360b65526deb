// Free-energy change of austenite to ferrite of the same composition (FTO)
// and the carbon content at which it reaches a given value (T0, T0').
//
// Shared arguments: h, s the enthalpy (J/mol) and entropy (J/(mol K)) terms of
// carbon in austenite; h1, s1 those of carbon in ferrite; w, w1 the
// carbon-carbon interaction energies of austenite and ferrite (J/mol); f the
// iron free-energy change at T (J/mol); aj = 1 - exp(-w/RT) and
// aj1 = 1 - exp(-w1/RT); x the carbon mole fraction; T in K.
#pragma once

#include "thermo/steel.hpp"

namespace thermo {

// The shared arguments that belong to one temperature: h1, s1, f, aj and aj1.
struct TemperatureTerms {
  double h1, s1;   // carbon in ferrite, J/mol and J/(mol K)
  double f;        // iron free-energy change, J/mol
  double aj, aj1;  // 1 - exp(-w/RT) and 1 - exp(-w1/RT)
};

// Whose ferrite terms and iron free-energy change: the alloy
// thermodynamics' (ferrite_carbon_terms, energy) or the steel library's
// (qev_steel_ferrite_terms, qev_steel_energy with its quartic summed as
// `sum` says; the bainite stage sums it term by term).
enum class TermsOf { alloy, steel };

// The terms at T (K) for the interaction energies w and w1 (J/mol), the
// alloy terms t10 and t20 and the gas constant R of aj and aj1.
TemperatureTerms temperature_terms(double T, double w, double w1, double t10, double t20,
                                   double R, TermsOf of, QuarticSum sum = QuarticSum::nested);

// Zener ordering polynomials of the carbon in ferrite, in t = T(1 - x)/(28080 x).
double zener_p1(double t);
double zener_p2(double t);

// FTO (J/mol) at x and T, with the Zener ordering term of carbon in ferrite
// (polynomials up to t = 0.25, constants 3.295 and 1.0 above, none above 1).
// Needs 0 < x < 0.5. The gas constant is r_gas_quasichemical unless R is given.
double fto1(double h, double s, double x, double T, double w, double w1, double h1, double s1,
            double f, double aj, double aj1);
double fto1(double h, double s, double x, double T, double w, double w1, double h1, double s1,
            double f, double aj, double aj1, double R);

// Newton slope of FTO against x for the T0 search. Deliberately not the
// derivative of fto1: its iron-activity term lacks a -1, its Zener part takes
// the polynomials from t = 0.25 up and the constants below, uses 50898
// without 4.187, has its first term of the opposite sign and quadratics in
// t for the slopes of the Zener coefficients. The T0 contents depend on it.
double g91(double x, double T, double w, double w1, double h1, double s1, double f, double h,
           double s, double aj, double aj1);
double g91(double x, double T, double w, double w1, double h1, double s1, double f, double h,
           double s, double aj, double aj1, double R);

// Evaluation cap of the T0 search.
inline constexpr int axto_max_evaluations = 9;

// Carbon mole fraction at which FTO + e = 0 (e = 0: T0; e = 400 J/mol: T0'),
// by Newton with the slope g91 from the start x, to within 10 J/mol. n
// returns the number of FTO evaluations (1 to the cap); after the cap x is
// the last iterate whether or not it met the tolerance. A step to x at or
// below 1e-12 ends the search with x = 0.
void axto(double h, double s, double h1, double s1, double& x, double T, double w, double w1,
          double f, double aj, double aj1, double e, int& n);
void axto(double h, double s, double h1, double s1, double& x, double T, double w, double w1,
          double f, double aj, double aj1, double e, int& n, int max_evaluations, double R);

}  // namespace thermo
