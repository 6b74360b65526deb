// Steels of the worked examples, in wt% (iron slot left 0).
#pragma once

#include "thermo/composition.hpp"

namespace steels {

// 0.1C-0.3Si-1.2Mn-0.5Ni-0.3Mo-0.8Cr-0.05V
inline thermo::Composition alloy() { return {0.1, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05, 0.0}; }
// Plain 0.4 wt% carbon steel.
inline thermo::Composition plain04() { return {0.4, 0, 0, 0, 0, 0, 0, 0}; }
// 1.5C-0.3Si-0.5Mn
inline thermo::Composition high_carbon() { return {1.5, 0.3, 0.5, 0, 0, 0, 0, 0}; }

}  // namespace steels
