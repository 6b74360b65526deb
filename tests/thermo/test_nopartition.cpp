// Free-energy change without partition, its Newton slope and the T0 search.
#include <gtest/gtest.h>

#include <cmath>

#include "steels.hpp"
#include "thermo/activity.hpp"
#include "thermo/constants.hpp"
#include "thermo/conversion.hpp"
#include "thermo/ironenergy.hpp"
#include "thermo/nopartition.hpp"

namespace {

// The gas constant of the alloy thermodynamics.
constexpr double r_gas = thermo::r_gas_quasichemical;

using thermo::Composition;
using thermo::h_austenite;
using thermo::s_austenite;
using thermo::w1_ferrite;

// Quasi-chemical terms of the alloy steel at one temperature.
struct AlloyAt {
  Composition c = steels::alloy();
  double w = 0, xbar = 0, t10 = 0, t20 = 0, T = 0, f = 0, aj = 0, aj1 = 0, h1 = 0, s1 = 0;
  explicit AlloyAt(double kelvin) : T(kelvin) {
    thermo::omega(c, w, xbar, t10, t20, 0);
    f = thermo::energy(T, t10, t20);
    aj = 1.0 - std::exp(-w / (r_gas * T));
    aj1 = 1.0 - std::exp(-w1_ferrite / (r_gas * T));
    thermo::ferrite_carbon_terms(T, h1, s1);
  }
  double fto(double x) const { return thermo::fto1(h_austenite, s_austenite, x, T, w, w1_ferrite, h1, s1, f, aj, aj1); }
  double g91(double x) const { return thermo::g91(x, T, w, w1_ferrite, h1, s1, f, h_austenite, s_austenite, aj, aj1); }
  double axto(double& x, double e, int& n) const {
    thermo::axto(h_austenite, s_austenite, h1, s1, x, T, w, w1_ferrite, f, aj, aj1, e, n);
    return x;
  }
};

TEST(ZenerPolynomials, SampleValues) {
  EXPECT_NEAR(thermo::zener_p1(0.25), 3.3141, 5e-5);
  EXPECT_NEAR(thermo::zener_p2(0.25), 0.9958, 5e-5);
  EXPECT_NEAR(thermo::zener_p1(1.0), 0.5099, 5e-5);
  EXPECT_NEAR(thermo::zener_p2(1.0), 0.4276, 5e-5);
  EXPECT_EQ(thermo::zener_p1(0.0), 0.2307);
  EXPECT_EQ(thermo::zener_p2(0.0), -2.6702);
}

TEST(Fto1, AtTheAlloyCarbon) {
  // Worked example: 0.1C-0.3Si-1.2Mn-0.5Ni-0.3Mo-0.8Cr-0.05V steel at 473 K.
  const AlloyAt s(473.0);
  EXPECT_NEAR(s.fto(s.c[thermo::C]), -2509.0, 0.05);
}

// At 473 K and x = 0.064 (t = 0.2464, just below a quarter) fto1 takes the
// Zener polynomials and g91 the constants 3.295 and 1.0. Worked by hand from
// the two formulas, on inputs of a carbon steel (w = 8054 J/mol, the ferrite
// terms below 1000 K) with an iron term f = -1000 J/mol; with the other
// branch fto1 would give 1633.433 and g91 60696.27.
TEST(Fto1AndG91, OppositeZenerBranchesJustBelowAQuarter) {
  const double T = 473.0, w = 8054.0, f = -1000.0, x = 0.064;
  const double aj = 1.0 - std::exp(-w / (r_gas * T));
  const double aj1 = 1.0 - std::exp(-w1_ferrite / (r_gas * T));
  EXPECT_NEAR(thermo::fto1(h_austenite, s_austenite, x, T, w, w1_ferrite, 111918.0, 51.44, f, aj, aj1),
              1648.492938784, 1e-6);
  EXPECT_NEAR(thermo::g91(x, T, w, w1_ferrite, 111918.0, 51.44, f, h_austenite, s_austenite, aj, aj1),
              60593.408231625, 1e-5);
}

// Zener branches at their edges. x = 0.25 with T = 2340 K gives t = 0.25
// exactly, with T = 9360 K t = 1 exactly, in both routines' forms of t. The
// other terms are smooth in T, so a branch shows as a jump on one side of
// the edge and none on the other (fixed activity terms and iron term).
struct Edge {
  double T;
  int smooth_side;  // -1: the edge value continues the values below T, +1: above
};

double fto_at(double T) {
  return thermo::fto1(h_austenite, s_austenite, 0.25, T, 8054.0, w1_ferrite, 111918.0, 51.44, -500.0, 0.6, 0.99);
}
double g91_at(double T) {
  return thermo::g91(0.25, T, 8054.0, w1_ferrite, 111918.0, 51.44, -500.0, h_austenite, s_austenite, 0.6, 0.99);
}

TEST(ZenerBranch, EdgesOfFto1AndG91) {
  // fto1: polynomials up to t = 0.25 (inclusive), constants up to 1 (inclusive).
  // g91: constants below 0.25, polynomials from 0.25 up to 1 (inclusive).
  struct Case {
    const char* name;
    double (*fn)(double);
    double T;
    int smooth_side;
  };
  const Case cases[] = {
      {"fto1 t=0.25", fto_at, 2340.0, -1}, {"fto1 t=1", fto_at, 9360.0, -1},
      {"g91 t=0.25", g91_at, 2340.0, +1},  {"g91 t=1", g91_at, 9360.0, -1},
  };
  for (const Case& k : cases) {
    const double below = k.fn(std::nextafter(k.T, 0.0));
    const double at = k.fn(k.T);
    const double above = k.fn(std::nextafter(k.T, 1e9));
    const double same = k.smooth_side < 0 ? below : above;
    const double other = k.smooth_side < 0 ? above : below;
    EXPECT_NEAR(at, same, 1e-6) << k.name;
    EXPECT_GT(std::fabs(at - other), 1.0) << k.name;
  }
}

TEST(Axto, T0AndT0PrimeAt473K) {
  // Worked example: from the report's first starts 0.0701 and 0.0601.
  const AlloyAt s(473.0);
  double x = 0.0701;
  int n = 0;
  s.axto(x, 0.0, n);
  EXPECT_NEAR(x, 0.064166, 5e-7);
  EXPECT_LE(std::fabs(s.fto(x)), 10.0);
  x = 0.0601;
  s.axto(x, 400.0, n);
  EXPECT_NEAR(x, 0.051327, 5e-7);
  EXPECT_LE(std::fabs(s.fto(x) + 400.0), 10.0);
}

TEST(Axto, EndsAndCounts) {
  // A start within 10 J/mol: one evaluation, x unchanged.
  const AlloyAt cold(473.0);
  double x = 0.064166;
  int n = 0;
  cold.axto(x, 0.0, n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(x, 0.064166);
  // A first step to x <= 1e-12 (T0' where FTO + 400 stays positive down to
  // zero carbon): one evaluation, x = 0.
  const AlloyAt warm(893.0);
  x = 0.0001;
  warm.axto(x, 400.0, n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(x, 0.0);
  // A slow search stops after nine evaluations outside the tolerance, at
  // the x that the nine evaluations give when worked by hand.
  const AlloyAt mid(873.0);
  x = 0.0701;
  mid.axto(x, 0.0, n);
  EXPECT_EQ(n, 9);
  EXPECT_GT(std::fabs(mid.fto(x)), 10.0);
  EXPECT_NEAR(x, 0.014329, 5e-7);
  // A cap of three evaluations given to the general form.
  double y = 0.0701;
  thermo::axto(h_austenite, s_austenite, mid.h1, mid.s1, y, mid.T, mid.w, w1_ferrite, mid.f, mid.aj, mid.aj1, 0.0, n, 3,
               r_gas);
  EXPECT_EQ(n, 3);
}

TEST(G91, IsNotTheDerivativeButPointsTheSameWay) {
  // A search slope: same sign as the true slope near the T0 carbon at 473 K.
  const AlloyAt s(473.0);
  const double x = 0.064;
  const double d = (s.fto(x + 1e-7) - s.fto(x - 1e-7)) / 2e-7;
  EXPECT_GT(s.g91(x) * d, 0.0);
  EXPECT_GT(std::fabs(s.g91(x) - d), 1.0);
}

}  // namespace
