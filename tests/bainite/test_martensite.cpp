// Martensite at 20 deg C by the two models, and the hardness of the mixture.
#include <gtest/gtest.h>

#include <cmath>

#include "bainite/martensite.hpp"

namespace {

TEST(Mart, FractionsAndNewtonSteps) {
  struct Case {
    double ms;
    double v;  // fraction of the austenite, to the digits given
    double tol;
    int steps;  // Newton steps taken
  };
  const Case cases[] = {
      {150.0, 0.5, 0.0, 0},  // the start meets the tolerance
      {400.0, 0.82256, 5e-6, 6}, {100.0, 0.35188, 5e-6, -1}, {30.0, 0.05, 0.0, 0},
      {90.0, 0.32123, 5e-6, 2},  // undercooling exactly 70 K starts from 0.05
      {20.0, 0.00168, 5e-6, 1},  // no root at Ms = t, yet the search stops
      {19.0, 0.00374, 5e-6, -1},
  };
  for (const Case& c : cases) {
    double vmart = -1, vaustr = -1;
    int steps = -1;
    EXPECT_EQ(bainite::mart(c.ms, 20.0, 1.0, vmart, vaustr, steps), bainite::MartEnd::tolerance)
        << c.ms;
    EXPECT_NEAR(vmart, c.v, c.tol) << c.ms;
    EXPECT_EQ(vaustr, 1.0 - vmart) << c.ms;
    if (c.steps >= 0) {
      EXPECT_EQ(steps, c.steps) << c.ms;
    }
  }
}

TEST(Mart, ScalesWithTheAusteniteAvailable) {
  double v1, r1, v2, r2;
  bainite::mart(400.0, 20.0, 1.0, v1, r1);
  bainite::mart(400.0, 20.0, 0.6, v2, r2);
  EXPECT_EQ(v2, v1 * 0.6);
  EXPECT_EQ(r2, 0.6 - v2);
}

// Below about 1.93 K under t the relation has no root and the search never
// meets its tolerance: after its bound no martensite forms.
TEST(Mart, NoRootWellBelowTheTemperature) {
  for (double ms : {18.0, 0.0, -100.0}) {
    double vmart = -1, vaustr = -1;
    int steps = 0;
    EXPECT_EQ(bainite::mart(ms, 20.0, 0.7, vmart, vaustr, steps), bainite::MartEnd::no_root) << ms;
    EXPECT_EQ(steps, bainite::mart_max_steps);
    EXPECT_EQ(vmart, 0.0);
    EXPECT_EQ(vaustr, 0.7);
  }
  double vmart, vaustr;
  EXPECT_EQ(bainite::mart(18.1, 20.0, 1.0, vmart, vaustr), bainite::MartEnd::tolerance);
  EXPECT_GT(vmart, 0.0);
}

TEST(Mart, ResidualAndSlope) {
  EXPECT_NEAR(bainite::gmart(0.5, 150.0, 20.0), -std::log(0.5) / 0.5 - 0.0029 * 130.0 - 1.0, 1e-15);
  // the slope is the derivative of the residual
  for (double v : {0.05, 0.3, 0.8}) {
    const double h = 1e-6;
    const double numeric =
        (bainite::gmart(v + h, 100.0, 20.0) - bainite::gmart(v - h, 100.0, 20.0)) / (2 * h);
    EXPECT_NEAR(bainite::gmdash(v), numeric, 1e-6) << v;
  }
}

TEST(Mart2, KoistinenAndMarburger) {
  struct Case {
    double ms, v;
  };
  const Case cases[] = {
      {120.0, 0.66713}, {400.0, 0.98470}, {30.0, 0.10417}, {20.0, 0.0}, {5.0, 0.0}};
  for (const Case& c : cases) {
    double vmart2, vaust2;
    bainite::mart2(c.ms, 20.0, 0.5, vmart2, vaust2);
    EXPECT_NEAR(vmart2, 0.5 * c.v, 5e-6) << c.ms;
    EXPECT_EQ(vaust2, 0.5 - vmart2) << c.ms;
  }
  double vmart2, vaust2;
  bainite::mart2(120.0, 20.0, 1.0, vmart2, vaust2);
  EXPECT_NEAR(vmart2, 1.0 - std::exp(-1.1), 1e-15);
}

TEST(Hard, MixtureHardness) {
  double hv;
  bainite::hard(0.8, 0.2, 0.0, hv, 0.4);
  EXPECT_NEAR(hv, 659.2, 1e-12);
  // bainite of 0.03 wt% carbon enriches the martensite of the rest
  bainite::hard(0.3, 0.1, 0.2, hv, 0.4);
  const double hmart = 356.0 + 1020.0 * (0.4 - 0.03 * 0.2) / 0.8;
  EXPECT_NEAR(hv, 0.3 * hmart + 0.1 * 240.0 + 0.2 * 480.0, 1e-12);
  // all the austenite bainite: no martensite whose carbon could be divided
  // out of none, and the hardness is the bainite's
  bainite::hard(0.0, 0.0, 1.0, hv, 0.4);
  EXPECT_EQ(hv, 480.0);
}

}  // namespace
