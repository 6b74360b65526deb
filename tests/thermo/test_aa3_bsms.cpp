// Ae3, Bs and Ms of the worked steels with the preparation program's grids
// and gas constant, the refined Ae3 window, and the limits of the scans.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "thermo/aa3_bsms.hpp"
#include "thermo/report.hpp"
#include "thermo/steel.hpp"

namespace {

using thermo::Ae3End;
using thermo::BsmsEnd;
using thermo::Composition;

constexpr double r = 8.31451;
constexpr double w1 = 48570.0;

struct Result {
  thermo::Ae3Outcome a;
  BsmsEnd bsms_end;
  double ae3, bs, ms;
  double xbar;  // the carbon mole fraction of the Bs and Ms passes
  int i1, i2, i3;
  thermo::BsmsWork b;
  double xtosl, xtocn, xtosl2, xtocn2;
};

// Ae3, Bs and Ms as the preparation program computes them.
Result run(const Composition& wt) {
  Result res{};
  res.i1 = 573;
  res.i2 = 1173;
  res.i3 = 30;
  Composition c = wt;
  res.a = thermo::qev_steel_aa3(c, res.ae3, r, res.i1, res.i2, res.i3);
  EXPECT_EQ(c, wt);  // the caller's composition stays as it was
  double w, t10, t20;
  thermo::qev_steel_omega(c, w, res.xbar, t10, t20, 0);
  res.bsms_end = thermo::qev_steel_bsms(t10, t20, w, w1, 273, 873, 40, res.bs, res.ms, res.xbar,
                                        res.xtosl, res.xtocn, res.xtosl2, res.xtocn2, r, r, res.b);
  return res;
}

// Worked steels: Ae3, Bs, Ms (deg C, to the digits given), the first and last
// temperature of the T0 window (deg C) and its rows.
struct Steel {
  const char* name;
  Composition wt;
  double ae3, bs, ms;
  int window_first, window_last, window_rows;
};
const Steel steels[] = {
    {"0.4C", {0.4, 0, 0, 0, 0, 0, 0, 0}, 780.1, 541.1, 398.2, 480, 600, 7},
    {"0.1C alloy", {0.1, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05, 0}, 769.6, 548.9, 437.6, 480, 600, 7},
    {"0.05C-3.5Mn-4.5Ni", {0.05, 0.3, 3.5, 4.5, 0.5, 1.0, 0, 0}, NAN, 375.8, 264.7, 300, 420, 7},
    {"0.02C", {0.02, 0, 0, 0, 0, 0, 0, 0}, NAN, 647.1, 541.3, 580, 620, 3},
};

TEST(Ae3BsMs, WorkedSteels) {
  for (const Steel& s : steels) {
    const Result res = run(s.wt);
    EXPECT_EQ(res.a.end, Ae3End::ok) << s.name;
    EXPECT_EQ(res.bsms_end, BsmsEnd::ok) << s.name;
    if (!std::isnan(s.ae3)) {
      EXPECT_NEAR(res.ae3, s.ae3, 0.05) << s.name;
    }
    EXPECT_NEAR(res.bs, s.bs, 0.05) << s.name;
    EXPECT_NEAR(res.ms, s.ms, 0.05) << s.name;
    // the first pass fits 16 points, 0 to 600 deg C
    EXPECT_EQ(res.b.points[0], 16) << s.name;
    // the second ends at the last 20 deg C step at or below the first Bs, plus 20
    EXPECT_EQ(res.b.upper[1], 20 * static_cast<int>(res.b.bs_pass[0] / 20) + 293) << s.name;
    ASSERT_EQ(res.b.window_rows, s.window_rows) << s.name;
    EXPECT_EQ(res.b.ectemp[0], s.window_first) << s.name;
    EXPECT_EQ(res.b.ectemp[s.window_rows - 1], s.window_last) << s.name;
    EXPECT_TRUE(std::isfinite(res.xtosl) && std::isfinite(res.xtocn2)) << s.name;
  }
}

TEST(Ae3BsMs, Ae3Scans) {
  // 0.4C: the first scan visits all 21 temperatures, 300 to 900 deg C; at
  // 900 deg C the boundary carbon (0.0006) is below 0.001, so 20 are stored.
  // The refined scan stores its seven, 776 to 794 deg C.
  Result res = run(steels[0].wt);
  const thermo::Ae3Scan* scan = res.a.scans;
  EXPECT_EQ(scan[0].visited, 21);
  EXPECT_EQ(scan[0].first_c, 300);
  EXPECT_EQ(scan[0].last_c, 900);
  EXPECT_EQ(scan[0].stored, 20);
  EXPECT_EQ(scan[1].visited, 7);
  EXPECT_EQ(scan[1].stored, 7);
  EXPECT_EQ(res.i1, static_cast<int>(scan[0].estimate) + 264);
  EXPECT_EQ(scan[1].first_c, 776);
  EXPECT_EQ(scan[1].last_c, 794);
  EXPECT_EQ(res.i3, 3);
  EXPECT_EQ(res.ae3, scan[1].estimate);
  // 0.1C alloy: the first scan ends at 810 deg C with 17 points (300 to
  // 780); the refined scan runs 737 to 755 deg C.
  res = run(steels[1].wt);
  EXPECT_EQ(scan[0].last_c, 810);
  EXPECT_EQ(scan[0].stored, 17);
  EXPECT_EQ(scan[1].first_c, 737);
  EXPECT_EQ(scan[1].last_c, 755);
  EXPECT_EQ(res.i1, 737 + 273);
  EXPECT_EQ(res.i2, 755 + 273);
  // the boundary-carbon searches stay far below their bound
  EXPECT_LT(scan[0].most_steps, 1000);
  EXPECT_LT(scan[1].most_steps, 1000);
}

TEST(Ae3BsMs, T0RowsEndAtTheFirstZeroT0PrimeCarbon) {
  // 0.05C-3.5Mn-4.5Ni: the T0' carbon is 0 at 420 deg C; the rows end there
  // (20 rows) and the zero row enters the window.
  const Result res = run(steels[2].wt);
  EXPECT_EQ(res.b.t0_rows, 20);
  EXPECT_EQ(res.b.dctemp[19], 420);
  EXPECT_EQ(res.b.yxto[19], 0.0);
  EXPECT_GT(res.b.yxto[18], 0.0);
  EXPECT_EQ(res.b.wxto[res.b.window_rows - 1], 0.0);
  // Without a zero the rows run to 893 K (620 deg C).
  EXPECT_EQ(run(steels[0].wt).b.t0_rows, 30);
}

TEST(Ae3BsMs, LowFirstBsAndHighCarbon) {
  // 1.5C: first Bs 168.7 deg C, below 200: the second pass still covers 273
  // to 473 K, five steps; its carbon (0.066) is above 0.0594, so Ms takes
  // the quartic at 0.0594.
  const Result res = run({1.5, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_NEAR(res.b.bs_pass[0], 168.7, 0.05);
  EXPECT_EQ(res.b.upper[1], 473);
  EXPECT_EQ(res.b.points[1], 6);
  EXPECT_GT(res.xbar, 0.0594);
  EXPECT_EQ(res.ms, (thermo::martensite_need(0.0594) - res.b.cnst) / res.b.slope);
  // 1.5C-3.5Cr: a first Bs just below 0 deg C (-3.3) gives the same grid
  const Result cr = run({1.5, 0, 0, 0, 0, 3.5, 0, 0});
  EXPECT_LT(cr.b.bs_pass[0], 0.0);
  EXPECT_EQ(cr.b.upper[1], 473);
}

TEST(Ae3BsMs, GridThatWouldLeaveItsTableStopsAtIt) {
  // 2.0C: the first line is nearly flat and puts Bs near 18000 deg C; the
  // second grid would hold some 450 points and stops at the table's 100.
  const Result res = run({2.0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_GT(res.b.bs_pass[0], 18000.0);
  EXPECT_EQ(res.b.points[1], thermo::bsms_table);
  EXPECT_EQ(res.b.dctemp[99], 3960);
  EXPECT_TRUE(std::isfinite(res.bs));
  // an Ae3 grid of more temperatures than its table stops at 40 points
  Composition c = {0.4, 0, 0, 0, 0, 0, 0, 0};
  double ae3;
  int i1 = 300, i2 = 1200, i3 = 1;
  const thermo::Ae3Outcome a = thermo::qev_steel_aa3(c, ae3, r, i1, i2, i3);
  EXPECT_EQ(a.scans[0].stored, thermo::ae3_table);
  EXPECT_EQ(a.scans[0].last_c, 300 + 39 - 273);
}

TEST(Ae3BsMs, FirstAe3TruncatingToZero) {
  // A grid of two temperatures, 300 and 330 deg C, and a carbon mole fraction
  // of 0.263 (7.125 wt%) put the first line's Ae3 between -1 and 1 deg C:
  // the one refined scan runs 264 to 282 K.
  Composition c = {7.125, 0, 0, 0, 0, 0, 0, 0};
  double ae3;
  int i1 = 573, i2 = 603, i3 = 30;
  const thermo::Ae3Outcome a = thermo::qev_steel_aa3(c, ae3, r, i1, i2, i3);
  EXPECT_EQ(a.end, Ae3End::ok);
  EXPECT_GT(a.scans[0].estimate, -1.0);
  EXPECT_LT(a.scans[0].estimate, 1.0);
  EXPECT_EQ(i1, 264);
  EXPECT_EQ(i2, 282);
  EXPECT_EQ(i3, 3);
  EXPECT_EQ(a.scans[1].visited, 7);
  EXPECT_EQ(a.scans[1].first_c, -9);
  EXPECT_EQ(a.scans[1].last_c, 9);
  EXPECT_EQ(ae3, a.scans[1].estimate);
}

TEST(Ae3Window, TruncatedFirstEstimate) {
  struct Case {
    double first;
    int i1, i2;
  };
  // truncation towards zero: every first Ae3 between -1 and 1 deg C gives 264..282 K
  const Case cases[] = {{0.99, 264, 282}, {0.0, 264, 282}, {-0.7, 264, 282}, {-1.0, 263, 281},
                        {780.13, 1044, 1062}, {-45.5, 219, 237}};
  for (const Case& c : cases) {
    int i1 = 0, i2 = 0, i3 = 0;
    ASSERT_TRUE(thermo::ae3_window(c.first, i1, i2, i3)) << c.first;
    EXPECT_EQ(i1, c.i1) << c.first;
    EXPECT_EQ(i2, c.i2) << c.first;
    EXPECT_EQ(i3, 3);
  }
  // no temperature: the window stays as it was
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL, 3e9, -3e9}) {
    int i1 = 573, i2 = 1173, i3 = 30;
    EXPECT_FALSE(thermo::ae3_window(bad, i1, i2, i3)) << bad;
    EXPECT_EQ(i1, 573);
    EXPECT_EQ(i2, 1173);
    EXPECT_EQ(i3, 30);
  }
}

TEST(Ae3BsMs, UndeterminedTemperaturesSayHowTheyEnded) {
  double ae3 = 0;
  // a composition that is not a number: the boundary-carbon residual is none
  Composition c = {NAN, 0, 0, 0, 0, 0, 0, 0};
  int i1 = 573, i2 = 1173, i3 = 30;
  EXPECT_EQ(thermo::qev_steel_aa3(c, ae3, r, i1, i2, i3).end, Ae3End::search_not_a_number);
  EXPECT_TRUE(std::isnan(ae3));
  // a scan of one temperature: no line
  c = {0.4, 0, 0, 0, 0, 0, 0, 0};
  i1 = i2 = 573;
  const thermo::Ae3Outcome one = thermo::qev_steel_aa3(c, ae3, r, i1, i2, i3);
  EXPECT_EQ(one.end, Ae3End::too_few_points);
  EXPECT_EQ(one.scans[0].visited, 1);
  EXPECT_EQ(one.scans[1].visited, 0);  // no refined scan ran
  EXPECT_TRUE(std::isnan(ae3));
  EXPECT_EQ(i1, 573);  // no refined window was set

  // a carbon that is not a number: no first Bs, no second grid
  double bs = 0, ms = 0, a = 0, b = 0, a2 = 0, b2 = 0;
  const BsmsEnd end =
      thermo::qev_steel_bsms(0, 0, 8054.0, w1, 273, 873, 40, bs, ms, NAN, b, a, b2, a2, r);
  EXPECT_EQ(end, BsmsEnd::no_second_grid);
  EXPECT_TRUE(std::isnan(bs));
  EXPECT_TRUE(std::isnan(a) && std::isnan(b) && std::isnan(a2) && std::isnan(b2));
  // 2.0C: the final Bs (about 1097 deg C) puts the window above every T0 row
  const Result res = run({2.0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(res.bsms_end, BsmsEnd::short_window);
  EXPECT_EQ(res.b.window_rows, 0);
  EXPECT_FALSE(std::isfinite(res.xtosl));
}

TEST(Ae3BsMs, SecondGasConstantReachesOnlyTheNoPartitionTerms) {
  // the preparation program hands one gas constant to both
  Composition c = {0.1, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05, 0};
  double w, xbar, t10, t20;
  thermo::qev_steel_omega(c, w, xbar, t10, t20, 0);
  double bs1, ms1, bs2, ms2, l[4], m[4];
  thermo::BsmsWork work{};
  thermo::qev_steel_bsms(t10, t20, w, w1, 273, 873, 40, bs1, ms1, xbar, l[0], l[1], l[2], l[3],
                         r);
  thermo::qev_steel_bsms(t10, t20, w, w1, 273, 873, 40, bs2, ms2, xbar, m[0], m[1], m[2], m[3],
                         r, r, work);
  EXPECT_EQ(bs1, bs2);
  EXPECT_EQ(ms1, ms2);
  EXPECT_EQ(l[0], m[0]);
  EXPECT_EQ(l[3], m[3]);
  thermo::qev_steel_bsms(t10, t20, w, w1, 273, 873, 40, bs2, ms2, xbar, m[0], m[1], m[2], m[3],
                         r, 8.31432, work);
  EXPECT_NE(bs1, bs2);
  EXPECT_NEAR(bs1, bs2, 0.5);
}

}  // namespace
