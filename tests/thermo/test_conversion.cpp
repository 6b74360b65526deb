// Composition conversion and alloy terms, and a carbon mole fraction back
// to wt%.
#include <gtest/gtest.h>

#include "steels.hpp"
#include "thermo/conversion.hpp"
#include "thermo/ironenergy.hpp"

namespace {

using thermo::Composition;

struct OmegaCase {
  const char* name;
  Composition wt;
  double x1, x1_tol, xbar, t10, t20, w, w_tol;
};

TEST(Omega, WorkedCompositions) {
  const OmegaCase cases[] = {
      {"0.4C", steels::plain04(), 0.0183280, 5e-8, 0.0183, 0.0, 0.0, 8054.0, 0.0},
      {"alloy", steels::alloy(), 0.0046214, 5e-8, 0.0046, 0.033784, -0.761277, 8317.72, 0.005},
      // A trace of one solute leaves the plain-carbon value: 8424.449 J/mol
      // at 0.001 wt% Mn in iron (8424.5 is the limit at vanishing content).
      {"0.001Mn", {0, 0, 0.001, 0, 0, 0, 0, 0}, 0.0, 0.0, 0.0, 2.0 * 1.01638134e-5,
       -37.5 * 1.01638134e-5, 8424.4495, 0.0001},
  };
  for (const OmegaCase& k : cases) {
    Composition c = k.wt;
    double w = 0, xbar = 0, t10 = 0, t20 = 0;
    thermo::omega(c, w, xbar, t10, t20, 0);
    EXPECT_NEAR(c[thermo::C], k.x1, k.x1_tol) << k.name;
    EXPECT_EQ(xbar, k.xbar) << k.name;
    EXPECT_NEAR(t10, k.t10, 5e-7) << k.name;
    EXPECT_NEAR(t20, k.t20, 5e-7) << k.name;
    if (k.w_tol == 0.0) {
      EXPECT_EQ(w, k.w) << k.name;
    } else {
      EXPECT_NEAR(w, k.w, k.w_tol) << k.name;
    }
    double sum = 0.0;
    for (double v : c) sum += v;
    EXPECT_NEAR(sum, 1.0, 1e-15) << k.name;
  }
}

TEST(Omega, PlainCarbonSteelHasNoAlloyTerms) {
  Composition c = steels::plain04();
  double w = 0, xbar = 0, t10 = 1, t20 = 1;
  thermo::omega(c, w, xbar, t10, t20, 0);
  EXPECT_EQ(w, 8054.0);
  EXPECT_EQ(t10, 0.0);
  EXPECT_EQ(t20, 0.0);
  EXPECT_EQ(thermo::energy(700.0, t10, t20), -thermo::galga(700.0));
}

TEST(Omega, MolarAmountsAreOnlyNormalised) {
  // imol = 1: the slots are molar amounts, iron included; xbar is cut, not rounded.
  Composition c = {0.00469, 0.0, 0.002, 0.0, 0.0, 0.0, 0.0, 0.99331};
  double w = 0, xbar = 0, t10 = 0, t20 = 0;
  thermo::omega(c, w, xbar, t10, t20, 1);
  EXPECT_DOUBLE_EQ(c[thermo::C], 0.00469);
  EXPECT_DOUBLE_EQ(c[thermo::Fe], 0.99331);
  EXPECT_EQ(xbar, 0.0046);
  EXPECT_DOUBLE_EQ(t10, 2.0 * 0.002 / 0.99331);
  EXPECT_DOUBLE_EQ(t20, -37.5 * 0.002 / 0.99331);
}

TEST(Omega, TableIsAParameter) {
  // Another table changes w only; the fractions and alloy terms stay.
  thermo::InteractionTable t = thermo::interaction_table;
  t[thermo::Mn - thermo::Si].a[4] = 2011900;
  Composition a = {0.08, 0, 3.0, 0, 0, 0, 0, 0}, b = a;
  double wa, xa, t10a, t20a, wb, xb, t10b, t20b;
  thermo::omega(a, wa, xa, t10a, t20a, 0);
  thermo::omega(b, wb, xb, t10b, t20b, 0, t);
  EXPECT_NEAR(wa, 8217.64, 0.005);
  EXPECT_NEAR(wb, 8232.00, 0.005);
  EXPECT_EQ(a, b);
  EXPECT_EQ(t20a, t20b);
}

// 0.1C-0.3Si-1.0Mn steel (other solutes 0).
TEST(Mftowgt, CarbonMoleFractionToWeightPercent) {
  thermo::Composition c{0.1, 0.3, 1.0, 0.0, 0.0, 0.0, 0.0, 12345.0};  // iron slot not read
  struct Case {
    double x, want, tol;
  };
  const Case cases[] = {
      {0.01, 0.21745, 5e-6},
      {0.01, 0.21745282428462132, 1e-15},
      {0.0046183, 0.1, 1e-5},             // the steel's own carbon, rounded
      {0.004618339806673663, 0.1, 1e-15},  // the steel's own carbon with these weights
      {0.0, 0.0, 0.0},
  };
  for (const Case& k : cases) {
    double wt = -1.0;
    thermo::mftowgt(c, k.x, wt);
    EXPECT_NEAR(wt, k.want, k.tol) << "x = " << k.x;
  }
  EXPECT_EQ(c[thermo::Fe], 12345.0);
}

}  // namespace
