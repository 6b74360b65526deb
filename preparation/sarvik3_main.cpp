// The preparation program, build sarvik3.
#include "preparation/prepare.hpp"

int main() {
  plat::set_program_name("sarvik3");
  return preparation::prepare(preparation::Build::sarvik3);
}
