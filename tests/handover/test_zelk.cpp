// zelk's routines: the ferrite-stage rows from zelk1.tmp, the bainite rows
// from zelk2.tmp, the martensite rows from outpellow3.dat and the closing row.
#include <gtest/gtest.h>

#include "files.hpp"
#include "handover/zelk.hpp"
#include "tests/support/memory_text.hpp"
#include "tests/support/scratch.hpp"

namespace {

using namespace handover_test;
using namespace test_support;
namespace zc = handover::zcol;

// The last ferrite-stage row of a steel with ferrite 0.65, pearlite 0.1 and
// austenite 0.25 at 620.3 degC after 80.5 s, cooling at 1.5 degC/s below Bs.
handover::ZelkState after_ferrite() {
  handover::ZelkState s{};
  s.zelkt = {80.5, 620.3, 0.25, 0.65, 0.1, 0.0, 0.0, 1.0};
  s.other1 = 0.9;
  s.vaus1 = 0.25;
  s.rate = 1.5;
  return s;
}

std::string zelk2_text(const std::vector<Enrichment>& steps) {
  return text_of([&](plat::Output& o) { write_zelk2(o, steps); });
}

// The bainite stage's result of that steel: its four fractions add up to 1.
std::string outpellow3_text() {
  return text_of([](plat::Output& o) { write_outpellow3(o, 0.65 / 0.9, 0.1, 0.15, 0.25 / 0.9 - 0.25); });
}

TEST(ZelkHeader, LabelsInTheirColumns) {
  TextOutput t;
  handover::write_zelk_header(t.out());
  EXPECT_EQ(t.text(), "    Time /s Temperature /C    Vaus    Vferr   Vpearl  Vbain   Vmart   Vtot\n");
}

TEST(ZelkFerrite, TwoRecordsAndTheEndRecord) {
  // the second step has Vferr 0.7 and Vaus -0.05 before the rule
  TextInput zelk1(text_of([](plat::Output& o) {
                    write_zelk1(o, {{40.0, 700.0, 0.4, 0.1, 0.05, 0.55, 0.25},
                                    {80.5, 620.3, 0.6, 0.1, 0.35, 1.05, 0.4}});
                  }),
                  "zelk1.tmp");
  handover::ZelkState s{};
  TextOutput t;
  handover::ferrite_rows(zelk1.in(), t.out(), s);
  EXPECT_EQ(t.text(),
            "    40.00      700.0         0.4500  0.5000  0.0500  0.0000  0.0000  1.0000\n"
            "    80.50      620.3         0.0000  0.7000  0.3000  0.0000  0.0000  1.0000\n");
  EXPECT_EQ(zelk1.in().line_number(), 3);
  EXPECT_EQ(s.zelkt[zc::vaus], 0.0);
  EXPECT_EQ(s.zelkt[zc::vpearl], 0.35 + (1.0 - (0.35 + 0.7)));
  EXPECT_EQ(s.other1, 1.0 - s.zelkt[zc::vpearl]);
}

TEST(ZelkFerrite, EndRecordFirstLeavesTheRowAtZero) {
  TextInput zelk1(text_of([](plat::Output& o) { write_zelk1(o, {}); }), "zelk1.tmp");
  handover::ZelkState s{};
  TextOutput t;
  handover::ferrite_rows(zelk1.in(), t.out(), s);
  EXPECT_EQ(t.text(), "");
  EXPECT_EQ(s.other1, 1.0);

  // the first bainite row then cools from 0 degC at time 0, with no ferrite
  s.rate = 1.5;
  TextInput zelk2(zelk2_text({{0.2, 3.0, 300.0, 400.0}, {0.3, 1.0, 250.0, 350.0}}), "zelk2.tmp");
  TextInput outpellow3(outpellow3_text(), "outpellow3.dat");
  handover::bainite_rows(zelk2.in(), outpellow3.in(), t.out(), s);
  const std::vector<std::string> rows = test_support::lines_of(t.text());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "  -200.00      300.0         1.0000  0.0000  0.0000  0.0000  0.0000  1.0000");
  // a time before the start is stretched towards it, so that it does not fall
  EXPECT_EQ(rows[1].substr(0, 20), "  -167.00      252.5");
  EXPECT_EQ(rows[2].substr(0, 20), "  -165.33      250.0");
}

TEST(ZelkBainite, EveryRecordBeforeTheLastIsABainiteRow) {
  // a sum that reads 1.0 with records after it, and one below 1 that is not
  // the last, are bainite rows like the others; each step's bainite replaces
  // the one before: Vbain = volb22 x the austenite 0.25 (0.025, 0.050, not
  // 0.075). The last record, at Ms 300 degC, gives the martensite rows.
  handover::ZelkState s = after_ferrite();
  TextInput zelk2(zelk2_text({{0.10, 5.2, 400.0, 500.0},
                              {0.20, 2.1, 380.0, 480.0},
                              {0.30, 1.0, 370.0, 470.0},
                              {0.32, 0.8, 365.0, 465.0},
                              {0.40, 0.5, 300.0, 400.0}}),
                  "zelk2.tmp");
  TextInput outpellow3(outpellow3_text(), "outpellow3.dat");
  TextOutput t;
  handover::bainite_rows(zelk2.in(), outpellow3.in(), t.out(), s);
  EXPECT_EQ(t.text(),
            "   227.37      400.0         0.2250  0.6500  0.1000  0.0250  0.0000  1.0000\n"
            "   240.70      380.0         0.2000  0.6500  0.1000  0.0500  0.0000  1.0000\n"
            "   247.37      370.0         0.1750  0.6500  0.1000  0.0750  0.0000  1.0000\n"
            "   250.70      365.0         0.1700  0.6500  0.1000  0.0800  0.0000  1.0000\n"
            "   293.60      303.0         0.1600  0.6500  0.1000  0.0900  0.0000  1.0000\n"
            "   296.54      300.0         0.0250  0.6500  0.1000  0.0900  0.1350  1.0000\n");
  EXPECT_EQ(zelk2.in().line_number(), 5);
  EXPECT_EQ(outpellow3.in().line_number(), 1);
}

TEST(ZelkBainite, LeverRuleFractionsAreHeldWithinTheAustenite) {
  // a lean austenite's lever rule beyond 1, or below 0, takes all of the
  // austenite or none; the rows then join the first martensite row, whose
  // bainite is the bainite stage's 0.1 of ferrite plus austenite, 0.09
  handover::ZelkState s = after_ferrite();
  TextInput zelk2(zelk2_text({{1.2, 5.2, 400.0, 500.0},
                              {-0.1, 2.1, 380.0, 480.0},
                              {0.36, 1.5, 370.0, 470.0},
                              {0.40, 0.5, 360.0, 400.0}}),
                  "zelk2.tmp");
  TextInput outpellow3(outpellow3_text(), "outpellow3.dat");
  TextOutput t;
  handover::bainite_rows(zelk2.in(), outpellow3.in(), t.out(), s);
  const std::vector<std::string> rows = test_support::lines_of(t.text());
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].substr(29), "0.0000  0.6500  0.1000  0.2500  0.0000  1.0000");
  EXPECT_EQ(rows[1].substr(29), "0.2500  0.6500  0.1000  0.0000  0.0000  1.0000");
  EXPECT_EQ(rows[2].substr(29), "0.1600  0.6500  0.1000  0.0900  0.0000  1.0000");
  EXPECT_EQ(rows[3].substr(29), "0.1600  0.6500  0.1000  0.0900  0.0000  1.0000");
  EXPECT_EQ(rows[4].substr(29), "0.0250  0.6500  0.1000  0.0900  0.1350  1.0000");
}

TEST(ZelkBainite, ALastSumThatReadsOneGivesTheMartensiteRows) {
  // two significant digits: 0.996 and 1.049 both print as 0.10D+01; as the
  // last record (the bainite stage stopped there, or at a sum from 0.995 to
  // 1 went on no further) it ends the bainite rows with the martensite rows
  for (double sum : {0.996, 1.0, 1.049}) {
    handover::ZelkState s = after_ferrite();
    const std::string text = zelk2_text({{0.10, 5.2, 400.0, 500.0}, {0.20, sum, 380.0, 480.0}});
    EXPECT_EQ(text.substr(26, 16), " 0.20  0.10D+01 ");
    TextInput zelk2(text, "zelk2.tmp");
    TextInput outpellow3(outpellow3_text(), "outpellow3.dat");
    TextOutput t;
    handover::bainite_rows(zelk2.in(), outpellow3.in(), t.out(), s);
    EXPECT_EQ(t.text(),
              "   227.37      400.0         0.2250  0.6500  0.1000  0.0250  0.0000  1.0000\n"
              "   240.57      383.8         0.1600  0.6500  0.1000  0.0900  0.0000  1.0000\n"
              "   242.97      380.0         0.0250  0.6500  0.1000  0.0900  0.1350  1.0000\n")
        << sum;
    EXPECT_EQ(outpellow3.in().line_number(), 1) << sum;
  }
}

TEST(ZelkMartensite, FirstRecordBelowOneGivesTheTwoRowsAtOnce) {
  // Ms 350 degC: rows at 1.01 Ms = 353.5 degC and 0.99 x 353.5 = 349.965 degC
  handover::ZelkState s = after_ferrite();
  TextInput zelk2(zelk2_text({{0.06, 0.71, 350.0, 450.0}}), "zelk2.tmp");
  TextInput outpellow3(outpellow3_text(), "outpellow3.dat");
  TextOutput t;
  handover::bainite_rows(zelk2.in(), outpellow3.in(), t.out(), s);
  EXPECT_EQ(t.text(),
            "   258.90      353.5         0.1600  0.6500  0.1000  0.0900  0.0000  1.0000\n"
            "   261.49      350.0         0.0250  0.6500  0.1000  0.0900  0.1350  1.0000\n");
  const double t1 = 80.5 + 0.99 * (620.3 - 350.0) / 1.5;
  EXPECT_EQ(s.zelkt[zc::time], 1.01 * t1);  // the whole time, not the last interval
  EXPECT_EQ(s.zelkt[zc::temp], 0.99 * (1.01 * 350.0));
  EXPECT_DOUBLE_EQ(s.zelkt[zc::temp], 349.965);
  EXPECT_EQ(outpellow3.in().line_number(), 1);

  handover::closing_row(t.out(), s);
  EXPECT_EQ(s.zelkt[zc::time], 1.01 * t1 + (0.99 * (1.01 * 350.0) - 25.0) / 1.5);
  EXPECT_EQ(s.zelkt[zc::temp], 25.0);
  EXPECT_EQ(t.text().substr(2 * 76),
            "   478.13       25.0         0.0250  0.6500  0.1000  0.0900  0.1350  1.0000\n");
}

TEST(ZelkClosing, NoRowBackInTimeBelow25C) {
  // a martensite row at or below 25 degC (an Ms below 25 degC) ends the
  // history: a closing row would cool upwards, back in time
  for (double temp : {25.0, 19.8, -40.0}) {
    handover::ZelkState s = after_ferrite();
    s.zelkt[zc::temp] = temp;
    TextOutput t;
    handover::closing_row(t.out(), s);
    EXPECT_EQ(t.text(), "") << temp;
    EXPECT_EQ(s.zelkt, [&] { auto z = after_ferrite().zelkt; z[zc::temp] = temp; return z; }());
  }
  handover::ZelkState s = after_ferrite();
  s.zelkt[zc::temp] = 25.5;
  TextOutput t;
  handover::closing_row(t.out(), s);
  EXPECT_EQ(t.text(), "    80.83       25.0         0.2500  0.6500  0.1000  0.0000  0.0000  1.0000\n");
}

TEST(ZelkMartensite, AHistoryBelowTheStepsMsNeitherRunsBackNorWarms) {
  // the ferrite stage ended on its own martensite test at 315.8 degC, below
  // the bainite stage's Ms of 324 and 320 degC: reaching them takes no time,
  // and the rows stay at 315.8 degC (then 0.99 of it)
  handover::ZelkState s = after_ferrite();
  s.rows = 2;
  s.zelkt[zc::temp] = 315.8;
  TextInput zelk2(zelk2_text({{0.10, 2.5, 324.0, 449.0}, {0.19, 0.86, 320.0, 440.0}}), "zelk2.tmp");
  TextInput outpellow3(outpellow3_text(), "outpellow3.dat");
  TextOutput t;
  handover::bainite_rows(zelk2.in(), outpellow3.in(), t.out(), s);
  EXPECT_EQ(t.text(),
            "    80.50      315.8         0.2250  0.6500  0.1000  0.0250  0.0000  1.0000\n"
            "    80.50      315.8         0.1600  0.6500  0.1000  0.0900  0.0000  1.0000\n"
            "    81.31      312.6         0.0250  0.6500  0.1000  0.0900  0.1350  1.0000\n");
  EXPECT_EQ(s.rows, 5);
}

TEST(ZelkMartensite, TheRowsNeverWarm) {
  // The first row stands 1 % above Ms, or where the history already lies
  // when that is lower; the second 1 % below the first. For an Ms at or
  // below 0 degC the 1 % are taken of the absolute temperature (Ms + 273.15
  // K), so that the rows still lie on either side of Ms; an Ms below
  // absolute zero gives one row with the result where the cooling ends.
  struct Case {
    double time, temp, ms;
    std::vector<std::string> rows;
  };
  const std::string before = "         0.1600  0.6500  0.1000  0.0900  0.0000  1.0000";
  const std::string after = "         0.0250  0.6500  0.1000  0.0900  0.1350  1.0000";
  const Case cases[] = {
      // the history at 403.3 degC lies between Ms 402 degC and 1.01 Ms = 406.02 degC
      {80.0, 403.3, 402.0,
       {"    80.00      403.3" + before, "    80.80      399.3" + after, "   330.31       25.0" + after}},
      // Ms 0 degC: 2.7315 and -0.027315 degC
      {100.0, 30.0, 0.0, {"   119.80        2.7" + before, "   121.00       -0.0" + after}},
      // Ms -164 degC: -162.9085 and -164.010915 degC
      {50.0, 107.0, -164.0, {"   228.86     -162.9" + before, "   231.15     -164.0" + after}},
      // Ms below absolute zero: the austenite is retained to 25 degC, or to
      // the history's own end below it
      {50.0, 107.0, -1445.0, {"   104.67       25.0" + after}},
      {50.0, 20.0, -1445.0, {"    50.00       20.0" + after}},
  };
  for (const Case& c : cases) {
    handover::ZelkState s = after_ferrite();
    s.rows = 3;
    s.zelkt[zc::time] = c.time;
    s.zelkt[zc::temp] = c.temp;
    TextInput zelk2(zelk2_text({{0.06, 0.71, c.ms, 450.0}}), "zelk2.tmp");
    TextInput outpellow3(outpellow3_text(), "outpellow3.dat");
    TextOutput t;
    handover::bainite_rows(zelk2.in(), outpellow3.in(), t.out(), s);
    handover::closing_row(t.out(), s);  // none where the rows lie at or below 25 degC
    EXPECT_EQ(test_support::lines_of(t.text()), c.rows) << c.ms;
  }
}

TEST(ZelkMartensite, AusteniteLeftByTheHistorysRoundingIsNone) {
  // the history's four decimals leave no austenite while the bainite stage
  // had 2.7e-6 of it, of which some became bainite: none is left, not -0.0000
  handover::ZelkState s{};
  s.zelkt = {601.33, 152.0, 0.0, 0.0158, 0.9842, 0.0, 0.0, 1.0};
  s.other1 = 1.0 - 0.9842;
  s.rows = 40;
  s.rate = 1.0;
  TextInput zelk2(zelk2_text({{0.29, 0.94, 136.0, 329.0}}), "zelk2.tmp");
  TextInput outpellow3(
      text_of([](plat::Output& o) { write_outpellow3(o, 0.9994, 0.000171, 0.000302, 0.000118); }),
      "outpellow3.dat");
  TextOutput t;
  handover::bainite_rows(zelk2.in(), outpellow3.in(), t.out(), s);
  const std::vector<std::string> rows = test_support::lines_of(t.text());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].substr(20), "         0.0000  0.0158  0.9842  0.0000  0.0000  1.0000");
  EXPECT_EQ(s.zelkt[zc::vbain], s.other1 * 0.000171);
}

TEST(ZelkRow, FieldsThatDoNotFit) {
  // a cooling of more than 11 days (1e6 s) needs more than F9.2's nine
  // columns: the time is written whole after a blank, the rest keep theirs
  handover::ZelkState s{};
  s.zelkt = {1.0e6, -1000.0, 0.05, 0.9, 0.0000499, 0.05, 0.0, 1.0};
  TextOutput t;
  handover::write_zelk_row(t.out(), s);
  EXPECT_EQ(t.text(), " 1000000.00    -1000.0         0.0500  0.9000  0.0000  0.0500  0.0000  1.0000\n");
  s.zelkt[zc::time] = 999999.994;
  TextOutput fits;
  handover::write_zelk_row(fits.out(), s);
  EXPECT_EQ(fits.text(), "999999.99    -1000.0         0.0500  0.9000  0.0000  0.0500  0.0000  1.0000\n");
}

}  // namespace
