// zelk: writes the phase history zelkphse.dat from zelk1.tmp, zelk2.tmp,
// hermes.dat and outpellow3.dat.
#include "handover/zelk.hpp"
#include "platform/program.hpp"

int main() {
  plat::start_program("zelk");
  handover::ZelkState s{};
  handover::zelk(s);
  plat::stop(0);
}
