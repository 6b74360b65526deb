#include "thermo/priorferrite.hpp"

#include "thermo/ferritecarbon.hpp"

namespace thermo {

double calpha_973() {
  // mole fraction of carbon to wt%, the quotient taken in single precision
  const float k = 1201.15f / 55.84f;
  return k * xalph(973.0);
}

bool enriches_by_prior_ferrite(double si, double vprior) {
  return si >= silicon_enrichment && vprior < 1.0;
}

double enriched_carbon(double c, double vprior, double calpha) {
  return (c - calpha * vprior) / (1.0 - vprior);
}

double carbon_before_enrichment(double cinf, double vprior, double calpha) {
  return cinf * (1.0 - vprior) + calpha * vprior;
}

}  // namespace thermo
