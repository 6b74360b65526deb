// What tovrel refuses to hand on to the bainite stage: a value that is not
// finite, a content outside the bainite stage's ranges, a prior-ferrite
// fraction outside [0, 1] or a cooling rate that is not positive. Each ends
// the run with status 1 and one line naming the value and where it came
// from, and every file is left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "files.hpp"
#include "handover/answer_checks.hpp"
#include "platform/program.hpp"
#include "tests/support/scratch.hpp"

namespace {

using namespace handover_test;
using namespace test_support;

// The answers of the default files of the hand-over tests: the steel of
// Hermes(), ferrite 0.65 and austenite 0.25, carbon 0.4 wt%.
handover::TovrelState good_answers() {
  handover::TovrelState s{};
  s.c = {0.4, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05};
  s.bs = 541.1;
  s.rate = 1.5;
  s.vtferr = 0.65;
  s.va = 0.25;
  s.vrferr = 0.65 / 0.9;
  return s;
}

TEST(TovrelChecksDeathTest, EveryValueOfTheAnswerFile) {
  struct Case {
    void (*spoil)(handover::TovrelState&);
    const char* err;
  };
  const Case cases[] = {
      {[](handover::TovrelState& s) { s.bs = NAN; },
       "hermes.dat, line 10: the steel's bainite-start temperature NaN C is not a finite number"},
      {[](handover::TovrelState& s) { s.vrferr = NAN; },
       "outvornak.dat, line 1: the prior-ferrite fraction NaN is not a finite number"},
      {[](handover::TovrelState& s) { s.vrferr = 1.0000000000000002; },
       "outvornak.dat, line 1: the prior-ferrite fraction 1.0000000000000002 lies outside 0 to 1"},
      {[](handover::TovrelState& s) { s.rate = -INFINITY; },
       "hermes.dat, line 14: the lower cooling rate -Inf C/s is not a finite number"},
      {[](handover::TovrelState& s) { s.c[thermo::C] = NAN; },
       "outvornak.dat, line 2: the remaining austenite's carbon NaN wt% is not a finite number"},
      {[](handover::TovrelState& s) { s.c[thermo::V] = INFINITY; },
       "hermes.dat, line 7: vanadium Inf wt% is not a finite number"},
  };
  plat::set_program_name("tovrel");
  for (const Case& c : cases) {
    handover::TovrelState s = good_answers();
    c.spoil(s);
    EXPECT_EXIT(handover::check_bainite_answers(s), testing::ExitedWithCode(1),
                testing::Matcher<const std::string&>(std::string("tovrel: ") + c.err + "\n"));
  }
  // the edges of the ranges pass: carbon 0.0001 and 2.0, prior ferrite 0 and 1
  for (double carbon : {0.0001, 2.0}) {
    handover::TovrelState s = good_answers();
    s.c[thermo::C] = carbon;
    handover::check_bainite_answers(s);
  }
  for (double vrferr : {0.0, 1.0}) {
    handover::TovrelState s = good_answers();
    s.vrferr = vrferr;
    handover::check_bainite_answers(s);
  }
}

#ifdef TOVREL_EXE

TEST(TovrelRefusals, ValuesOutsideTheBainiteStage) {
  struct Case {
    Hermes hermes;
    double vferr, vpearl, vaus, carbon;
    const char* err;
  };
  Hermes manganese;
  manganese.c[thermo::Mn] = 3.6;
  Hermes no_rate;
  no_rate.ratedo = 0.0;
  Hermes heating;
  heating.ratedo = -1.5;
  const Case cases[] = {
      // the remaining austenite's carbon of a 0.005 C steel, and of a 2.0 C one
      {Hermes(), 0.65, 0.1, 0.25, -0.051,
       "outvornak.dat, line 2: the remaining austenite's carbon -0.051 wt% lies outside the "
       "bainite stage's range 0.0001 to 2 wt%"},
      {Hermes(), 0.65, 0.1, 0.25, 2.0000000000133,
       "outvornak.dat, line 2: the remaining austenite's carbon 2.0000000000133 wt% lies outside "
       "the bainite stage's range 0.0001 to 2 wt%"},
      {manganese, 0.65, 0.1, 0.25, 0.4,
       "hermes.dat, line 3: manganese 3.6 wt% lies outside the bainite stage's range 0 to 3.5 wt%"},
      {no_rate, 0.65, 0.1, 0.25, 0.4,
       "hermes.dat, line 14: the lower cooling rate 0 C/s is not positive"},
      {heating, 0.65, 0.1, 0.25, 0.4,
       "hermes.dat, line 14: the lower cooling rate -1.5 C/s is not positive"},
      // a ferrite fraction of 1.5 would pass as a prior ferrite of 1.5/1.5
      {Hermes(), 1.5, -0.5, 0.0, 0.4,
       "outvornak.dat, line 1: the ferrite fraction 1.5 lies outside 0 to 1"},
  };
  for (const Case& c : cases) {
    Scratch d("tovrel_refusal");
    hermes(d, c.hermes);
    outvornak(d, c.vferr, c.vpearl, c.vaus, c.carbon);
    old_file(d, "inppellow3.dat");
    const auto before = d.state();
    const RunResult r = d.run(TOVREL_EXE);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("tovrel: ") + c.err + "\n");
    EXPECT_EQ(d.changes_since(before), "") << c.err;
  }
}

#endif  // TOVREL_EXE

#if defined(ZELK_EXE) && defined(FINISH_EXE)

// The four files that zelk reads, and the two that finish reads, from the
// tests' values.
struct HandOverFiles {
  Hermes hermes;
  std::vector<Step> steps = {{40.0, 700.0, 0.4, 0.1, 0.05, 0.55, 0.25},
                             {80.5, 620.3, 0.5, 0.15, 0.1, 0.75, 0.4}};
  std::vector<Enrichment> enrichment = {{0.1, 5.2, 400.0, 500.0}, {0.2, 0.5, 380.0, 480.0}};
  chainfiles::OutVornak outvornak{0.65, 0.1, 0.25, 620.3, 0.4};
  chainfiles::OutPellow3 outpellow3{0.65 / 0.9, 0.1, 0.15, 0.25 / 0.9 - 0.25};

  void write(const Scratch& d) const {
    handover_test::hermes(d, hermes);
    handover_test::zelk1(d, steps);
    handover_test::zelk2(d, enrichment);
    handover_test::outpellow3(d, outpellow3.vprior, outpellow3.vbain, outpellow3.vmart,
                              outpellow3.vraus);
    plat::Output o;
    d.open(o, chainfiles::outvornak_file);
    chainfiles::write_outvornak(o, outvornak);
  }
};

// What zelk refuses to build a history from, and finish a table from. Each
// ends the run with status 1 and one line naming the file, the line, the
// value and the reason, and leaves every file as it was.
TEST(HandOverRefusals, ValuesNoHistoryOrTableCanHold) {
  struct Case {
    const char* exe;
    void (*spoil)(HandOverFiles&);
    const char* err;
  };
  const Case cases[] = {
      {ZELK_EXE, [](HandOverFiles& f) { f.hermes.ratedo = 0.0; },
       "zelk: hermes.dat, line 14: the lower cooling rate 0 C/s is not positive"},
      {ZELK_EXE, [](HandOverFiles& f) { f.hermes.ratedo = -20.0; },
       "zelk: hermes.dat, line 14: the lower cooling rate -20 C/s is not positive"},
      {ZELK_EXE, [](HandOverFiles& f) { f.steps[1].time = 30.0; },
       "zelk: zelk1.tmp, line 2: the time 30 s lies before the time 40 s of the step before"},
      {ZELK_EXE, [](HandOverFiles& f) { f.steps[1].vpearl = 1.2; },
       "zelk: zelk1.tmp, line 2: the pearlite fraction 1.2 lies outside 0 to 1"},
      {ZELK_EXE, [](HandOverFiles& f) { f.outpellow3 = {0.48, 0.9, 0.9, 0.9}; },
       "zelk: outpellow3.dat, line 1: the four fractions add up to 3.18, more than 1"},
      // a bainite row would stand below absolute zero
      {ZELK_EXE,
       [](HandOverFiles& f) {
         f.enrichment = {{0.1, 5.2, 400.0, 500.0}, {0.2, 2.1, -300.0, 480.0}, {0.3, 0.5, -400.0, 470.0}};
       },
       "zelk: zelk2.tmp, line 2: the martensite-start temperature of a bainite step -300 C lies below absolute "
       "zero, -273.15 C"},
      // the kinetics program's cooling law run past absolute zero by a hand-made step of 1000 s
      {ZELK_EXE, [](HandOverFiles& f) { f.steps[1].temp = -18830.0; },
       "zelk: zelk1.tmp, line 2: the step temperature -18830 C lies below absolute zero, -273.15 C"},
      {FINISH_EXE, [](HandOverFiles& f) { f.outvornak = {1.5, -0.5, 0.0, 620.3, 0.4}; },
       "finish: outvornak.dat, line 1: the ferrite fraction 1.5 lies outside 0 to 1"},
      {FINISH_EXE, [](HandOverFiles& f) { f.outvornak = {0.1, 0.1, -0.9, 620.3, 0.4}; },
       "finish: outvornak.dat, line 1: the austenite fraction -0.9 lies outside -0.2 to 1"},
      {FINISH_EXE, [](HandOverFiles& f) { f.outpellow3 = {0.5, 1e308, 1e308, 0.0}; },
       "finish: outpellow3.dat, line 1: the bainite fraction 1e+308 lies outside 0 to 1"},
  };
  for (const Case& c : cases) {
    Scratch d("hand_over_refusal");
    HandOverFiles f;
    c.spoil(f);
    f.write(d);
    old_file(d, "results.dat");
    old_file(d, "zelkphse.dat");
    const auto before = d.state();
    const RunResult r = d.run(c.exe);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(c.err) + "\n");
    EXPECT_EQ(d.changes_since(before), "") << c.err;
  }
  // the same files unspoilt give a history and a table
  for (const char* exe : {ZELK_EXE, FINISH_EXE}) {
    Scratch d("hand_over_refusal");
    HandOverFiles().write(d);
    EXPECT_EQ(d.run(exe).status, 0) << exe;
  }
}

#endif  // ZELK_EXE && FINISH_EXE

#if defined(TOVREL_EXE) && defined(FINISH_EXE)

// A result file on a full disk: the program names it and ends with status 1
// (it used to end with 0 and an empty file).
TEST(WriteFailures, AFullDiskStopsTheProgram) {
  struct Case {
    const char* exe;
    const char* program;
    const char* file;
  };
  const Case cases[] = {{TOVREL_EXE, "tovrel", "inppellow3.dat"},
                        {FINISH_EXE, "finish", "results.dat"}};
  for (const Case& c : cases) {
    Scratch d("full_disk");
    hermes(d);
    outvornak(d, 0.6, 0.1, 0.3);
    outpellow3(d, 0.6667, 0.2, 0.1, 0.0333);
    std::filesystem::create_symlink("/dev/full", d.dir() / c.file);
    const RunResult r = d.run(c.exe);
    EXPECT_EQ(r.status, 1) << c.file;
    EXPECT_EQ(r.err, std::string(c.program) + ": cannot write " + c.file +
                         ": No space left on device\n");
    EXPECT_EQ(r.out, "") << "no screen line says a result is saved that is not";
  }
}

#endif

}  // namespace
