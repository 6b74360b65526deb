// The preparation program, build prep.
#include "preparation/prepare.hpp"

int main() {
  plat::set_program_name("prep");
  return preparation::prepare(preparation::Build::prep);
}
