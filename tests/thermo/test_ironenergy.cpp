// The free-energy change of iron.
#include <gtest/gtest.h>

#include <cmath>

#include "thermo/ironenergy.hpp"

namespace {

TEST(Galga, SampleValues) {
  struct Case {
    double T, want, tol;
  };
  const Case cases[] = {
      {300, 4542.68, 0.005}, {600, 2469.01, 0.005}, {1000, 316.41, 0.005},
      {1183, 0.875, 0.0005}, {1200, -11.43, 0.005}, {1400, -70.59, 0.005},
      {1680, 8.11, 0.005},   {356, 4149.82, 0.005},
  };
  for (const Case& c : cases) EXPECT_NEAR(thermo::galga(c.T), c.want, c.tol) << "T=" << c.T;
}

TEST(Galga, EachBoundTakesTheUpperRange) {
  // The pieces do not join: at each bound the value must continue the range
  // above (smooth from the right) and jump against the range below.
  const double bounds[] = {356, 428, 634, 740, 860, 927, 1080, 1240, 1502, 1616, 1680};
  for (double b : bounds) {
    const double at = thermo::galga(b);
    EXPECT_NEAR(at, thermo::galga(std::nextafter(b, 1e9)), 1e-6) << "bound " << b;
    EXPECT_GT(std::fabs(at - thermo::galga(std::nextafter(b, 0.0))), 0.02) << "bound " << b;
  }
  EXPECT_NEAR(thermo::galga(std::nextafter(356.0, 0.0)), 4148.93, 0.005);  // the range below 356 K
}

TEST(Energy, AlloyTermsShiftAndAdd) {
  // t20 = 0.5 takes the pure-iron value 50 K lower; t10 adds 141·4.187·t10.
  for (double T : {473.0, 800.0, 1050.0}) {
    EXPECT_EQ(thermo::energy(T, 0.0, 0.5), -thermo::galga(T - 50.0));
    EXPECT_EQ(thermo::energy(T, 0.0, 0.0), -thermo::galga(T));
    EXPECT_NEAR(thermo::energy(T, 1.0, 0.0), 590.367 - thermo::galga(T), 1e-9);
  }
}

}  // namespace
