// The preparation program, build sarvik2.
#include "platform/program.hpp"
#include "preparation/prepare.hpp"

int main() {
  plat::start_program("sarvik2");
  plat::stop(preparation::prepare(preparation::Build::sarvik2));
}
