// The preparation program, build sarvik2.
#include "preparation/prepare.hpp"

int main() {
  plat::set_program_name("sarvik2");
  return preparation::prepare(preparation::Build::sarvik2);
}
