// Calls of the simultaneous transformation bookkeeping kept as records, so
// that a sequence of time steps can be replayed through either order of the
// plane sums, and a synthetic sequence that resembles a cooling run with all
// three phases at boundaries and inclusions.
#pragma once

#include <vector>

#include "kinetics/simtrans.hpp"

namespace test_support {

// The inputs of one call, in the order of the call.
struct SimTransCall {
  int i2 = 0;
  double time = 0.0;
  double pretime = 0.0;
  double dtime = 0.0;
  double para1 = 0.0;
  double para3 = 0.0;
  double diffusy = 0.0;
  double grwid = 0.0;
  double grpearl = 0.0;
  double ar = 3.0;
  double arwid = 0.05;
  double arpearl = 1.0;
  double viinca = 0.0;
  double viincwid = 0.0;
  double viincpearl = 0.0;
  double via = 0.0;
  double viwid = 0.0;
  double vipearl = 0.0;
  double voltot = 1.0;
  double obound = 0.0;
};

// The eight results of a call; the six real fractions go into the next call.
struct SimTransResult {
  double percentrans = 0.0;
  double vtotferrite = 0.0;
  double vareal = 0.0;
  double vwidreal = 0.0;
  double vpearlreal = 0.0;
  double varealinc = 0.0;
  double vwidrealinc = 0.0;
  double vpearlrealinc = 0.0;
};

// One call with the fractions held in `r`, followed by the floor of 1e-100
// that the kinetics program applies at the end of its step to the
// non-pearlite fractions and the totals (a value that is not a number stays).
// False when the bookkeeping refused the call.
[[nodiscard]] bool replay_call(kinetics::SimTrans& st, const SimTransCall& c, SimTransResult& r);

// A synthetic run of `steps` steps (at most kinetics::max_cohorts) that lasts 1500 s:
// each step 4 % longer than the one before, two of them 25 times shorter (as
// when pearlite is about to start), growth slowing as the steel cools.
// Allotriomorphic ferrite nucleates from the start, Widmanstätten ferrite
// from a fifth of the run and pearlite from its middle, each at boundaries
// and at inclusions; every 37th step nucleates nothing. The planes next to
// the boundary fill up; no height passes the last plane.
std::vector<SimTransCall> mixed_sequence(int steps);

}  // namespace test_support
