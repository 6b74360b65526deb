// The preparation program: reads the steel's composition, grain size and
// thermal history, finds its Ae3, Bs and Ms and the cooling rates through
// the transformation ranges, and writes the kinetics program's answers
// (inpvornak.dat) and the summary hermes.dat. One source, three builds.
#pragma once

#include "platform/textio.hpp"
#include "thermo/composition.hpp"

namespace preparation {

// The thresholds of the thermal history, in the order they are passed.
inline constexpr const char* threshold_name[3] = {"Ae3", "Bs", "Ms"};

// sarvik3: the full dialogue; sarvik2: no interfacial-energy question, 0.033
// J/m2 written; prep: no dialogue, the smooth-history rule, 0.025 J/m2.
enum class Build { sarvik3, sarvik2, prep };

// The run's working state, zero at the start.
struct PrepareState {
  thermo::Composition comp;      // wt% as read; slot Fe = 100 minus the seven
  thermo::Composition tempcomp;  // working copy handed to the steel library
  double eqgrsize;               // prior-austenite grain size, m
  double interface;              // austenite-ferrite interfacial energy typed, J/m2
  int option;                    // menu answer
  double ratefix;                // constant cooling rate typed, deg C/s
  double ae3t, bs, ms;           // deg C
  double w, xbar, t10, t20;      // alloy terms
  double w1;                     // carbon-carbon interaction energy of ferrite, J/mol
  double r;                      // gas constant, J/(mol K)
  int i1, i2, i3;                // Ae3 scan, K
  int jtl, jth, jt;              // first Bs pass, K
  double targett[3];             // Ae3, Bs, Ms: the thresholds of the history, deg C
  double subrate[3];             // cooling rates at the crossings, deg C/s
  double oldtime, oldtemp;       // previous point of temper.dat (s, deg C)
  double newtime, newtemp;       // point just read
  int oldline, newline;          // their lines in temper.dat
  double prevtime;               // the point read before the one just read (s)
  int prevline;                  // and its line; 0 before the first point
  int crossline[3];              // lines of the points that passed Ae3, Bs, Ms
  double rateup, ratedo;         // upper and lower cooling rate, deg C/s
  double xtosl, xtocn, xtosl2, xtocn2;  // T0 and T0' carbon lines (not used further)
};

// Cooling rates from the thermal history (header line, then one point of
// time in s and temperature in deg C a line), with the thresholds targett
// taken in the order Ae3, Bs, Ms, each passed by the first later point
// strictly below it, one threshold a point.
// Smooth rule: subrate(k) is the rate over the two consecutive points across
// which the history passes threshold k (the first point is never tested);
// rateup is the mean of the rates at Ae3 and Bs, ratedo of those at Bs and Ms.
void smooth_history(PrepareState& st, plat::Input& temper);
// Noisy rule: the chord rates from the first point below Ae3 to the first
// below Bs (rateup) and from there to the first below Ms (ratedo).
void noisy_history(PrepareState& st, plat::Input& temper);

// The whole run of one build in the working directory; returns the exit
// status (every failure ends the run at once with a message and status 1).
int prepare(Build build);

}  // namespace preparation
