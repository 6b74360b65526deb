// Ae3, bainite-start and martensite-start temperatures of a steel, each by a
// scan of a temperature grid (integers, K) and a least-squares line through
// its points; the T0 and T0' carbon lines near Bs. Results in deg C, taken
// as K - 273.
#pragma once

#include "thermo/composition.hpp"
#include "thermo/report.hpp"
#include "thermo/steel.hpp"

namespace thermo {

// ---------------------------------------------------------------------------
// Ae3

// Room for the points of one Ae3 scan.
inline constexpr int ae3_table = 40;
// Bound of the Newton search for the boundary carbon at one temperature
// (steps); the searches of the preparation grids take at most about a hundred.
inline constexpr long ae3_max_steps = 100'000;

// How the Ae3 calculation ended.
enum class Ae3End {
  ok,
  search_bound,         // a boundary-carbon search missed 1 J/mol within ae3_max_steps
  search_not_a_number,  // a boundary-carbon residual was not a number
  too_few_points,       // a scan stored fewer than two points: no line to fit
  no_window,            // the first Ae3 is no temperature in whole kelvin
};

// What one Ae3 scan did: the temperatures it visited (how many, the first
// and the last, deg C), the points it stored, its longest Newton search for
// the boundary carbon (steps) and the Ae3 of its line (deg C; not a number
// when the scan ended before its line). A scan that did not run is all zero.
struct Ae3Scan {
  int visited;
  int stored;
  int first_c, last_c;
  long most_steps;
  double estimate;
};

// How the Ae3 calculation ended, and what its first and its refined scan did.
struct Ae3Outcome {
  Ae3End end;
  Ae3Scan scans[2];
};

// Ae3 (deg C) of the composition c (wt%, slot Fe by difference; c is not
// changed): the temperature at which the austenite carbon on the
// ferrite/austenite boundary equals the steel's. A first scan over i1..i2 K
// by i3 K, from a boundary carbon of 0.1, stops at the first temperature
// whose boundary carbon falls below 0.001 (that temperature is not stored)
// or when its table is full; a line through the stored points gives a first
// Ae3, whose truncation i sets the refined scan i + 264 .. i + 282 K by 3 K,
// and the refined scan's line gives ae3t. On return i1, i2, i3 hold the
// refined window. r is the gas constant (J/(mol K)). Unless the end is ok,
// ae3t is not a number.
Ae3Outcome qev_steel_aa3(const Composition& c, double& ae3t, double r, int& i1, int& i2,
                         int& i3);

// The refined Ae3 window about a first estimate (deg C): i + 264 .. i + 282 K
// by 3 K with i the estimate truncated towards zero. False, and the window
// unchanged, when the estimate is not a number or too large for whole kelvin.
bool ae3_window(double first, int& i1, int& i2, int& i3);

// ---------------------------------------------------------------------------
// Bs and Ms

// Room for the grid points of one Bs pass and for the T0 rows: the steel
// library's, and the most any caller may ask for (the bainite stage's).
inline constexpr int bsms_table = 100;
inline constexpr int bsms_room_max = 200;
// Room for the T0 rows of the window about Bs (it holds at most 8).
inline constexpr int bsms_window = 20;

// FTO at Bs, the stored energy of the T0' carbon and the carbon cap of the
// martensite-start quartic are the thermodynamic report's (report.hpp); the
// T0 search has its own evaluation cap (nopartition.hpp).

// How the Bs and Ms calculation ended.
enum class BsmsEnd {
  ok,
  no_second_grid,  // the first Bs is no temperature in whole kelvin: bs, ms of the first pass
  no_window,       // the final Bs is no temperature in whole kelvin: no T0 lines
  short_window,    // fewer than two T0 rows in the window: the lines are not finite
};

// The routine's working storage, with what each pass did.
struct BsmsWork {
  double fto[bsms_room_max];     // FTO of each grid point, J/mol
  double dctemp[bsms_room_max];  // temperature of each grid point or T0 row, deg C
  double xxto[bsms_room_max];    // T0 carbon of each row
  double yxto[bsms_room_max];    // T0' carbon of each row
  double vxto[bsms_window], wxto[bsms_window], ectemp[bsms_window];  // the window rows
  double bxto, cxto;          // running T0 and T0' carbon
  double cnst, slope;         // the fitted line FTO = cnst + slope·T (deg C)
  int pass;
  int points[2];              // grid points of each pass
  int upper[2];               // last grid temperature asked of each pass, K
  double bs_pass[2], ms_pass[2];
  int t0_rows;                // T0 rows written
  int window_rows;            // of them in the window
};

// Bs and Ms (deg C) of a steel of alloy terms t10, t20, w (J/mol) and carbon
// mole fraction xbar, w1 the carbon-carbon interaction energy of ferrite
// (J/mol). A first pass fits FTO at xbar against deg C over jtl..jth K by jt
// K (jt > 0; the grid is left unchanged): Bs where the line reaches -400
// J/mol, Ms where it meets the martensite driving force at xbar (at most
// 0.0594); a second pass over jtl .. 20·trunc(Bs/20) + 293 K, never fewer
// than five steps, gives the results. Then the T0 and T0' carbon at 313,
// 333, ... 893 K (the rows end after the first T0' carbon of 0) and their
// lines xto = xtocn + xtosl·T (deg C) over the rows of Bs - 80 .. Bs + 60 deg C.
// r is the gas constant of the activity terms; r_fto the gas constant handed
// to the free-energy change without partition and the T0 search (the
// preparation program hands r to both).
BsmsEnd qev_steel_bsms(double t10, double t20, double w, double w1, int jtl, int jth, int jt,
                       double& bs, double& ms, double xbar, double& xtosl, double& xtocn,
                       double& xtosl2, double& xtocn2, double r);
BsmsEnd qev_steel_bsms(double t10, double t20, double w, double w1, int jtl, int jth, int jt,
                       double& bs, double& ms, double xbar, double& xtosl, double& xtocn,
                       double& xtosl2, double& xtocn2, double r, double r_fto, BsmsWork& work);

// What sets the bainite stage's Bs and Ms apart from the steel library's: the
// gas constant of the free-energy change without partition and of the T0
// search, the summation of the iron free-energy quartic, the print flag of
// the four line fits (1 prints each fit's line) and the room of a pass
// (1 to bsms_room_max grid points). The steel library's is
// {r, QuarticSum::nested, 0, bsms_table}.
struct BsmsVariant {
  double r_fto;
  QuarticSum energy_sum;
  int print;
  int room;
};
BsmsEnd qev_steel_bsms(double t10, double t20, double w, double w1, int jtl, int jth, int jt,
                       double& bs, double& ms, double xbar, double& xtosl, double& xtocn,
                       double& xtosl2, double& xtocn2, double r, const BsmsVariant& v,
                       BsmsWork& work);

}  // namespace thermo
