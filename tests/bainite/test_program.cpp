// The program pellow4 run in a scratch working directory on hand-written
// answer files: the worked example's files and screen blocks character for
// character, its results read back as the programs after it read them, and
// the early ends.
#include <gtest/gtest.h>

#include <string>

#include "handover/finish.hpp"
#include "support.hpp"
#include "tests/support/answer_texts.hpp"

#ifdef PELLOW4_EXE

namespace {

using namespace bainite_test;
using namespace test_support;

// Worked example: 600 deg C, prior ferrite 0.5, 1 s, flag 1; 1 deg C/s; 123;
// 0.4 C, 0.3 Si, 1.2 Mn, 0.5 Ni, 0.3 Mo, 0.8 Cr, 0.05 V (wt%).
const std::string worked_answers = answers();

const std::string prompt =
    "           Input isothermal transformation temperature, C\n"
    "                  prior volume fraction of allotriomorphic ferrite\n"
    "                  isothermal transformation time, s\n"
    "                  JNOISO  (= 0 if isothermal transformation to bainite precedes continuous "
    "cooling)   \n"
    "\n";

const std::string b19(19, ' ');

const std::string& composition_block = bainite_test::worked_composition_block;

const std::string& result_head = bainite_test::worked_result_head;

TEST(Pellow4Program, WorkedExampleFiles) {
  Scratch d("program");
  RunResult r = d.run(PELLOW4_EXE, worked_answers);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The fractions and the hardness pass through the nucleus search; these
  // two-decimal fields are the ones the model gives for the example.
  EXPECT_EQ(d.read("A"),
            "\n"
            "   0.400   0.30   1.20    1.000 K/s  JTISO= 1\n"
            "     1.00 s   600. C   0.50   0.40  0.014   0.19   0.26   0.05   0.18   0.13\n");
  EXPECT_EQ(d.read("B"), composition_block + result_head +
                             " Ms of residual austenite,     C    =      190.53\n"
                             "  HARDNESS                                 =      275.62\n"
                             "\n"
                             "-----------------------------------------------\n"
                             "\n");
  // Six steps: fraction, the Scheil sums 7.7706, 5.4465, 3.6164, 2.2310,
  // 1.3177 and 0.71043 in D10.2, Ms and Bs.
  EXPECT_EQ(d.read("zelk2.tmp"),
            " 0.06  0.78D+01 305. 453.\n"
            " 0.16  0.54D+01 280. 433.\n"
            " 0.24  0.36D+01 256. 412.\n"
            " 0.31  0.22D+01 233. 391.\n"
            " 0.36  0.13D+01 211. 374.\n"
            " 0.40  0.71D+00 191. 357.\n");
  const std::string out = d.read("outpellow3.dat");
  const size_t nl = out.find('\n');
  ASSERT_NE(nl, std::string::npos);
  EXPECT_EQ(out.substr(nl + 1),
            " Ferrite, bainite, martensite, ret.austenite               (Koistiner & Marburger)\n");
}

TEST(Pellow4Program, WorkedExampleScreen) {
  Scratch d("screen");
  RunResult r = d.run(PELLOW4_EXE, worked_answers);
  ASSERT_EQ(r.status, 0);
  const std::string dialogue =
      "\n\n\n\n" + b19 + " Identification Number ?\n" + b19 + " Carbon wt.% ?\n" + b19 +
      " Silicon wt.% ?\n" + b19 + " Manganese wt.% ?\n" + b19 + " Nickel wt.% ?\n" + b19 +
      " Molybdenum wt.% ?\n" + b19 + " Chromium wt.% ?\n" + b19 + " Vanadium wt.% ?\n";
  const std::string step1 =
      " Bs =  453.  Ms =  305. VOLXTO =  0.39 VOLXTOPRIME =  0.06 XTO =  0.0298  XTOPRIME =  "
      "0.0194\n"
      "\n"
      "    CTEMP  SHEATT (between Ms & Bs of Residual Austenite)\n";
  ASSERT_EQ(r.out.substr(0, prompt.size() + dialogue.size() + step1.size()),
            prompt + dialogue + step1);
  // step 1's table: 320 to 440 deg C, each line an F8.0 and a D10.2 field
  size_t at = prompt.size() + dialogue.size() + step1.size();
  for (int ct = 320; ct <= 440; ct += 20) {
    const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
    ASSERT_EQ(line.size(), 18u) << line;
    EXPECT_EQ(line.substr(0, 8), std::string(4, ' ') + std::to_string(ct) + ".");
    EXPECT_EQ(line.substr(10, 2), "0.");
    EXPECT_EQ(line[14], 'D');
    at += line.size() + 1;
  }
  EXPECT_EQ(r.out.substr(at, 6), " Bs = ");  // step 2 follows

  EXPECT_NE(
      r.out.find(
          "                    *** WARNING - No isothermal bainite - Transformation temperature (  "
          "600.)\n"
          "                                  above the bainite-start (  453.) of residual "
          "austenite ***\n"
          "\n\n"
          "VOLB22 =  0.06   Total Schiel sum =   0.78D+01    Ms (C) =  305.    Bs (C) =  453.\n"),
      std::string::npos);
  const std::string tail =
      "\n\nVOLB22 =  0.40   Total Schiel sum =   0.71D+00    Ms (C) =  191.    Bs (C) =  357.\n" +
      composition_block + result_head +
      " Volume fraction martensite         =        0.26 (Koistinen & Marburger)\n"
      " Volume fraction retained austenite =        0.05 (Koistinen & Marburger)\n"
      "\n"
      " Ms of residual austenite,     C    =      190.53\n"
      "\n";
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
}

// outpellow3.dat read as finish reads it gives back the run's fractions,
// which add up to 1; zelk2.tmp reads back with its D exponents.
TEST(Pellow4Program, ResultsReadBack) {
  Scratch d("readback");
  RunResult r = d.run(PELLOW4_EXE, worked_answers);
  ASSERT_EQ(r.status, 0);
  Scratch e("readback_inprocess");
  StageRun same = run_stage(e, worked_answers);
  {
    InDirectory here(d.dir());
    plat::Input out("outpellow3.dat");
    handover::FinishState s;
    handover::read_bainite_fractions(out, s);
    EXPECT_EQ(s.vtemp, 0.5);
    EXPECT_EQ(s.vbain, same.st->avolb);
    EXPECT_EQ(s.vmart, same.st->vmart2);
    EXPECT_EQ(s.vraus, same.st->vaust2);
    EXPECT_NEAR(s.vtemp + s.vbain + s.vmart + s.vraus, 1.0, 1e-15);

    plat::Input z("zelk2.tmp");
    double v, sum, ms, bs;
    z.get({plat::v(v), plat::v(sum), plat::v(ms), plat::v(bs)});
    EXPECT_EQ(v, 0.06);
    EXPECT_EQ(sum, 7.8);
    EXPECT_EQ(ms, 305.0);
    EXPECT_EQ(bs, 453.0);
  }
}

// The answers as tovrel writes them: the steel's Bs, the prior-ferrite
// fraction, 1 s and the flag 1 on one line, integers as integers.
TEST(Pellow4Program, AnswerFileOfTheHandOver) {
  Scratch d("tovrel_layout");
  RunResult r = d.run(PELLOW4_EXE, test_support::inppellow3_text);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(d.read("A").find("     1.00 s   541. C   0.72   0.40"), std::string::npos);
  EXPECT_TRUE(d.exists("outpellow3.dat"));
}

// The stop after a malformed first line says why on standard error; the
// screen and the files are as after the silent stop.
TEST(Pellow4Program, MalformedFirstLineStopsWithItsReason) {
  Scratch d("malformed");
  d.write("outpellow3.dat", "left by an earlier run\n");
  RunResult r = d.run(PELLOW4_EXE, "600 0.5 one 1\n1.0\n123\n0.4\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "pellow4: standard input, line 1: 'one' is not a number\n");
  EXPECT_EQ(r.out, prompt);
  EXPECT_EQ(d.read("A"), "");
  EXPECT_EQ(d.read("B"), "");
  EXPECT_EQ(d.read("zelk2.tmp"), "");
  EXPECT_EQ(d.read("outpellow3.dat"), "left by an earlier run\n");
}

// A carbon above 2.0 wt% takes the silicon line as the reply of the range
// dialogue; the answers then run out before vanadium.
TEST(Pellow4Program, CarbonAboveTwoEndsAtTheEndOfInput) {
  Scratch d("carbon");
  RunResult r = d.run(PELLOW4_EXE, answers("600 0.5 1.0 1", "1.0", "2.5"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "pellow4: standard input: end of input at line 11\n");
  EXPECT_NE(r.out.find("             Input value out of bounds\n"), std::string::npos);
  EXPECT_FALSE(d.exists("outpellow3.dat"));
  EXPECT_EQ(d.read("A"), "");
}

TEST(Pellow4Program, EmptyInputEndsAtTheFirstRead) {
  Scratch d("empty");
  RunResult r = d.run(PELLOW4_EXE, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "pellow4: standard input: end of input at line 1\n");
  EXPECT_EQ(r.out, prompt);
}

// Austenite of a carbon the model cannot hold gives a first step whose
// lever-rule fraction is not a number: 1.8 wt% carbon as answered, or the
// enrichment of a high-silicon steel's austenite that is all but none beside
// its prior ferrite (0.9999999). The program stops at that step rather than
// hand it on in zelk2.tmp, or its results in outpellow3.dat.
TEST(Pellow4Program, NoNumberIsHandedOn) {
  struct Case {
    std::string answers;
    const char* err;
  };
  const Case cases[] = {
      {answers("600 0.5 1.0 1", "1.0", "1.8"),
       "pellow4: zelk2.tmp, step 1 (1.8 wt% carbon): the lever-rule bainite fraction NaN is not a finite "
       "number\n"},
      {answers("600 0.9999999 1.0 1", "1.0", "0.1", "1.5"),
       "pellow4: zelk2.tmp, step 1 (856064 wt% carbon): the lever-rule bainite fraction NaN is not a "
       "finite number\n"},
  };
  for (const Case& c : cases) {
    Scratch d("nan");
    d.write("outpellow3.dat", "left by an earlier run\n");
    RunResult r = d.run(PELLOW4_EXE, c.answers);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(d.read("outpellow3.dat"), "left by an earlier run\n");
    EXPECT_EQ(d.read("zelk2.tmp").find("NaN"), std::string::npos);
  }
}

}  // namespace

#endif  // PELLOW4_EXE
