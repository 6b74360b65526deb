// outvornak.dat: the ferrite stage's result, written by the kinetics program
// and read by tovrel (lines 1 and 2) and by finish (line 1). Line 1: the
// fractions of ferrite (allotriomorphic plus Widmanstaetten), pearlite and
// austenite; line 2: the temperature of the last step and the remaining
// austenite's carbon; free format, in double precision. Three lines of text
// that name them follow, which no reader reads.
#pragma once

#include "platform/textio.hpp"

namespace chainfiles {

inline constexpr const char* outvornak_file = "outvornak.dat";

struct OutVornak {
  double vferr = 0.0;   // allotriomorphic plus Widmanstaetten ferrite
  double vpearl = 0.0;  // pearlite
  double vaus = 0.0;    // austenite left
  double temp = 0.0;    // degC, the temperature of the last step
  double carbon = 0.0;  // wt%, the remaining austenite's carbon
};

// The line of each value, from 1.
inline constexpr int outvornak_fractions_line = 1;
inline constexpr int outvornak_carbon_line = 2;

void write_outvornak(plat::Output& out, const OutVornak& o);

// Line 1 alone, or lines 1 and 2: one free-format read a line, whose values
// must be finite (a failure ends the run with a message naming
// outvornak.dat and the line). A null value leaves its member as it stands.
// The three fractions of line 1 must be fractions of the specimen: ferrite
// and pearlite each within [0, 1], the three together no more than 1, and
// the austenite at most 1. The austenite is the remainder that the kinetics
// program does not clip: a negative one is the negative-austenite rule's
// business, as long as the ferrite and pearlite it is taken from hold it
// (the austenite not below minus their sum). Else the run ends naming
// outvornak.dat, the line, the value and the reason.
void read_outvornak_fractions(plat::Input& in, OutVornak& o);
void read_outvornak(plat::Input& in, OutVornak& o);

}  // namespace chainfiles
