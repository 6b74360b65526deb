// Composition conversion with the alloy terms of the free-energy model, and
// the free-energy change of iron from austenite to ferrite.
#pragma once

#include <array>

#include "thermo/composition.hpp"

namespace thermo {

// Coefficients a0..a6 (cal/mol) of the carbon-carbon interaction polynomial
// of each substitutional solute in its own mole fraction, rows Si, Mn, Ni,
// Mo, Cr, V; `degree` is the highest power taken.
struct InteractionPolynomial {
  std::array<double, 7> a;
  int degree;
};
using InteractionTable = std::array<InteractionPolynomial, 6>;

// The table of the kinetics program and of the bainite stage.
extern const InteractionTable interaction_table;

// Converts the composition in place to mole fractions (imol = 0: slots C..V
// in wt%, iron by difference; imol = 1: the eight slots are molar amounts and
// are only normalised) and returns the alloy terms: w the carbon-carbon
// interaction energy of austenite (J/mol; 8054 exactly without substitutional
// solute), xbar the carbon mole fraction cut towards zero to four decimals,
// t10 and t20 the alloy terms of the iron free-energy change.
void omega(Composition& c, double& w, double& xbar, double& t10, double& t20, int imol);
// The same with another table of interaction polynomials.
void omega(Composition& c, double& w, double& xbar, double& t10, double& t20, int imol,
           const InteractionTable& table);

// Free-energy change of iron from austenite to ferrite (J/mol) at T (K) with
// the alloy terms: the pure-iron difference taken 100·t20 K lower, plus
// 141·4.187·t10. Negative where ferrite is the more stable phase.
double energy(double T, double t10, double t20);

// Free energy of austenite minus that of ferrite for pure iron (J/mol) at T
// (K), a quartic in twelve temperature ranges (cal/mol, times 8.314/1.9858).
// The pieces do not join exactly; a range bound takes the upper range.
double galga(double T);

}  // namespace thermo
