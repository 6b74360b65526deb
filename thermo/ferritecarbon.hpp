// The carbon content of ferrite, taken by the interface and plate-tip
// compositions of the kinetics program and by the bainite stage.
#pragma once

namespace thermo {

// Carbon mole fraction of ferrite at T (K), a quartic in (T - 273)/900.
double xalph(double T);

}  // namespace thermo
