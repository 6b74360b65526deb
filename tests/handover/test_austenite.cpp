// The negative-austenite rule that all three hand-over programs apply.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "handover/austenite.hpp"

namespace {

TEST(NegativeAustenite, OvershootIsTakenFromPearlite) {
  struct Case {
    double vpearl, vaus, want_pearl, want_aus;
  };
  const Case cases[] = {
      {0.3, -0.002, 0.3 + -0.002, 0.0},  // the overshoot lowers pearlite
      {0.0, -0.05, -0.05, 0.0},          // even below zero
      {0.5, 0.2, 0.5, 0.2},              // a positive austenite is kept
      {0.5, 0.0, 0.5, 0.0},
      {0.5, -0.0, 0.5, -0.0},            // negative zero is not below zero
  };
  for (const Case& c : cases) {
    double vpearl = c.vpearl, vaus = c.vaus;
    handover::negative_austenite_rule(vpearl, vaus);
    EXPECT_EQ(vpearl, c.want_pearl) << c.vpearl << " " << c.vaus;
    EXPECT_EQ(vaus, c.want_aus) << c.vpearl << " " << c.vaus;
    EXPECT_EQ(std::signbit(vaus), std::signbit(c.want_aus));
  }
}

TEST(NegativeAustenite, NotANumberPassesUnchanged) {
  double vpearl = 0.4, vaus = std::numeric_limits<double>::quiet_NaN();
  handover::negative_austenite_rule(vpearl, vaus);
  EXPECT_EQ(vpearl, 0.4);
  EXPECT_TRUE(std::isnan(vaus));
}

}  // namespace
