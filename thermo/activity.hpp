// Quasi-chemical model of carbon in austenite and ferrite: iron and carbon
// activities of austenite with their Newton slopes, the parallel-tangent
// nucleus of ferrite, the driving forces at one temperature and the
// paraequilibrium Ae3.
#pragma once

#include "thermo/composition.hpp"
#include "thermo/constants.hpp"

namespace thermo {

// Carbon-carbon interaction energy of ferrite, J/mol.
inline constexpr double w1_ferrite = 48570.0;
// Enthalpy (J/mol) and entropy (J/(mol K)) terms of carbon in austenite.
inline constexpr double h_austenite = 38575.0;
inline constexpr double s_austenite = 13.48;

// Enthalpy (J/mol) and entropy (J/(mol K)) terms of carbon in ferrite at T
// (K): one pair below 1000 K, another above; at 1000 K itself the alloy
// thermodynamics takes the lower pair, the steel library the upper one
// (qev_steel_ferrite_terms). A T that is not a number takes the upper pair.
enum class At1000K { lower_pair, upper_pair };
void ferrite_carbon_terms(double T, double& h1, double& s1, At1000K at = At1000K::lower_pair);

// How a search ended: on its tolerance, on a residual that is not a number,
// or at its bound of steps.
enum class SearchEnd { tolerance, not_a_number, bound };

// Natural log of the iron activity of austenite of carbon mole fraction x;
// aj = 1 - exp(-w/RT). Needs x < 0.5; tends to 0 as x goes to 0.
double afeg(double x, double aj);
// Form of the last term of afeg: ln(Q^6), or 6·ln(Q), which has the same
// value where Q > 0 and is not a number where Q < 0.
enum class IronLogForm { log_of_power, six_logs };
double afeg(double x, double aj, IronLogForm form);

// Newton slope of afeg against x used by every paraequilibrium search. Not
// the derivative: its last term is +12/(2x - 1) where the derivative has
// -12/(2x - 1), so it is afeg' + 24/(2x - 1), many times the true slope at
// low carbon. The searches' stopping points depend on it.
double dafeg(double x, double aj);

// Natural log of the carbon activity of austenite of carbon mole fraction x
// at T (K); w the carbon-carbon interaction energy (J/mol), R the gas
// constant. For x at or below 1e-10 it answers ln(1e-10). Needs x < 0.5.
double cg(double x, double T, double w, double R);
// The same formula for every x, without the small-carbon answer.
double cg_formula(double x, double T, double w, double R);

// Derivative of cg against x. Needs 0 < x < 0.5 (no small-carbon guard).
double dcg(double x, double T, double w, double R);

// Rules of the parallel-tangent search: a start at or below `floor_below`
// (or not a number) becomes `floor_value`; the search stops when the residual is at most
// `tolerance` (J/mol) or after `max_passes` passes.
struct NucleusRules {
  double floor_below;
  double floor_value;
  double tolerance;
  long max_passes;
};
// Bound of the nucleus search (passes). Carbon near the lowest contents
// (0.0001 to 0.001 wt%) can need 6 to 8 million passes at 473 K before one
// pass happens to meet the tolerance; at the bound the search stops after
// an evaluation, so a1, x and the balance belong to the same pass.
inline constexpr long gmaax_max_passes = 10'000'000;
inline constexpr NucleusRules nucleus_rules{0.0, 1e-13, 0.01, gmaax_max_passes};

// Start of the nucleus search at T (K): 6.3998e-7 T - 3.027e-4, floored by
// the rules and capped at 0.00032 (positive above 472.98 K, capped from
// 973.0 K up).
double nucleus_start(double T, const NucleusRules& rules = nucleus_rules);

// Parallel-tangent nucleus of ferrite in austenite of ln a(C) = a and
// ln a(Fe) = afe at T (K), f the iron free-energy change (J/mol): returns
// a1, ln a(C) of the ferrite nucleus, and x, its carbon mole fraction (the
// entry value is ignored). `balance` is f + RT(ln a(Fe) of the nucleus - afe)
// of the last pass, the driving force that the balance fixes; the search
// fixes x only to its order of magnitude at low temperatures, where the
// rounding of the ferrite terms scatters the residual from pass to pass.
SearchEnd gmaax(double& a1, double a, double w1, double f, double R, double T, double& x,
                double afe, double h1, double s1, double& balance, long& passes,
                const NucleusRules& rules = nucleus_rules);
void gmaax(double& a1, double a, double w1, double f, double R, double T, double& x, double afe,
           double h1, double s1);

// Largest driving force for ferrite nucleation (J/mol): RT(a1 - a) of the
// nucleus, or the balance value when the search met its bound.
double nucleus_gmax(SearchEnd end, double R, double T, double a1, double a, double balance);

// Bound of each paraequilibrium Newton search (steps).
inline constexpr long paraeq_max_steps = 100'000;

// How a paraequilibrium search forms its products of R, T and the iron
// activity (or its slope) v: R·T first, (R·T)·v, or v first, (v·R)·T. The
// two give different last bits, and the stopping points follow them.
enum class RtProduct { rt_first, value_first };

// What sets one paraequilibrium search apart: the form of afeg's last term,
// the order of its products and its bound of steps.
struct ParaeqRules {
  IronLogForm form;
  RtProduct product;
  long max_steps;
};
// The alloy thermodynamics' search.
inline constexpr ParaeqRules paraeq_rules{IronLogForm::log_of_power, RtProduct::rt_first,
                                          paraeq_max_steps};

// Paraequilibrium carbon of austenite at T (K): Newton on
// RT·afeg(xeq) - f - stored on xeq from its value on entry, with the slope
// RT·dafeg, until the residual is below 1 J/mol in magnitude. f is the iron
// free-energy change and `stored` an energy stored in the ferrite (J/mol).
// Keeps the last value at the bound or on a residual that is not a number;
// steps returns the number of Newton steps taken.
SearchEnd paraeq_carbon(double& xeq, double T, double f, double aj, double stored, double R);
SearchEnd paraeq_carbon(double& xeq, double T, double f, double aj, double stored, double R,
                        const ParaeqRules& rules, long& steps);

// Driving forces (J/mol) of austenite of the given mole fractions (carbon
// slot read) with its alloy terms at T (K): fpro, the paraequilibrium
// driving force, and gmax, the largest driving force for nucleation.
void ag(const Composition& c, double w, double t10, double t20, double T, double& gmax,
        double& fpro);

// Paraequilibrium Ae3 (deg C) of a steel of the given mole fractions: the
// highest of 1183, 1182, ... 573 K at which the paraequilibrium carbon of
// austenite is at least the steel's, minus 273.15 (kelvin_offset_ae3_spacing,
// not the 273.0 of the other offsets). pae3 is left as it was when no
// temperature of the scan qualifies.
void high(const Composition& c, double w, double t10, double t20, double& pae3);

}  // namespace thermo
