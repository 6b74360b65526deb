// The free energy of iron between austenite and ferrite: the pure-iron
// difference, and the change from austenite to ferrite with the alloy terms
// of the composition conversion. The steel library fits the same change in
// four pieces of its own (qev_steel_energy).
#pragma once

namespace thermo {

// Free-energy change of iron from austenite to ferrite (J/mol) at T (K) with
// the alloy terms: the pure-iron difference taken 100·t20 K lower, plus
// 141·4.187·t10. Negative where ferrite is the more stable phase.
double energy(double T, double t10, double t20);

// Free energy of austenite minus that of ferrite for pure iron (J/mol) at T
// (K), a quartic in twelve temperature ranges (cal/mol, times 8.314/1.9858).
// The pieces do not join exactly; a range bound takes the upper range.
double galga(double T);

}  // namespace thermo
