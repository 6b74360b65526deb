// pellow4: the bainite and martensite stage of the chain. Reads its answers
// on standard input (inppellow3.dat in a run of the chain) and writes A, B,
// zelk2.tmp and outpellow3.dat in the working directory.
#include "bainite/pellow4.hpp"
#include "platform/program.hpp"
#include "platform/textio.hpp"

int main() {
  plat::start_program("pellow4");
  bainite::Pellow4 st{};
  plat::Input in;
  plat::stop(bainite::pellow4(st, in));
}
