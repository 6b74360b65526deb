// The composition vector of a steel: eight contents in the main element
// order C, Si, Mn, Ni, Mo, Cr, V, Fe. Callers fill the first seven in wt%;
// the composition conversion fills the iron balance and turns the whole
// vector into mole fractions in place. Beside it, the elements' names and
// the range of each content that the models accept.
#pragma once

#include <array>

namespace thermo {

// Positions of the main element order.
enum Element : int { C = 0, Si, Mn, Ni, Mo, Cr, V, Fe };
inline constexpr int n_elements = 8;

using Composition = std::array<double, n_elements>;

// The elements' names in the main element order, for messages.
inline constexpr const char* element_name[n_elements] = {
    "carbon", "silicon", "manganese", "nickel", "molybdenum", "chromium", "vanadium", "iron"};

// Lowest and highest accepted content (wt%) of slots 1 to 7, both included:
// the ranges of the composition dialogue of the two calculation programs,
// which the preparation program and tovrel check before they hand a steel on.
struct CompositionBound {
  double lowest;
  double highest;
};
inline constexpr CompositionBound composition_bounds[7] = {
    {0.0001, 2.0}, {0.0, 2.5}, {0.0, 3.5}, {0.0, 4.5}, {0.0, 1.5}, {0.0, 3.5}, {0.0, 1.5},
};

}  // namespace thermo
