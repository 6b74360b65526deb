// Displacive transformation in the kinetics program's time step: the start
// test of Widmanstätten ferrite and of bainite, and the Widmanstätten
// nucleation rate.
#pragma once

namespace kinetics {

// Displacive start: tick = 1.0 when gmax (J/mol) is at or below the
// displacive-start function GN = 3.637 (T - 273.18) - 2540 J/mol at T (K)
// and the driving force df lies below threshold (J/mol); 0.0 otherwise,
// a NaN in either comparison included.
void dispstart(double& tick, double threshold, double T, double gmax, double df);

// Widmanstätten nucleation rate per unit volume IV (1/(m^3 s)) and per unit
// area of the nucleating surface IA = IV / S_V (1/(m^2 s)), for S_V the
// surface per volume (1/m), T (K) and the nucleation driving force gmax
// (J/mol); a more negative gmax raises the rate.
void wsnucrate(double& IA, double& IV, double S_V, double T, double gmax);

}  // namespace kinetics
