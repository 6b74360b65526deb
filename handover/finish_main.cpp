// finish: writes the final phase table results.dat from outvornak.dat and
// outpellow3.dat.
#include "handover/finish.hpp"
#include "platform/program.hpp"

int main() {
  plat::start_program("finish");
  handover::FinishState s{};
  handover::finish(s);
  plat::stop(0);
}
