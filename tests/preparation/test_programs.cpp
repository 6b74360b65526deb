// The built programs sarvik3, sarvik2 and prep run end to end in scratch
// directories: their messages, their exits and the files they leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/textio.hpp"
#include "tests/support/scratch.hpp"

namespace {

using test_support::lines_of;
using test_support::RunResult;
using test_support::Scratch;

// The value of a free-format line holding one double.
double value_of(const std::string& line) {
  double x = 0.0;
  EXPECT_TRUE(plat::parse_real(line.substr(1), x)) << line;
  return x;
}

const char* const compos_04 = "0.4\n0\n0\n0\n0\n0\n0\n";

const std::string head =
    " Reading composition from compos.dat\n"
    " Calculation of Ac3\n"
    " Calculation of Bs and Ms\n"
    "  (It might take a while)\n";
const std::string banner = "\n\n\n Phase transformation simulator on cooling proceses\n";
const std::string prompt = " Please input interface energy (i.e. 0.033 J.m^(-2))\n";
const std::string menu =
    " Please, choose 1, 2, 3 or 0\n"
    " (1)-Intro constant cooling rate\n"
    " (2)-Smooth cooling history file\n"
    " (3)-Noisy cooling history file\n"
    " (0)-End program\n"
    "\n\n";
const std::string rate_prompt = " Please, intro cooling rate in degrees C per second\n";
const std::string history_msgs = " Reading thermal history and determining\n cooling rates\n";
const std::string writing = " Writing files\n";

// inpvornak.dat of the 0.4C steel with grain size 5.0e-5 m: line 10 and
// line 21 (cooling rate times 60) vary.
std::string inpvornak_04(const std::string& line10, const std::string& line21,
                         const std::string& grain = " 5.0000000000000002e-05") {
  return " 0.40000000000000002\n 0\n 0\n 0\n 0\n 0\n 0\n"
         " 0.100000001\n 500\n" + line10 + "\n 200\n 0.333000004\n" + grain + "\n 1e-08\n"
         " 0.449999988\n 9.9999999999999995e-07\n 0\n 0\n 0\n 2\n" + line21 + "\n";
}

// hermes.dat of the 0.4C steel: Ae3 about 780.1, Bs 541.1, Ms 398.2 deg C
// on lines 9 to 11, the two rates on lines 13 and 14.
void expect_hermes_04(const std::string& text, const std::string& rateup,
                      const std::string& ratedo) {
  const std::vector<std::string> l = lines_of(text);
  ASSERT_EQ(l.size(), 14u);
  const std::string fixed[8] = {" 0.40000000000000002", " 0", " 0", " 0", " 0", " 0", " 0", ""};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(l[i], fixed[i]) << "line " << i + 1;
  const double want[3] = {780.1, 541.1, 398.2};
  for (int i = 0; i < 3; ++i) {
    const double v = value_of(l[8 + i]);
    EXPECT_NEAR(v, want[i], 0.05) << "line " << i + 9;
    EXPECT_EQ(l[8 + i], " " + plat::list_double(v)) << "line " << i + 9;
  }
  EXPECT_EQ(l[11], "");
  EXPECT_EQ(l[12], rateup);
  EXPECT_EQ(l[13], ratedo);
}

// A history that passes 780.1, 541.1 and 398.2 deg C: smooth rates 8, 3.5
// and 3 deg C/s at (20, 770), (80, 530), (120, 390); noisy chords 4 and 3.5.
const char* const temper_04 =
    "time (s)  temperature (C)\n"
    "0 900\n10 850\n20 770\n40 700\n60 600\n80 530\n100 450\n120 390\n140 300\n";

// Puts the two files an earlier run wrote, hermes.dat and inpvornak.dat, in
// the working directory.
void earlier_outputs(const Scratch& s) {
  s.write("hermes.dat", "earlier hermes\n");
  s.write("inpvornak.dat", "earlier answers\n");
}

#ifdef SARVIK3_PATH
TEST(Sarvik3, ConstantRateEndToEnd) {
  Scratch s;
  s.write("compos.dat", compos_04);
  s.write("grainsz.dat", "5.0e-5\n");
  const RunResult r = s.run(SARVIK3_PATH, "0.033\n1\n2.5\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, head + banner + prompt + menu + rate_prompt + writing);
  EXPECT_EQ(s.read("inpvornak.dat"), inpvornak_04(" 0.033000000000000002", " 150"));
  expect_hermes_04(s.read("hermes.dat"), " 2.5", " 2.5");
  // option 1 does not read temper.dat, and an absent one is not made
  EXPECT_FALSE(s.exists("temper.dat"));
}

TEST(Sarvik3, MenuAskedAgainAfterAnotherAnswer) {
  Scratch s;
  s.write("compos.dat", compos_04);
  s.write("grainsz.dat", "5.0e-5\n");
  const RunResult r = s.run(SARVIK3_PATH, "0.033\n5\n1\n3.0\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, head + banner + prompt + menu + menu + rate_prompt + writing);
  EXPECT_EQ(s.read("inpvornak.dat"), inpvornak_04(" 0.033000000000000002", " 180"));
  expect_hermes_04(s.read("hermes.dat"), " 3", " 3");
}

TEST(Sarvik3, OptionZeroWritesNothing) {
  Scratch s;
  s.write("compos.dat", compos_04);
  s.write("grainsz.dat", "5.0e-5\n");
  earlier_outputs(s);
  const auto earlier = s.state();
  RunResult r = s.run(SARVIK3_PATH, "0.033\n0\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, head + banner + prompt + menu);
  EXPECT_EQ(s.changes_since(earlier), "");
  // absent output files are not created
  Scratch t;
  t.write("compos.dat", compos_04);
  t.write("grainsz.dat", "5.0e-5\n");
  const auto before = t.state();
  r = t.run(SARVIK3_PATH, "0.033\n0\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(t.changes_since(before), "");
}

TEST(Sarvik3, SmoothAndNoisyHistories) {
  Scratch s;
  s.write("compos.dat", compos_04);
  s.write("grainsz.dat", "5.0e-5\n");
  s.write("temper.dat", temper_04);
  RunResult r = s.run(SARVIK3_PATH, "0.04\n2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, head + banner + prompt + menu + history_msgs +
                       " rrrrrrrrrrrrrrrrrrrrr 8 3.5 3.25\n" + writing);
  EXPECT_EQ(s.read("inpvornak.dat"), inpvornak_04(" 0.040000000000000001", " 345"));
  expect_hermes_04(s.read("hermes.dat"), " 5.75", " 3.25");

  r = s.run(SARVIK3_PATH, "0.04\n3\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, head + banner + prompt + menu + history_msgs + writing);
  EXPECT_EQ(s.read("inpvornak.dat"), inpvornak_04(" 0.040000000000000001", " 240"));
  expect_hermes_04(s.read("hermes.dat"), " 4", " 3.5");
}

TEST(Sarvik3, MissingOrShortCompositionFile) {
  for (const char* compos : {static_cast<const char*>(nullptr), "0.4\n0\n0\n"}) {
    Scratch s;
    if (compos != nullptr) s.write("compos.dat", compos);
    s.write("grainsz.dat", "5.0e-5\n");
    earlier_outputs(s);
    const auto before = s.state();
    const RunResult r = s.run(SARVIK3_PATH, "0.033\n1\n2.5\n");
    EXPECT_EQ(r.status, 1);
    const std::string want =
        compos == nullptr
            ? "sarvik3: compos.dat: end of file at line 1 (the file is empty or missing)\n"
            : "sarvik3: compos.dat: end of file at line 4\n";
    EXPECT_EQ(r.err, want);
    EXPECT_EQ(r.out, " Reading composition from compos.dat\n");
    // a missing compos.dat is not made, and the earlier outputs stay
    EXPECT_EQ(s.changes_since(before), "");
  }
}

TEST(Sarvik3, HistoryFaultsWriteNothing) {
  struct Case {
    const char* temper;
    const char* err;
  };
  const Case cases[] = {
      // two points of one time across the Bs crossing
      {"h\n0 900\n10 700\n30 600\n30 530\n50 300\n",
       "sarvik3: temper.dat, lines 4 and 5: the points (30 s, 600 C) and (30 s, 530 C) have the "
       "same time, so there is no cooling rate at Bs (541.125 C)\n"},
      // the history ends above Ms
      {"h\n0 900\n10 700\n30 500\n",
       "sarvik3: temper.dat: end of file at line 5: the history ends before it falls below Ms "
       "(398.171 C)\n"},
      // no history at all
      {nullptr, "sarvik3: temper.dat: end of file at line 1 (the file is empty or missing)\n"},
  };
  for (const Case& c : cases) {
    Scratch s;
    s.write("compos.dat", compos_04);
    s.write("grainsz.dat", "5.0e-5\n");
    if (c.temper != nullptr) s.write("temper.dat", c.temper);
    earlier_outputs(s);
    const auto before = s.state();
    const RunResult r = s.run(SARVIK3_PATH, "0.033\n2\n");
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, head + banner + prompt + menu + history_msgs) << c.err;
    EXPECT_EQ(s.changes_since(before), "") << c.err;
  }
}
#endif

#ifdef SARVIK2_PATH
TEST(Sarvik2, NoInterfaceQuestion) {
  Scratch s;
  s.write("compos.dat", compos_04);
  s.write("grainsz.dat", ",\n");  // a null value keeps the preset 1.0e-4 m
  const RunResult r = s.run(SARVIK2_PATH, "1\n2.5\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, head + banner + menu + rate_prompt + writing);
  EXPECT_EQ(s.read("inpvornak.dat"), inpvornak_04(" 0.0329999998", " 150", " 0.0001"));
  expect_hermes_04(s.read("hermes.dat"), " 2.5", " 2.5");
}
#endif

#ifdef PREP_PATH
TEST(Prep, SmoothRuleWithoutDialogue) {
  Scratch s;
  s.write("compos.dat", compos_04);
  s.write("grainsz.dat", "5.0e-5\n");
  s.write("temper.dat", temper_04);
  const RunResult r = s.run(PREP_PATH, "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, head + history_msgs + writing);
  EXPECT_EQ(s.read("inpvornak.dat"), inpvornak_04(" 0.0250000004", " 345"));
  expect_hermes_04(s.read("hermes.dat"), " 5.75", " 3.25");
}
#endif

}  // namespace
