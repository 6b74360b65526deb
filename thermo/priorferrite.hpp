// Carbon enrichment of the austenite by the prior ferrite, as the bainite
// stage applies it to a high-silicon steel before its first step, and the
// inverse that the hand-over uses so that the chain enriches the carbon once.
#pragma once

namespace thermo {

// Silicon content (wt%) from which the bainite stage takes the carbon it is
// given for the steel's and enriches it by the prior ferrite.
inline constexpr double silicon_enrichment = 1.5;

// Carbon of ferrite at 973 K in wt%: the mole fraction of xalph times
// 1201.15/55.84, that quotient taken in single precision (21.510567).
double calpha_973();

// True when the bainite stage enriches the carbon: silicon of 1.5 wt% or
// more (a silicon that is not a number counts as below) and austenite left
// beside the prior ferrite (a fraction below 1).
bool enriches_by_prior_ferrite(double si, double vprior);

// Carbon (wt%) of the austenite that a prior-ferrite fraction vprior of
// carbon calpha (wt%) leaves in a steel of carbon c (wt%).
double enriched_carbon(double c, double vprior, double calpha);

// The inverse: the carbon (wt%) that enriched_carbon turns into cinf.
double carbon_before_enrichment(double cinf, double vprior, double calpha);

}  // namespace thermo
