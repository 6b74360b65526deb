// The preparation program, build sarvik3.
#include "platform/program.hpp"
#include "preparation/prepare.hpp"

int main() {
  plat::start_program("sarvik3");
  plat::stop(preparation::prepare(preparation::Build::sarvik3));
}
