// Thermodynamics of the bainite stage: the incubation times of the shear
// C-curve on a temperature grid, and the bainite-start and martensite-start
// temperatures with the T0 and T0' carbon lines near Bs, for the austenite of
// one carbon-enrichment step. Several routines bear the names of routines of
// the alloy thermodynamics and of the steel library and differ from them in
// a constant or a tolerance; they live here, apart from their namesakes. The
// carbon terms of ferrite are the steel library's, qev_steel_ferrite_terms
// (its upper pair from 1000 K on, not above it as in the alloy thermodynamics).
#pragma once

#include <array>

#include "thermo/aa3_bsms.hpp"
#include "thermo/activity.hpp"
#include "thermo/composition.hpp"
#include "thermo/constants.hpp"
#include "thermo/steel.hpp"

namespace bainite {

// Free-energy change of iron from austenite to ferrite (J/mol) at T (K) with
// the alloy terms t10 and t20: the steel library's function, its quartic
// summed term by term (the library sums it in nested form; the two differ in
// the last bits). The shear C-curve and the Bs and Ms scans take it so.
inline constexpr thermo::QuarticSum energy_sum = thermo::QuarticSum::term_by_term;
inline double energy(double T, double t10, double t20) {
  return thermo::qev_steel_energy(T, t10, t20, energy_sum);
}

// Natural log of the carbon activity of austenite of carbon mole fraction x
// at T (K). The formula of the alloy thermodynamics for every x: there is no
// small-carbon answer, so x must be positive (the input bounds keep it so).
double cg(double x, double T, double w, double R);

// Carbon mole fraction at which FTO + e = 0 (e = 0: T0; e = 400 J/mol: T0')
// by Newton with the slope g91 from the start x, to within 10 J/mol, at most
// nine evaluations of FTO; the count stays inside. A step to x at or below
// 1e-12 ends the search with x = 0.
void axto(double h, double s, double h1, double s1, double& x, double T, double w, double w1,
          double f, double aj, double aj1, double e);

// Rules of this stage's nucleus search: a start below 1e-8 is raised to
// 1e-8, and the search stops within 10 J/mol (its bound as in the alloy
// thermodynamics).
inline constexpr thermo::NucleusRules nucleus_rules{1e-8, 1e-8, 10.0, thermo::gmaax_max_passes};

// Parallel-tangent nucleus of ferrite (see thermo::gmaax) with this stage's
// rules: a1 and x out. `balance` is the driving force that the balance fixes
// at the last pass, the value to take when the search meets its bound.
thermo::SearchEnd gmaax(double& a1, double a, double w1, double f, double r, double T, double& x,
                        double afe, double h1, double s1, double& balance, long& passes);

// Room for the grid of the shear C-curve.
inline constexpr int grid_room = 26;
using GridTable = std::array<double, grid_room>;

// For the composition c (wt%, slots C..V read, c unchanged) converts a copy
// into mole fractions ac with its alloy terms t10, t20, w, sets w1 to 48570
// J/mol, and for T = jtlow, jtlow + jt, ... up to jthigh K (integers)
// returns each grid temperature in ktemp and the incubation time of the
// shear C-curve at the largest nucleation driving force in sheart (s).
// Returns the number of grid points written (no more than the room).
int baintt(GridTable& ktemp, GridTable& sheart, const thermo::Composition& c,
           thermo::Composition& ac, int jt, int jthigh, int jtlow, double& t10, double& t20,
           double& w, double& w1);

// Room in the working tables of the Bs and Ms scans.
inline constexpr int bsms_room = 200;

// Bs and Ms (deg C) of austenite of alloy terms t10, t20, w (J/mol) and
// carbon mole fraction xbar (full precision), w1 the carbon-carbon
// interaction energy of ferrite: a first pass fits FTO at xbar against deg C
// over itlow..ithigh K by it K; Bs where the line reaches -400 J/mol, Ms
// where it meets the driving force that martensite needs at xbar (at most
// 0.0594); a second pass over itlow .. 20·trunc(Bs/20) + 293 K (never fewer
// than five steps) gives the results. Then the T0 and T0' carbon at 313,
// 333, ... 893 K (the rows end after the first T0' carbon of 0) and their
// lines xto = xtocn + xtosl·T (deg C) over the rows of Bs - 80 .. Bs + 60
// deg C. Every line fit prints its line when jp is 1; jstep is not used.
// The steel library's routine with this stage's constants: 8.3143
// (r_gas_bainite_bsms) in the quasi-chemical terms, 8.31432
// (r_gas_quasichemical) in the free-energy change without partition,
// the iron free energy summed term by term, room for 200 grid points.
thermo::BsmsEnd bsms(double t10, double t20, double w, double w1, int itlow, int ithigh, int it,
                     double& bs, double& ms, double xbar, double& xtosl, double& xtocn,
                     double& xtosl2, double& xtocn2, int jp, int jstep);

}  // namespace bainite
