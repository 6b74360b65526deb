// vornak3: the kinetics program with its history file zelk1.tmp.
#include "kinetics/vornak.hpp"
#include "platform/program.hpp"
#include "platform/textio.hpp"

int main() {
  plat::start_program("vornak3");
  plat::Input in;
  kinetics::vornak(kinetics::Variant::vornak3, in);
  plat::stop(0);
}
