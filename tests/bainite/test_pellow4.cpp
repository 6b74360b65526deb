// The bainite stage's run in-process: the worked example 0.4C-0.3Si-1.2Mn-
// 0.5Ni-0.3Mo-0.8Cr-0.05V (wt%) with half the austenite prior ferrite and
// its variants, the hold rule, the Scheil loop and its ends. Values that
// pass through the nucleus search are tested within its band (support.hpp),
// the closing fraction and hardness to the digits of the worked example; Bs,
// Ms and the lever-rule fractions exactly. The malformed first answer line
// is a test of the program (test_program.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bainite/martensite.hpp"
#include "bainite/reports.hpp"
#include "support.hpp"
#include "thermo/conversion.hpp"

namespace {

using namespace bainite_test;
using namespace test_support;
using bainite::Pellow4;

// Carbon mole fraction of the example's composition with carbon c (wt%).
double carbon_mole_fraction(double c) {
  thermo::Composition x{c, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05, 0.0};
  double w, xbar, t10, t20;
  thermo::omega(x, w, xbar, t10, t20, 0);
  return x[thermo::C];
}

// Bands of the closing fractions and the hardness, from the band of the
// bainite fraction before the scaling.
struct Closing {
  Band avolb, vmart, vaustr, vmart2, vaust2, hv;
};
Closing closing_bands(const Pellow4& st, const Band& fraction) {
  double v[2][6];
  const double ends[2] = {fraction.lo, fraction.hi};
  for (int k = 0; k < 2; ++k) {
    const double a = ends[k], d = 1.0 - st.vprior, ms = st.mst[st.ia];
    double vm, vr, vm2, va2, hv;
    bainite::mart(ms, 20.0, 1.0 - a, vm, vr);
    bainite::mart2(ms, 20.0, 1.0 - a, vm2, va2);
    bainite::hard(vm * d, vr * d, a * d, hv, st.cc[thermo::C]);
    const double row[6] = {a * d, vm * d, vr * d, vm2 * d, va2 * d, hv};
    for (int q = 0; q < 6; ++q) v[k][q] = row[q];
  }
  return {ordered(v[0][0], v[1][0]), ordered(v[0][1], v[1][1]), ordered(v[0][2], v[1][2]),
          ordered(v[0][3], v[1][3]), ordered(v[0][4], v[1][4]), ordered(v[0][5], v[1][5])};
}

// The terms of the worked example's sums: 600 deg C lies above every grid
// point and above step 1's Bs, so every grid point counts on cooling and no
// hold counts.
const ScheilTerms cooling_only{600.0};

TEST(WorkedExample, EnrichmentSteps) {
  Scratch d("steps");
  StageRun r = run_stage(d, answers());
  const Pellow4& st = *r.st;
  ASSERT_EQ(r.status, 0);
  EXPECT_NEAR(st.calpha, 0.014394, 5e-7);
  EXPECT_EQ(st.crich, 0.4);  // silicon below 1.5 wt%: the carbon as read
  EXPECT_EQ(st.cbar, 0.4);
  EXPECT_EQ(st.xbar, carbon_mole_fraction(0.4));

  EXPECT_NEAR(st.bst[1], 452.83, 0.005);
  EXPECT_NEAR(st.mst[1], 305.14, 0.005);
  EXPECT_NEAR(st.volb22[1], 0.06019, 5e-6);
  // Ms falls below 30 deg C at step 15 (1.10 wt%): 14 steps are tabulated
  EXPECT_EQ(st.steps_done, 15);
  EXPECT_NEAR(st.mst[15], 22.95, 0.005);
  EXPECT_NEAR(st.c[thermo::C], 1.10, 1e-12);
  EXPECT_GE(st.mst[14], 30.0);
  EXPECT_EQ(st.volb22[15], 0.0);
  for (int i = 0; i < bainite::grid_used; ++i) {
    EXPECT_EQ(st.ctemp[15][i], 0.0);
    EXPECT_EQ(st.sheatt[15][i], 0.0);
    EXPECT_EQ(st.ctemp[14][i], 100.0 + 20.0 * i);
  }
  // step 1's table holds the times of 320 to 440 deg C, between Ms and Bs
  bainite::GridTable ktemp{}, sheart{};
  thermo::Composition ac{};
  double t10, t20, w, w1;
  bainite::baintt(ktemp, sheart, {0.4, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05, 0.0}, ac, 20, 873, 373, t10,
                  t20, w, w1);
  for (int i = 0; i < bainite::grid_used; ++i) {
    const double ct = 100.0 + 20.0 * i;
    const bool inside = ct >= 320.0 && ct <= 440.0;
    EXPECT_EQ(st.sheatt[1][i], inside ? sheart[i] : bainite::outside_time) << ct;
  }
  // one screen block per tabulated step, one per step of the Scheil loop
  auto count = [&](const std::string& text) {
    int n = 0;
    for (size_t at = r.screen.find(text); at != std::string::npos; at = r.screen.find(text, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count(" Bs = "), 14);
  EXPECT_EQ(count("    CTEMP  SHEATT"), 14);
  EXPECT_EQ(count("VOLB22 = "), 6);
  EXPECT_EQ(count("*** WARNING"), 1);
}

TEST(WorkedExample, ScheilSumsFractionsAndHardness) {
  Scratch d("scheil");
  StageRun r = run_stage(d, answers());
  const Pellow4& st = *r.st;
  // 600 deg C lies above step 1's Bs: no hold
  EXPECT_EQ(st.ie, 0);
  EXPECT_EQ(st.jnoiso, 1);
  for (double t : st.dtiso) EXPECT_EQ(t, 0.0);

  const double sums[6] = {7.7706, 5.4465, 3.6164, 2.2310, 1.3177, 0.71043};
  for (int j = 1; j <= 6; ++j) {
    const Band b = scheil_band(st, j, cooling_only);
    EXPECT_TRUE(within(b, st.dt[j])) << "step " << j;  // the run sums these terms
    EXPECT_TRUE(within(b, sums[j - 1])) << "step " << j;
    EXPECT_EQ(st.jy[j], j < 6 ? 1 : 0);
  }
  EXPECT_EQ(st.ia, 6);
  EXPECT_EQ(st.scheil_end, bainite::ScheilEnd::stopped);
  EXPECT_NEAR(st.mst[6], 190.53, 0.005);
  EXPECT_NEAR(st.volb22[6], 0.39864, 5e-6);

  const Band fraction = fraction_band(st, cooling_only);
  EXPECT_TRUE(within(fraction, 0.37831));
  // the run's fraction and hardness are the worked ones to their digits
  EXPECT_NEAR(st.avolb, 0.18916, 1e-5);
  EXPECT_NEAR(st.hv, 275.62, 0.005);
  const Closing b = closing_bands(st, fraction);
  EXPECT_TRUE(within(b.avolb, 0.18916));
  EXPECT_TRUE(within(b.vmart, 0.18009));
  EXPECT_TRUE(within(b.vaustr, 0.13075));
  EXPECT_TRUE(within(b.vmart2, 0.26321));
  EXPECT_TRUE(within(b.vaust2, 0.047630));
  EXPECT_TRUE(within(b.hv, 275.62));
  // all fractions of ferrite plus austenite
  EXPECT_NEAR(st.vprior + st.avolb + st.vmart2 + st.vaust2, 1.0, 1e-15);
  EXPECT_NEAR(st.vprior + st.avolb + st.vmart + st.vaustr, 1.0, 1e-15);
}

TEST(WorkedExample, FastCoolingFormsNoBainite) {
  Scratch d("fast");
  StageRun r = run_stage(d, answers("600 0.5 1.0 1", "10.0"));
  const Pellow4& st = *r.st;
  EXPECT_TRUE(within(scheil_band(st, 1, cooling_only), 0.77706));
  EXPECT_EQ(st.ia, 1);
  EXPECT_EQ(st.avolb, 0.0);
  // martensite of the whole austenite from step 1's Ms of 305.14 deg C:
  // worked by hand, the Newton search from 0.5 ends after three steps at
  // 0.745413 of it (0.000006 for each 0.005 K of Ms), times 1 - 0.5 prior
  // ferrite
  EXPECT_NEAR(st.vmart, 0.3727066, 5e-6);
  EXPECT_EQ(d.read("zelk2.tmp"), " 0.06  0.78D+00 305. 453.\n");
}

TEST(WorkedExample, SlowCoolingStopsAtStepTen) {
  Scratch d("slow");
  StageRun r = run_stage(d, answers("600 0.5 1.0 1", "0.1"));
  const Pellow4& st = *r.st;
  EXPECT_EQ(st.ia, 10);
  EXPECT_NEAR(st.mst[10], 112.37, 0.005);
  EXPECT_TRUE(within(fraction_band(st, cooling_only), 0.52108));
}

TEST(WorkedExample, HoldAtFourHundredDegrees) {
  Scratch d0("nohold"), d1("hold");
  StageRun plain = run_stage(d0, answers());
  StageRun r = run_stage(d1, answers("400 0.5 100 1"));
  const Pellow4& st = *r.st;
  EXPECT_EQ(st.ie, 16);  // 400 deg C
  const double hold[3] = {7.1843, 6.7897, 6.3908};
  for (int j = 1; j <= 3; ++j) {
    const Band b = shear_band(673.0, st.sheatt[j][15]);
    EXPECT_TRUE(within({100.0 / b.hi, 100.0 / b.lo}, hold[j - 1])) << "step " << j;
  }
  // later steps' Bs lie below 400 deg C: 100 s over 1e22 s
  for (int j = 4; j <= 14; ++j) EXPECT_EQ(st.dtiso[j], 100.0 / bainite::outside_time);
  for (int j = 15; j <= 50; ++j) EXPECT_EQ(st.dtiso[j], 0.0);
  // only the grid points below 400 deg C count on cooling, and the hold
  const Band b = scheil_band(st, 1, {400.0, 16});
  EXPECT_TRUE(within(b, st.dt[1]));
  EXPECT_TRUE(within(b, 9.5537));
  EXPECT_EQ(st.ia, 6);
  EXPECT_EQ(st.avolb, plain.st->avolb);
}

// A null value keeps the flag at 1.
TEST(WorkedExample, NullFlagKeepsOne) {
  Scratch d("null");
  StageRun r = run_stage(d, answers("400 0.5 100 /"));
  EXPECT_EQ(r.st->jnoiso, 1);
  EXPECT_EQ(r.st->ie, 16);
  EXPECT_EQ(r.st->timiso, 100.0);
}

TEST(WorkedExample, SiliconSteelEnrichedByPriorFerrite) {
  Scratch d("silicon");
  StageRun r = run_stage(d, answers("600 0.5 1.0 1", "1.0", "0.1", "1.5"));
  const Pellow4& st = *r.st;
  EXPECT_NEAR(st.crich, 0.18561, 5e-6);
  EXPECT_EQ(st.crich, (0.1 - st.calpha * 0.5) / (1.0 - 0.5));
  EXPECT_EQ(st.cbar, 0.1);
  EXPECT_EQ(st.cc[thermo::C], st.crich);
  // the steps start there
  thermo::Composition x{st.crich, 1.5, 1.2, 0.5, 0.3, 0.8, 0.05, 0.0};
  double w, xbar, t10, t20;
  thermo::omega(x, w, xbar, t10, t20, 0);
  EXPECT_EQ(st.xbar, x[thermo::C]);
}

// At or below the ferrite's carbon the lever rule gives more bainite than
// there is austenite (1.25 at Bs for 0.0001 wt% C, an interpolated 1.0194):
// the bainite fraction is held at the whole austenite, so that martensite
// and retained austenite are never negative.
TEST(LeanAustenite, BainiteIsHeldAtTheWholeAustenite) {
  Scratch d("lean");
  StageRun r = run_stage(d, answers("600 0.5 1.0 1", "1.0", "0.0001"));
  const Pellow4& st = *r.st;
  ASSERT_EQ(r.status, 0);
  EXPECT_GT(st.volb22[1], 1.0);
  EXPECT_EQ(st.avolb, 0.5);  // all of the austenite, times 1 - 0.5 prior ferrite
  EXPECT_EQ(st.vaust, 0.0);
  EXPECT_EQ(st.vmart2, 0.0);
  EXPECT_EQ(st.vaust2, 0.0);
  EXPECT_GE(st.vmart, 0.0);
  EXPECT_GE(st.vaustr, 0.0);
  EXPECT_EQ(d.read("outpellow3.dat").substr(0, 13), " 0.5 0.5 0 0\n");
}

// A high-silicon steel with no austenite beside its prior ferrite: nothing
// to enrich, and no division by 1 - 1.
TEST(WorkedExample, NoAusteniteBesidePriorFerriteIsNotEnriched) {
  Scratch d("all_ferrite");
  StageRun r = run_stage(d, answers("600 1.0 1.0 1", "1.0", "0.1", "1.5"));
  const Pellow4& st = *r.st;
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(st.crich, 0.1);
  EXPECT_EQ(st.cc[thermo::C], 0.1);
  EXPECT_TRUE(std::isfinite(st.avolb) && std::isfinite(st.vmart2) && std::isfinite(st.vaust2));
}

// The step that failed the Ms test ends the Scheil loop at the latest: its
// record has fraction 0 and sum 0, and the fraction is the previous step's
// divided by that step's sum.
TEST(ScheilLoop, StopsAtTheStepWithoutTable) {
  Scratch d("veryslow");
  StageRun r = run_stage(d, answers("600 0.5 1.0 1", "0.001"));
  const Pellow4& st = *r.st;
  EXPECT_EQ(st.ia, 15);
  EXPECT_EQ(st.avolb, st.volb22[14] / st.dt[14] * 0.5);
  const std::string z = d.read("zelk2.tmp");
  EXPECT_EQ(z.substr(z.size() - 26), " 0.00  0.00D+00  23. 220.\n");
  EXPECT_NE(r.screen.find("VOLB22 =  0.00   Total Schiel sum =   0.00D+00    Ms (C) =   23."),
            std::string::npos);
}

// A crafted state of n tabulated steps, every grid time t.
std::unique_ptr<Pellow4> tabulated(int n, double t) {
  auto st = std::make_unique<Pellow4>();
  bainite::set_constants(*st);
  for (int j = 1; j <= n; ++j) {
    st->bst[j] = 700.0 - (j - 1);
    st->mst[j] = 100.0;
    st->volb22[j] = 0.01 * j;
    for (int i = 0; i < bainite::grid_used; ++i) {
      st->ctemp[j][i] = 100.0 + 20.0 * i;
      st->sheatt[j][i] = t;
    }
  }
  st->cool = 1.0;
  return st;
}

TEST(HoldRule, GridPointOfTheHold) {
  struct Case {
    double tiso;
    int ie;  // 0: no hold counted
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {{550.0, 23}, {540.0, 23}, {100.0, 1}, {90.0, 1},  {80.01, 1}, {80.0, 0},
                        {20.0, 0},   {599.9, 25}, {600.0, 0}, {650.0, 0}, {nan, 0}};
  for (const Case& c : cases) {
    auto st = tabulated(2, 10.0);
    st->tiso = c.tiso;
    st->timiso = 5.0;
    testing::internal::CaptureStdout();
    bainite::hold_rule(*st);
    plat::screen().flush();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.tiso;
    EXPECT_EQ(st->ie, c.ie) << c.tiso;
    const double share = c.ie > 0 ? 0.5 : 0.0;
    EXPECT_EQ(st->dtiso[1], share) << c.tiso;
    EXPECT_EQ(st->dtiso[2], share) << c.tiso;
    EXPECT_EQ(st->dtiso[3], 0.0) << c.tiso;  // not tabulated
  }
}

TEST(HoldRule, AboveTheFirstBsWarnsAndCountsNoHold) {
  auto st = tabulated(2, 10.0);
  st->tiso = 700.6;
  st->timiso = 5.0;
  st->jnoiso = 0;
  testing::internal::CaptureStdout();
  bainite::hold_rule(*st);
  plat::screen().flush();
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(st->jnoiso, 1);
  EXPECT_EQ(st->dtiso[1], 0.0);
  EXPECT_EQ(screen,
            "                    *** WARNING - No isothermal bainite - Transformation temperature "
            "(  701.)\n"
            "                                  above the bainite-start (  700.) of residual "
            "austenite ***\n");
}

TEST(ScheilLoop, GridPointsCountedOnCooling) {
  struct Case {
    int jnoiso;
    double tiso;
    int counted;  // grid points added
  };
  // with the flag 1 only the grid points below the hold temperature count
  const Case cases[] = {
      {1, 300.0, 10}, {1, 301.0, 11}, {1, 99.0, 0}, {0, 300.0, 25}, {2, 99.0, 25}};
  for (const Case& c : cases) {
    auto st = tabulated(1, 100.0);
    st->jnoiso = c.jnoiso;
    st->tiso = c.tiso;
    testing::internal::CaptureStdout();
    bainite::scheil_loop(*st);
    testing::internal::GetCapturedStdout();
    EXPECT_NEAR(st->dt[1], 0.2 * c.counted, 1e-12) << c.jnoiso << " " << c.tiso;
    EXPECT_EQ(st->jy[1], c.counted >= 5 ? 1 : 0);
  }
}

// A step whose record for the phase history holds a value that is not a
// number ends the run at that step, naming it, its carbon and the value.
// Run without capturing the screen: a capture begun in the process that ends
// would leave its file behind.
TEST(ScheilLoopDeathTest, AStepOfNoNumberIsNotHandedOn) {
  EXPECT_EXIT(
      {
        auto st = tabulated(3, 1.0);
        st->tiso = 1000.0;
        st->crich = 0.4;
        st->volb22[2] = std::numeric_limits<double>::quiet_NaN();
        bainite::scheil_loop(*st);
      },
      testing::ExitedWithCode(1),
      "^program: zelk2.tmp, step 2 \\(0.45 wt% carbon\\): the lever-rule bainite fraction NaN is "
      "not a finite number\n$");
}

TEST(ScheilLoop, AllFiftyStepsReachOne) {
  auto st = tabulated(50, 1.0);
  st->tiso = 1000.0;
  testing::internal::CaptureStdout();
  bainite::scheil_loop(*st);
  bainite::bainite_fraction(*st);
  plat::screen().flush();
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(st->scheil_end, bainite::ScheilEnd::all_steps);
  EXPECT_EQ(st->ia, 50);
  EXPECT_EQ(st->avolb, st->volb22[50]);
  EXPECT_EQ(st->dt[51], 0.0);  // no 51st step was read
  EXPECT_NE(screen.find(" All 50 enrichment steps reached a Scheil sum of 1"), std::string::npos);
  bainite::martensite(*st);
  EXPECT_NEAR(st->vmart2, (1.0 - std::exp(-0.011 * 80.0)) * 0.5, 1e-15);
}

}  // namespace
