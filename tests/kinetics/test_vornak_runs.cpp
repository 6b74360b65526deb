// Whole runs of the kinetics program, checked for what the physics demands:
// natural cooling of a weld, linear cooling and an isothermal hold of a C-Mn
// weld metal, a plain carbon steel, the ways a run ends, and the analytic
// comparison against the bookkeeping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "vornak_run.hpp"

#ifdef VORNAK3_EXE

namespace {

using namespace test_support;
using namespace vornak_test;
using Row = std::array<double, 16>;

const char* const bainite_lines[] = {" WARNING BAINITE FORMATION IS POSSIBLE",
                                     " THIS IS NOT ALLOWED FOR IN THIS MODEL",
                                     " Pellowan3 is taking over"};

// Relative agreement of two E11.5 values (five digits each).
bool same5(double a, double b) { return std::fabs(a - b) <= 1e-4 * std::fabs(a) + 1e-99; }

// What every row of a run must show: fractions from 0 to 1 (the total may
// pass 1 in the step that ends the run), totals equal to their parts, the
// carbon of the remaining austenite rising, time rising. Where the ferrite
// no longer grows, the carbon of the ferrite changing with the temperature
// may take a little carbon back (0.08 % of it in the plain carbon steel's
// run), so a step may lower it by at most 0.2 %.
void physical(const std::vector<Row>& rows, double carbon) {
  ASSERT_FALSE(rows.empty());
  double before = carbon;
  double t = 0.0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& r = rows[k];
    SCOPED_TRACE("row " + std::to_string(k + 1));
    for (int c : {col::vareal, col::vwidreal, col::vpearlreal, col::varealinc, col::vwidrealinc,
                  col::vpearlrealinc, col::vtotareal, col::vtotwidreal, col::vtotpearlreal}) {
      EXPECT_GE(r[c], 0.0) << c;
      EXPECT_LE(r[c], 1.0) << c;
    }
    if (k + 1 < rows.size()) {
      EXPECT_LE(r[col::vtotferrite], 1.0);
    }
    EXPECT_TRUE(same5(r[col::vtotareal], r[col::vareal] + r[col::varealinc]));
    EXPECT_TRUE(same5(r[col::vtotwidreal], r[col::vwidreal] + r[col::vwidrealinc]));
    EXPECT_TRUE(same5(r[col::vtotpearlreal], r[col::vpearlreal] + r[col::vpearlrealinc]));
    EXPECT_TRUE(same5(r[col::vtotferrite], r[col::vtotareal] + r[col::vtotwidreal] +
                                               r[col::vtotpearlreal]));
    if (r[col::vtotferrite] > 1e-90) {
      EXPECT_TRUE(same5(r[col::percentrans], 100.0 * r[col::vtotferrite]));
    }
    EXPECT_GE(r[col::cinf], before * 0.998);
    before = r[col::cinf];
    EXPECT_GT(r[col::time], t);
    t = r[col::time];
  }
  EXPECT_GT(rows.back()[col::cinf], carbon);
}

// The answers of the C-Mn weld metal's three runs and of a plain carbon steel.
Answers plain_carbon() {
  Answers a = weld_linear("6");
  a.composition = {"0.1", "0", "0", "0", "0", "0", "0"};
  return a;
}

TEST(VornakRun, WeldCoolsNaturallyUntilBainiteIsPossible) {
  Scratch d("weld_natural");
  RunResult r = d.run(VORNAK3_EXE, weld_natural().text());
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  auto rows = gbincsim_rows(d);
  physical(rows, 0.07);
  // cooling all the way, each step's temperature below the one before
  for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_LT(rows[k][col::trantemp], rows[k - 1][col::trantemp]);
  // ferrite forms and enriches the austenite; the bainite test ends the run,
  // its three lines just before the last row
  EXPECT_GT(rows.back()[col::vtotferrite], 0.5);
  EXPECT_GT(rows.back()[col::cinf], 0.3);
  std::vector<std::string> t = screen_table(r.out);
  ASSERT_GE(t.size(), 4u);
  EXPECT_EQ(t[t.size() - 4], bainite_lines[0]);
  EXPECT_EQ(t[t.size() - 3], bainite_lines[1]);
  EXPECT_EQ(t[t.size() - 2], bainite_lines[2]);
  int lines = 0;
  for (const std::string& l : t) lines += l == bainite_lines[0];
  EXPECT_EQ(lines, 1);
  // the shortened steps that pearlite brings: a step 1.04/25 of the one before
  bool shortened = false;
  for (std::size_t k = 2; k < rows.size(); ++k) {
    double now = rows[k][col::time] - rows[k - 1][col::time];
    double before = rows[k - 1][col::time] - rows[k - 2][col::time];
    shortened = shortened || std::fabs(now / before - 1.04 / 25.0) < 0.01;
  }
  EXPECT_TRUE(shortened);
}

TEST(VornakRun, WeldCoolsLinearlyUntilTransformed) {
  Scratch d("weld_linear");
  RunResult r = d.run(VORNAK3_EXE, weld_linear("6").text());  // 0.1 degC/s
  ASSERT_EQ(r.status, 0);
  auto rows = gbincsim_rows(d);
  physical(rows, 0.07);
  // the end: 0.998 transformed, the carbon of the step before
  const Row& last = rows.back();
  const Row& before = rows[rows.size() - 2];
  EXPECT_GE(last[col::vtotferrite], 0.998);
  EXPECT_LT(before[col::vtotferrite], 0.998);
  EXPECT_EQ(last[col::cinf], before[col::cinf]);
  EXPECT_GT(last[col::vtotpearlreal], 0.0);
  EXPECT_GT(last[col::trantemp], 200.0);
}

TEST(VornakRun, WeldHeldUntilTheLeverRuleFraction) {
  Scratch d("weld_isothermal");
  RunResult r = d.run(VORNAK3_EXE, weld_isothermal("720").text());
  ASSERT_EQ(r.status, 0);
  auto rows = gbincsim_rows(d);
  physical(rows, 0.07);
  ASSERT_GT(rows.size(), 2u);
  ASSERT_LT(rows.size(), 500u);
  for (const Row& row : rows) EXPECT_EQ(row[col::trantemp], 720.0);
  // no pearlite: the run ends at 0.998 of the lever-rule fraction, keeping
  // the carbon of the step before
  const Row& last = rows.back();
  const Row& before = rows[rows.size() - 2];
  EXPECT_EQ(last[col::vtotpearlreal], 0.0);
  EXPECT_LT(last[col::vtotferrite], 0.998);
  EXPECT_EQ(last[col::cinf], before[col::cinf]);
  EXPECT_GT(last[col::cinf], 0.4);
}

TEST(VornakRun, PlainCarbonSteelRunsToTheEnd) {
  Scratch d("plain");
  RunResult r = d.run(VORNAK3_EXE, plain_carbon().text());
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  auto rows = gbincsim_rows(d);
  physical(rows, 0.1);
  EXPECT_GE(rows.back()[col::vtotferrite], 0.998);
  EXPECT_GT(rows.back()[col::vtotpearlreal], 0.0);
}

// A step from above the bainite start to below the martensite start of the
// austenite: the step transforms nothing more, its row repeats the fractions
// and the carbon of the step before, and the martensite column takes the total.
TEST(VornakRun, BelowMartensiteStartTheRunEnds) {
  Scratch d("ms");
  Answers a = weld_linear("9600");  // 160 degC/s
  a.composition = {"0.2", "0.3", "1.5", "0", "0", "0", "0"};
  a.timestep = "2";
  RunResult r = d.run(VORNAK3_EXE, a.text());
  ASSERT_EQ(r.status, 0);
  auto rows = gbincsim_rows(d);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_GT(rows[0][col::vtotferrite], 1e-4);
  EXPECT_EQ(rows[0][col::vmartretaus], 1e-100);
  for (int c : {col::percentrans, col::vareal, col::vwidreal, col::vpearlreal, col::varealinc,
                col::vwidrealinc, col::vpearlrealinc, col::vtotareal, col::vtotwidreal,
                col::vtotpearlreal, col::vtotferrite, col::cinf}) {
    EXPECT_EQ(rows[1][c], rows[0][c]) << c;
  }
  EXPECT_EQ(rows[1][col::vmartretaus], rows[1][col::vtotferrite]);
  std::vector<std::string> t = screen_table(r.out);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[1], bainite_lines[0]);
  EXPECT_EQ(t[4], " BELOW MS TEMPERATURE OF RESIDUAL AUSTENITE");
}

// The answers the preparation program writes for a steel of grain size
// `grain` (m) cooled linearly at `rate` degC/min.
Answers prepared(std::vector<std::string> composition, const std::string& grain,
                 const std::string& rate) {
  Answers a = weld_linear(rate);
  a.composition = std::move(composition);
  a.timestep = "0.100000001";
  a.sigma = "0.0250000004";
  a.shapegb = "0.333000004";
  a.grain = grain;
  a.shapeinc = "0.449999988";
  return a;
}

// The lines of the screen that say why the ferrite stage ended early.
std::vector<std::string> early_end_lines(const std::string& out) {
  std::vector<std::string> v;
  for (const std::string& l : screen_table(out)) {
    if (l.rfind(" the ferrite stage ended at step ", 0) == 0) v.push_back(l);
  }
  return v;
}

// A furnace cool of the weld metal (0.03 degC/s): one step's extended growth
// would transform 2.24 of the steel. It is scaled to the austenite left, and
// the run ends there with the carbon of the step before.
TEST(VornakEarlyEnd, AStepPastTheAusteniteEndsTheStageFull) {
  Scratch d("furnace");
  RunResult r = d.run(VORNAK3_EXE, prepared({"0.07", "0.35", "1.4", "0.03", "0.005", "0.03", "0.01"},
                                            "1.0e-4", "1.8000002117649507").text());
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(early_end_lines(r.out),
            std::vector<std::string>{" the ferrite stage ended at step 167 (746.6 C): the "
                                     "transformed fraction would be 2.24, more than the austenite "
                                     "left; the step's growth is scaled to fill it"});
  auto rows = gbincsim_rows(d);
  ASSERT_EQ(rows.size(), 167u);
  // until then the ferrite has barely formed: 2e-8 of it
  EXPECT_LT(rows[rows.size() - 2][col::vtotferrite], 1e-7);
  const Row& last = rows.back();
  EXPECT_LE(last[col::vtotferrite], 1.0);
  EXPECT_GE(last[col::vtotferrite], 0.99999);
  EXPECT_EQ(last[col::cinf], rows[rows.size() - 2][col::cinf]);
  // the ferrite-stage result: nothing is left of the austenite, nothing below 0
  std::vector<std::string> out = d.lines("outvornak.dat");
  double fv = 0.0, fp = 0.0, fa = -1.0;
  ASSERT_EQ(std::sscanf(out[0].c_str(), "%lf %lf %lf", &fv, &fp, &fa), 3);
  EXPECT_GE(fa, 0.0);
  EXPECT_LE(fa, 1e-15);
  EXPECT_GE(fp, 0.0);
  EXPECT_LE(fv + fp, 1.0);
}

// A Cr-Mo-V steel in air (1.5 degC/s): Widmanstätten ferrite jumps from 0.36
// to 0.82 in one step, and the mass balance would leave 17.9 wt% carbon in
// what is left of the austenite. The stage ends in that step, on the carbon
// of the step before, with no number lost.
TEST(VornakEarlyEnd, AnImpossibleAusteniteCarbonEndsTheStage) {
  Scratch d("crmov");
  RunResult r = d.run(VORNAK3_EXE, prepared({"0.19", "0.52", "1.44", "0", "0.83", "2.08", "0.28"},
                                            "7.3e-5", "90.001058835986257").text());
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(early_end_lines(r.out),
            std::vector<std::string>{" the ferrite stage ended at step 105 (508.9 C): the "
                                     "remaining austenite's carbon would be 17.9 wt%"});
  auto rows = gbincsim_rows(d);
  physical(rows, 0.19);
  ASSERT_EQ(rows.size(), 105u);
  const Row& last = rows.back();
  const Row& before = rows[rows.size() - 2];
  EXPECT_GT(last[col::vtotwidreal], 0.8);
  EXPECT_LT(before[col::vtotwidreal], 0.4);
  EXPECT_EQ(last[col::cinf], before[col::cinf]);
  for (const std::string& l : d.lines("zelk1.tmp")) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
  EXPECT_EQ(d.read("outvornak.dat").find("NaN"), std::string::npos);
}

// Any selector outside 1 to 6 runs as 0.
TEST(VornakAnalytic, OtherSelectorsRunAsNone) {
  Answers a = weld_natural();
  a.steps = "40";
  Scratch d0("ith0");
  RunResult r0 = d0.run(VORNAK3_EXE, a.text());
  for (const char* ith : {"7", "-1"}) {
    Scratch d(std::string("ith") + ith);
    a.ith = ith;
    RunResult r = d.run(VORNAK3_EXE, a.text());
    EXPECT_EQ(r.out, r0.out) << ith;
    EXPECT_EQ(d.read("GBINCSIM.DAT"), d0.read("GBINCSIM.DAT")) << ith;
    EXPECT_EQ(d.read("zelk1.tmp"), d0.read("zelk1.tmp")) << ith;
    EXPECT_EQ(d.read("outvornak.dat"), d0.read("outvornak.dat")) << ith;
  }
  for (const Row& row : gbincsim_rows(d0)) EXPECT_EQ(row[col::theory], 0.0);
}

// Each selector lets one reaction run alone with step 1's rate and growth
// constants; the closed-form fraction in "Theory" follows the bookkeeping's
// fraction of that reaction while it is small. Ferrite: 0.1 C held at
// 740 degC with inclusions; pearlite: plain 0.8 C at 650 degC
// with steps from 2 s, so that step 1's rate has lost its incubation.
struct Selector {
  const char* ith;
  int column;        // the bookkeeping's fraction of the reaction
  int first;         // first step checked, once step 1's cohort no longer dominates
  double low, high;  // band of Theory / bookkeeping over the checked rows
};

class Analytic : public testing::TestWithParam<Selector> {};

TEST_P(Analytic, TheoryFollowsTheBookkeeping) {
  const Selector& s = GetParam();
  Answers a = weld_isothermal("740");
  a.composition = {"0.1", "0", "0", "0", "0", "0", "0"};
  a.vincfrac = "0.001";
  a.actfracinc = "0.1";
  a.steps = "200";
  if (s.column == col::vpearlreal || s.column == col::vpearlrealinc) {
    a.composition = {"0.8", "0", "0", "0", "0", "0", "0"};
    a.mode = {"650"};
    a.timestep = "2";
  }
  a.ith = s.ith;
  Scratch d(std::string("analytic") + s.ith);
  ASSERT_EQ(d.run(VORNAK3_EXE, a.text()).status, 0);
  auto rows = gbincsim_rows(d);
  ASSERT_GT(rows.size(), static_cast<std::size_t>(s.first) + 5);
  // the other five fractions stay at nothing
  for (int c : {col::vareal, col::vwidreal, col::vpearlreal, col::varealinc, col::vwidrealinc,
                col::vpearlrealinc}) {
    if (c == s.column) continue;
    for (const Row& row : rows) EXPECT_LE(row[c], 1e-100) << c;
  }
  // while the fraction is below 1 % and well above the rounding of the
  // theory's 1 - exp; the last row repeats the theory of the one before
  int checked = 0;
  for (std::size_t k = s.first - 1; k + 1 < rows.size(); ++k) {
    const double book = rows[k][s.column];
    if (book < 1e-13 || book > 0.01) continue;
    const double ratio = rows[k][col::theory] / book;
    EXPECT_GE(ratio, s.low) << "step " << k + 1;
    EXPECT_LE(ratio, s.high) << "step " << k + 1;
    ++checked;
  }
  EXPECT_GT(checked, 5);
}

// Agreement found: ferrite on boundaries 11 to 8 % below (1), on inclusions
// 0.4 to 0.5 % above (2); plates on boundaries 23 to 9 % below (3), on
// inclusions 5 to 4 % above (4); pearlite on boundaries 1.1 to 0.1 % below
// (5), on inclusions 3 to 4 % above (6); the gap narrowing as steps go on.
INSTANTIATE_TEST_SUITE_P(Selectors, Analytic,
                         testing::Values(Selector{"1", col::vareal, 40, 0.87, 0.93},
                                         Selector{"2", col::varealinc, 40, 1.0, 1.01},
                                         Selector{"3", col::vwidreal, 5, 0.75, 0.93},
                                         Selector{"4", col::vwidrealinc, 5, 1.03, 1.06},
                                         Selector{"5", col::vpearlreal, 80, 0.98, 1.01},
                                         Selector{"6", col::vpearlrealinc, 80, 1.02, 1.05}),
                         [](const testing::TestParamInfo<Selector>& p) {
                           return std::string("ith") + p.param.ith;
                         });

}  // namespace

#endif  // VORNAK3_EXE
