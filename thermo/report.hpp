// The thermodynamic report of a steel with its TTT start times, and the
// Widmanstaetten-start, bainite-start and martensite-start temperatures that
// follow from its table.
#pragma once

#include <array>

#include "thermo/composition.hpp"

namespace thermo {

// Rows of the report's table: 473, 493, ... 1173 K.
inline constexpr int report_first_kelvin = 473;
inline constexpr int report_step_kelvin = 20;
inline constexpr int report_last_kelvin = 1173;
inline constexpr int report_max_rows = 36;
static_assert(report_max_rows ==
              (report_last_kelvin - report_first_kelvin) / report_step_kelvin + 1);
// Highest rows left out of the straight-line fit of FTO against temperature.
inline constexpr int report_fit_skip = 10;

// Converts the composition (wt% in slots C..V on entry, mole fractions on
// return), prints the thermodynamic report on standard output and returns
// the alloy terms, Ws, Bs and Ms (deg C) and the report's tables, one slot a
// row from 473 K up: temperature (deg C), paraequilibrium carbon of austenite
// and the same with 50 J/mol stored in the ferrite. Slots behind the last
// row are not written. ws keeps its entry value when no row qualifies; with
// fewer than 12 rows the fit is not defined and Bs and Ms are not numbers.
void torv46(Composition& c, double& ws, double& bs, double& ms, double& t10, double& t20,
            double& w, std::array<double, 40>& stctemp, std::array<double, 40>& stxeq,
            std::array<double, 40>& stxeq2);

// Start times (s) of the displacive (sheart) and reconstructive (difft)
// C-curves at T (K) for the largest nucleation driving force gmax (J/mol,
// its magnitude taken).
void tttt(double T, double gmax, double& sheart, double& difft);

// Universal nucleation function GN (J/mol) at T (K): the driving force that
// displacive nucleation needs; negative below 944.34 K.
double wsfun(double T);

// Driving forces (J/mol) that the displacive transformations need: the
// paraequilibrium driving force (FPRO) for Widmanstätten ferrite, and the
// free-energy change without partition (FTO) for bainite, which sets Bs.
inline constexpr double ws_driving_force = -50.0;
inline constexpr double bs_driving_force = -400.0;
// Energy stored in bainitic ferrite (J/mol) at which the T0' carbon is taken.
inline constexpr double t0_stored_energy = 400.0;

// Free-energy change (J/mol) that martensite needs at carbon mole fraction x.
double martensite_need(double x);
// Carbon mole fraction above which the martensite start is taken at the
// need of this carbon: the cap on x of martensite_need.
inline constexpr double ms_carbon_cap = 0.0594;

// Widmanstaetten-start temperatures (deg C) from the FPRO column dfpro[0..n-1]
// on the grid 473 + 20 i K, over rows with FPRO at or below -50 J/mol: ws the
// highest such row with FPRO at or below GN, ws1 the highest before the
// first such row with FPRO at or above GN. Each is left as it was when no
// row sets it.
void wstine(const std::array<double, 40>& dfpro, double& ws, double& ws1, int n);

// Least-squares line y = konst + slope·x through the first n - nskip points
// of x[0..] and y[0..], with the correlation coefficient; prints one line on
// standard output when iprint is 1. Fewer than two points give no number.
void analy(int n, int nskip, double& konst, double& slope, double& corr, const double* x,
           const double* y, int iprint);

}  // namespace thermo
