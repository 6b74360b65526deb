// Helpers of the bainite-stage tests: runs of the stage in-process in a
// scratch working directory, the worked example's answers, and the bands
// within which the results that pass through the nucleus search are fixed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "bainite/pellow4.hpp"
#include "tests/support/memory_text.hpp"
#include "tests/support/scratch.hpp"
#include "thermo/report.hpp"

namespace bainite_test {

// One run of the stage in-process on the given answers: its state, its
// status and its screen.
struct StageRun {
  std::unique_ptr<bainite::Pellow4> st = std::make_unique<bainite::Pellow4>();
  int status = -1;
  std::string screen;
};

inline StageRun run_stage(const test_support::Scratch& d, const std::string& answers) {
  StageRun r;
  test_support::TextInput in(answers, "standard input");
  test_support::InDirectory here(d.dir());
  testing::internal::CaptureStdout();
  r.status = bainite::pellow4(*r.st, in.in());
  plat::screen().flush();
  r.screen = testing::internal::GetCapturedStdout();
  return r;
}

// Puts the four files an earlier run wrote, A, B, zelk2.tmp and
// outpellow3.dat, in the working directory: every file the stage writes.
inline void earlier_outputs(const test_support::Scratch& d) {
  for (const char* f : {"A", "B", "zelk2.tmp", "outpellow3.dat"}) {
    d.write(f, "left by an earlier run\n");
  }
}

// The answers of the worked example: hold at 600 deg C for 1 s with the
// flag 1, half the austenite prior ferrite, the cooling rate, the
// identification number and 0.4 C, 0.3 Si, 1.2 Mn, 0.5 Ni, 0.3 Mo, 0.8 Cr,
// 0.05 V (wt%).
inline std::string answers(const std::string& line1 = "600 0.5 1.0 1",
                           const std::string& cool = "1.0", const std::string& carbon = "0.4",
                           const std::string& silicon = "0.3") {
  return line1 + "\n" + cool + "\n123\n" + carbon + "\n" + silicon + "\n1.2\n0.5\n0.3\n0.8\n0.05\n";
}

// ---------------------------------------------------------------------------
// Bands of the nucleus search.
//
// The stage's nucleus search stops as soon as its residual is within 10
// J/mol, so the largest driving force gmax is fixed only to within 10 J/mol
// of the balance it solves, and two correct searches can end up to 20 J/mol
// apart; at the low grid temperatures the pass at which a search stops is
// decided by rounding noise. The incubation time of the shear C-curve goes
// as |gmax|^-5, so every time, every Scheil sum built from them, and the
// bainite fraction, martensite and hardness that follow are fixed only
// within the band that 20 J/mol implies. Values that do not pass through
// the search (Bs, Ms, the lever-rule fractions, the grid) are tested exactly.

inline constexpr double search_spread = 20.0;  // J/mol

struct Band {
  double lo, hi;
  bool holds(double v) const { return lo <= v && v <= hi; }
};

inline Band ordered(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

inline testing::AssertionResult within(const Band& b, double v) {
  if (b.holds(v)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << v << " is outside [" << b.lo << ", " << b.hi << "]";
}

// Band of a shear incubation time at T (K): |gmax| recovered from the time,
// moved by the spread of the search either way.
inline Band shear_band(double T, double sheart) {
  const double R = 8.31432;
  const double g =
      std::exp((243200.0 / (R * T) - 135.0 + 20.0 * std::log(T) - std::log(sheart)) / 5.0);
  double fast, slow, difft;
  thermo::tttt(T, g + search_spread, fast, difft);
  thermo::tttt(T, g - search_spread, slow, difft);
  return {fast, slow};
}

// Which terms a Scheil sum holds, as a run's answers decide them: cooling
// through every grid point (100, 120, ... 580 deg C) below `below` deg C,
// and, when `hold_point` is a grid point (1-based), the hold of timiso s at
// that point's temperature.
struct ScheilTerms {
  double below;
  int hold_point = 0;
};

// Band of the Scheil sum of step j (1-based): every term of the sum taken
// with its incubation time at either end of that time's band.
inline Band scheil_band(const bainite::Pellow4& st, int j, const ScheilTerms& terms) {
  Band b{0.0, 0.0};
  auto add = [&](double amount, double T, double t) {
    if (t >= bainite::outside_time) {  // a point outside Ms..Bs adds next to nothing
      b.lo += amount / t;
      b.hi += amount / t;
      return;
    }
    const Band tb = shear_band(T, t);
    b.lo += amount / tb.hi;
    b.hi += amount / tb.lo;
  };
  if (terms.hold_point > 0) {
    const int i = terms.hold_point - 1;
    add(st.timiso, 373.0 + 20.0 * i, st.sheatt[j][i]);
  }
  for (int i = 0; i < bainite::grid_used; ++i) {
    const double ct = 100.0 + 20.0 * i;
    if (ct < terms.below) add(20.0 / st.cool, ct + 273.0, st.sheatt[j][i]);
  }
  return b;
}

// Band of the bainite fraction where the Scheil sum falls to 1, between the
// last two steps of the sum, each sum anywhere within its band.
inline Band fraction_band(const bainite::Pellow4& st, const ScheilTerms& terms) {
  const Band d1 = scheil_band(st, st.ia - 1, terms), d2 = scheil_band(st, st.ia, terms);
  const double v1 = st.volb22[st.ia - 1], v2 = st.volb22[st.ia];
  Band b{1e300, -1e300};
  for (double x1 : {d1.lo, d1.hi}) {
    for (double x2 : {d2.lo, d2.hi}) {
      const double slope = (v2 - v1) / (x2 - x1);
      const double v = slope + (v2 - slope * x2);
      b.lo = std::min(b.lo, v);
      b.hi = std::max(b.hi, v);
    }
  }
  return b;
}

// The composition block of the worked example (0.4C-0.3Si-1.2Mn-0.5Ni-
// 0.3Mo-0.8Cr-0.05V, 1 K/s, a hold of 1 s at 600 C), on the screen and in B.
inline const std::string worked_composition_block =
    "\n\n\n"
    " Carbon       =        0.400 wt.%\n"
    " Silicon      =        0.300 wt.%\n"
    " Manganese    =        1.200 wt.%\n"
    " Nickel       =        0.500 wt.%\n"
    " Molybdenum   =        0.300 wt.%\n"
    " Chromium     =        0.800 wt.%\n"
    " Vanadium     =        0.050 wt.%\n"
    " Cooling rate =        1.000 K/s \n"
    "\n"
    " Isothermal Transformation Time s        =         1.\n"
    " Isothermal Transformation Temperature C =       600.\n"
    "\n\n";

// The head of the worked example's results, on the screen and in B: the
// prior ferrite, the carbon of austenite and ferrite, the bainite and the
// martensite pair of Ostvane and Velmarsh.
inline const std::string worked_result_head =
    " Volume fraction prior ferrite      =        0.50\n"
    " C in austenite enriched by ferrite =        0.40 wt.%\n"
    " C in ferrite                       =       0.014 wt.%\n"
    " Volume fraction bainite            =        0.19\n"
    " Volume fraction martensite         =        0.18 (Ostvane & Velmarsh)\n"
    " Volume fraction retained austenite =        0.13 (Ostvane & Velmarsh)\n";

}  // namespace bainite_test
