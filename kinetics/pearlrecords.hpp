// Thermodynamic description of the austenite for the pearlite model: an
// iron-carbon alloy with one substitutional solute, in the pearlite model's
// own element order and with its own data. The records `trans` (composition)
// and `hill` (standard-state terms and interaction parameters at one
// temperature) carry that description to the tie-line solvers.
#pragma once

#include <array>

#include "thermo/composition.hpp"
#include "thermo/conversion.hpp"

namespace kinetics::pearlite {

// Positions of the pearlite element order. It differs from the main order
// (thermo::C, Si, Mn, Ni, Mo, Cr, V, Fe): here position 4 is Cr, 5 is Mo and
// 6 is Cu. Positions Si to Cu are the substitutional solutes.
enum Slot : int { C = 0, Si, Mn, Ni, Cr, Mo, Cu, Fe };
inline constexpr int n_slots = 8;
inline constexpr int first_solute = Si;
inline constexpr int last_solute = Cu;

// Eight values in the pearlite element order.
using Slots = std::array<double, n_slots>;

// Atomic weight of copper (g/mol), an element only the pearlite model has.
inline constexpr double copper_weight = 63.55;

// Atomic weights (g/mol) in the pearlite element order: those of the
// composition conversion, element by element, and copper's.
inline constexpr Slots an = [] {
  Slots a{};
  a[C] = thermo::atomic_weight[thermo::C];
  a[Si] = thermo::atomic_weight[thermo::Si];
  a[Mn] = thermo::atomic_weight[thermo::Mn];
  a[Ni] = thermo::atomic_weight[thermo::Ni];
  a[Cr] = thermo::atomic_weight[thermo::Cr];
  a[Mo] = thermo::atomic_weight[thermo::Mo];
  a[Cu] = copper_weight;
  a[Fe] = thermo::atomic_weight[thermo::Fe];
  return a;
}();

// Carbon mole fraction of cementite, Fe3C: the carbon of every cementite
// corner.
inline constexpr double cementite_carbon = 0.25;

// Composition of the austenite in three forms.
struct Trans {
  Slots xmol;  // mole fractions; xmol[Fe] = 1 - (sum of the others)
  Slots wpct;  // wt%; wpct[Fe] = 100 - (sum of the others)
  Slots ufe;   // solute atoms per iron atom (solute positions only)
};

// Standard-state terms (J/mol) and interaction parameters (dimensionless) of
// austenite, ferrite and cementite at one temperature. Two-index entries are
// [i][j] by element position; entries never given a value stay 0.
struct Hill {
  double gcem;          // iron cementite per metal atom against austenite, J/mol
  Slots gpara;          // ferrite against austenite for paraequilibrium, J/mol (gpara[Fe]: iron)
  Slots epsg[n_slots];  // austenite: [C][C], [C][j] and [j][j]
  Slots kcem;           // iron-solute j interaction on the metal sublattice of cementite, J/mol
  Slots epsa[n_slots];  // ferrite: [C][C] and [j][j]
  Slots pcem;           // alloy cementite of solute j per metal atom, J/mol
  Slots gpart;          // ferrite against austenite of C and of Mn, Cr for local equilibrium, J/mol
};

// wt% and mole fractions in the pearlite element order. mode != 0: wt% to
// mole fractions (wt[Fe] is set to the iron balance first); mode == 0: mole
// fractions to wt% (x[Fe] is set to the iron balance first).
void conv(int mode, Slots& wt, Slots& x);

// Free energy of ferrite minus austenite of pure iron (J/mol) at t (K), with
// the alloy terms t10 (adds 141 cal/mol per unit) and t20 (shifts the
// temperature by 100 t20 K). Negative where ferrite is the more stable.
double pearlenergy(double t, double t10, double t20);

// Carbon-carbon interaction energy of the austenite (J/mol) from the contents
// wt[C..Cu] in wt%, by the main composition conversion applied position by
// position: the positions of Cr, Mo and Cu are read there as Mo, Cr and V.
// 8054 J/mol when no substitutional solute is present.
void pearlomega(const Slots& wt, double& w);

// A trace of manganese (wt%) that stands in for the solute of a steel that
// has none in positions Si to Cu: the model needs one solute, and with a
// trace its tie-line corners lie close to those of the iron-carbon system.
// The no-partition cementite solver starts its carbon at 0.99 times the
// solute mole fraction and steps 1e-6 either side, so the trace keeps that
// start (about 5e-6) clear of the step.
inline constexpr double trace_solute = 5e-4;

// Fills `trans` from the contents c[C..Cu] (wt%): wt%, mole fractions and
// solute-to-iron ratios. Sets im to the highest solute position whose mole
// fraction is not zero; a steel without solute is given the manganese trace.
void fill_trans(const Slots& c, Trans& trans, int& im);

// Fills every valued entry of `hill` at t (K).
void fill_hill(double t, Hill& hill);

}  // namespace kinetics::pearlite
