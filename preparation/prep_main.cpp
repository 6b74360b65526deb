// The preparation program, build prep.
#include "preparation/prepare.hpp"

int main() {
  plat::start_program("prep");
  return preparation::prepare(preparation::Build::prep);
}
