// The preparation program, build sarvik2.
#include "preparation/prepare.hpp"

int main() {
  plat::start_program("sarvik2");
  return preparation::prepare(preparation::Build::sarvik2);
}
