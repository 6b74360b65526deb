// The negative-austenite rule that all three hand-over programs apply.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "handover/austenite.hpp"

namespace {

TEST(NegativeAustenite, OvershootIsTakenFromPearliteThenFerrite) {
  struct Case {
    double vferr, vpearl, vaus, want_ferr, want_pearl, want_aus;
  };
  const Case cases[] = {
      {0.7, 0.3, -0.002, 0.7, 0.3 + -0.002, 0.0},  // the overshoot lowers pearlite
      {1.05, 0.0, -0.05, 1.05 + -0.05, 0.0, 0.0},  // no pearlite: the ferrite gives it up
      {0.9, 0.02, -0.05, 0.9 + (0.02 + -0.05), 0.0, 0.0},  // pearlite first, then ferrite
      {1.0, 2e-16, -2.2e-16, 1.0 + (2e-16 + -2.2e-16), 0.0, 0.0},  // rounding
      {0.3, 0.5, 0.2, 0.3, 0.5, 0.2},              // a positive austenite is kept
      {0.5, 0.5, 0.0, 0.5, 0.5, 0.0},
      {0.5, 0.5, -0.0, 0.5, 0.5, -0.0},            // negative zero is not below zero
  };
  for (const Case& c : cases) {
    double vferr = c.vferr, vpearl = c.vpearl, vaus = c.vaus;
    handover::negative_austenite_rule(vferr, vpearl, vaus);
    EXPECT_EQ(vferr, c.want_ferr) << c.vpearl << " " << c.vaus;
    EXPECT_EQ(vpearl, c.want_pearl) << c.vpearl << " " << c.vaus;
    EXPECT_FALSE(std::signbit(vpearl));
    EXPECT_EQ(vaus, c.want_aus) << c.vpearl << " " << c.vaus;
    EXPECT_EQ(std::signbit(vaus), std::signbit(c.want_aus));
  }
}

TEST(NegativeAustenite, NotANumberPassesUnchanged) {
  double vferr = 0.6, vpearl = 0.4, vaus = std::numeric_limits<double>::quiet_NaN();
  handover::negative_austenite_rule(vferr, vpearl, vaus);
  EXPECT_EQ(vferr, 0.6);
  EXPECT_EQ(vpearl, 0.4);
  EXPECT_TRUE(std::isnan(vaus));
}

}  // namespace
