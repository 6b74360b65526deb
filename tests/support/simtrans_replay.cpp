#include "tests/support/simtrans_replay.hpp"

#include <algorithm>
#include <cmath>

namespace test_support {

namespace {

// A bell of height 1 at `centre` and half-width about `width` in the run's
// progress x from 0 to 1.
double bell(double x, double centre, double width) {
  const double u = (x - centre) / width;
  return std::exp(-u * u);
}

}  // namespace

bool replay_call(kinetics::SimTrans& st, const kinetics::SimTransCall& c,
                 kinetics::SimTransResult& r) {
  const bool booked = kinetics::qev_sim_trans(st, c, r);
  kinetics::raise_to_floor(r.vareal);
  kinetics::raise_to_floor(r.varealinc);
  kinetics::raise_to_floor(r.vwidreal);
  kinetics::raise_to_floor(r.vwidrealinc);
  kinetics::raise_to_floor(r.vtotferrite);
  kinetics::raise_to_floor(r.percentrans);
  return booked;
}

std::vector<kinetics::SimTransCall> mixed_sequence(int steps) {
  steps = std::clamp(steps, 0, kinetics::max_cohorts);
  std::vector<kinetics::SimTransCall> calls(steps);
  if (steps == 0) return calls;

  // Step lengths: 4 % longer each step, 25 times shorter at two steps (as
  // when pearlite is about to start), scaled so that the run lasts 1500 s.
  const int short1 = std::max(2, steps * 2 / 5);
  const int short2 = std::max(3, steps * 7 / 10);
  std::vector<double> dt(steps + 1, 0.0);
  double length = 1.0;
  double total = 0.0;
  for (int n = 1; n <= steps; ++n) {
    if (n == short1 || n == short2) length = length / 25.0;
    length = length * 1.04;
    dt[n] = length;
    total += length;
  }
  const double scale = 1500.0 / total;

  double time = 0.0;
  for (int n = 1; n <= steps; ++n) {
    kinetics::SimTransCall& c = calls[n - 1];
    const double x = steps > 1 ? double(n - 1) / double(steps - 1) : 0.0;
    c.i2 = n;
    c.dtime = dt[n] * scale;
    c.pretime = time;
    time = time + c.dtime;
    c.time = time;

    // Growth slows as the temperature falls; plates grow from a fifth of
    // the run, pearlite from its middle.
    c.diffusy = 1e-11 * std::exp(-3.0 * x);
    c.para1 = 0.4 * (1.0 - 0.5 * x);
    c.para3 = 0.6 * (1.0 - 0.5 * x);
    c.grwid = x >= 0.2 ? 4e-6 * (1.2 - x) : 0.0;
    c.grpearl = x >= 0.5 ? 4e-7 * (1.5 - x) : 0.0;

    // Nucleation, with a pause in every 37th step.
    if (n % 37 != 0) {
      c.via = 1e8 * bell(x, 0.5, 0.35);
      c.viinca = 1e8 * bell(x, 0.35, 0.25);
      if (x >= 0.2) {
        c.viwid = 1000.0 * bell(x, 0.45, 0.2);
        c.viincwid = 1e3 * bell(x, 0.45, 0.2);
      }
      if (x >= 0.5) {
        c.vipearl = 200.0 * bell(x, 0.8, 0.2);
        c.viincpearl = 1e4 * bell(x, 0.8, 0.2);
      }
    }
    c.obound = 2e4;  // 2 / grain size of 100 µm
  }
  return calls;
}

}  // namespace test_support
