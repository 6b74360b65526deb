// Carbon diffusivity of austenite, its mean over a carbon interval and the
// composite Simpson rule with its error messages.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "console_capture.hpp"
#include "kinetics/diffusivity.hpp"

namespace {

const char* const message_1000 = "\n\n ***** XQV20523 RAISED ERROR INDICATOR TO 1000 *****\n\n\n\n";
const char* const message_10 = "\n\n ***** XQV20523 RAISED ERROR INDICATOR TO   10 *****\n\n\n\n";

struct Quadrature {
  double integral;
  int indicator;
  Console console;
};

Quadrature simpson(double h, const double* y, int n, double start = -7.5, int indicator = 0) {
  Quadrature q{start, indicator, {}};
  q.console = run_unattended([&] { kinetics::dqses(h, y, n, q.integral, q.indicator); });
  return q;
}

// Hand values of the short series: the trapezoid for two samples, Simpson
// for three, the four-point first interval plus Simpson for four (exact for
// x^3 on 0, 1, 2, 3: 81/4).
TEST(Dqses, ShortSeries) {
  const double y2[] = {1.0, 3.0};
  const double y3[] = {1.0, 2.0, 5.0};
  const double y4[] = {0.0, 1.0, 8.0, 27.0};
  struct Case {
    int n;
    double h;
    const double* y;
    double want;
  };
  const Case cases[] = {
      {1, 0.5, y2, 0.0},
      {2, 0.5, y2, 1.0},
      {3, 0.5, y3, 0.5 / 3.0 * 14.0},
      {4, 1.0, y4, 20.25},
      {4, -1.0, y4, -20.25},
  };
  for (const Case& c : cases) {
    Quadrature q = simpson(c.h, c.y, c.n, 99.0, 3);
    EXPECT_DOUBLE_EQ(q.integral, c.want) << "n = " << c.n;
    EXPECT_EQ(q.indicator, 0);
    EXPECT_EQ(q.console.err, "");
  }
}

// Both weight patterns are exact for a cubic: x^3 + 2x^2 - x + 1 over
// [0, (n-1) h].
TEST(Dqses, LongOddAndEvenSeriesAreExactForCubics) {
  std::array<double, 101> y{};
  for (int n : {101, 100, 5, 6}) {
    double h = 0.01;
    for (int i = 0; i < n; ++i) {
      double x = h * i;
      y[i] = x * x * x + 2.0 * x * x - x + 1.0;
    }
    double b = h * (n - 1);
    double want = b * b * b * b / 4.0 + 2.0 * b * b * b / 3.0 - b * b / 2.0 + b;
    Quadrature q = simpson(h, y.data(), n);
    EXPECT_NEAR(q.integral, want, 1e-14) << "n = " << n;
    EXPECT_EQ(q.indicator, 0);
  }
}

TEST(Dqses, ErrorCodesAndTheirMessage) {
  const double y[] = {1.0, 2.0, 3.0};
  Quadrature none = simpson(0.1, y, 0);
  EXPECT_EQ(none.indicator, 1000);
  EXPECT_EQ(none.integral, -7.5);  // left as it was
  EXPECT_EQ(none.console.err, message_1000);
  EXPECT_EQ(none.console.out, "");

  Quadrature negative = simpson(0.1, y, -3);
  EXPECT_EQ(negative.indicator, 1000);
  EXPECT_EQ(negative.integral, -7.5);

  Quadrature flat = simpson(0.0, y, 3);
  EXPECT_EQ(flat.indicator, 10);
  EXPECT_EQ(flat.integral, 0.0);
  EXPECT_EQ(flat.console.err, message_10);

  // a zero step is found before a single sample gives its zero integral
  Quadrature single = simpson(0.0, y, 1);
  EXPECT_EQ(single.indicator, 10);
}

TEST(Dqses, SilencingCodeKeepsTheCodesButNotTheMessage) {
  const double y[] = {1.0, 2.0, 3.0};
  Quadrature none = simpson(0.1, y, 0, 4.0, -12345);
  EXPECT_EQ(none.indicator, 1000);
  EXPECT_EQ(none.integral, 4.0);
  EXPECT_EQ(none.console.err, "");
  Quadrature flat = simpson(0.0, y, 3, 4.0, -12345);
  EXPECT_EQ(flat.indicator, 10);
  EXPECT_EQ(flat.integral, 0.0);
  EXPECT_EQ(flat.console.err, "");
  Quadrature fine = simpson(0.5, y, 3, 4.0, -12345);
  EXPECT_EQ(fine.indicator, 0);
  EXPECT_DOUBLE_EQ(fine.integral, 0.5 / 3.0 * 12.0);
}

TEST(Wier, MessageLayout) {
  Console c = run_unattended([] { kinetics::wier(7, 42); });
  EXPECT_EQ(c.err, "\n\n ***** XQV   42 RAISED ERROR INDICATOR TO    7 *****\n\n\n\n");
  EXPECT_EQ(c.out, "");
}

// Diffusivities computed independently from the quasi-chemical activity
// formulas (0.8C-0.3Si-1.0Mn austenite at 923 K, w = 8390.82 J/mol; plain
// interaction energies at 973 K and 673 K).
TEST(Diffus, AgainstIndependentValues) {
  struct Case {
    double x, t, w, want;
  };
  const Case cases[] = {
      {0.0412864, 923.0, 8390.82, 2.994561585047459e-09},
      {0.1605, 673.0, 8424.0, 1.1317013865825307e-08},
      {0.162, 673.0, 8424.0, -5.659343659038355e-09},  // the activity model failing
  };
  for (const Case& c : cases) {
    double d = 0.0;
    kinetics::diffus(d, c.x, c.t, c.w);
    EXPECT_NEAR(d, c.want, 1e-12 * std::fabs(c.want)) << "x = " << c.x;
  }
}

// The pearlite model's call for 0.8C-0.3Si-1.0Mn at 650 degC: mean over
// [m, 1.001 m] with m = 0.0412864. With 299 intervals the mean is
// 2.996325e-9 cm^2/s (a spacing of a 300th would give 2.98634e-9).
TEST(Diff, PearliteCallMean) {
  double m = 0.0412864;
  double d = 0.0;
  Console c = run_unattended([&] { d = kinetics::diff(923.0, m, 1.001 * m, 8390.82); });
  EXPECT_NEAR(d, 2.9963256e-9, 1e-15);
  EXPECT_EQ(c.err, "");
}

// c1 < c2 as the pearlite model calls it: spacing and divisor both
// negative, the mean positive and, for this nearly linear integrand, the
// same as with the bounds in the other order to many digits.
TEST(Diff, EitherBoundMayBeTheLarger) {
  double down = kinetics::diff(973.0, 0.02, 0.05, 8424.0);
  double up = kinetics::diff(973.0, 0.05, 0.02, 8424.0);
  EXPECT_GT(down, 0.0);
  EXPECT_NEAR(down, up, 1e-9 * up);
  double d02 = 0.0, d05 = 0.0;
  kinetics::diffus(d02, 0.02, 973.0, 8424.0);
  kinetics::diffus(d05, 0.05, 973.0, 8424.0);
  EXPECT_GT(up, d02);
  EXPECT_LT(up, d05);
}

// An empty interval reports the zero spacing and gives the diffusivity at
// that carbon.
TEST(Diff, EmptyIntervalGivesTheDiffusivityAtThatCarbon) {
  double d = 0.0;
  Console c = run_unattended([&] { d = kinetics::diff(923.0, 0.03, 0.03, 8390.82); });
  double at = 0.0;
  kinetics::diffus(at, 0.03, 923.0, 8390.82);
  EXPECT_EQ(d, at);
  EXPECT_EQ(c.err, message_10);
}

}  // namespace
