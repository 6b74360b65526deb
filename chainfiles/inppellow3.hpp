// inppellow3.dat: the bainite stage's answers, written by tovrel and read by
// pellow4 on standard input. Ten free-format lines, reals in double
// precision unless said: line 1 the isothermal transformation temperature,
// the prior-ferrite fraction, the isothermal hold time (in single precision)
// and the hold flag (an integer); line 2 the cooling rate; line 3 the steel's
// identification number (an integer); lines 4 to 10 the seven contents.
#pragma once

#include "chainfiles/common.hpp"
#include "platform/textio.hpp"

namespace chainfiles {

inline constexpr const char* inppellow3_file = "inppellow3.dat";

struct InpPellow3 {
  double tiso = 0.0;    // degC, isothermal transformation temperature
  double vprior = 0.0;  // prior ferrite, fraction of ferrite plus austenite
  double timiso = 0.0;  // s, isothermal hold time; written in single precision
  int jnoiso = 0;       // hold flag, 1: no hold before the continuous cooling
  double cool = 0.0;    // degC/s, cooling rate
  int id = 0;           // identification number of the steel
  Contents c{};         // wt%
};

void write_inppellow3(plat::Output& out, const InpPellow3& a);

// Line 1, with an error exit and without an end-of-file exit: ok, or
// bad_field at a field that is not a number of its kind (the values before
// it read, the rest of its line dropped). A null value leaves its member as
// it stands, here and below.
plat::ReadEnd read_inppellow3_hold(plat::Input& in, InpPellow3& a);

// Line 2, without exits (a failure ends the run with a message naming the
// input and the line).
void read_inppellow3_cooling(plat::Input& in, InpPellow3& a);

// The whole file as written, one free-format read a line without exits (a
// bad field of line 1 ends the run too). The bainite stage reads lines 3 to
// 10 through its composition dialogue instead, which asks again after an
// unreadable line and may take a content out of its range for the reply of
// its range dialogue.
void read_inppellow3(plat::Input& in, InpPellow3& a);

}  // namespace chainfiles
