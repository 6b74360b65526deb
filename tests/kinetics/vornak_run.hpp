// Runs of the kinetics programs in scratch working directories: the answers
// of a run written line by line, and the rows of GBINCSIM.DAT and zelk1.tmp
// and of the screen table taken apart.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/scratch.hpp"

namespace vornak_test {

// The answers of a run: the seven contents (wt%), lines 8 to 20, and the
// cooling mode's answers. Defaults: the values the preparation program
// writes, with a grain size of 100 µm.
struct Answers {
  std::vector<std::string> composition{"0.07", "0.3", "1.2", "0", "0", "0", "0"};
  std::string timestep = "0.1";
  std::string steps = "500";
  std::string sigma = "0.033";
  std::string activation = "200.0";
  std::string shapegb = "0.333";
  std::string grain = "100e-6";
  std::string frac = "1.0e-8";
  std::string shapeinc = "0.45";
  std::string diamean = "1.0e-6";
  std::string vincfrac = "0.0";
  std::string actfracinc = "0.0";
  std::string ith = "0";
  std::string iheat = "1";
  std::vector<std::string> mode{"1000", "200"};  // heat input kJ/m, interpass degC

  std::string text() const {
    std::string s;
    for (const std::string& c : composition) s += c + "\n";
    for (const std::string* a : {&timestep, &steps, &sigma, &activation, &shapegb, &grain, &frac,
                                 &shapeinc, &diamean, &vincfrac, &actfracinc, &ith, &iheat}) {
      s += *a + "\n";
    }
    for (const std::string& m : mode) s += m + "\n";
    return s;
  }
};

// The screen up to the cooling mode's question: five empty lines, the
// composition and the thirteen questions of lines 8 to 20.
inline const std::string prompts =
    "\n\n\n\n\n"
    " CARBON WT % ?\n SILICON WT % ?\n MANGANESE WT % ?\n NICKEL WT % ?\n"
    " MOLYBDENUM WT % ?\n CHROMIUM WT % ?\n VANADIUM WT % ?\n"
    " Initial time step (s) ?\n"
    " Maximum number of iterations allowed ?\n"
    " Austenite-ferrite interfacial energy (J/m**2) ?\n"
    " Activation energy for transfer of atoms (J/mole) ?\n"
    " Recon. shape factor - boundary nucleation ?\n"
    " Equiaxed prior austenite grain size (m) ?\n"
    " Fraction of effective boundary sites ?\n"
    " Recon. shape factor - nucleation on an inclusion ?\n"
    " Mean inclusion diameter (m) ?\n"
    " Total volume fraction of inclusions ?\n"
    " Fraction of effective inclusions ?\n"
    " Analytical comparison - advanced use (0=NO) ?\n"
    " Cooling (1=natural, 2=linear ,3=isothermal) ?\n";

// The text of every file that a run may write, as an earlier run left it.
inline const std::string earlier_text = "left by an earlier run\n";

// Puts an earlier run's GBINCSIM.DAT, zelk1.tmp and outvornak.dat in the
// working directory: every file vornak3 writes (vornak2 all but zelk1.tmp).
inline void earlier_outputs(const test_support::Scratch& d) {
  for (const char* f : {"GBINCSIM.DAT", "zelk1.tmp", "outvornak.dat"}) d.write(f, earlier_text);
}

// The C-Mn weld metal of the tests: 0.07 C, 0.3 Si, 1.2 Mn (wt%).
inline Answers weld_natural() { return Answers(); }
inline Answers weld_linear(const std::string& rate) {
  Answers a;
  a.iheat = "2";
  a.mode = {rate};
  return a;
}
inline Answers weld_isothermal(const std::string& temperature) {
  Answers a;
  a.iheat = "3";
  a.mode = {temperature};
  return a;
}

// A number written by Ew.d or Fw.d; an E field with a three-digit exponent
// carries no letter (0.80217-304).
inline double field_value(std::string f) {
  static const std::regex three(R"(([0-9])([+-][0-9]{3})$)");
  f = std::regex_replace(f, three, "$1E$2");
  return std::stod(f);
}

// GBINCSIM.DAT's columns, 0-based.
namespace col {
enum : int {
  time, trantemp, percentrans, vareal, vwidreal, vpearlreal, varealinc, vwidrealinc,
  vpearlrealinc, vtotareal, vtotwidreal, vtotpearlreal, vtotferrite, vmartretaus, cinf, theory
};
}  // namespace col

// The rows of GBINCSIM.DAT (header left out), 16 values each.
inline std::vector<std::array<double, 16>> gbincsim_rows(const test_support::Scratch& d) {
  std::vector<std::array<double, 16>> rows;
  std::vector<std::string> lines = d.lines("GBINCSIM.DAT");
  for (std::size_t k = 1; k < lines.size(); ++k) {
    std::array<double, 16> r{};
    for (int c = 0; c < 16; ++c) r[c] = field_value(lines[k].substr(12 * c, 11));
    rows.push_back(r);
  }
  return rows;
}

// The rows of the screen table: the lines between the heads and the closing
// hyphens, messages included.
inline std::vector<std::string> screen_table(const std::string& out) {
  std::vector<std::string> all = test_support::lines_of(out);
  std::vector<std::string> t;
  bool in = false;
  for (const std::string& l : all) {
    if (l.rfind("         TIME  TEMPER", 0) == 0) {
      in = true;
      continue;
    }
    if (in && l == std::string(61, '-')) break;
    if (in) t.push_back(l);
  }
  return t;
}

}  // namespace vornak_test
