// Calls of the simultaneous transformation bookkeeping kept as records, so
// that a sequence of time steps can be replayed through either order of the
// plane sums, and a synthetic sequence that resembles a cooling run with all
// three phases at boundaries and inclusions.
#pragma once

#include <vector>

#include "kinetics/simtrans.hpp"

namespace test_support {

// One call with the fractions held in `r`, followed by the floor of 1e-100
// that the kinetics program applies at the end of its step to the
// non-pearlite fractions and the totals (a value that is not a number stays).
// False when the bookkeeping refused the call.
[[nodiscard]] bool replay_call(kinetics::SimTrans& st, const kinetics::SimTransCall& c,
                               kinetics::SimTransResult& r);

// A synthetic run of `steps` steps (at most kinetics::max_cohorts) that lasts 1500 s:
// each step 4 % longer than the one before, two of them 25 times shorter (as
// when pearlite is about to start), growth slowing as the steel cools.
// Allotriomorphic ferrite nucleates from the start, Widmanstätten ferrite
// from a fifth of the run and pearlite from its middle, each at boundaries
// and at inclusions; every 37th step nucleates nothing. The planes next to
// the boundary fill up; no height passes the last plane.
std::vector<kinetics::SimTransCall> mixed_sequence(int steps);

}  // namespace test_support
