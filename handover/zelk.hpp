// zelk: the phase history zelkphse.dat over the whole cooling, joining the
// ferrite stage's step history (zelk1.tmp) with the bainite stage's
// carbon-enrichment steps (zelk2.tmp) and result (outpellow3.dat), at the
// lower cooling rate of hermes.dat.
#pragma once

#include <array>

#include "platform/textio.hpp"

namespace handover {

// Cells of the record just read (`tarray`).
namespace zin {
// a zelk1.tmp record, and the two work cells of a ferrite-stage row
enum : int { time = 0, temp, valloy, vwid, vpearl, vtotal, carb, vferr, vaus };
// a zelk2.tmp record
enum : int { volb22 = 0, scheil, ms, bs };
// outpellow3.dat line 1
enum : int { vprior = 0, avolb, vmart2, vaust2 };
}  // namespace zin

// Columns of a zelkphse.dat row (`zelkt`).
namespace zcol {
enum : int { time = 0, temp, vaus, vferr, vpearl, vbain, vmart, vtot };
}  // namespace zcol

// The working values of one run of zelk.
struct ZelkState {
  std::array<double, 10> tarray{};  // the record just read and two work cells
  std::array<double, 8> zelkt{};    // the row being built: s, degC, six fractions
  double other1 = 0.0;  // 1 - pearlite of the last ferrite-stage row
  double vaus1 = 0.0;   // austenite of the last ferrite-stage row, after the negative-austenite rule
  double rate = 0.0;    // lower cooling rate, degC/s
  double tms = 0.0;     // Ms of hermes.dat, degC; not used
  int rows = 0;         // rows of zelkphse.dat written so far
};

// The header line of zelkphse.dat.
void write_zelk_header(plat::Output& out);

// One row of zelkphse.dat: the current `zelkt`.
void write_zelk_row(plat::Output& out, const ZelkState& s);

// One row per ferrite-stage step of zelk1.tmp, up to its end record (time
// below 0); then `other1` from the last row's pearlite. A step whose time
// lies before the step's before it, whose temperature lies below absolute
// zero, or whose phases' fractions lie outside [0, 1] ends the run.
void ferrite_rows(plat::Input& zelk1, plat::Output& out, ZelkState& s);

// hermes.dat: Ms from line 11 and the lower cooling rate from line 14,
// which must be above 0 or the run ends.
void read_hermes_rate(plat::Input& hermes, ZelkState& s);

// One bainite row, for the zelk2.tmp record in `tarray`: cooling at `rate`
// to the step's Ms, the step's bainite in place of the one before.
void bainite_row(plat::Output& out, ZelkState& s);

// One bainite row per zelk2.tmp record before its last, whatever their
// Scheil sums read; the last record gives the two martensite rows when its
// sum reads 1 or below. A last sum above 1 (the bainite stage ran through
// all its steps) gives a bainite row, and the run ends at the end of the
// file; so does a bainite step whose Ms lies below absolute zero.
void bainite_rows(plat::Input& zelk2, plat::Input& outpellow3, plat::Output& out, ZelkState& s);

// The two martensite rows, from the bainite stage's result, just above and
// just below the Ms of the record in `tarray`, neither warmer than the row
// before: 1 % above Ms (or where the history already lies, when that is
// lower) and 1 % below that. An Ms at or below absolute zero gives one row
// instead, at the end of the cooling, with the bainite stage's result.
void martensite_rows(plat::Input& outpellow3, plat::Output& out, ZelkState& s);

// The end of the cooling at 25 degC, reached at `rate` from the row in
// `zelkt`; a row at or below 25 degC stays where it is.
void closing_point(ZelkState& s);

// The closing row at 25 degC, reached at `rate`; fractions unchanged. A
// history whose last row lies at or below 25 degC has none.
void closing_row(plat::Output& out, ZelkState& s);

// The whole run in the working directory.
void zelk(ZelkState& s);

}  // namespace handover
