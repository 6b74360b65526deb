// tovrel: the bainite stage's answer file inppellow3.dat, built from the
// preparation stage's summary hermes.dat and the ferrite stage's result
// outvornak.dat.
#pragma once

#include <array>

#include "platform/textio.hpp"
#include "thermo/composition.hpp"

namespace handover {

// Constants sent to the bainite stage on the first answer line: the
// isothermal hold time (s, single precision), the hold flag `jnoiso`, and
// the identification number of the third line.
inline constexpr float auxr = 1.0f;
inline constexpr int auxi = 1;
inline constexpr int auxj = 123;

// The working values of one run of tovrel.
struct TovrelState {
  // C, Si, Mn, Ni, Mo, Cr, V in wt% at positions thermo::C to thermo::V;
  // the carbon is replaced by the remaining austenite's.
  std::array<double, 7> c{};
  double bs = 0.0;      // the steel's bainite-start temperature, degC
  double rate = 0.0;    // lower cooling rate (between Bs and Ms), degC/s
  double vtferr = 0.0;  // allotriomorphic plus Widmanstaetten ferrite
  double vp = 0.0;      // pearlite
  double va = 0.0;      // austenite left by the ferrite stage
  double bs2 = 0.0;     // temperature at which the ferrite stage ended, degC; not used
  double vrferr = 0.0;  // ferrite fraction within ferrite plus austenite
};

// hermes.dat: the seven contents from lines 1 to 7, `bs` from line 10 and
// `rate` from line 14; lines 8, 9 and 11 to 13 are skipped whole.
void read_hermes_steel(plat::Input& hermes, TovrelState& s);

// outvornak.dat: the three fractions of line 1, then the end temperature and
// the remaining austenite's carbon (wt%) of line 2, which replaces c[C].
void read_ferrite_stage(plat::Input& outvornak, TovrelState& s);

// Ferrite as a fraction of ferrite plus austenite, the prior ferrite of the
// bainite stage. A ferrite stage that ended fully pearlitic leaves neither
// (0/0); its prior ferrite is 0.
double prior_ferrite(double vtferr, double va);

// The carbon (wt%) of answer line 4: the remaining austenite's carbon c[C],
// or, where the bainite stage enriches a high-silicon steel's carbon by the
// prior ferrite vrferr, the carbon that its rule turns back into c[C], so
// that the chain enriches the carbon once.
double bainite_stage_carbon(const std::array<double, 7>& c, double vrferr);

// The ten free-format answer records of the bainite stage.
void write_inppellow3(plat::Output& out, const TovrelState& s);

// The whole run in the working directory: hermes.dat, then outvornak.dat,
// each read and closed in turn, then inppellow3.dat written.
void tovrel(TovrelState& s);

}  // namespace handover
