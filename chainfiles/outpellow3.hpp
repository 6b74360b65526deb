// outpellow3.dat: the bainite stage's result, written by pellow4 and read by
// finish and zelk (line 1). Line 1: the fractions of prior ferrite, bainite,
// martensite and retained austenite (the last two by Koistinen and
// Marburger), the three after the prior ferrite of ferrite plus austenite;
// free format, in double precision. A line of text that names them follows,
// which no reader reads.
#pragma once

#include "platform/textio.hpp"

namespace chainfiles {

inline constexpr const char* outpellow3_file = "outpellow3.dat";

struct OutPellow3 {
  double vprior = 0.0;  // prior ferrite
  double vbain = 0.0;   // bainite
  double vmart = 0.0;   // martensite
  double vraus = 0.0;   // retained austenite
};

// The second line's text.
inline constexpr const char* outpellow3_legend =
    "Ferrite, bainite, martensite, ret.austenite               (Koistiner & Marburger)";

void write_outpellow3(plat::Output& out, const OutPellow3& o);

// Line 1: one free-format read of its four values, which must be fractions:
// each finite and within [0, 1], the four together no more than 1 (a failure
// ends the run with a message naming outpellow3.dat, the line, the value and
// the reason). A null value leaves its member as it stands.
void read_outpellow3(plat::Input& in, OutPellow3& o);

}  // namespace chainfiles
