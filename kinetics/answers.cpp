/*
 * Ends the run with a message quoting the cooling mode; the mode itself is not tested here.
 */
#include "kinetics/answers.hpp"

#include <string>

#include "platform/checks.hpp"
#include "platform/program.hpp"

namespace kinetics {

void refuse_cooling_mode(const plat::Input& in, int line, int iheat) {
  plat::fatal(plat::read_at(in, line) + ": the cooling mode " + std::to_string(iheat) +
              " is not 1 (natural), 2 (linear) or 3 (isothermal)");
}

}  // namespace kinetics
