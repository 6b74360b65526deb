// The gas constants, the offsets of the Celsius scale and the calorie of the
// chain's models, each defined once and named for the part of the model
// that takes it. Parts deliberately differ: each keeps its own value, which
// is not to be made equal to another part's.
#pragma once

namespace thermo {

// ---------------------------------------------------------------------------
// Gas constants, J/(mol K)

// The quasi-chemical model of carbon in austenite wherever it is evaluated
// with the model's own gas constant: the alloy thermodynamics and the shear
// C-curve, the carbon diffusivity, the Widmanstätten plate tip and
// nucleation rate of the kinetics program, and the bainite stage's activity
// terms, nucleus search and free-energy change without partition.
inline constexpr double r_gas_quasichemical = 8.31432;

// The kinetics program's own: the per-step activity terms of its
// free-energy change without partition and the rate at which atoms join a
// ferrite nucleus.
inline constexpr double r_gas_kinetics = 8.31435;

// The pearlite model's tie-line solvers and its boundary-diffusion rate.
inline constexpr double r_gas_pearlite = 8.314;

// The quasi-chemical terms of the bainite stage's Bs and Ms scans.
inline constexpr double r_gas_bainite_bsms = 8.3143;

// The preparation program's, handed to every steel-library routine it calls.
inline constexpr double r_gas_preparation = 8.31451;

// The pure-iron free-energy table's gas constant in J/(mol K) and in
// cal/(mol K): the table is fitted in cal/mol and turned into J/mol by
// their ratio (the same number as r_gas_pearlite, but the table's own).
inline constexpr double r_gas_iron_table = 8.314;
inline constexpr double r_gas_iron_table_calorie = 1.9858;

// ---------------------------------------------------------------------------
// 0 deg C in K

// In whole kelvin, for the integer temperature grids: the steel library's
// Ae3, Bs and Ms scans and the thermodynamic report's Widmanstätten start.
inline constexpr int kelvin_offset_whole = 273;

// The same offset as a double, used everywhere else: the thermodynamic
// report's table, the carbon of ferrite, the steel library's T0 window, the
// kinetics program's step temperature and plate tip, the pearlite model's
// temperature and the bainite stage's grid.
inline constexpr double kelvin_offset = kelvin_offset_whole;

// The paraequilibrium Ae3 in deg C, and the undercooling below 1000 K of the
// pearlite model's critical spacing.
inline constexpr double kelvin_offset_ae3_spacing = 273.15;

// The kinetics program's displacive-start function.
inline constexpr double kelvin_offset_displacive = 273.18;

// Absolute zero in deg C: no temperature of a file or report lies below it.
inline constexpr double absolute_zero_celsius = -273.15;

// ---------------------------------------------------------------------------
// J per cal: every fit kept in cal/mol (the iron free-energy changes, the
// carbon-carbon interaction energy, the Zener ordering term) is turned into
// J/mol by this factor.
inline constexpr double joule_per_calorie = 4.187;

}  // namespace thermo
