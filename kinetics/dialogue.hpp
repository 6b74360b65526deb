// The composition dialogue of the kinetics program: one question an element,
// each answer read again until it is a number, and a value outside the
// element's range either replaced or kept by the answer 999.
#pragma once

#include "platform/textio.hpp"
#include "thermo/composition.hpp"

namespace kinetics {

// Lowest and highest accepted content (wt%) of one element and its prompt.
struct CompositionBound {
  const char* prompt;
  double lowest;
  double highest;
};

// Slots 1 to 7 of the composition vector, in the order they are asked.
extern const CompositionBound composition_bounds[7];

// Asks the composition on standard output and reads it from `in`:
// selector 0 asks all seven elements, 1 to 7 only that element, any other
// value carbon alone. `spare` is not used.
void rcomp(plat::Input& in, thermo::Composition& c, int& spare, int selector);

// Reads one number, asking again after every unreadable line.
void reed(plat::Input& in, double& x);
void reedi(plat::Input& in, int& n);

// The out-of-range dialogue: a new value replaces x until one lies within
// [lower, upper]; the reply 999 keeps x as it stands.
void bound(plat::Input& in, double& x, double lower, double upper);

}  // namespace kinetics
