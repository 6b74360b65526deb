// Peclet number of the Widmanstätten plate tip from Trivedi's equation, and
// the error function behind the Ivantsov term.
#include <gtest/gtest.h>

#include <cmath>

#include "console_capture.hpp"
#include "kinetics/platetip.hpp"
#include "kinetics/trivedi.hpp"

namespace {

using kinetics::TrivediScanEnd;
using kinetics::TrivediSearch;

struct Outcome {
  double peclet = -1.0;
  TrivediSearch search;
  Console console;
};

Outcome find(double ratio, double omeg) {
  Outcome r;
  r.console = run_unattended([&] { kinetics::rootfindvel(ratio, omeg, r.peclet, r.search); });
  return r;
}

// Omega = 0.5 with the fitted ratio 13.96: the bracket comes from the 8th
// pass (step 1.28e-3), the roots are about 0.0176 and 0.1038.
TEST(Rootfindvel, HalfSupersaturation) {
  Outcome r = find(13.96, 0.5);
  EXPECT_EQ(r.search.end, TrivediScanEnd::bracketed);
  EXPECT_EQ(r.search.passes, 8);
  EXPECT_NEAR(r.search.pecposit, 0.01792, 1e-15);
  EXPECT_NEAR(r.search.pecnegagain, 0.10496, 1e-15);
  EXPECT_NEAR(r.search.allpeclet[0], 0.0176, 5e-5);
  EXPECT_NEAR(r.search.allpeclet[1], 0.1038, 5e-5);
  EXPECT_EQ(r.search.brent[0], kinetics::BrentEnd::converged);
  EXPECT_EQ(r.search.brent[1], kinetics::BrentEnd::converged);
  EXPECT_EQ(r.peclet, r.search.allpeclet[1]);
  // both are roots of the residual, to Brent's relative precision
  for (double root : r.search.allpeclet) {
    double lo = root * (1.0 - 1e-8), hi = root * (1.0 + 1e-8);
    EXPECT_LT(kinetics::functriv(lo, 0.5, 13.96) * kinetics::functriv(hi, 0.5, 13.96), 0.0);
  }
  EXPECT_EQ(r.console.out, "");
}

// With the ratio of the tip-radius fit a larger supersaturation gives a
// larger Peclet number; the bracket passes lie between the 4th and 16th.
TEST(Rootfindvel, FittedRatioAcrossSupersaturations) {
  struct Case {
    double omeg, want, tol;
    int passes;
  };
  const Case cases[] = {
      {0.21, 0.0065, 5e-5, 4},
      {0.5, 0.1038, 5e-5, 8},
      {0.8, 0.86, 5e-3, 11},
      {0.994, 30.1457, 1e-4, 16},
  };
  double previous = 0.0;
  for (const Case& c : cases) {
    Outcome r = find(kinetics::tip_radius_ratio(c.omeg), c.omeg);
    EXPECT_EQ(r.search.end, TrivediScanEnd::bracketed) << c.omeg;
    EXPECT_EQ(r.search.passes, c.passes) << c.omeg;
    EXPECT_NEAR(r.peclet, c.want, c.tol) << c.omeg;
    EXPECT_GT(r.peclet, previous);
    previous = r.peclet;
  }
}

// Omega = 0.2: positive residuals only beyond p of about 32.35, where the
// complement of the error function is exactly 0; the scan limit is met at
// the first point above 600, the 58th of the 21st pass.
TEST(Rootfindvel, LowSupersaturationFailsToBracket) {
  for (double omeg : {0.2, 0.995}) {
    Outcome r = find(kinetics::tip_radius_ratio(omeg), omeg);
    EXPECT_EQ(r.search.end, TrivediScanEnd::no_negative) << omeg;
    EXPECT_NEAR(r.search.last_p, 608.17408, 1e-10);
    EXPECT_EQ(r.peclet, 0.0);
    EXPECT_EQ(r.console.out, " ERROR - BRACKETING TRIVEDI ROOTS !\n");
  }
}

TEST(Rootfindvel, NoPositiveResidual) {
  Outcome r = find(13.96, 0.0);
  EXPECT_EQ(r.search.end, TrivediScanEnd::no_positive);
  EXPECT_EQ(r.search.evaluations, 2058);
  EXPECT_EQ(r.peclet, 0.0);
  EXPECT_EQ(r.console.out, " ERROR - TRIVEDI ROOT !\n");
}

// A negative ratio makes the residual positive at the first scan point, so
// the first refinement gets ends of one sign: the message and pause, then
// the search goes on as if bracketed.
TEST(Rootfindvel, UnbracketedRefinementPausesAndGoesOn) {
  Outcome r = find(-13.96, 0.5);
  EXPECT_EQ(r.console.out, "ROOT MUST BE BRACKETED FOR ZBRENT\n");
  EXPECT_EQ(r.search.end, TrivediScanEnd::bracketed);
  EXPECT_EQ(r.search.passes, 9);
  EXPECT_NEAR(r.peclet, 0.2505262562844906, 1e-9);
}

TEST(Functriv, LimitsTheIvantsovTermAt675) {
  double p = 700.0;
  EXPECT_EQ(kinetics::functriv(p, 0.5, 13.96), 0.5);
  EXPECT_EQ(p, 675.0);
  double q = 600.0;
  EXPECT_EQ(kinetics::functriv(q, 0.5, 13.96), 0.5);  // erfc already exactly 0
  EXPECT_EQ(q, 600.0);
  // below sqrt(p) = 5.6875 the Ivantsov term counts
  double s = 32.0;
  EXPECT_LT(kinetics::functriv(s, 0.5, 13.96), 0.5);
}

// Cody's approximations against the library error function in each range.
TEST(Daerf, MatchesTheErrorFunctionInEachRange) {
  for (double x : {0.0, 5e-9, 1e-8, 0.1, 0.3, 0.4769, 0.477, 1.0, 2.5, 4.0, 4.0001, 4.5, 5.6}) {
    EXPECT_NEAR(kinetics::daerf(x), std::erf(x), 1e-14) << x;
    EXPECT_EQ(kinetics::daerf(-x), -kinetics::daerf(x)) << x;
    EXPECT_EQ(kinetics::daerfc(x), 1.0 - kinetics::daerf(x)) << x;
    EXPECT_EQ(kinetics::daerfc(-x), 1.0 - kinetics::daerf(-x)) << x;
  }
  EXPECT_EQ(kinetics::daerf(0.0), 0.0);
  EXPECT_LT(kinetics::daerf(5.68), 1.0);
  for (double x : {5.6875, 6.0, 30.0, 1e300}) {
    EXPECT_EQ(kinetics::daerf(x), 1.0);
    EXPECT_EQ(kinetics::daerf(-x), -1.0);
    EXPECT_EQ(kinetics::daerfc(x), 0.0);
    EXPECT_EQ(kinetics::daerfc(-x), 2.0);
  }
  EXPECT_TRUE(std::isnan(kinetics::daerf(std::nan(""))));
}

}  // namespace
