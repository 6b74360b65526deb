// The preparation program, build sarvik3.
#include "preparation/prepare.hpp"

int main() {
  plat::start_program("sarvik3");
  return preparation::prepare(preparation::Build::sarvik3);
}
