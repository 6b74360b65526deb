// The preparation program, build prep.
#include "platform/program.hpp"
#include "preparation/prepare.hpp"

int main() {
  plat::start_program("prep");
  plat::stop(preparation::prepare(preparation::Build::prep));
}
