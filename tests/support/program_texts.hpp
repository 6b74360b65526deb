// Texts the programs write the same on every run, for the tests of more
// than one folder: the head line of the kinetics program's GBINCSIM.DAT and
// the bainite stage's first question, as the screen shows it before any
// answer is read.
#pragma once

#include <string>

namespace test_support {

// GBINCSIM.DAT's first line: the names of its sixteen columns.
inline const std::string gbincsim_header =
    "Time Trantemp Percentrans Vareal Vwidreal Vpearlreal Varealinc Vwidrealinc Vpearlrealinc "
    "Vtotareal Vtotwidreal Vtotpearlreal Vtotferrite Vmartretaus Cinf Theory\n";

// pellow4's question for its first answer line (the hold temperature, the
// prior-ferrite fraction, the hold time and the flag), then an empty line.
inline const std::string pellow4_prompt =
    "           Input isothermal transformation temperature, C\n"
    "                  prior volume fraction of allotriomorphic ferrite\n"
    "                  isothermal transformation time, s\n"
    "                  JNOISO  (= 0 if isothermal transformation to bainite precedes continuous "
    "cooling)   \n"
    "\n";

}  // namespace test_support
