// The kinetics program run by hand: an answer that is not finite, or not
// positive where the model divides by it or takes its root or logarithm (a
// number of steps below 1 included), or negative where 0 is allowed, or a
// line of an answer file that is no number, stops the run with status 1 and
// one line naming the answer line, the value and the reason; so do, before
// the first step, a cooling mode other than 1 to 3 and a start the model
// cannot take: an isothermal temperature above the thermodynamic table,
// natural cooling from below the interpass temperature, a steel whose table
// is empty. Every file of the directory is left as it was.
#include <gtest/gtest.h>

#include <string>

#include "vornak_run.hpp"

#ifdef VORNAK3_EXE

namespace {

using namespace test_support;
using namespace vornak_test;

struct Case {
  Answers answers;
  const char* err;
  std::string screen = "";  // when not empty, the whole screen of the run
};

// The weld metal's answers with one of them changed.
template <class F>
Answers with(Answers a, F change) {
  change(a);
  return a;
}

// The weld metal's answers up to the cooling mode, without answers after it.
Answers cooling_mode(const char* iheat) {
  Answers a;
  a.iheat = iheat;
  a.mode = {};
  return a;
}

TEST(VornakRefusals, AnswersTheModelCannotTake) {
  const Case cases[] = {
      {with(weld_natural(), [](Answers& a) { a.composition[0] = "nan"; }),
       "standard input, line 1: carbon NaN wt% is not a finite number"},
      // 999 keeps an infinite vanadium: the content is named at its own line
      {with(weld_natural(),
            [](Answers& a) { a.composition = {"0.07", "0.3", "1.2", "0", "0", "0", "inf", "999"}; }),
       "standard input, line 7: vanadium Inf wt% is not a finite number"},
      // an answer file's line that is no number is not asked again
      {with(weld_natural(), [](Answers& a) { a.composition[1] = "abc"; }),
       "standard input, line 2: silicon 'abc' is not a number"},
      // carbon 0 opens the range dialogue, which takes silicon's line as its
      // reply: the later answers come a line late, and the number of steps
      // reads the interfacial energy
      {with(weld_natural(), [](Answers& a) { a.composition[0] = "0"; }),
       "standard input, line 10: the maximum number of iterations '0.033' is not an integer, "
       "after carbon (line 1) was asked again on line 2: carbon 0 wt% lies outside 0.0001 to 2 "
       "wt%"},
      {with(weld_natural(), [](Answers& a) { a.timestep = "0"; }),
       "standard input, line 8: the initial time step 0 s is not positive"},
      {with(weld_natural(), [](Answers& a) { a.timestep = "-0.1"; }),
       "standard input, line 8: the initial time step -0.1 s is not positive"},
      // a run of no steps has no result to hand on
      {with(weld_natural(), [](Answers& a) { a.steps = "0"; }),
       "standard input, line 9: the maximum number of iterations 0 is not positive"},
      {with(weld_natural(), [](Answers& a) { a.steps = "-5"; }),
       "standard input, line 9: the maximum number of iterations -5 is not positive"},
      {with(weld_natural(), [](Answers& a) { a.sigma = "0"; }),
       "standard input, line 10: the austenite-ferrite interfacial energy 0 J/m2 is not positive"},
      {with(weld_natural(), [](Answers& a) { a.activation = "nan"; }),
       "standard input, line 11: the activation energy for transfer of atoms NaN kJ/mol is not a "
       "finite number"},
      {with(weld_natural(), [](Answers& a) { a.shapegb = "-1"; }),
       "standard input, line 12: the shape factor of boundary nucleation -1 is negative"},
      {with(weld_natural(), [](Answers& a) { a.grain = "-0"; }),
       "standard input, line 13: the prior austenite grain size -0 m is not positive"},
      {with(weld_natural(), [](Answers& a) { a.frac = "-1e-9"; }),
       "standard input, line 14: the fraction of effective boundary sites -1e-09 is negative"},
      {with(weld_natural(), [](Answers& a) { a.shapeinc = "-1"; }),
       "standard input, line 15: the shape factor of nucleation on an inclusion -1 is negative"},
      {with(weld_natural(), [](Answers& a) { a.diamean = "0"; }),
       "standard input, line 16: the mean inclusion diameter 0 m is not positive"},
      {with(weld_natural(), [](Answers& a) { a.vincfrac = "-0.001"; }),
       "standard input, line 17: the total volume fraction of inclusions -0.001 is negative"},
      {with(weld_natural(), [](Answers& a) { a.actfracinc = "NaN"; }),
       "standard input, line 18: the fraction of effective inclusions NaN is not a finite number"},
      {with(weld_natural(), [](Answers& a) { a.mode = {"0", "200"}; }),
       "standard input, line 21: the total heat input 0 kJ/m is not positive"},
      {with(weld_natural(), [](Answers& a) { a.mode = {"1000", "nan"}; }),
       "standard input, line 22: the interpass temperature NaN C is not a finite number"},
      {weld_linear("0"), "standard input, line 21: the linear cooling rate 0 C/min is not positive"},
      {weld_linear("-30"),
       "standard input, line 21: the linear cooling rate -30 C/min is not positive"},
      // a first step that cools past absolute zero: a rate of 99999 C/s, or
      // a first time step of 1000 s at 38 C/s
      {weld_linear("5999940"),
       "standard input: the ferrite stage's step 1 would stand at -4399.9 C, below absolute zero "
       "(-273.15 C); the time step or the cooling rate is too large"},
      {with(weld_linear("2265"), [](Answers& a) { a.timestep = "1000"; }),
       "standard input: the ferrite stage's step 1 would stand at -18830.0 C, below absolute "
       "zero (-273.15 C); the time step or the cooling rate is too large"},
      {weld_isothermal("-inf"),
       "standard input, line 21: the isothermal temperature -Inf C is not a finite number"},
      {with(weld_natural(), [](Answers& a) { a.steps = "abc"; }),
       "standard input, line 9: the maximum number of iterations 'abc' is not an integer"},
      // a cooling mode other than 1 to 3 stops after its question, before the
      // cooling's own questions
      {cooling_mode("0"),
       "standard input, line 20: the cooling mode 0 is not 1 (natural), 2 (linear) or 3 "
       "(isothermal)",
       prompts + " ERROR - incorrect input !\n"},
      {cooling_mode("4"),
       "standard input, line 20: the cooling mode 4 is not 1 (natural), 2 (linear) or 3 "
       "(isothermal)",
       prompts + " ERROR - incorrect input !\n"},
      // the model has no interface carbon above its table (the weld metal's
      // ends at 800 degC)
      {weld_isothermal("900"),
       "standard input: the isothermal temperature 900.00 degC lies above the top of the "
       "thermodynamic table, 800.00 degC"},
      // natural cooling starts at the top of the table, 800 degC
      {with(weld_natural(), [](Answers& a) { a.mode = {"1000", "850"}; }),
       "standard input: natural cooling cannot start at 800.00 degC, below the interpass "
       "temperature 850.00 degC"},
      // a steel whose paraequilibrium carbon lies below its own at every
      // temperature of the table (2.0 C with every solute at its limit and
      // 2.5 V, accepted by 999) has no table to interpolate in
      {with(weld_natural(),
            [](Answers& a) {
              a.composition = {"2.0", "2.5", "3.5", "4.5", "1.5", "3.5", "2.5", "999"};
            }),
       "standard input: the thermodynamic table of this steel is empty (its paraequilibrium "
       "carbon lies below the steel's at every temperature)"},
  };
  for (const Case& c : cases) {
    Scratch d("refusal");
    earlier_outputs(d);
    const auto before = d.state();
    const RunResult r = d.run(VORNAK3_EXE, c.answers.text());
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, std::string("vornak3: ") + c.err + "\n");
    if (!c.screen.empty()) {
      EXPECT_EQ(r.out, c.screen) << c.err;
    }
    EXPECT_EQ(d.changes_since(before), "") << c.err;
  }
}

// Shape factors and fractions of 0 run as before: a barrier of 0, no
// boundary sites, no inclusions.
TEST(VornakRefusals, ZeroShapeFactorsAndFractionsRun) {
  for (auto change : {+[](Answers& a) { a.shapegb = "0"; }, +[](Answers& a) { a.frac = "0"; },
                      +[](Answers& a) { a.shapeinc = "0"; }}) {
    Scratch d("zero");
    Answers a = with(weld_natural(), change);
    a.steps = "5";
    const RunResult r = d.run(VORNAK3_EXE, a.text());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(d.lines("zelk1.tmp").size(), 6u);
  }
}

}  // namespace

#endif  // VORNAK3_EXE
