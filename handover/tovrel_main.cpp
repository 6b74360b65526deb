// tovrel: writes inppellow3.dat, the bainite stage's answers, from
// hermes.dat and outvornak.dat.
#include "handover/tovrel.hpp"
#include "platform/program.hpp"

int main() {
  plat::start_program("tovrel");
  handover::TovrelState s{};
  handover::tovrel(s);
  plat::stop(0);
}
