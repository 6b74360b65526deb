// Composition conversion: wt% to mole fractions with the alloy terms of the
// free-energy model, and a carbon mole fraction back to wt%.
#pragma once

#include <array>

#include "thermo/composition.hpp"

namespace thermo {

// Atomic weights (g/mol) of the composition conversion, in the main element
// order; the pearlite model takes the same in its own order.
inline constexpr std::array<double, n_elements> atomic_weight = {12.0115, 28.09, 54.94, 58.71,
                                                                 95.94,   52.0,  50.94, 55.84};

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

// Carbon wt% (into wt) of the alloy whose substitutional solutes keep the
// mole fractions of the composition c (wt%, slots C to V read) and whose
// carbon mole fraction is x; iron takes up the change of carbon. Uses the
// kinetics program's own atomic weights, not those of omega.
void mftowgt(const Composition& c, double x, double& wt);

}  // namespace thermo
