// Tie-line corners of an iron-carbon-solute austenite at one temperature:
// austenite/ferrite (ga) and austenite/cementite (gc), each in
// paraequilibrium (peq: only carbon redistributes), in local equilibrium
// without partitioning of the solute (np) and in local equilibrium with
// partitioning at the carbon activity of the bulk austenite (eq).
//
// Each solver is a Newton search on the carbon mole fraction of the
// austenite corner, with the slope taken by a central difference. It reads
// the entries of carbon, of iron and of the solute im of `hill` and `trans`,
// filled for the same temperature, and writes mole fractions in the pearlite
// element order: x the austenite corner, y the ferrite or cementite corner.
// The gas constant of these solvers is r_gas_pearlite, 8.314 J/(mol K).
#pragma once

#include <cmath>

#include "kinetics/pearlrecords.hpp"

namespace kinetics::pearlite {

// Passes a solver makes at most before it keeps its last iterate.
inline constexpr int max_passes = 10000;

enum class SearchEnd {
  converged,     // the residual passed the stop test
  not_a_number,  // the residual is not a number: no test can pass
  bound,         // max_passes made without passing the test
};

struct Search {
  SearchEnd end;
  int passes;  // passes made, the last one included
};

// The Newton search that all six solvers share, on the austenite carbon v
// from its start value, with difference step h. A pass evaluates the
// residual at v - h, v + h and v, in this order, so that what the residual
// leaves in the corners belongs to v. stop(F) is the solver's stop test on
// F(v), run once a pass; guard(old, new) corrects the next v.
template <class Residual, class Stop, class Guard>
Search newton(double v, double h, Residual residual, Stop stop, Guard guard) {
  for (int pass = 1; pass <= max_passes; ++pass) {
    const double fm = residual(v - h);
    const double fp = residual(v + h);
    const double f = residual(v);
    if (stop(f)) return {SearchEnd::converged, pass};
    if (std::isnan(f)) return {SearchEnd::not_a_number, pass};
    v = guard(v, v - 2.0 * h * f / (fp - fm));
  }
  return {SearchEnd::bound, max_passes};
}

// Guards on the next carbon: a value below 0 becomes half the old one; the
// ferrite solvers also pull a value above 0.25 (npga0) or above 1 (eqga0)
// halfway back from the old one.
double no_guard(double old, double v);
double guard_below_zero(double old, double v);
double guard_npga0(double old, double v);
double guard_eqga0(double old, double v);

// Residuals of the six solvers at austenite carbon x1 (J/mol, or divided by
// RT for npga0 and eqga0); each writes the corners that belong to x1.
double fpeqga0(double t, double x1, Slots& x, Slots& y, int im, const Hill& hill,
               const Trans& trans);
double fpeqgc0(double t, double x1, Slots& x, Slots& y, int im, const Hill& hill,
               const Trans& trans);
double fnpga0(double t, double x1, Slots& x, Slots& y, int im, const Hill& hill,
              const Trans& trans);
double fnpgc0(double t, double x1, Slots& x, Slots& y, int im, const Hill& hill,
              const Trans& trans);
double feqga0(double t, double x1, Slots& x, Slots& y, double activ, int im, const Hill& hill);
double feqgc0(double t, double x1, Slots& x, Slots& y, double activ, int im, const Hill& hill);

// Paraequilibrium austenite/ferrite: both phases keep the bulk solute-to-iron
// ratio. Writes x[C], x[im], y[C], y[im].
Search peqga0(double t, Slots& x, Slots& y, int im, const Hill& hill, const Trans& trans);

// Paraequilibrium austenite/cementite: the metal sublattice of cementite
// keeps the bulk ratio; the cementite carbon (0.25) is the caller's. Writes
// x[C], x[im], x[Fe], y[im] (fraction of the metal sublattice), y[Fe].
Search peqgc0(double t, Slots& x, Slots& y, int im, const Hill& hill, const Trans& trans);

// Local equilibrium austenite/ferrite, ferrite of the bulk solute content.
// Writes x[C], x[im], y[C], y[im]. Its tolerance is relaxed tenfold every
// eleven passes.
Search npga0(double t, Slots& x, Slots& y, int im, const Hill& hill, const Trans& trans);

// Local equilibrium austenite/cementite, cementite of the bulk solute
// content. Writes x[C], x[im], y[C] = 0.25, y[im] (fraction of the whole
// cementite). Starts from 0.99 times the bulk solute mole fraction.
Search npgc0(double t, Slots& x, Slots& y, int im, const Hill& hill, const Trans& trans);

// Local equilibrium austenite/ferrite with partitioning: the austenite corner
// has the carbon activity activ of the bulk. Writes as npga0. Stops at any
// zero of its residual, inside the fractions' range or not.
Search eqga0(double t, Slots& x, Slots& y, double activ, int im, const Hill& hill,
             const Trans& trans);

// Local equilibrium austenite/cementite with partitioning at the bulk carbon
// activity activ. Writes as npgc0.
Search eqgc0(double t, Slots& x, Slots& y, double activ, int im, const Hill& hill,
             const Trans& trans);

// Carbon activity of austenite of carbon x1 and solute x2 (mole fractions),
// x1 exp(e11 x1 + e12 x2) with e11 = epsg[C][C] and e12 = epsg[C][im].
// The temperature is not read.
double acg0(double t, double x1, double x2, double e11, double e12);

// The solute mole fraction at which austenite of carbon x1 has the carbon
// activity a: the inverse of acg0 in its solute argument.
double x2ac0(double t, double x1, double a, double e11, double e12);

}  // namespace kinetics::pearlite
