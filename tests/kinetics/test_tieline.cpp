// Tie-line solvers of the pearlite model and their carbon-activity pair.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "kinetics/tieline.hpp"
#include "platform/textio.hpp"

namespace {

using namespace kinetics::pearlite;

// Records of a steel (wt%, pearlite element order) at t (K).
struct Alloy {
  Trans trans{};
  Hill hill{};
  int im = 0;
  double t = 0.0;
  double activ = 0.0;  // carbon activity of the bulk austenite
  Alloy(const Slots& c, double temperature) : t(temperature) {
    fill_trans(c, trans, im);
    fill_hill(t, hill);
    activ = acg0(t, trans.xmol[C], trans.xmol[im], hill.epsg[C][C], hill.epsg[C][im]);
  }
};

// 0.8 C, 0.3 Si, 1.0 Mn (wt%) at 923 K, the worked steel.
const Alloy& worked() {
  static const Alloy a({0.8, 0.3, 1.0, 0, 0, 0, 0, 0}, 923.0);
  return a;
}

enum class Kind { peqga0, peqgc0, npga0, npgc0, eqga0, eqgc0 };

Search solve(Kind k, const Alloy& a, Slots& x, Slots& y) {
  switch (k) {
    case Kind::peqga0:
      return peqga0(a.t, x, y, a.im, a.hill, a.trans);
    case Kind::peqgc0:
      return peqgc0(a.t, x, y, a.im, a.hill, a.trans);
    case Kind::npga0:
      return npga0(a.t, x, y, a.im, a.hill, a.trans);
    case Kind::npgc0:
      return npgc0(a.t, x, y, a.im, a.hill, a.trans);
    case Kind::eqga0:
      return eqga0(a.t, x, y, a.activ, a.im, a.hill, a.trans);
    case Kind::eqgc0:
      return eqgc0(a.t, x, y, a.activ, a.im, a.hill, a.trans);
  }
  return {SearchEnd::bound, 0};
}

TEST(Activity, WorkedSteelAndInverse) {
  const Alloy& a = worked();
  EXPECT_EQ(a.im, Mn);
  EXPECT_NEAR(a.activ, 0.0484590, 1e-7);
  const double e11 = a.hill.epsg[C][C];
  const double e12 = a.hill.epsg[C][Mn];
  EXPECT_NEAR(x2ac0(a.t, a.trans.xmol[C], a.activ, e11, e12), a.trans.xmol[Mn], 1e-15);
  EXPECT_NEAR(x2ac0(a.t, a.trans.xmol[C], a.activ, e11, e12), 0.0098456, 1e-7);
  // the pair inverts for other contents and parameters too
  for (double x2 : {-0.05, 0.0, 0.02, 0.3}) {
    const double act = acg0(0.0, 0.1, x2, 3.0, 7.5);
    EXPECT_NEAR(x2ac0(0.0, 0.1, act, 3.0, 7.5), x2, 1e-14) << x2;
  }
  EXPECT_DOUBLE_EQ(acg0(0.0, 0.1, 0.2, 3.0, 7.5), 0.1 * std::exp(3.0 * 0.1 + 7.5 * 0.2));
}

// Worked results at 923 K: pass counts and both corners.
TEST(Solvers, WorkedSteelAt923K) {
  struct Case {
    Kind kind;
    const char* name;
    int passes;
    double x1, x2, y1, y2;  // y1 < 0: not stated
  };
  const Case cases[] = {
      {Kind::peqga0, "peqga0", 5, 0.0548317, 0.0097118, 0.00031792, 0.0102719},
      {Kind::peqgc0, "peqgc0", 7, 0.0277411, 0.0099901, -1.0, 0.0102752},
      {Kind::npga0, "npga0", 3, 0.0283539, 0.0517727, 0.00038197, 0.0098456},
      {Kind::eqga0, "eqga0", 2, 0.0396464, 0.0349174, 0.00059552, 0.0062645},
      {Kind::npgc0, "npgc0", 5, 0.0272852, 0.0034124, 0.25, 0.0098456},
  };
  const Alloy& a = worked();
  for (const Case& c : cases) {
    Slots x{}, y{};
    const Search s = solve(c.kind, a, x, y);
    EXPECT_EQ(s.end, SearchEnd::converged) << c.name;
    EXPECT_EQ(s.passes, c.passes) << c.name;
    EXPECT_NEAR(x[C], c.x1, 1e-7) << c.name;
    EXPECT_NEAR(x[Mn], c.x2, 1e-7) << c.name;
    if (c.y1 >= 0.0) {
      EXPECT_NEAR(y[C], c.y1, c.y1 < 0.01 ? 1e-8 : 1e-7) << c.name;
    }
    EXPECT_NEAR(y[Mn], c.y2, 1e-7) << c.name;
  }
}

TEST(Solvers, ParaequilibriumCementiteCornerKeepsBulkRatio) {
  const Alloy& a = worked();
  Slots x{}, y{};
  y[C] = 123.0;
  peqgc0(a.t, x, y, a.im, a.hill, a.trans);
  EXPECT_EQ(y[C], 123.0);  // the cementite carbon is the caller's
  const double u = a.trans.ufe[Mn];
  EXPECT_DOUBLE_EQ(y[Mn], u / (u + 1.0));
  EXPECT_DOUBLE_EQ(y[Fe], 1.0 - y[Mn]);
  EXPECT_DOUBLE_EQ(x[Mn], (1.0 - x[C]) * y[Mn]);
  EXPECT_DOUBLE_EQ(x[Fe], 1.0 - x[C] - x[Mn]);
}

// The first Newton step of peqga0 from 0.01 goes to 0.0616600, where the
// residual is -79.44 J/mol.
TEST(Solvers, ParaequilibriumFerriteFirstStep) {
  const Alloy& a = worked();
  Slots x{}, y{};
  auto f = [&](double v) { return fpeqga0(a.t, v, x, y, a.im, a.hill, a.trans); };
  const double v0 = 0.01;
  const double h = 1e-6;
  const double fm = f(v0 - h);
  const double fp = f(v0 + h);
  const double v1 = v0 - 2.0 * h * f(v0) / (fp - fm);
  EXPECT_NEAR(v1, 0.0616600, 1e-7);
  EXPECT_NEAR(f(v1), -79.44, 0.01);
}

// The solvers stop at any zero of the residual: 0.8 C, 1.0 Ni at 923 K
// reaches the far zero of eqga0 with fractions outside 0 to 1. The path to
// it is chaotic in the last bits, so only the end is tested.
TEST(Solvers, PartitionedFerriteFarZero) {
  const Alloy a({0.8, 0, 0, 1.0, 0, 0, 0, 0}, 923.0);
  ASSERT_EQ(a.im, Ni);
  Slots x{}, y{};
  const Search s = eqga0(a.t, x, y, a.activ, a.im, a.hill, a.trans);
  EXPECT_EQ(s.end, SearchEnd::converged);
  EXPECT_LT(s.passes, max_passes);
  EXPECT_NEAR(x[C], 0.720651, 1e-6);
  EXPECT_NEAR(x[Ni], -1.581741, 1e-6);
  EXPECT_NEAR(y[C], 7.682828, 1e-6);
  EXPECT_NEAR(y[Ni], -117.1368, 1e-4);
}

// Cases without a zero end at the bound or on a residual that is not a
// number, keeping their last iterate.
TEST(Solvers, CasesWithoutZeroEnd) {
  {
    // 0.8 C, 0.3 Si at 923 K: the residual of eqga0 stays above about 0.022
    const Alloy a({0.8, 0.3, 0, 0, 0, 0, 0, 0}, 923.0);
    ASSERT_EQ(a.im, Si);
    Slots x{}, y{};
    const Search s = eqga0(a.t, x, y, a.activ, a.im, a.hill, a.trans);
    EXPECT_EQ(s.end, SearchEnd::bound);
    EXPECT_EQ(s.passes, max_passes);
    Slots xr{}, yr{};
    const double f = feqga0(a.t, x[C], xr, yr, a.activ, a.im, a.hill);
    EXPECT_GT(f, 0.02);
    EXPECT_EQ(xr[Si], x[Si]);  // the corners belong to the last iterate
  }
  {
    // 1.0 wt% in slot 5 (Cr) at 773 K: the iron fraction of npga0 turns negative
    const Alloy a({0.8, 0.3, 1.0, 0, 1.0, 0, 0, 0}, 773.0);
    ASSERT_EQ(a.im, Cr);
    Slots x{}, y{};
    const Search s = npga0(a.t, x, y, a.im, a.hill, a.trans);
    EXPECT_EQ(s.end, SearchEnd::not_a_number);
    EXPECT_LT(s.passes, 100);
    EXPECT_LT(1.0 - x[C] - x[Cr], 0.0);
  }
}

// Guards act on the new value computed from the old one v: below 0 it
// becomes v/2, above 0.25 (npga0) (v + 0.25)/2, above 1 (eqga0) (v + 1)/2.
TEST(Solvers, GuardsOnTheNextCarbon) {
  struct Case {
    const char* what;
    double root;  // of the straight residual F(v) = v - root
    double (*guard)(double, double);
    std::vector<double> path;  // the first values visited
  };
  const Case cases[] = {
      {"below 0 halves", -1.0, guard_below_zero, {0.01, 0.005, 0.0025, 0.00125}},
      {"npga0 below 0 halves", -1.0, guard_npga0, {0.01, 0.005, 0.0025}},
      {"npga0 above 0.25", 1.0, guard_npga0, {0.01, 0.13, 0.19, 0.22}},
      {"eqga0 below 0 halves", -1.0, guard_eqga0, {0.01, 0.005, 0.0025}},
      {"eqga0 above 1", 2.0, guard_eqga0, {0.01, 0.505, 0.7525}},
      {"eqga0 takes 0.5", 0.5, guard_eqga0, {0.01, 0.5}},
  };
  for (const Case& c : cases) {
    std::vector<double> visited;
    auto residual = [&](double v) {
      visited.push_back(v);
      return v - c.root;
    };
    const int n = static_cast<int>(c.path.size());
    int pass = 0;
    auto stop = [&](double) { return ++pass == n; };
    newton(0.01, 1e-6, residual, stop, c.guard);
    ASSERT_EQ(visited.size(), 3u * n) << c.what;
    for (int k = 0; k < n; ++k) {
      EXPECT_NEAR(visited[3 * k + 2], c.path[k], 1e-12) << c.what << " pass " << k + 1;
    }
  }
}

// A pass evaluates v - h, v + h and v, and the stop test sees F(v).
TEST(Solvers, PassOrderAndNotANumber) {
  std::vector<double> visited;
  auto residual = [&](double v) {
    visited.push_back(v);
    return v > 0.3 ? NAN : v - 0.5;
  };
  const Search s = newton(
      0.2, 1e-3, residual, [](double) { return false; }, no_guard);
  EXPECT_EQ(s.end, SearchEnd::not_a_number);
  EXPECT_EQ(s.passes, 2);
  ASSERT_EQ(visited.size(), 6u);
  EXPECT_DOUBLE_EQ(visited[0], 0.2 - 1e-3);
  EXPECT_DOUBLE_EQ(visited[1], 0.2 + 1e-3);
  EXPECT_DOUBLE_EQ(visited[2], 0.2);
  EXPECT_NEAR(visited[5], 0.5, 1e-12);
}

// The partitioning solvers end on an austenite corner of the bulk carbon
// activity.
TEST(Solvers, PartitionedCornersHaveBulkActivity) {
  const Alloy& a = worked();
  for (Kind k : {Kind::eqga0, Kind::eqgc0}) {
    Slots x{}, y{};
    const Search s = solve(k, a, x, y);
    EXPECT_EQ(s.end, SearchEnd::converged);
    EXPECT_NEAR(acg0(a.t, x[C], x[Mn], a.hill.epsg[C][C], a.hill.epsg[C][Mn]), a.activ, 1e-15);
  }
}

// The cementite solvers report a negative iron fraction of the austenite on
// the screen and go on: 0.8 C, 2.0 Si at 923 K.
TEST(Solvers, NegativeIronLine) {
  const Alloy a({0.8, 2.0, 0, 0, 0, 0, 0, 0}, 923.0);
  Slots x{}, y{};
  testing::internal::CaptureStdout();
  const Search s = npgc0(a.t, x, y, a.im, a.hill, a.trans);
  plat::screen().flush();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(s.end, SearchEnd::not_a_number);
  std::istringstream lines(out);
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) {
    ++n;
    ASSERT_EQ(line.rfind(" X8,X1= ", 0), 0u) << line;
    std::istringstream fields(line.substr(8));
    double x8 = 0.0, x1 = 0.0;
    fields >> x8 >> x1;
    EXPECT_LT(x8, 0.0);
    EXPECT_GT(x1, 0.0);
  }
  EXPECT_EQ(n, 3);  // one a residual of the pass
}

}  // namespace
