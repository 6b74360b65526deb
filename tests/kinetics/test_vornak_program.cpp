// The kinetics programs run on small answer files in scratch working
// directories: start-up and where the loop starts, the outputs' layouts and
// writing moments, and vornak2 beside vornak3. The stops before the loop are
// refusals (test_answer_refusals.cpp).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_texts.hpp"
#include "vornak_run.hpp"

#ifdef VORNAK3_EXE

namespace {

using namespace test_support;
using namespace vornak_test;

const std::string hyphens(61, '-');
const char* const end_record = "        -1.00    0.00  0.0000  0.0000  0.0000  0.0000  0.0000";
const char* const outvornak_texts =
    " Microstructure before bainite formation\n"
    " (Volume fractions of ferrite, pearlite, austenite\n"
    "  temperature /C and carbon content of aust.)\n";

// The banner and the heads of the screen table.
std::string banner() {
  return "\n\n\n\n\n" + hyphens + "\n\n\n" +
         "       Predicted Simultaneous Transformation Kinetics 2.0\n\n"
         "              N. W. Tarquell and Q. R. T. L. Velmarsh\n\n"
         "                 University of Tellmark\n\n\n" +
         hyphens + "\n" + "         TIME  TEMPER  ALLIDI  WIDMAN  PEARLI  TOTAL   CARBON\n";
}

const std::string closing = hyphens + "\n\n\n\n\n";

// The smallest run: one step, so one row in each table between the banner
// and the closing line.
TEST(VornakStartUp, OneStepWritesOneRowOfEachTable) {
  Scratch d("onestep");
  Answers a;
  a.steps = "1";
  RunResult r = d.run(VORNAK3_EXE, a.text());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.substr(0, prompts.size()), prompts);
  EXPECT_NE(r.out.find(" Total heat input (kJ/m) ?\n Interpass temperature (centigrade) ?\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("PREDICTED ALLOY THERMODYNAMICS & TTT DIAGRAM"), std::string::npos);
  const size_t at = r.out.find(banner());
  ASSERT_NE(at, std::string::npos);
  const std::vector<std::string> z = d.lines("zelk1.tmp");
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[1], end_record);
  // the step's row, as zelk1.tmp holds it, then the closing line
  EXPECT_EQ(r.out.substr(at + banner().size()), z[0] + "\n" + closing);
  EXPECT_EQ(d.lines("GBINCSIM.DAT").size(), 2u);
}

// Natural and linear cooling start at the lower of the paraequilibrium Ae3
// and the top of the thermodynamic table.
TEST(VornakStartUp, CoolingStartsAtTheLowerOfAe3AndTableTop) {
  // the weld metal's table ends at 800 degC, below its Ae3: natural cooling
  // from 800 degC, the first step of 0.104 s ending near 797.64 degC
  {
    Scratch d("start_table");
    Answers a;
    a.steps = "3";
    ASSERT_EQ(d.run(VORNAK3_EXE, a.text()).status, 0);
    auto rows = gbincsim_rows(d);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[0][col::trantemp], (800.0 + 797.6351689126433) / 2.0, 0.006);
  }
  // plain 0.4 C: table top 780 degC, Ae3 779.85 degC; linear at 30 degC/min
  {
    Scratch d("start_ae3");
    Answers a = weld_linear("30");
    a.composition = {"0.4", "0", "0", "0", "0", "0", "0"};
    a.steps = "3";
    ASSERT_EQ(d.run(VORNAK3_EXE, a.text()).status, 0);
    std::vector<std::string> z = d.lines("zelk1.tmp");
    ASSERT_EQ(z.size(), 4u);
    // mean of the step's start and end, the end 779.85 - 0.5 time
    EXPECT_EQ(z[0].substr(0, 21), "         0.10  779.82");  // 779.85 - 0.5 * 0.104 / 2
    EXPECT_EQ(z[1].substr(0, 21), "         0.21  779.77");  // 779.85 - 0.5 * (0.104 + 0.21216) / 2
    EXPECT_EQ(z[2].substr(0, 21), "         0.32  779.72");  // 779.85 - 0.5 * (0.21216 + 0.3246464) / 2
  }
}

TEST(VornakStartUp, StepLengthsGrowByFourPercent) {
  Scratch d("steps");
  Answers a = weld_isothermal("790");
  a.steps = "3";
  ASSERT_EQ(d.run(VORNAK3_EXE, a.text()).status, 0);
  std::vector<std::string> g = d.lines("GBINCSIM.DAT");
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[1].substr(0, 11), "0.10400E+00");
  EXPECT_EQ(g[2].substr(0, 11), "0.21216E+00");
  EXPECT_EQ(g[3].substr(0, 11), "0.32465E+00");  // 0.104 + 0.10816 + 0.1124864
}

TEST(VornakStartUp, IsothermalAtOrBelowTheTableBottomRunsOneStep) {
  for (const char* t : {"200", "150"}) {
    Scratch d(std::string("iso_low") + t);
    Answers a = weld_isothermal(t);
    RunResult r = d.run(VORNAK3_EXE, a.text());
    EXPECT_EQ(r.status, 0) << t;
    EXPECT_EQ(d.lines("GBINCSIM.DAT").size(), 2u) << t;
    EXPECT_EQ(d.lines("zelk1.tmp").size(), 2u) << t;
  }
}

// The model has no interface carbon above its table (a refusal); at the
// top itself the isothermal run goes on.
TEST(VornakStartUp, IsothermalAtTheTableTopRuns) {
  Scratch d("iso_top");
  Answers a = weld_isothermal("800");
  a.steps = "2";
  const RunResult r = d.run(VORNAK3_EXE, a.text());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(d.lines("zelk1.tmp").size(), 3u);
}

// Natural cooling cannot start below the interpass temperature (a refusal);
// from the interpass temperature itself the law stays there.
TEST(VornakStartUp, NaturalCoolingFromTheInterpassTemperatureStaysThere) {
  Scratch d("at_interpass");
  Answers a;
  a.mode = {"1000", "800"};
  a.steps = "3";
  const RunResult r = d.run(VORNAK3_EXE, a.text());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> z = d.lines("zelk1.tmp");
  ASSERT_EQ(z.size(), 4u);
  for (std::size_t k = 0; k + 1 < z.size(); ++k) EXPECT_EQ(z[k].substr(14, 7), " 800.00") << k;
  EXPECT_EQ(z.back(), end_record);
}

// More steps than the per-step arrays and the cohort tables hold: the run
// says so and stops after the last step they hold (at 790 degC nothing forms
// and no other test ends it).
TEST(VornakStartUp, StepsBeyondTheTablesAreNotRun) {
  Scratch d("too_many");
  Answers a = weld_isothermal("790");
  a.steps = "5000";
  RunResult r = d.run(VORNAK3_EXE, a.text());
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> t = screen_table(r.out);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t[0], " Maximum number of iterations limited to 4001");
  EXPECT_EQ(d.lines("GBINCSIM.DAT").size(), 4002u);
  EXPECT_EQ(d.lines("zelk1.tmp").size(), 4002u);
}

TEST(VornakLayout, RecordsRowsAndWidths) {
  Scratch d("layout");
  Answers a;
  a.steps = "25";
  RunResult r = d.run(VORNAK3_EXE, a.text());
  ASSERT_EQ(r.status, 0);
  std::vector<std::string> g = d.lines("GBINCSIM.DAT");
  std::vector<std::string> z = d.lines("zelk1.tmp");
  std::vector<std::string> t = screen_table(r.out);
  ASSERT_EQ(g.size(), 26u);
  ASSERT_EQ(z.size(), 26u);
  ASSERT_EQ(t.size(), 25u);
  EXPECT_EQ(g[0] + "\n", gbincsim_header);
  for (std::size_t k = 1; k < g.size(); ++k) EXPECT_EQ(g[k].size(), 191u) << k;
  for (std::size_t k = 0; k < z.size(); ++k) EXPECT_EQ(z[k].size(), 61u) << k;
  EXPECT_EQ(z.back(), end_record);
  // the screen rows are the history records
  for (std::size_t k = 0; k < t.size(); ++k) EXPECT_EQ(t[k], z[k]);
  // the first step forms nothing: the floor where it applies, 0 elsewhere
  const std::string floor = "0.10000E-99", zero = "0.00000E+00";
  const int floored[] = {col::percentrans, col::vareal, col::vwidreal, col::varealinc,
                         col::vwidrealinc, col::vtotareal, col::vtotwidreal, col::vtotferrite,
                         col::vmartretaus};
  const int zeros[] = {col::vpearlreal, col::vpearlrealinc, col::vtotpearlreal, col::theory};
  for (int c : floored) EXPECT_EQ(g[1].substr(12 * c, 11), floor) << c;
  for (int c : zeros) EXPECT_EQ(g[1].substr(12 * c, 11), zero) << c;
  EXPECT_EQ(g[1].substr(12 * col::cinf, 11), "0.70000E-01");
  EXPECT_EQ(z[0].substr(22), " 0.0000  0.0000  0.0000  0.0000  0.0700");
  // outvornak.dat: the last step's values after its floor
  std::vector<std::string> o = d.lines("outvornak.dat");
  ASSERT_EQ(o.size(), 5u);
  EXPECT_EQ(o[2] + "\n" + o[3] + "\n" + o[4] + "\n", outvornak_texts);
  auto last = gbincsim_rows(d).back();
  std::istringstream l1(o[0]), l2(o[1]);
  double fvferr, fvpearl, fvaus, temp, carb;
  l1 >> fvferr >> fvpearl >> fvaus;
  l2 >> temp >> carb;
  EXPECT_NEAR(fvferr, last[col::vtotareal] + last[col::vtotwidreal], 1e-4 * fvferr);
  EXPECT_EQ(fvpearl, 0.0);
  EXPECT_EQ(fvaus, 1.0 - fvferr - fvpearl);
  EXPECT_NEAR(temp, last[col::trantemp], 0.05);
  EXPECT_NEAR(carb, last[col::cinf], 1e-6);
}

#ifdef VORNAK2_EXE

TEST(Vornak2, LeavesTheHistoryFileAlone) {
  Scratch d3("v3");
  Scratch d2("v2");
  d2.write("zelk1.tmp", earlier_text);
  Answers a;
  a.steps = "25";
  RunResult r3 = d3.run(VORNAK3_EXE, a.text());
  RunResult r2 = d2.run(VORNAK2_EXE, a.text());
  EXPECT_EQ(r2.status, 0);
  EXPECT_EQ(d2.read("zelk1.tmp"), earlier_text);
  EXPECT_EQ(r2.out, r3.out);
  EXPECT_EQ(d2.read("GBINCSIM.DAT"), d3.read("GBINCSIM.DAT"));
  EXPECT_EQ(d2.read("outvornak.dat"), d3.read("outvornak.dat"));

  Scratch none("v2_none");
  EXPECT_EQ(none.run(VORNAK2_EXE, a.text()).status, 0);
  EXPECT_FALSE(none.exists("zelk1.tmp"));
}

// vornak2 refuses as vornak3 does, in its own name, and leaves every file as
// it was.
TEST(Vornak2, NamesItselfInItsMessages) {
  Scratch d("v2_msg");
  earlier_outputs(d);
  const auto before = d.state();
  Answers a;
  a.steps = "abc";
  const RunResult r = d.run(VORNAK2_EXE, a.text());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "vornak2: standard input, line 9: the maximum number of iterations 'abc' is not an "
            "integer\n");
  EXPECT_EQ(d.changes_since(before), "");
}

#endif  // VORNAK2_EXE

}  // namespace

#endif  // VORNAK3_EXE
