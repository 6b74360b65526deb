// Thermodynamics of the bainite stage: the grid of the shear C-curve, the
// stage's own nucleus search, iron free energy, carbon activity and T0
// search, and Bs, Ms and the T0 lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bainite/thermodynamics.hpp"
#include "support.hpp"
#include "thermo/activity.hpp"
#include "thermo/constants.hpp"
#include "thermo/conversion.hpp"
#include "thermo/ironenergy.hpp"
#include "thermo/nopartition.hpp"
#include "thermo/steel.hpp"

namespace {

// The gas constant of the stage's shear C-curve and nucleus search.
constexpr double r_gas = thermo::r_gas_quasichemical;

using namespace bainite_test;

// Worked example: the 0.1C-0.3Si-1.2Mn-0.5Ni-0.3Mo-0.8Cr-0.05V steel (wt%).
const thermo::Composition steel{0.1, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05, 0.0};

struct Grid {
  bainite::GridTable ktemp{}, sheart{};
  thermo::Composition ac{};
  double t10 = 0, t20 = 0, w = 0, w1 = 0;
  int n = 0;
};

Grid stage_grid(const thermo::Composition& c) {
  Grid g;
  g.n = bainite::baintt(g.ktemp, g.sheart, c, g.ac, 20, 873, 373, g.t10, g.t20, g.w, g.w1);
  return g;
}

TEST(Baintt, StageGridAndAlloyTerms) {
  const thermo::Composition before = steel;
  Grid g = stage_grid(steel);
  ASSERT_EQ(g.n, 26);
  for (int j = 0; j < 26; ++j) EXPECT_EQ(g.ktemp[j], 373.0 + 20.0 * j);
  EXPECT_EQ(g.w1, 48570.0);
  EXPECT_NEAR(g.w, 8317.72, 0.005);
  EXPECT_NEAR(g.ac[thermo::C], 0.0046214, 5e-8);
  EXPECT_NEAR(g.t10, 0.033784, 5e-7);
  EXPECT_NEAR(g.t20, -0.761277, 5e-7);
  EXPECT_EQ(steel, before);  // the wt% composition is not touched
}

TEST(Baintt, GridOfOtherBounds) {
  bainite::GridTable kt{}, sh{};
  thermo::Composition ac{};
  double t10, t20, w, w1;
  EXPECT_EQ(bainite::baintt(kt, sh, steel, ac, 40, 873, 273, t10, t20, w, w1), 16);
  EXPECT_EQ(kt[15], 873.0);
  EXPECT_EQ(bainite::baintt(kt, sh, steel, ac, 20, 372, 373, t10, t20, w, w1), 0);
  EXPECT_EQ(bainite::baintt(kt, sh, steel, ac, 20, 382, 373, t10, t20, w, w1), 1);
  // a grid longer than the room stops at the room
  EXPECT_EQ(bainite::baintt(kt, sh, steel, ac, 10, 873, 373, t10, t20, w, w1), bainite::grid_room);
}

// The stated times pass through the nucleus search: each is tested within
// the band that the search's 10 J/mol tolerance implies (see support.hpp).
TEST(Baintt, ShearTimesWithinTheBandOfTheSearch) {
  Grid g = stage_grid(steel);
  struct Case {
    int j;  // grid index from 0
    double T, stated;
  };
  const Case cases[] = {
      {5, 473.0, 32618.0}, {10, 573.0, 131.75}, {15, 673.0, 9.9227},
      {20, 773.0, 6.3480}, {24, 853.0, 37.458},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(g.ktemp[c.j], c.T);
    EXPECT_TRUE(within(shear_band(c.T, g.sheart[c.j]), c.stated)) << c.T << " K";
  }
  // the times pass through a minimum near 750 K and rise again
  EXPECT_LT(g.sheart[19], g.sheart[15]);
  EXPECT_LT(g.sheart[19], g.sheart[24]);
}

TEST(Gmaax, StartsOfTheStageSearch) {
  for (double T : {373.0, 393.0, 413.0, 433.0, 453.0}) {
    EXPECT_EQ(thermo::nucleus_start(T, bainite::nucleus_rules), 1e-8) << T;
  }
  EXPECT_NEAR(thermo::nucleus_start(473.0, bainite::nucleus_rules), 1.054e-8, 1e-11);
  for (double T : {473.0, 573.0, 853.0}) {
    EXPECT_EQ(thermo::nucleus_start(T, bainite::nucleus_rules), 6.3998e-07 * T - 0.0003027) << T;
  }
}

// The search stops within 10 J/mol: gmax = RT(a1 - a) lies within 10 J/mol
// of the balance it solves, at every grid temperature.
TEST(Gmaax, StopsWithinTenJoules) {
  thermo::Composition ac = steel;
  double w, xbar, t10, t20;
  thermo::omega(ac, w, xbar, t10, t20, 0);
  for (int T = 373; T <= 873; T += 20) {
    double h1, s1;
    thermo::qev_steel_ferrite_terms(T, h1, s1);
    const double f = bainite::energy(T, t10, t20);
    const double aj = 1.0 - std::exp(-w / (r_gas * T));
    const double a = bainite::cg(ac[thermo::C], T, w, r_gas);
    const double afe = thermo::afeg(ac[thermo::C], aj);
    double a1, x, balance;
    long passes;
    const thermo::SearchEnd end =
        bainite::gmaax(a1, a, 48570.0, f, r_gas, T, x, afe, h1, s1, balance, passes);
    EXPECT_EQ(end, thermo::SearchEnd::tolerance) << T;
    EXPECT_LE(std::fabs(balance - r_gas * T * (a1 - a)), 10.0) << T;
  }
}

TEST(Energy, SameFunctionAsTheSteelLibrary) {
  for (double T = 150.0; T <= 1500.0; T += 7.25) {
    for (double t20 : {0.0, -0.761277, 0.5}) {
      const double a = bainite::energy(T, 0.033784, t20);
      const double b = thermo::qev_steel_energy(T, 0.033784, t20);
      EXPECT_NEAR(a, b, 1e-9 * (1.0 + std::fabs(b))) << T << " " << t20;
    }
  }
  // each bound of the shifted temperature takes the upper range
  struct Case {
    double T, joules;
  };
  const Case cases[] = {
      {200.0, -5120.701}, {300.0, -4537.209}, {500.0, -3148.917},
      {700.0, -1760.118}, {800.0, -1215.436}, {939.999, -452.886},
      {940.0, -549.788},  {1000.0, -315.783}, {1200.0, 15.930},
  };
  for (const Case& c : cases) EXPECT_NEAR(bainite::energy(c.T, 0, 0), c.joules, 0.0005) << c.T;
  EXPECT_NEAR(bainite::energy(800.0, 0.1, -0.5), -884.058, 0.0005);
  EXPECT_TRUE(std::isnan(bainite::energy(std::nan(""), 0, 0)));  // the last range
}

// ln a(C) worked by hand from the quasi-chemical formula at 573 K and
// w = 8317.72 J/mol: the same formula at ordinary carbon, and no answer of
// ln(1e-10) (-23.026) at or below 1e-10. Near x = 0 the numerator of B
// cancels to about 2(1 - j)x, so the double precision value holds some
// 1e-16/x of rounding there.
TEST(Cg, NoSmallCarbonAnswer) {
  struct Case {
    double x, lna, tol;
  };
  const Case cases[] = {
      {0.0046214, 1.154196010378, 1e-10}, {0.0183, 2.701160862390, 1e-10},
      {0.05, 4.142902970069, 1e-10},      {1e-9, -14.2475568, 5e-6},
      {1e-12, -21.1553, 5e-3},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(bainite::cg(c.x, 573.0, 8317.72, r_gas), c.lna, c.tol) << c.x;
  }
}

// Worked example at 473 K: T0 carbon 0.064166 from 0.0701, T0' 0.051327 from 0.0601.
TEST(Axto, TheT0SearchWithoutItsCount) {
  thermo::Composition ac = steel;
  double w, xbar, t10, t20;
  thermo::omega(ac, w, xbar, t10, t20, 0);
  const double T = 473.0, R = 8.31432;
  double h1, s1;
  thermo::qev_steel_ferrite_terms(T, h1, s1);
  const double f = thermo::energy(T, t10, t20);
  const double aj = 1.0 - std::exp(-w / (R * T)), aj1 = 1.0 - std::exp(-48570.0 / (R * T));
  double x0 = 0.0701, x400 = 0.0601;
  bainite::axto(38575.0, 13.48, h1, s1, x0, T, w, 48570.0, f, aj, aj1, 0.0);
  bainite::axto(38575.0, 13.48, h1, s1, x400, T, w, 48570.0, f, aj, aj1, 400.0);
  EXPECT_NEAR(x0, 0.064166, 5e-7);
  EXPECT_NEAR(x400, 0.051327, 5e-7);
}

struct BsMs {
  double bs = 0, ms = 0, xtosl = 0, xtocn = 0, xtosl2 = 0, xtocn2 = 0;
  thermo::BsmsEnd end = thermo::BsmsEnd::ok;
  std::string screen;
};

BsMs bsms(int itlow, int ithigh, int it, double xbar, int jp) {
  Grid g = stage_grid(steel);
  BsMs r;
  testing::internal::CaptureStdout();
  r.end = bainite::bsms(g.t10, g.t20, g.w, g.w1, itlow, ithigh, it, r.bs, r.ms, xbar, r.xtosl,
                        r.xtocn, r.xtosl2, r.xtocn2, jp, 1);
  plat::screen().flush();
  r.screen = testing::internal::GetCapturedStdout();
  return r;
}

TEST(Bsms, BothGrids) {
  // the stage's grid and full-precision carbon
  BsMs a = bsms(373, 873, 20, 0.0046214, 0);
  EXPECT_EQ(a.end, thermo::BsmsEnd::ok);
  EXPECT_NEAR(a.bs, 552.20, 0.005);
  EXPECT_NEAR(a.ms, 437.86, 0.005);
  // the T0 line lies above the T0' line and both fall with temperature
  EXPECT_LT(a.xtosl, 0.0);
  EXPECT_LT(a.xtosl2, 0.0);
  EXPECT_GT(a.bs * a.xtosl + a.xtocn, a.bs * a.xtosl2 + a.xtocn2);
  // the preparation stage's grid and carbon cut to four decimals
  BsMs b = bsms(273, 873, 40, 0.0046, 0);
  EXPECT_NEAR(b.bs, 548.89, 0.005);
  EXPECT_NEAR(b.ms, 437.56, 0.005);
}

TEST(Bsms, PrintFlagShowsTheFourLines) {
  BsMs quiet = bsms(373, 873, 20, 0.0046214, 0);
  EXPECT_EQ(quiet.screen, "");
  BsMs loud = bsms(373, 873, 20, 0.0046214, 1);
  EXPECT_EQ(loud.bs, quiet.bs);
  int lines = 0;
  for (char ch : loud.screen) lines += ch == '\n';
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(loud.screen.rfind("   INTERCEPT=", 0), 0u);
}

}  // namespace
