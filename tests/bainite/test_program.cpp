// The program pellow4 run in a scratch working directory on hand-written
// answer files: the worked example's files and screen blocks character for
// character, its results read back as the programs after it read them, and
// the early ends.
#include <gtest/gtest.h>

#include <string>

#include "handover/finish.hpp"
#include "support.hpp"
#include "tests/support/answer_texts.hpp"
#include "tests/support/program_texts.hpp"

#ifdef PELLOW4_EXE

namespace {

using namespace bainite_test;
using namespace test_support;

// Worked example: 600 deg C, prior ferrite 0.5, 1 s, flag 1; 1 deg C/s; 123;
// 0.4 C, 0.3 Si, 1.2 Mn, 0.5 Ni, 0.3 Mo, 0.8 Cr, 0.05 V (wt%).
const std::string worked_answers = answers();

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
  ASSERT_EQ(r.out.substr(0, pellow4_prompt.size() + dialogue.size() + step1.size()),
            pellow4_prompt + dialogue + step1);
  // step 1's table: 320 to 440 deg C, each line an F8.0 and a D10.2 field
  size_t at = pellow4_prompt.size() + dialogue.size() + step1.size();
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

// A malformed first line stops the run after the question: a field that is
// no number, the first or a later one, or a flag that is no integer. The
// reason is said on standard error, the screen holds only the question, and
// every file is left as it was.
TEST(Pellow4Program, MalformedFirstLineStopsWithItsReason) {
  struct Case {
    const char* line;
    const char* err;
  };
  const Case cases[] = {
      {"600 0.5 one 1", "standard input, line 1: 'one' is not a number"},
      {"600 0.5 1.0 1.0", "standard input, line 1: '1.0' is not an integer"},
      {"x", "standard input, line 1: 'x' is not a number"},
  };
  for (const Case& c : cases) {
    Scratch d("malformed");
    earlier_outputs(d);
    const auto before = d.state();
    const RunResult r = d.run(PELLOW4_EXE, answers(c.line));
    EXPECT_EQ(r.status, 1) << c.line;
    EXPECT_EQ(r.err, std::string("pellow4: ") + c.err + "\n");
    EXPECT_EQ(r.out, pellow4_prompt) << c.line;
    EXPECT_EQ(d.changes_since(before), "") << c.line;
  }
}

// A carbon above 2.0 wt% takes the silicon line as the reply of the range
// dialogue; the answers then run out before vanadium.
TEST(Pellow4Program, CarbonAboveTwoEndsAtTheEndOfInput) {
  Scratch d("carbon");
  earlier_outputs(d);
  const auto before = d.state();
  RunResult r = d.run(PELLOW4_EXE, answers("600 0.5 1.0 1", "1.0", "2.5"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "pellow4: standard input: end of input at line 11, after carbon (line 4) was asked "
            "again on line 5: carbon 2.5 wt% lies outside 0.0001 to 2 wt%\n");
  EXPECT_NE(r.out.find("             Input value out of bounds\n"), std::string::npos);
  EXPECT_EQ(d.changes_since(before), "");
}

TEST(Pellow4Program, EmptyInputEndsAtTheFirstRead) {
  Scratch d("empty");
  earlier_outputs(d);
  const auto before = d.state();
  RunResult r = d.run(PELLOW4_EXE, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "pellow4: standard input: end of input at line 1\n");
  EXPECT_EQ(r.out, pellow4_prompt);
  EXPECT_EQ(d.changes_since(before), "");
}

// Austenite of a carbon the model cannot hold is not handed on. A first
// step whose Bs does not lie above its Ms stops the program before it
// computes results from them: the enrichment of a high-silicon steel's
// austenite that is all but none beside its prior ferrite (0.9999999), whose
// Bs and Ms are not numbers, and a 0.8 C, 2.5 Si steel whose remaining
// austenite the prior ferrite enriches to 1.97 wt%; and 1.8 wt% carbon as
// answered, whose lever-rule fraction would not be a number.
TEST(Pellow4Program, NoAusteniteTheModelCannotPredictIsHandedOn) {
  struct Case {
    std::string answers;
    const char* err;
  };
  const Case cases[] = {
      {answers("600 0.5 1.0 1", "1.0", "1.8"),
       "standard input: the austenite lies outside what the model can predict: with 1.8 wt% "
       "carbon, Bs 1129.56 C and Ms 2009.05 C, where the model needs Bs > Ms"},
      {answers("600 0.9999999 1.0 1", "1.0", "0.1", "1.5"),
       "standard input: the austenite lies outside what the model can predict: with 0.1 wt% "
       "carbon, enriched by the prior ferrite to 856064 wt%, Bs NaN C and Ms NaN C, where the "
       "model needs Bs > Ms"},
      {"410.56452996953215 0.60678781118613312 1 1\n0.030000014117654183\n123\n"
       "0.78517285576608131\n2.5\n0\n0\n0\n0\n0.10000000000000001\n",
       "standard input: the austenite lies outside what the model can predict: with 0.785173 wt% "
       "carbon, enriched by the prior ferrite to 1.97461 wt%, Bs 524.933 C and Ms 922.31 C, "
       "where the model needs Bs > Ms"},
  };
  for (const Case& c : cases) {
    Scratch d("outside");
    earlier_outputs(d);
    const auto before = d.state();
    RunResult r = d.run(PELLOW4_EXE, c.answers);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, std::string("pellow4: ") + c.err + "\n");
    EXPECT_EQ(d.changes_since(before), "") << c.err;
  }
}

}  // namespace

#endif  // PELLOW4_EXE
