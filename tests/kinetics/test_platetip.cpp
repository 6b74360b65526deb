// Lengthening rate of Widmanstätten plates: the tip radius and tip carbon,
// the diffusivity grid with its negative-value repair, the mean over the
// whole carbon range and the velocity from Trivedi's Peclet number.
//
// Expected values were computed independently from the model's formulas
// (activities, diffusivity, tip-radius fit, Trivedi search) in double
// precision; the velocities depend on where Brent's method stops, hence
// their looser tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "console_capture.hpp"
#include "kinetics/diffusivity.hpp"
#include "kinetics/platetip.hpp"

namespace {

using kinetics::PlateTip;
using kinetics::TrivediScanEnd;

struct Call {
  double vmax = -1.0;
  std::unique_ptr<PlateTip> tip = std::make_unique<PlateTip>();
  Console console;
};

Call plate(double trantemp, double xmaxwid, double w, double cmolres) {
  Call c;
  c.console = run_unattended(
      [&] { kinetics::progc(c.vmax, trantemp, xmaxwid, w, w, cmolres, *c.tip); });
  return c;
}

struct Case {
  const char* name;
  double trantemp, xmaxwid, w, cmolres;
  int n, first_negative;
  double xmaxr, ans_cm2, vmax;
  const char* screen;
};

const Case cases[] = {
    // a usual plate: supersaturation about 0.51 at 650 degC
    {"usual", 650.0, 0.04, 8424.0, 0.02, 186, 0, 0.038526877936529424, 2.1446684886164808e-09,
     5.5457530679595787e-07, ""},
    // tip carbon less than one grid step above the bulk: one point, integral 0
    {"one point", 700.0, 0.03, 8424.0, 0.02995, 1, 0, 0.02999952549534511, 0.0, 0.0,
     " ERROR - BRACKETING TRIVEDI ROOTS !\n"},
    // a range of more than 999 steps: 1000 points, divided by the whole range
    {"wide", 700.0, 0.2, 8424.0, 0.01, 1000, 0, 0.13769417715709725, 1.4522756442001514e-08,
     0.040661166104781876, ""},
    // bulk below the ferrite carbon: 0.99 in vel4, the contents' value in rrad
    {"bulk below ferrite", 700.0, 0.03, 8424.0, 0.0005, 163, 0, 0.016778402765607364,
     3.0643374161195405e-09, 0.001567540085500554, ""},
    // negative diffusivities from 0.160987 on at 673 K
    {"negative at 10", 400.0, 0.25, 8424.0, 0.16014, 859, 10, 0.2459701738920554,
     1.2320540515095832e-08, 2.2157846528330603e-05, ""},
    {"negative at 3", 400.0, 0.25, 8424.0, 0.16084, 853, 3, 0.2460428838793528,
     3.7741410585121326e-08, 6.5135647571734983e-05, ""},
    {"negative at 1", 400.0, 0.25, 8424.0, 0.1612, 849, 1, 0.24607992052207536, 0.0, 0.0, ""},
};

TEST(Progc, Cases) {
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Call c = plate(k.trantemp, k.xmaxwid, k.w, k.cmolres);
    const PlateTip& tip = *c.tip;
    EXPECT_EQ(tip.n, k.n);
    EXPECT_EQ(tip.first_negative, k.first_negative);
    EXPECT_NEAR(tip.xmaxr, k.xmaxr, 1e-13 * k.xmaxr);
    EXPECT_NEAR(tip.ans, k.ans_cm2 * 1e-4, 1e-12 * k.ans_cm2 * 1e-4);
    EXPECT_NEAR(c.vmax, k.vmax, 1e-8 * k.vmax);
    EXPECT_EQ(c.console.out, k.screen);
    EXPECT_EQ(tip.carb[0], k.cmolres);
    if (k.n < kinetics::plate_grid_points) {
      EXPECT_LE(tip.carb[k.n - 1], tip.xmaxr);
      EXPECT_GT(tip.carb[k.n - 1] + 1e-4, tip.xmaxr);
    }
  }
}

TEST(Progc, WideRangeStopsAtTheLastGridPoint) {
  Call c = plate(700.0, 0.2, 8424.0, 0.01);
  const PlateTip& tip = *c.tip;
  EXPECT_NEAR(tip.carb[999], 0.01 + 0.0999, 1e-12);
  EXPECT_GT(tip.xmaxr - tip.carb[999], 0.02);
  EXPECT_EQ(tip.search.end, TrivediScanEnd::bracketed);
}

// First negative value at point 10: points 6 to 10 take the value of point
// 5, and so does every later point.
TEST(Progc, NegativeDiffusivityAtPointTen) {
  Call c = plate(400.0, 0.25, 8424.0, 0.16014);
  const PlateTip& tip = *c.tip;
  ASSERT_EQ(tip.first_negative, 10);
  double point5 = 0.0, point10 = 0.0;
  kinetics::diffus(point5, tip.carb[4], 673.0, 8424.0);
  kinetics::diffus(point10, tip.carb[9], 673.0, 8424.0);
  EXPECT_GT(point5, 0.0);
  EXPECT_LT(point10, 0.0);
  EXPECT_EQ(tip.repair, point5);
  for (int i = 0; i < 4; ++i) {
    double d = 0.0;
    kinetics::diffus(d, tip.carb[i], 673.0, 8424.0);
    EXPECT_EQ(tip.dif[i], d) << "point " << i + 1;
  }
  for (int i = 4; i < tip.n; ++i) EXPECT_EQ(tip.dif[i], point5) << "point " << i + 1;
  EXPECT_EQ(c.console.out, "");
}

// Among the first five points there is no point five back: the repair takes
// the first non-negative value of the grid, or 0 at the first point.
TEST(Progc, NegativeDiffusivityNearTheStart) {
  Call at3 = plate(400.0, 0.25, 8424.0, 0.16084);
  double point1 = 0.0;
  kinetics::diffus(point1, 0.16084, 673.0, 8424.0);
  EXPECT_EQ(at3.tip->repair, point1);
  for (int i = 0; i < at3.tip->n; ++i) EXPECT_EQ(at3.tip->dif[i], point1) << "point " << i + 1;

  Call at1 = plate(400.0, 0.25, 8424.0, 0.1612);
  EXPECT_EQ(at1.tip->repair, 0.0);
  for (int i = 0; i < at1.tip->n; ++i) EXPECT_EQ(at1.tip->dif[i], 0.0);
  EXPECT_EQ(at1.vmax, 0.0);
  EXPECT_EQ(at1.console.out, "");  // no "DIFFUS ERROR !" after a repair
}

// Bulk carbon at the flat-interface carbon: no range, mean diffusivity 0,
// no supersaturation and so no root.
TEST(Progc, NoCarbonRange) {
  Call c = plate(700.0, 0.03, 8424.0, 0.03);
  EXPECT_EQ(c.tip->xmaxr, 0.03);
  EXPECT_EQ(c.tip->n, 1);
  EXPECT_EQ(c.tip->ans, 0.0);
  EXPECT_EQ(c.vmax, 0.0);
  EXPECT_EQ(c.console.out, " ERROR - TRIVEDI ROOT !\n");
}

// Bulk at or below the ferrite carbon: vel4 takes 0.99, whose tip-radius
// ratio is 10^0.39194, about 2.466.
TEST(Vel4, BulkBelowFerriteTakesOmega099) {
  EXPECT_NEAR(kinetics::tip_radius_ratio(0.99), 2.4657125793091383, 1e-15);
  double vmax = 0.0, ans = 1e-5;
  kinetics::TrivediSearch search;
  Console c = run_unattended(
      [&] { kinetics::vel4(vmax, ans, 1e-8, 0.03, 0.0005, 0.000669, search); });
  EXPECT_EQ(ans, 1e-5 * 1e-4);
  EXPECT_EQ(search.passes, 16);
  EXPECT_NEAR(search.allpeclet[1], 28.689560839930188, 1e-7);
  EXPECT_NEAR(vmax, 2.0 * 1e-9 * 28.689560839930188 / (2.4657125793091383 * 1e-8), 1e-8);
  EXPECT_EQ(c.out, "");
  // the same contents with the bulk just above the ferrite carbon
  double v2 = 0.0, ans2 = 1e-5;
  run_unattended([&] { kinetics::vel4(v2, ans2, 1e-8, 0.03, 0.000669, 0.000669, search); });
  EXPECT_EQ(v2, vmax);
}

TEST(Rrad, TipCarbonLiesBetweenBulkAndInterface) {
  double radius = 0.0, xmaxr = 0.0;
  kinetics::rrad(radius, 0.04, 0.0007302676611796969, 0.02, 923.0, 8.31432, xmaxr, 8424.0);
  EXPECT_NEAR(radius, 6.305407420208022e-09, 1e-12 * 6.3e-9);
  EXPECT_GT(xmaxr, 0.02);
  EXPECT_LT(xmaxr, 0.04);
  // r = rc gives back the bulk: xmaxr = xmaxwid + (cmolres - xmaxwid) / ratio
  double om = (0.04 - 0.02) / (0.04 - 0.0007302676611796969);
  EXPECT_NEAR(xmaxr, 0.04 - 0.02 / kinetics::tip_radius_ratio(om), 1e-15);
}

TEST(Trape, TrapezoidThroughTheFirstPoints) {
  const double x[] = {0.0, 1.0, 3.0, 10.0};
  const double y[] = {1.0, 3.0, 2.0, 100.0};
  double r = 5.5;
  kinetics::trape(x, y, r, 3);
  EXPECT_EQ(r, 7.0);
  kinetics::trape(x, y, r, 1);
  EXPECT_EQ(r, 0.0);
  r = 5.5;
  kinetics::trape(x, y, r, 0);
  EXPECT_EQ(r, 5.5);
  kinetics::trape(x, y, r, -2);
  EXPECT_EQ(r, 5.5);
}

}  // namespace
