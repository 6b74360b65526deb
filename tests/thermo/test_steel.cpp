// The preparation stage's steel library against its worked values and
// against the kinetics program's routines that it varies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "thermo/activity.hpp"
#include "thermo/conversion.hpp"
#include "thermo/ironenergy.hpp"
#include "thermo/nopartition.hpp"
#include "thermo/steel.hpp"

namespace {

using thermo::Composition;

// 0.1C-0.3Si-1.2Mn-0.5Ni-0.3Mo-0.8Cr-0.05V, wt%
Composition alloy() { return {0.1, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05, 0.0}; }

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SteelEnergy, PiecesAndBounds) {
  struct Case {
    double T, want;
  };
  // t10 = t20 = 0; each bound takes the upper piece (300, 700, 940 K)
  const Case cases[] = {
      {200.0, -5120.701}, {300.0, -4537.209},    {500.0, -3148.917}, {700.0, -1760.118},
      {800.0, -1215.436}, {939.999, -452.886},   {940.0, -549.788},  {1000.0, -315.783},
      {1200.0, 15.930},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(thermo::qev_steel_energy(c.T, 0.0, 0.0), c.want, 5e-4) << c.T;
  }
  // shifted: t7 = 850 K in the third piece, (14.1 - 225.2435) x 4.187
  EXPECT_NEAR(thermo::qev_steel_energy(800.0, 0.1, -0.5), -884.058, 5e-4);
  // a shifted temperature that is not a number takes the quartic: no number
  EXPECT_TRUE(std::isnan(thermo::qev_steel_energy(NAN, 0.0, 0.0)));
}

struct Terms {
  Composition c{};
  double w = 0, xbar = 0, t10 = 0, t20 = 0;
};
Terms steel_terms(const Composition& wt) {
  Terms t;
  t.c = wt;
  thermo::qev_steel_omega(t.c, t.w, t.xbar, t.t10, t.t20, 0);
  return t;
}
Terms kinetics_terms(const Composition& wt) {
  Terms t;
  t.c = wt;
  thermo::omega(t.c, t.w, t.xbar, t.t10, t.t20, 0);
  return t;
}

TEST(SteelOmega, ManganeseFourthPowerSign) {
  const Composition mn = {0.08, 0, 3.0, 0, 0, 0, 0, 0};
  EXPECT_NEAR(steel_terms(mn).w, 8232.00, 0.005);
  EXPECT_NEAR(kinetics_terms(mn).w, 8217.64, 0.005);

  const Terms s = steel_terms(alloy());
  const Terms k = kinetics_terms(alloy());
  EXPECT_NEAR(s.w, 8317.85, 0.005);
  EXPECT_NEAR(k.w, 8317.72, 0.005);
  EXPECT_NEAR(s.c[thermo::C], 0.0046214, 5e-8);
  EXPECT_EQ(s.xbar, 0.0046);
  EXPECT_NEAR(s.t10, 0.033784, 5e-7);
  EXPECT_NEAR(s.t20, -0.761277, 5e-7);
  // only w differs
  for (int i = 0; i < thermo::n_elements; ++i) EXPECT_TRUE(same_bits(s.c[i], k.c[i])) << i;
  EXPECT_TRUE(same_bits(s.t10, k.t10));
  EXPECT_TRUE(same_bits(s.t20, k.t20));

  // without manganese the two agree exactly
  const Composition no_mn = {0.1, 0.3, 0, 0.5, 0.3, 0.8, 0.05, 0};
  EXPECT_TRUE(same_bits(steel_terms(no_mn).w, kinetics_terms(no_mn).w));
  EXPECT_EQ(steel_terms({0.4, 0, 0, 0, 0, 0, 0, 0}).w, 8054.0);
}

TEST(SteelAfeg, SixLogsOfQ) {
  // Q > 0: the kinetics program's value to rounding; the slope is its slope
  for (double x : {-0.01, 0.001, 0.02, 0.1, 0.3}) {
    for (double aj : {0.7, 0.87, 0.95}) {
      EXPECT_NEAR(thermo::qev_steel_afeg(x, aj), thermo::afeg(x, aj), 1e-13) << x << " " << aj;
      EXPECT_TRUE(same_bits(thermo::qev_steel_dafeg(x, aj), thermo::dafeg(x, aj)));
    }
  }
  // Q < 0 (here x = 1.5, where the first term has a logarithm again): no number
  EXPECT_TRUE(std::isfinite(thermo::afeg(1.5, 0.9)));
  EXPECT_TRUE(std::isnan(thermo::qev_steel_afeg(1.5, 0.9)));
}

// The no-partition routines given the kinetics program's gas constant are the
// kinetics program's. Worked example: the alloy steel at 473 K.
TEST(SteelNoPartition, KineticsGasConstantReproducesKineticsRoutines) {
  const double R = 8.31432, T = 473.0, h = 38575.0, s = 13.48, w1 = 48570.0;
  const double h1 = 111918.0, s1 = 51.44;
  const Terms k = kinetics_terms(alloy());
  const double f = thermo::energy(T, k.t10, k.t20);
  const double aj = 1.0 - std::exp(-k.w / (R * T));
  const double aj1 = 1.0 - std::exp(-w1 / (R * T));
  const double x1 = k.c[thermo::C];

  const double fto = thermo::qev_steel_fto1(h, s, x1, T, k.w, w1, h1, s1, f, aj, aj1, R);
  EXPECT_NEAR(fto, -2509.0, 0.05);
  EXPECT_TRUE(same_bits(fto, thermo::fto1(h, s, x1, T, k.w, w1, h1, s1, f, aj, aj1)));
  for (double x : {0.01, 0.064, 0.2}) {
    EXPECT_TRUE(same_bits(thermo::qev_steel_g91(x, T, k.w, w1, h1, s1, f, h, s, aj, aj1, R),
                          thermo::g91(x, T, k.w, w1, h1, s1, f, h, s, aj, aj1)));
  }

  struct Case {
    double start, e, want;
    int evaluations;
  };
  const Case cases[] = {{0.0701, 0.0, 0.064166, 5}, {0.0601, 400.0, 0.051327, 6}};
  for (const Case& c : cases) {
    double x = c.start, xk = c.start;
    int n = 0, nk = 0;
    thermo::qev_steel_axto(h, s, h1, s1, x, T, k.w, w1, f, aj, aj1, c.e, 9, n, R);
    thermo::axto(h, s, h1, s1, xk, T, k.w, w1, f, aj, aj1, c.e, nk);
    EXPECT_NEAR(x, c.want, 5e-7) << c.e;
    EXPECT_EQ(n, c.evaluations) << c.e;
    EXPECT_TRUE(same_bits(x, xk));
    EXPECT_EQ(n, nk);
  }
}

TEST(SteelNoPartition, EvaluationCapAndGasConstant) {
  const double T = 473.0, h = 38575.0, s = 13.48, w1 = 48570.0, h1 = 111918.0, s1 = 51.44;
  const double R = 8.31451;
  const Terms t = steel_terms(alloy());
  const double f = thermo::qev_steel_energy(T, t.t10, t.t20);
  const double aj = 1.0 - std::exp(-t.w / (R * T));
  const double aj1 = 1.0 - std::exp(-w1 / (R * T));
  // the cap is the caller's: two evaluations move x once
  double x = 0.0701;
  int n = 0;
  thermo::qev_steel_axto(h, s, h1, s1, x, T, t.w, w1, f, aj, aj1, 0.0, 2, n, R);
  EXPECT_EQ(n, 2);
  EXPECT_NE(x, 0.0701);
  // the gas constant reaches FTO
  const double x1 = t.c[thermo::C];
  EXPECT_NE(thermo::qev_steel_fto1(h, s, x1, T, t.w, w1, h1, s1, f, aj, aj1, R),
            thermo::qev_steel_fto1(h, s, x1, T, t.w, w1, h1, s1, f, aj, aj1, 8.31432));
}

TEST(UtilAnaly, SkippedPointsAndTooFewPoints) {
  // seven points, the last two off the line y = 2 + 3x: nskip = 2 fits the first five
  const double x[7] = {1, 2, 3, 4, 5, 6, 7};
  const double y[7] = {5, 8, 11, 14, 17, 100, -100};
  double a = 0, b = 0, corr = 0;
  thermo::qev_util_analy(7, 2, a, b, corr, x, y);
  EXPECT_NEAR(a, 2.0, 1e-12);
  EXPECT_NEAR(b, 3.0, 1e-12);
  EXPECT_NEAR(corr, 1.0, 1e-12);
  // two points: the line through them
  thermo::qev_util_analy(2, 0, a, b, corr, x, y);
  EXPECT_NEAR(a, 2.0, 1e-12);
  EXPECT_NEAR(b, 3.0, 1e-12);
  EXPECT_NEAR(corr, 1.0, 1e-12);
  // fewer than two points: nothing finite
  for (int n : {0, 1}) {
    thermo::qev_util_analy(n, 0, a, b, corr, x, y);
    EXPECT_FALSE(std::isfinite(a)) << n;
    EXPECT_FALSE(std::isfinite(b)) << n;
    EXPECT_FALSE(std::isfinite(corr)) << n;
  }
}

}  // namespace
