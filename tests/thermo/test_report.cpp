// The thermodynamic report of a steel and the Widmanstaetten-start,
// bainite-start and martensite-start temperatures, with their helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "steels.hpp"
#include "thermo/composition.hpp"
#include "thermo/report.hpp"

namespace {

using thermo::Composition;
using Table = std::array<double, 40>;

// One run of the report with its printed text and its results.
struct Report {
  std::string text;
  Composition c{};
  double ws = 0, bs = 0, ms = 0, t10 = 0, t20 = 0, w = 0;
  Table stctemp{}, stxeq{}, stxeq2{};
  std::vector<std::string> lines;

  Report(const Composition& wt, double ws_entry) : c(wt), ws(ws_entry) {
    testing::internal::CaptureStdout();
    thermo::torv46(c, ws, bs, ms, t10, t20, w, stctemp, stxeq, stxeq2);
    text = testing::internal::GetCapturedStdout();
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  // Table rows: the 111-character lines between the heads and the next rule.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& l : lines) {
      if (l.rfind("  FPRO   FPROA", 0) == 0) {
        inside = true;
      } else if (inside && l == std::string(111, '-')) {
        break;
      } else if (inside) {
        out.push_back(l);
      }
    }
    return out;
  }
  // The last four lines: Widmanstaetten, bainite and martensite lines, rule.
  std::vector<std::string> tail() const {
    return std::vector<std::string>(lines.end() - 4, lines.end());
  }
};

// The nucleus content of the lowest rows is fixed only to its order of
// magnitude: the digits of the XNUCLEUS field are masked, its exponent kept.
std::string mask_nucleus(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string l; std::getline(in, l);) {
    if (l.size() == 111 && l[34] == 'D') l.replace(28, 7, "#######");
    out += l;
    out += '\n';
  }
  return out;
}

// Worked example: 0.1C-0.3Si-1.2Mn-0.5Ni-0.3Mo-0.8Cr-0.05V steel, entered
// with ws = 0 as the kinetics program does.
const char* const alloy_report = R"(




---------------------------------------------------------------------------------------------------------------


                                PREDICTED ALLOY THERMODYNAMICS & TTT DIAGRAM

                                             AS TORV46

                                            BY QRTL VELMARSH

                                         UNIVERSITY OF TELLMARK


---------------------------------------------------------------------------------------------------------------
    ALLOY COMPOSITION IN WT % :
    C=  0.1000   SI=  0.3000   MN=  1.2000   NI=  0.5000   MO=  0.3000   CR=  0.8000    V=  0.0500
    ALLOY COMPOSITION IN MOLE FRACTION :
    C=  0.0046   SI=  0.0059   MN=  0.0121   NI=  0.0047   MO=  0.0017   CR=  0.0085    V=  0.0005
---------------------------------------------------------------------------------------------------------------
  FPRO   FPROA  GMAX    CTEMP XNUCLEUS  FSON     XEQ      XEQ50  FTO     XTO      XTO400    SHEART     DIFFT
  -2590. -2641. -2739.  200.#######-08  -2707.   0.1865   0.1851 -2509.  0.0642   0.0513    0.34D+05   0.41D+24
  -2468. -2519. -2617.  220.#######-07  -2586.   0.1810   0.1795 -2393.  0.0623   0.0491    0.80D+04   0.23D+22
  -2348. -2398. -2497.  240.#######-07  -2465.   0.1754   0.1739 -2279.  0.0599   0.0468    0.22D+04   0.19D+20
  -2219. -2267. -2367.  260.#######-07  -2335.   0.1694   0.1678 -2154.  0.0571   0.0441    0.74D+03   0.26D+18
  -2064. -2111. -2210.  280.#######-06  -2179.   0.1624   0.1607 -2003.  0.0532   0.0407    0.30D+03   0.51D+16
  -1921. -1967. -2066.  300.#######-06  -2035.   0.1556   0.1539 -1865.  0.0500   0.0377    0.13D+03   0.14D+15
  -1795. -1840. -1939.  320.#######-06  -1908.   0.1492   0.1474 -1743.  0.0472   0.0352    0.66D+02   0.50D+13
  -1671. -1715. -1813.  340.#######-06  -1783.   0.1427   0.1408 -1624.  0.0444   0.0326    0.36D+02   0.24D+12
  -1550. -1593. -1691.  360.#######-06  -1661.   0.1361   0.1340 -1507.  0.0417   0.0300    0.21D+02   0.14D+11
  -1432. -1474. -1571.  380.#######-05  -1541.   0.1294   0.1272 -1392.  0.0390   0.0275    0.14D+02   0.11D+10
  -1327. -1368. -1464.  400.#######-05  -1435.   0.1231   0.1208 -1291.  0.0367   0.0252    0.95D+01   0.94D+08
  -1215. -1254. -1349.  420.#######-05  -1321.   0.1163   0.1138 -1182.  0.0341   0.0235    0.73D+01   0.10D+08
  -1093. -1131. -1224.  440.#######-05  -1196.   0.1086   0.1060 -1063.  0.0312   0.0210    0.65D+01   0.14D+07
   -969. -1006. -1097.  460.#######-05  -1070.   0.1005   0.0978  -942.  0.0282   0.0184    0.63D+01   0.24D+06
   -851.  -886.  -974.  480.#######-05   -948.   0.0923   0.0893  -825.  0.0258   0.0158    0.68D+01   0.48D+05
   -741.  -774.  -860.  500.#######-04   -835.   0.0842   0.0810  -716.  0.0239   0.0132    0.78D+01   0.11D+05
   -646.  -678.  -761.  520.#######-04   -737.   0.0767   0.0734  -623.  0.0219   0.0109    0.93D+01   0.28D+04
   -569.  -600.  -681.  540.#######-04   -658.   0.0703   0.0667  -548.  0.0202   0.0090    0.11D+02   0.77D+03
   -488.  -518.  -596.  560.#######-04   -573.   0.0632   0.0595  -468.  0.0184   0.0068    0.14D+02   0.25D+03
   -397.  -425.  -499.  580.#######-04   -477.   0.0550   0.0510  -376.  0.0160   0.0041    0.25D+02   0.11D+03
   -325.  -352.  -421.  600.#######-04   -401.   0.0480   0.0438  -305.  0.0143   0.0020    0.42D+02   0.47D+02
   -263.  -289.  -353.  620.#######-04   -334.   0.0416   0.0371  -242.  0.0126   0.0000    0.74D+02   0.23D+02
   -208.  -232.  -292.  640.#######-04   -274.   0.0356   0.0309  -186.  0.0110   0.0000    0.15D+03   0.13D+02
   -158.  -181.  -235.  660.#######-03   -219.   0.0298   0.0250  -134.  0.0095   0.0000    0.33D+03   0.88D+01
   -113.  -134.  -182.  680.#######-03   -167.   0.0243   0.0193   -86.  0.0078   0.0000    0.96D+03   0.73D+01
    -73.   -91.  -132.  700.#######-03   -119.   0.0190   0.0138   -41.  0.0065   0.0000    0.39D+04   0.84D+01
    -39.   -54.   -85.  720.#######-03    -75.   0.0139   0.0085     0.  0.0049   0.0000    0.28D+05   0.16D+02
    -14.   -24.   -45.  740.#######-03    -37.   0.0094   0.0039     0.  0.0035   0.0000    0.60D+06   0.76D+02
     -1.    -4.   -10.  760.#######-03     -7.   0.0056  -0.0000     0.  0.0024   0.0000    0.72D+09   0.94D+04
---------------------------------------------------------------------------------------------------------------
   WIDMANSTATTEN START TEMPERATURES    700. &    700.
   GROWTH LIMITED BAINITE START TEMPERATURE   557. C
   MARTENSITE START TEMPERATURE   438. C
---------------------------------------------------------------------------------------------------------------
)";

TEST(Torv46, AlloyReportCharacterForCharacter) {
  const Report r(steels::alloy(), 0.0);
  EXPECT_EQ(mask_nucleus(r.text), alloy_report);
  for (const std::string& row : r.rows()) EXPECT_EQ(row.size(), 111u);
}

TEST(Torv46, AlloyResults) {
  const Report r(steels::alloy(), 0.0);
  ASSERT_EQ(r.rows().size(), 29u);
  EXPECT_EQ(r.ws, 700.0);
  EXPECT_NEAR(r.bs, 557.0, 0.5);  // growth limited
  EXPECT_NEAR(r.ms, 438.0, 0.5);
  EXPECT_NEAR(r.w, 8317.72, 0.005);
  EXPECT_NEAR(r.t10, 0.033784, 5e-7);
  EXPECT_NEAR(r.t20, -0.761277, 5e-7);
  EXPECT_NEAR(r.c[thermo::C], 0.0046214, 5e-8);  // converted in place
  for (int i = 0; i < 29; ++i) EXPECT_EQ(r.stctemp[i], 200.0 + 20.0 * i) << i;
  for (int i = 29; i < 40; ++i) {
    EXPECT_EQ(r.stctemp[i], 0.0) << i;
    EXPECT_EQ(r.stxeq[i], 0.0) << i;
    EXPECT_EQ(r.stxeq2[i], 0.0) << i;
  }
  EXPECT_NEAR(r.stxeq[0], 0.1865, 5e-5);
  EXPECT_NEAR(r.stxeq2[0], 0.1851, 5e-5);
  // The first row's nucleus is of the order of 1e-8.
  EXPECT_EQ(r.rows()[0].substr(34, 4), "D-08");
}

TEST(Torv46, OtherSteels) {
  struct Case {
    const char* name;
    Composition wt;
    double ws_entry;
    size_t rows;
    double last_ctemp;
    const char* widmanstatten;
    const char* bainite;
    const char* martensite;
    // returned: ws as printed, Bs and Ms within 0.5 (the printed values'
    // rounding) or not numbers
    double ws, bs, ms;
  };
  const Case cases[] = {
      {"0.4C", steels::plain04(), 0.0, 30, 780.0, "   WIDMANSTATTEN START TEMPERATURES    700. &    700.",
       "   GROWTH LIMITED BAINITE START TEMPERATURE   548. C", "   MARTENSITE START TEMPERATURE   396. C", 700.0,
       548.0, 396.0},
      // No row reaches GN, the fitted Bs (89 C) gives way to ws = 0, in the
      // report and in the returned bs; the carbon lies above 0.0594, so Ms
      // comes from the need at 0.0594.
      {"1.5C-0.3Si-0.5Mn", steels::high_carbon(), 0.0, 21, 600.0,
       "   WIDMANSTATTEN START TEMPERATURES      0. &      0.",
       "   NUCLEATION LIMITED BAINITE START TEMPERATURE                0. C",
       "   MARTENSITE START TEMPERATURE  -490. C", 0.0, 0.0, -490.0},
      // ws keeps its entry value when no row sets it; at or above the fitted
      // Bs the growth-limited line shows the fit.
      {"1.5C-0.3Si-0.5Mn, ws 123", steels::high_carbon(), 123.0, 21, 600.0,
       "   WIDMANSTATTEN START TEMPERATURES      0. &    123.",
       "   GROWTH LIMITED BAINITE START TEMPERATURE    89. C", "   MARTENSITE START TEMPERATURE  -490. C",
       123.0, 89.0, -490.0},
      // Paraequilibrium carbon stays above the steel's up to 1173 K: all 36 rows.
      {"0.01C", {0.01, 0, 0, 0, 0, 0, 0, 0}, 0.0, 36, 900.0,
       "   WIDMANSTATTEN START TEMPERATURES    820. &    820.",
       "   GROWTH LIMITED BAINITE START TEMPERATURE   669. C", "   MARTENSITE START TEMPERATURE   554. C", 820.0,
       669.0, 554.0},
      // Strongly alloyed within the input bounds: 10 rows, too few for the
      // fit, so Bs and Ms are not numbers, printed and returned.
      {"0.5C-3.5Mn-4.5Ni-1.5Mo-3.5Cr", {0.5, 0, 3.5, 4.5, 1.5, 3.5, 0, 0}, 0.0, 10, 380.0,
       "   WIDMANSTATTEN START TEMPERATURES      0. &      0.",
       "   GROWTH LIMITED BAINITE START TEMPERATURE    NaN C", "   MARTENSITE START TEMPERATURE    NaN C",
       0.0, std::nan(""), std::nan("")},
  };
  // A returned temperature within 0.5 of the printed one, or not a number
  // where the printed one is not.
  auto as_printed = [](double returned, double printed) {
    if (std::isnan(printed)) {
      return std::isnan(returned) ? testing::AssertionSuccess()
                                  : testing::AssertionFailure() << returned << " is a number";
    }
    if (std::fabs(returned - printed) <= 0.5) return testing::AssertionSuccess();
    return testing::AssertionFailure() << returned << " is not " << printed << " within 0.5";
  };
  for (const Case& k : cases) {
    const Report r(k.wt, k.ws_entry);
    EXPECT_EQ(r.rows().size(), k.rows) << k.name;
    EXPECT_EQ(r.stctemp[k.rows - 1], k.last_ctemp) << k.name;
    if (k.rows < 40) {
      EXPECT_EQ(r.stctemp[k.rows], 0.0) << k.name;
    }
    const std::vector<std::string> want = {k.widmanstatten, k.bainite, k.martensite, std::string(111, '-')};
    EXPECT_EQ(r.tail(), want) << k.name;
    EXPECT_EQ(r.ws, k.ws) << k.name;
    EXPECT_TRUE(as_printed(r.bs, k.bs)) << k.name << ": Bs";
    EXPECT_TRUE(as_printed(r.ms, k.ms)) << k.name << ": Ms";
  }
}

TEST(Tttt, StartTimes) {
  // exp(243200/RT - 135 + 20 ln T - 5 ln|gmax|) and its reconstructive twin.
  double sheart = 0, difft = 0;
  thermo::tttt(473.0, -2738.8289, sheart, difft);
  EXPECT_NEAR(sheart, 34419.000111, 1e-5);
  EXPECT_NEAR(difft / 4.1269883424e23, 1.0, 1e-9);
  double s2 = 0, d2 = 0;
  thermo::tttt(473.0, 2738.8289, s2, d2);
  EXPECT_EQ(s2, sheart);
  EXPECT_EQ(d2, difft);
}

TEST(Wsfun, UniversalNucleationFunction) {
  EXPECT_NEAR(thermo::wsfun(473.0), -1532.6649942, 1e-9);
  EXPECT_LT(thermo::wsfun(944.33), 0.0);
  EXPECT_GT(thermo::wsfun(944.34), 0.0);
}

TEST(Wstine, LatchAndRowsOnGN) {
  struct Case {
    const char* name;
    std::vector<double> fpro;  // by row from 473 K; GN marks a row exactly on GN
    double ws, ws1;
  };
  const double GN = 1e300;  // placeholder: the row's own GN
  const Case cases[] = {
      // A row exactly on GN sets ws1, then the latch, then ws; later rows
      // below GN move ws only.
      {"on GN", {-2000.0, GN, -3000.0}, 240.0, 220.0},
      // A row above GN first latches: ws1 is never set.
      {"latched first", {-1000.0, -3000.0}, 220.0, -1.0},
      // Rows above -50 J/mol do not count, also for the latch.
      {"small", {-40.0, -3000.0, -20.0}, 220.0, 220.0},
      // No qualifying row: both keep their entry values.
      {"none", {-1000.0, -900.0}, -1.0, -1.0},
  };
  for (const Case& k : cases) {
    Table dfpro{};
    for (size_t i = 0; i < k.fpro.size(); ++i) {
      dfpro[i] = k.fpro[i] == GN ? thermo::wsfun(473.0 + 20.0 * i) : k.fpro[i];
    }
    double ws = -1.0, ws1 = -1.0;
    thermo::wstine(dfpro, ws, ws1, static_cast<int>(k.fpro.size()));
    EXPECT_EQ(ws, k.ws) << k.name;
    EXPECT_EQ(ws1, k.ws1) << k.name;
  }
}

TEST(Analy, LineThroughTwoPoints) {
  // n - nskip = 2: the line through the first two points, corr = +-1.
  const double x[4] = {1.0, 3.0, 100.0, 200.0};
  const double up[4] = {5.0, 9.0, -7.0, 0.0};
  const double down[4] = {5.0, 1.0, 8.0, 8.0};
  double konst = 0, slope = 0, corr = 0;
  testing::internal::CaptureStdout();
  thermo::analy(4, 2, konst, slope, corr, x, up, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(konst, 3.0);
  EXPECT_EQ(slope, 2.0);
  EXPECT_EQ(corr, 1.0);
  testing::internal::CaptureStdout();
  thermo::analy(4, 2, konst, slope, corr, x, down, 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "   INTERCEPT=  0.7000D+01    SLOPE=-0.200D+01    CORRELATION= -1.0000         1\n");
  EXPECT_EQ(konst, 7.0);
  EXPECT_EQ(slope, -2.0);
  EXPECT_EQ(corr, -1.0);
  testing::internal::CaptureStdout();
  thermo::analy(4, 2, konst, slope, corr, x, down, 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
