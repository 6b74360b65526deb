// Test support for the hand-over programs: the files that the earlier
// programs of the chain hand over, written through the chain's files
// library from the tests' values, into a stream or into a scratch working
// directory.
#pragma once

#include <string>
#include <vector>

#include "chainfiles/hermes.hpp"
#include "chainfiles/outpellow3.hpp"
#include "chainfiles/outvornak.hpp"
#include "chainfiles/zelk1.hpp"
#include "chainfiles/zelk2.hpp"
#include "platform/textio.hpp"
#include "tests/support/scratch.hpp"

namespace handover_test {

// The preparation program's summary of the tests' steel: its seven contents
// (wt%), Ae3, Bs, Ms (degC) and the upper and lower cooling rates (degC/s).
struct Hermes : chainfiles::Hermes {
  Hermes()
      : chainfiles::Hermes{{0.1, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05}, 780.1, 541.1, 398.2, 2.5, 1.5} {}
};

inline void write_hermes(plat::Output& out, const Hermes& h) { chainfiles::write_hermes(out, h); }

// The kinetics program's result: the three fractions, the last step's
// temperature and the remaining austenite's carbon, and three text lines.
inline void write_outvornak(plat::Output& out, double fvferr, double fvpearl, double fvaus,
                            double trantemp, double carb) {
  chainfiles::write_outvornak(out, {fvferr, fvpearl, fvaus, trantemp, carb});
}

// One step of the kinetics program's history.
using Step = chainfiles::Zelk1Record;

// The steps and the end-of-history record.
inline void write_zelk1(plat::Output& out, const std::vector<Step>& steps) {
  for (const Step& s : steps) chainfiles::write_zelk1_record(out, s);
  chainfiles::write_zelk1_end(out);
}

// One carbon-enrichment step of the bainite stage's history: lever-rule
// fraction, Scheil sum, Ms and Bs (degC).
using Enrichment = chainfiles::Zelk2Record;

inline void write_zelk2(plat::Output& out, const std::vector<Enrichment>& steps) {
  for (const Enrichment& e : steps) chainfiles::write_zelk2_record(out, e);
}

// The bainite stage's result: prior ferrite, bainite, martensite, retained
// austenite, then the text line.
inline void write_outpellow3(plat::Output& out, double vprior, double avolb, double vmart2,
                             double vaust2) {
  chainfiles::write_outpellow3(out, {vprior, avolb, vmart2, vaust2});
}

// The same files in a scratch working directory, by their fixed names; the
// kinetics program's result with the last step at 620.3 degC and the
// remaining austenite's carbon as given (0.4 wt% unless said).
inline void hermes(const test_support::Scratch& d, const Hermes& h = Hermes()) {
  plat::Output o;
  d.open(o, chainfiles::hermes_file);
  write_hermes(o, h);
}

inline void outvornak(const test_support::Scratch& d, double fvferr, double fvpearl, double fvaus,
                      double carb = 0.4) {
  plat::Output o;
  d.open(o, chainfiles::outvornak_file);
  write_outvornak(o, fvferr, fvpearl, fvaus, 620.3, carb);
}

inline void outpellow3(const test_support::Scratch& d, double vprior, double avolb, double vmart2,
                       double vaust2) {
  plat::Output o;
  d.open(o, chainfiles::outpellow3_file);
  write_outpellow3(o, vprior, avolb, vmart2, vaust2);
}

inline void zelk1(const test_support::Scratch& d, const std::vector<Step>& steps) {
  plat::Output o;
  d.open(o, chainfiles::zelk1_file);
  write_zelk1(o, steps);
}

inline void zelk2(const test_support::Scratch& d, const std::vector<Enrichment>& steps) {
  plat::Output o;
  d.open(o, chainfiles::zelk2_file);
  write_zelk2(o, steps);
}

// A file as an earlier run left it, for the tests of a program that must
// leave it so.
inline const char* const earlier_text = "left by an earlier run\n";
inline void old_file(const test_support::Scratch& d, const std::string& file) {
  d.write(file, earlier_text);
}

}  // namespace handover_test
