// Cooling rates from a thermal history by the smooth and the noisy rule.
#include <gtest/gtest.h>

#include <string>

#include "preparation/prepare.hpp"
#include "tests/support/memory_text.hpp"

namespace {

using preparation::PrepareState;
using test_support::TextInput;

enum class Rule { smooth, noisy };

struct Outcome {
  PrepareState st{};
  int lines_read = 0;  // lines of temper.dat taken, the header included
};

// Applies one rule to the history text with the thresholds Ae3, Bs, Ms.
Outcome rates(Rule rule, const std::string& history, double ae3, double bs, double ms) {
  Outcome o;
  o.st.ae3t = ae3;
  o.st.bs = bs;
  o.st.ms = ms;
  TextInput t(history, "temper.dat");
  plat::Input& temper = t.in();
  if (rule == Rule::smooth) {
    preparation::smooth_history(o.st, temper);
  } else {
    preparation::noisy_history(o.st, temper);
  }
  o.lines_read = temper.line_number();
  return o;
}

// Worked history: Ae3 750, Bs 550, Ms 430 deg C.
const std::string worked =
    "time temperature\n"
    "0 900\n10 820\n20 760\n30 720\n40 640\n60 560\n80 540\n100 500\n140 420\n180 380\n";

TEST(CoolingHistory, WorkedHistorySmooth) {
  // crossings at (30, 720), (80, 540), (140, 420)
  const Outcome o = rates(Rule::smooth, worked, 750, 550, 430);
  EXPECT_EQ(o.st.subrate[0], 4.0);
  EXPECT_EQ(o.st.subrate[1], 1.0);
  EXPECT_EQ(o.st.subrate[2], 2.0);
  EXPECT_EQ(o.st.rateup, 2.5);
  EXPECT_EQ(o.st.ratedo, 1.5);
  EXPECT_EQ(o.st.rateup * 60.0, 150.0);  // line 21 of inpvornak.dat
  EXPECT_EQ(o.lines_read, 10);  // the point (180, 380) is never read
}

TEST(CoolingHistory, WorkedHistoryNoisy) {
  // chords between the first points below each threshold
  const Outcome o = rates(Rule::noisy, worked, 750, 550, 430);
  EXPECT_DOUBLE_EQ(o.st.rateup, 3.6);  // (720 - 540)/(80 - 30)
  EXPECT_EQ(o.st.ratedo, 2.0);         // (540 - 420)/(140 - 80)
  EXPECT_EQ(o.lines_read, 10);
}

TEST(CoolingHistory, FirstPointBelowAe3IsOnlyThePreviousPoint) {
  // the smooth rule never tests the first point; the Ae3 crossing is the
  // second point, with the rate over the first two
  const std::string h = "h\n0 740\n10 700\n20 600\n30 540\n40 500\n50 420\n";
  const Outcome s = rates(Rule::smooth, h, 750, 550, 430);
  EXPECT_EQ(s.st.subrate[0], 4.0);  // (740 - 700)/10
  EXPECT_EQ(s.st.subrate[1], 6.0);  // (600 - 540)/10
  EXPECT_EQ(s.st.subrate[2], 8.0);  // (500 - 420)/10
  // the noisy rule tests every point: the first is the first below Ae3
  const Outcome n = rates(Rule::noisy, h, 750, 550, 430);
  EXPECT_EQ(n.st.rateup, 200.0 / 30.0);  // (740 - 540)/30
  EXPECT_EQ(n.st.ratedo, 6.0);           // (540 - 420)/20
}

TEST(CoolingHistory, OnePointPassesOneThreshold) {
  // (20, 500) lies below Ae3 and Bs: it passes Ae3 only, and Bs waits for
  // the next point below it
  const std::string h = "h\n0 900\n20 500\n30 480\n40 470\n60 400\n";
  const Outcome s = rates(Rule::smooth, h, 750, 550, 430);
  EXPECT_EQ(s.st.subrate[0], 20.0);  // (900 - 500)/20
  EXPECT_EQ(s.st.subrate[1], 2.0);   // (500 - 480)/10
  EXPECT_EQ(s.st.subrate[2], 3.5);   // (470 - 400)/20
  const Outcome n = rates(Rule::noisy, h, 750, 550, 430);
  EXPECT_EQ(n.st.rateup, 2.0);          // (500 - 480)/10
  EXPECT_EQ(n.st.ratedo, 80.0 / 30.0);  // (480 - 400)/30
  // a point exactly at a threshold does not pass it
  const std::string at = "h\n0 900\n10 750\n20 700\n30 550\n40 540\n50 430\n60 420\n";
  const Outcome e = rates(Rule::smooth, at, 750, 550, 430);
  EXPECT_EQ(e.st.subrate[0], 5.0);
  EXPECT_EQ(e.st.subrate[1], 1.0);
  EXPECT_EQ(e.st.subrate[2], 1.0);
}

TEST(CoolingHistory, WarmingGivesNegativeRate) {
  // (10, 500) passes Ae3; the history then warms to (20, 520), below Bs
  const std::string h = "h\n0 900\n10 500\n20 520\n30 400\n";
  const Outcome s = rates(Rule::smooth, h, 750, 550, 430);
  EXPECT_EQ(s.st.subrate[0], 40.0);
  EXPECT_EQ(s.st.subrate[1], -2.0);
  EXPECT_EQ(s.st.subrate[2], 12.0);
  const Outcome n = rates(Rule::noisy, h, 750, 550, 430);
  EXPECT_EQ(n.st.rateup, -2.0);
  EXPECT_EQ(n.st.ratedo, 12.0);
}

using CoolingHistoryDeath = testing::Test;

// The whole of what a stop on the history writes on standard error, under
// the name a program has before it names itself.
testing::Matcher<const std::string&> says(const std::string& message) {
  return testing::Matcher<const std::string&>("program: " + message + "\n");
}

TEST(CoolingHistoryDeath, EqualTimesAcrossACrossing) {
  // smooth: the Bs crossing between two points at 30 s
  EXPECT_EXIT(rates(Rule::smooth, "h\n0 900\n10 700\n30 600\n30 540\n50 420\n", 750, 550, 430),
              testing::ExitedWithCode(1),
              says("temper.dat, lines 4 and 5: the points (30 s, 600 C) and (30 s, 540 C) have the "
                   "same time, so there is no cooling rate at Bs (550 C)"));
  // noisy: the first points below Ae3 and Bs at one time
  EXPECT_EXIT(rates(Rule::noisy, "h\n0 900\n10 700\n10 540\n50 420\n", 750, 550, 430),
              testing::ExitedWithCode(1),
              says("temper.dat, lines 3 and 4: the points (10 s, 700 C) and (10 s, 540 C) have the "
                   "same time, so there is no cooling rate at Bs (550 C)"));
}

TEST(CoolingHistoryDeath, HistoryEndsEarlyOrHoldsNoNumber) {
  EXPECT_EXIT(rates(Rule::smooth, "h\n0 900\n10 700\n30 500\n", 750, 550, 430),
              testing::ExitedWithCode(1),
              says("temper.dat: end of file at line 5: the history ends before it falls below Ms "
                   "(430 C)"));
  EXPECT_EXIT(rates(Rule::noisy, "h\n", 750, 550, 430), testing::ExitedWithCode(1),
              says("temper.dat: end of file at line 2: the history ends before it falls below "
                   "Ae3 (750 C)"));
  EXPECT_EXIT(rates(Rule::noisy, "h\n0 900\n10 x\n", 750, 550, 430), testing::ExitedWithCode(1),
              says("temper.dat, line 3: 'x' is not a number"));
}

}  // namespace
