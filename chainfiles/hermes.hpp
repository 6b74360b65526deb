// hermes.dat: the preparation program's summary of the steel, read by tovrel
// (the contents, Bs and the lower cooling rate) and by zelk (Ms and the lower
// cooling rate). Fourteen free-format lines of one double each: the seven
// contents (lines 1 to 7), an empty line, Ae3, Bs and Ms (lines 9 to 11), an
// empty line, the upper and the lower cooling rate (lines 13 and 14).
#pragma once

#include "chainfiles/common.hpp"
#include "platform/textio.hpp"

namespace chainfiles {

inline constexpr const char* hermes_file = "hermes.dat";

struct Hermes {
  Contents c{};         // wt%
  double ae3 = 0.0;     // degC
  double bs = 0.0;      // degC, bainite start
  double ms = 0.0;      // degC, martensite start
  double rateup = 0.0;  // degC/s, the upper cooling rate (between Ae3 and Bs)
  double ratedo = 0.0;  // degC/s, the lower cooling rate (between Bs and Ms)
};

// The line of each value, from 1.
inline constexpr int hermes_content_line(int k) { return 1 + k; }
inline constexpr int hermes_ae3_line = 9;
inline constexpr int hermes_bs_line = 10;
inline constexpr int hermes_ms_line = 11;
inline constexpr int hermes_rateup_line = 13;
inline constexpr int hermes_ratedo_line = 14;

void write_hermes(plat::Output& out, const Hermes& h);

// The values a reader takes from hermes.dat.
struct HermesTake {
  bool contents = false;
  bool ae3 = false;
  bool bs = false;
  bool ms = false;
  bool rateup = false;
  bool ratedo = false;
};
inline constexpr HermesTake hermes_every_value{true, true, true, true, true, true};

// Reads the fourteen lines in order: each value taken by one free-format
// read whose values must be finite (a failure ends the run with a message
// naming hermes.dat and the line), each line of a value not taken and the
// two empty lines skipped whole, whatever they hold. A null value leaves its
// member of h as it stands.
void read_hermes(plat::Input& in, Hermes& h, const HermesTake& take = hermes_every_value);

}  // namespace chainfiles
