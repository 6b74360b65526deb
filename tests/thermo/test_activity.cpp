// Quasi-chemical activities, the ferrite nucleus, the driving forces and the
// paraequilibrium Ae3.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "steels.hpp"
#include "thermo/activity.hpp"
#include "thermo/constants.hpp"
#include "thermo/conversion.hpp"
#include "thermo/ironenergy.hpp"

namespace {

// The gas constant of the alloy thermodynamics.
constexpr double r_gas = thermo::r_gas_quasichemical;

using thermo::Composition;
const double nan_v = std::numeric_limits<double>::quiet_NaN();

// The alloy steel converted, with its alloy terms.
struct Alloy : ::testing::Test {
  Composition c = steels::alloy();
  double w = 0, xbar = 0, t10 = 0, t20 = 0;
  void SetUp() override { thermo::omega(c, w, xbar, t10, t20, 0); }
  double aj(double T) const { return 1.0 - std::exp(-w / (r_gas * T)); }
};

TEST(Cg, SmallCarbonAnswersTheGuard) {
  for (double x : {1e-10, 1e-11, 0.0, -0.01}) {
    EXPECT_EQ(thermo::cg(x, 473.0, 8054.0, r_gas), -23.025850929940457) << x;
    EXPECT_EQ(thermo::cg(x, 1100.0, 8424.0, 8.31451), -23.025850929940457) << x;
  }
  EXPECT_EQ(thermo::cg(nan_v, 700.0, 8054.0, r_gas), -23.025850929940457);
}

// ln a(C) worked by hand from the quasi-chemical formula, w = 8054 J/mol:
// just above the guard the formula answers, far from ln(1e-10). Near x = 0
// the numerator of B cancels to about 2(1 - j)x, so there the double
// precision value holds some 1e-6 of rounding.
TEST(Cg, FormulaAboveTheGuard) {
  struct Case {
    double x, T, lna, tol;
  };
  const Case cases[] = {{2e-10, 700.0, -17.326023362, 5e-5}, {0.02, 800.0, 0.482678275091, 1e-10}};
  for (const Case& c : cases) {
    EXPECT_NEAR(thermo::cg(c.x, c.T, 8054.0, r_gas), c.lna, c.tol) << c.x;
  }
}

TEST_F(Alloy, SlopesAgainstTheActivities) {
  // dcg is the derivative of cg; dafeg is afeg' + 24/(2x - 1), not afeg'.
  for (double T : {473.0, 800.0, 1100.0}) {
    for (double x : {0.005, 0.02, 0.1}) {
      const double hx = 1e-7;
      const double dc = (thermo::cg(x + hx, T, w, r_gas) - thermo::cg(x - hx, T, w, r_gas)) / (2 * hx);
      EXPECT_NEAR(thermo::dcg(x, T, w, r_gas), dc, 1e-5 * std::fabs(dc)) << T << " " << x;
      const double da = (thermo::afeg(x + hx, aj(T)) - thermo::afeg(x - hx, aj(T))) / (2 * hx);
      EXPECT_NEAR(thermo::dafeg(x, aj(T)), da + 24.0 / (2.0 * x - 1.0), 1e-5 * std::fabs(da)) << T << " " << x;
    }
  }
}

TEST_F(Alloy, IronActivityVanishesWithCarbon) {
  EXPECT_NEAR(thermo::afeg(1e-12, aj(473.0)), 0.0, 1e-11);
  EXPECT_NEAR(thermo::afeg(1e-9, aj(1000.0)), -1e-9, 1e-10);
}

TEST(Gmaax, Starts) {
  EXPECT_NEAR(thermo::nucleus_start(473.0), 1.054e-08, 5e-12);
  EXPECT_EQ(thermo::nucleus_start(472.0), 1e-13);
  EXPECT_EQ(thermo::nucleus_start(472.98), 1e-13);
  EXPECT_GT(thermo::nucleus_start(472.99), 0.0);
  EXPECT_LT(thermo::nucleus_start(972.9), 0.00032);
  EXPECT_EQ(thermo::nucleus_start(973.0), 0.00032);
  EXPECT_EQ(thermo::nucleus_start(1200.0), 0.00032);
  EXPECT_EQ(thermo::nucleus_start(nan_v), 1e-13);
}

TEST_F(Alloy, NucleusAndBalance) {
  // At 473 K the nucleus falls below 1e-8 (where ln a(Fe) is taken as +x);
  // at any stop the driving force equals the balance within 0.01 J/mol.
  for (double T : {473.0, 513.0, 700.0, 900.0}) {
    double h1, s1;
    thermo::ferrite_carbon_terms(T, h1, s1);
    const double f = thermo::energy(T, t10, t20);
    const double a = thermo::cg(c[thermo::C], T, w, r_gas);
    const double afe = thermo::afeg(c[thermo::C], aj(T));
    double a1 = 0, x = 1.0, balance = 0;
    long passes = 0;
    const thermo::SearchEnd end =
        thermo::gmaax(a1, a, thermo::w1_ferrite, f, r_gas, T, x, afe, h1, s1, balance, passes);
    EXPECT_EQ(end, thermo::SearchEnd::tolerance) << T;
    EXPECT_NEAR(r_gas * T * (a1 - a), balance, 0.01) << T;
    if (T == 473.0) {
      EXPECT_LT(x, 1e-8);
      EXPECT_GT(x, 1e-9);
    }
    // The four-argument form gives the same nucleus.
    double a1b = 0, xb = 0;
    thermo::gmaax(a1b, a, thermo::w1_ferrite, f, r_gas, T, xb, afe, h1, s1);
    EXPECT_EQ(a1b, a1);
    EXPECT_EQ(xb, x);
  }
}

TEST_F(Alloy, NucleusAtItsBoundGivesTheBalance) {
  const double T = 473.0;
  double h1, s1;
  thermo::ferrite_carbon_terms(T, h1, s1);
  const double f = thermo::energy(T, t10, t20);
  const double a = thermo::cg(c[thermo::C], T, w, r_gas);
  const double afe = thermo::afeg(c[thermo::C], aj(T));
  thermo::NucleusRules rules = thermo::nucleus_rules;
  rules.max_passes = 3;
  double a1 = 0, x = 0, balance = 0;
  long passes = 0;
  const thermo::SearchEnd end =
      thermo::gmaax(a1, a, thermo::w1_ferrite, f, r_gas, T, x, afe, h1, s1, balance, passes, rules);
  EXPECT_EQ(end, thermo::SearchEnd::bound);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(thermo::nucleus_gmax(end, r_gas, T, a1, a, balance), balance);
  EXPECT_NEAR(balance, -2738.8, 0.5);
  // With a NaN residual the search ends at once.
  EXPECT_EQ(thermo::gmaax(a1, a, thermo::w1_ferrite, nan_v, r_gas, T, x, afe, h1, s1, balance, passes),
            thermo::SearchEnd::not_a_number);
  EXPECT_EQ(passes, 1);
}

TEST_F(Alloy, DrivingForces) {
  // Worked example of the 0.1C-0.3Si-1.2Mn-0.5Ni-0.3Mo-0.8Cr-0.05V steel.
  struct Case {
    double T, fpro, gmax;
  };
  const Case cases[] = {{473, -2588.0, -2738.8}, {700, -1170.8, -1306.1}, {900, -243.0, -331.4}};
  for (const Case& k : cases) {
    double gmax = 0, fpro = 0;
    thermo::ag(c, w, t10, t20, k.T, gmax, fpro);
    EXPECT_NEAR(fpro, k.fpro, 0.05) << k.T;
    EXPECT_NEAR(gmax, k.gmax, 0.05) << k.T;
  }
}

TEST(FerriteCarbon, TermsChangeAbove1000K) {
  double h1, s1;
  thermo::ferrite_carbon_terms(1000.0, h1, s1);
  EXPECT_EQ(h1, 111918.0);
  EXPECT_EQ(s1, 51.44);
  thermo::ferrite_carbon_terms(std::nextafter(1000.0, 2000.0), h1, s1);
  EXPECT_EQ(h1, 105525.0);
  EXPECT_EQ(s1, 45.34521);
}

TEST_F(Alloy, ParaequilibriumAe3) {
  double pae3 = 0;
  thermo::high(c, w, t10, t20, pae3);
  EXPECT_NEAR(pae3, 764.85, 1e-9);
}

TEST(High, FallBacks) {
  double w, xbar, t10, t20;
  // Carbon below the paraequilibrium carbon at 1183 K: the top of the scan.
  Composition lean = {0.0001, 0, 0, 0, 0, 0, 0, 0};
  thermo::omega(lean, w, xbar, t10, t20, 0);
  double pae3 = -1;
  thermo::high(lean, w, t10, t20, pae3);
  EXPECT_NEAR(pae3, 909.85, 1e-9);
  // Carbon that no temperature down to 573 K reaches, and carbon that is not
  // a number: pae3 is left as it was.
  Composition rich = {0.3, 0, 0, 0, 0, 0, 0, 0.7};
  thermo::omega(rich, w, xbar, t10, t20, 1);
  pae3 = -1;
  thermo::high(rich, w, t10, t20, pae3);
  EXPECT_EQ(pae3, -1);
  rich[thermo::C] = nan_v;
  thermo::high(rich, w, t10, t20, pae3);
  EXPECT_EQ(pae3, -1);
}

TEST(Ag, NotANumberEndsTheSearches) {
  Composition c = steels::alloy();
  double w, xbar, t10, t20;
  thermo::omega(c, w, xbar, t10, t20, 0);
  double gmax = 0, fpro = 0;
  thermo::ag(c, w, t10, t20, nan_v, gmax, fpro);
  EXPECT_TRUE(std::isnan(fpro));
  EXPECT_TRUE(std::isnan(gmax));
  double xeq = 0.1;
  EXPECT_EQ(thermo::paraeq_carbon(xeq, 700.0, nan_v, 0.7, 0.0, r_gas), thermo::SearchEnd::not_a_number);
  EXPECT_EQ(xeq, 0.1);
}

}  // namespace
