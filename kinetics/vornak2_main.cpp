// vornak2: the kinetics program without the history file zelk1.tmp.
#include "kinetics/vornak.hpp"
#include "platform/program.hpp"
#include "platform/textio.hpp"

int main() {
  plat::start_program("vornak2");
  plat::Input in;
  kinetics::vornak(kinetics::Variant::vornak2, in);
  plat::stop(0);
}
