// tovrel: writes inppellow3.dat, the bainite stage's answers, from
// hermes.dat and outvornak.dat.
#include "handover/tovrel.hpp"

int main() {
  plat::set_program_name("tovrel");
  handover::TovrelState s{};
  handover::tovrel(s);
  return 0;
}
