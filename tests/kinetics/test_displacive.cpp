// The displacive-start test and the Widmanstätten nucleation rate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kinetics/displacive.hpp"

namespace {

// GN = 3.637 (T - 273.18) - 2540: -357.8 J/mol at 873.18 K. gmax equal to
// GN counts as possible, a driving force equal to the threshold does not.
TEST(Dispstart, DisplacementStartTest) {
  const double T = 873.18;
  const double gn = 3.637 * (T - 273.18) - 2540.0;
  EXPECT_NEAR(gn, -357.8, 1e-9);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double gmax, df, want;
  };
  const Case cases[] = {
      {gn, -51.0, 1.0},     {gn - 1.0, -1000.0, 1.0}, {gn + 1e-9, -51.0, 0.0},
      {gn, -50.0, 0.0},     {gn, -49.0, 0.0},         {nan, -51.0, 0.0},
      {gn, nan, 0.0},
  };
  for (const Case& k : cases) {
    double tick = 0.5;
    kinetics::dispstart(tick, -50.0, T, k.gmax, k.df);
    EXPECT_EQ(tick, k.want) << "gmax " << k.gmax << " df " << k.df;
  }
  double tick = 0.5;
  kinetics::dispstart(tick, -400.0, T, -400.0, -400.0);  // the bainite threshold
  EXPECT_EQ(tick, 0.0);
  kinetics::dispstart(tick, -400.0, T, -400.0, -400.5);
  EXPECT_EQ(tick, 1.0);
}

// Worked example: grain size 100 um (S_V = 2e4 per m), 900 K, -1000 J/mol:
// lbar = 1e-4 m, k1 = 1.4749e13, exponent -1.67316, IV = 2.7677e12 per m^3
// and s, IA = 1.3839e8 per m^2 and s.
TEST(Wsnucrate, WorkedExample) {
  double ia = 0.0, iv = 0.0;
  kinetics::wsnucrate(ia, iv, 2e4, 900.0, -1000.0);
  EXPECT_NEAR(iv, 2.7677e12, 0.00005e12);
  EXPECT_NEAR(ia, 1.3839e8, 0.00005e8);
  EXPECT_NEAR(iv, 1.4749262536873e13 * std::exp(-1.6731613168815944), 1e-12 * iv);
  EXPECT_EQ(ia, iv / 2e4);
  // a more negative driving force raises the rate; at gmax = -2540 the
  // exponent vanishes and the rate is k1
  double ia2 = 0.0, iv2 = 0.0;
  kinetics::wsnucrate(ia2, iv2, 2e4, 900.0, -2000.0);
  EXPECT_GT(iv2, iv);
  kinetics::wsnucrate(ia2, iv2, 2e4, 900.0, -2540.0);
  EXPECT_NEAR(iv2, 1.4749262536873e13, 1e-12 * iv2);
}

}  // namespace
