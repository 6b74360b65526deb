// finish: the final phase table results.dat, the ferrite stage's fractions
// joined with the bainite stage's, all as fractions of the whole specimen.
#pragma once

#include "platform/textio.hpp"

namespace handover {

// The working values of one run of finish.
struct FinishState {
  double vferr = 0.0;   // allotriomorphic plus Widmanstaetten ferrite
  double vpearl = 0.0;  // pearlite
  double vaus = 0.0;    // austenite left by the ferrite stage
  double vtemp = 0.0;   // the bainite stage's prior ferrite; not used
  double vbain = 0.0;   // bainite: of ferrite plus austenite as read, then of the specimen
  double vmart = 0.0;   // martensite (Koistinen and Marburger), likewise
  double vraus = 0.0;   // retained austenite, likewise
  double vtot = 0.0;    // sum of the five fractions of the table
};

// outvornak.dat line 1: ferrite, pearlite and austenite, which must be
// fractions of the specimen (a negative austenite within what the
// negative-austenite rule takes from pearlite and ferrite), or the run ends.
void read_ferrite_fractions(plat::Input& outvornak, FinishState& s);

// outpellow3.dat line 1: prior ferrite, bainite, martensite, retained
// austenite, which must be fractions that add up to no more than 1, or the
// run ends.
void read_bainite_fractions(plat::Input& outpellow3, FinishState& s);

// Turns the bainite stage's fractions (of ferrite plus austenite) into
// fractions of the specimen and sums the five phases of the table.
void scale_to_specimen(FinishState& s);

// The eleven lines of results.dat.
void write_results(plat::Output& out, const FinishState& s);

// The whole run in the working directory: outvornak.dat and outpellow3.dat
// read and closed in turn, then results.dat and the screen line.
void finish(FinishState& s);

}  // namespace handover
