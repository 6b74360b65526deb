// The physical constants and fixed model values of the kinetics program,
// each defined once and named for the part of the program that takes it.
// Several deliberately differ between parts (pi in five forms, two values
// each of Boltzmann's and Planck's constants): each part keeps its own. The
// gas constants and the offsets of the Celsius scale are in
// thermo/constants.hpp.
#pragma once

namespace kinetics {

// ---------------------------------------------------------------------------
// pi

// The program's own: the nucleation barriers and nucleus volumes, the
// bookkeeping's particle sizes and the analytic comparison's closed forms.
inline constexpr double pi_kinetics = 3.141592654;

// The Ivantsov function of the Widmanstätten plate tip.
inline constexpr double pi_ivantsov = 3.1415927;

// In single precision: the analytic comparison forms pi/2 of its
// allotriomorph case from it in single precision.
inline constexpr float pi_analytic_single = 3.1415927f;

// The inclusions: their surface per volume takes it as a double, the sphere
// factor of their number per volume in single precision.
inline constexpr double pi_inclusion = 3.141593;
inline constexpr float pi_inclusion_single = 3.141593f;

// ---------------------------------------------------------------------------
// Boltzmann's constant (J/K), Planck's constant (J s) and Avogadro's number
// (1/mol)

// Of the nucleation rates (the program's model constants).
inline constexpr double boltzmann_nucleation = 1.380622e-23;
inline constexpr double planck_nucleation = 6.626196e-34;
inline constexpr double avogadro = 6.022169e23;

// Of the carbon diffusivity in austenite.
inline constexpr double boltzmann_diffusivity = 1.38062e-23;
inline constexpr double planck_diffusivity = 6.6262e-34;

// ---------------------------------------------------------------------------
// Shapes of the particles and the volume the fractions are of

inline constexpr double aspect_allotriomorph = 3.0;  // aspect ratio of allotriomorphs
inline constexpr double aspect_plate = 0.05;         // of Widmanstätten plates
inline constexpr double aspect_pearlite = 1.0;       // of pearlite nodules
inline constexpr double total_volume = 1.0;          // the total volume of the fractions

}  // namespace kinetics
