// Pieces of the kinetics program's time step on a run state of their own:
// cooling laws and step lengths, the table interpolation, the finish tests
// and the floor, the nucleation rates, the analytic comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "console_capture.hpp"
#include "kinetics/vornak.hpp"

namespace {

using kinetics::RunState;

const double nan = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<RunState> fresh_state() { return std::make_unique<RunState>(); }

// The model's constants, as the program sets them before its dialogue.
void constants(RunState& st) { kinetics::set_constants(st.constants); }

// The step routines that take many parts, on the parts of one run state.
kinetics::EarlyEnd finish_tests(RunState& st) {
  return kinetics::finish_tests(st.step, st.analytic, st.answers, st.constants, st.interface,
                                st.arrays);
}
kinetics::EarlyEnd settle_step(RunState& st, const kinetics::StepValues& before) {
  return kinetics::settle_step(st.step, st.analytic, st.answers, st.constants, st.interface,
                               st.arrays, before);
}
void nucleation_rates(RunState& st) {
  kinetics::nucleation_rates(st.nucleation, st.arrays, st.answers, st.constants, st.step,
                             st.interface);
}
void analytic_theory(RunState& st) {
  kinetics::analytic_theory(st.step, st.analytic, st.answers, st.constants, st.arrays);
}
void interface_and_driving_forces(RunState& st) {
  kinetics::interface_and_driving_forces(st.interface, st.step, st.arrays, st.pearlite,
                                         st.answers, st.constants, st.report);
}

TEST(RunState, StartsAtZero) {
  auto st = fresh_state();
  EXPECT_EQ(st->step.time, 0.0);
  EXPECT_EQ(st->step.iflagpearlsoon, 0);
  EXPECT_EQ(st->interface.widgo, 0.0);
  EXPECT_EQ(st->arrays.para1[1], 0.0);
  EXPECT_EQ(st->arrays.widincivolss[kinetics::max_steps], 0.0);
  EXPECT_EQ(st->report.stctemp[39], 0.0);
  EXPECT_EQ(st->sim.vaext, 0.0);
  EXPECT_EQ(st->pearlite.records.im, 0);
}

// Natural cooling of a weld: 1000 kJ/m (heatin = 0.95 * 1000 * 29 / 0.0092),
// interpass 200 degC, from 800 degC.
TEST(Flowstep, WeldCoolsTowardsTheInterpassTemperature) {
  const double heatin = 0.95 * 1000.0 * 29.0 / 0.0092;
  EXPECT_NEAR(heatin, 2.994565e6, 1.0);
  EXPECT_NEAR(kinetics::flowstep(800.0, 1.0, heatin, 4359.0, 1.51, 200.0), 777.8315063864283, 1e-9);
  EXPECT_NEAR(kinetics::flowstep(800.0, 0.104, heatin, 4359.0, 1.51, 200.0), 797.6351689126433,
              1e-9);
  // from the interpass temperature the law stays there
  EXPECT_EQ(kinetics::flowstep(200.0, 1.0, heatin, 4359.0, 1.51, 200.0), 200.0);
}

TEST(StepLength, GrowsByFourPercentAndShortensWhileTheCounterIsOne) {
  auto st = fresh_state();
  st->answers.timestepinitial = 0.1;
  const double want[] = {0.104, 0.10816, 0.1124864};
  double time = 0.0;
  for (st->step.i2 = 1; st->step.i2 <= 3; ++st->step.i2) {
    kinetics::step_length(st->step, st->answers);
    EXPECT_NEAR(st->step.dtime, want[st->step.i2 - 1], 1e-15) << "step " << st->step.i2;
    EXPECT_EQ(st->step.pretime, time);
    time = time + st->step.dtime;
    EXPECT_EQ(st->step.time, time);
  }
  // a step that begins with the counter at 1 lasts 1.04/25 of the one before,
  // and the next one again while it stays at 1; from 2 on the growth resumes
  const double before = st->step.dtime;
  st->step.iflagpearlsoon = 1;
  kinetics::step_length(st->step, st->answers);
  EXPECT_EQ(st->step.dtime, before / 25.0 * 1.04);
  ++st->step.i2;
  kinetics::step_length(st->step, st->answers);
  EXPECT_EQ(st->step.dtime, before / 25.0 * 1.04 / 25.0 * 1.04);
  st->step.iflagpearlsoon = 2;
  const double shortened = st->step.dtime;
  kinetics::step_length(st->step, st->answers);
  EXPECT_EQ(st->step.dtime, shortened * 1.04);
}

TEST(StepTemperature, MeanOfTheStepsStartAndEnd) {
  // linear cooling at 30 degC/min, converted once to 0.5 degC/s
  auto st = fresh_state();
  st->answers.iheat = 2;
  st->report.starttemp = 780.0;
  st->answers.coolrate = 30.0 / 60.0;
  st->answers.timestepinitial = 0.1;
  for (st->step.i2 = 1; st->step.i2 <= 3; ++st->step.i2) {
    const double start = st->step.i2 == 1 ? 780.0 : st->step.lowstep2;
    kinetics::step_length(st->step, st->answers);
    kinetics::step_temperature(st->step, st->answers, st->report);
    EXPECT_EQ(st->step.lowstep2, 780.0 - 0.5 * st->step.time);
    EXPECT_EQ(st->step.trantemp, (start + st->step.lowstep2) / 2.0);
    EXPECT_EQ(st->step.abstemp, st->step.trantemp + 273.0);
  }

  // natural cooling: each step starts where the last one ended
  auto nat = fresh_state();
  nat->answers.iheat = 1;
  nat->report.starttemp = 800.0;
  nat->answers.tempintp = 200.0;
  nat->answers.c1 = 4359.0;
  nat->answers.c2 = 1.51;
  nat->answers.heatin = 0.95 * 1000.0 * 29.0 / 0.0092;
  nat->answers.timestepinitial = 0.1;
  nat->step.i2 = 1;
  kinetics::step_length(nat->step, nat->answers);
  kinetics::step_temperature(nat->step, nat->answers, nat->report);
  EXPECT_NEAR(nat->step.lowstep, 797.6351689126433, 1e-9);
  EXPECT_EQ(nat->step.trantemp, (800.0 + nat->step.lowstep) / 2.0);
  const double end1 = nat->step.lowstep;
  nat->step.i2 = 2;
  kinetics::step_length(nat->step, nat->answers);
  kinetics::step_temperature(nat->step, nat->answers, nat->report);
  EXPECT_EQ(nat->step.highstep, end1);
  EXPECT_EQ(nat->step.lowstep,
            kinetics::flowstep(end1, 0.10816, nat->answers.heatin, 4359.0, 1.51, 200.0));

  // isothermal: the hold temperature whatever the start
  auto iso = fresh_state();
  iso->answers.iheat = 3;
  iso->answers.tempisothermal = 650.0;
  iso->report.starttemp = 800.0;
  iso->step.i2 = 1;
  kinetics::step_temperature(iso->step, iso->answers, iso->report);
  EXPECT_EQ(iso->step.trantemp, 650.0);
  EXPECT_EQ(iso->step.abstemp, 923.0);
}

TEST(Interpol, FirstBracketingIntervalBothEndsIncluded) {
  kinetics::ReportTable t{}, y{};
  for (int i = 0; i < 4; ++i) {
    t[i] = 200.0 + 20.0 * i;  // 200, 220, 240, 260, then empty rows
    y[i] = 0.2 - 0.01 * i;
  }
  struct Case {
    double x, start, want;
  };
  const Case cases[] = {
      {200.0, -1.0, 0.2},      // first row
      {210.0, -1.0, 0.195},    // inside
      {220.0, -1.0, 0.19},     // an inner row: the interval that ends there
      {260.0, -1.0, 0.17},     // last filled row
      {261.0, -1.0, -1.0},     // above the table: unchanged
      {199.0, 7.0, 7.0},       // below the table: unchanged
      {0.0, -1.0, -1.0},       // the empty rows bracket nothing above 0 degC
  };
  for (const Case& k : cases) {
    double r = k.start;
    kinetics::interpol(y, t, k.x, r);
    EXPECT_NEAR(r, k.want, 1e-15) << "x = " << k.x;
  }
  // equal abscissas are passed over
  kinetics::ReportTable t2{200.0, 200.0, 220.0}, y2{5.0, 1.0, 2.0};
  double r = 0.0;
  kinetics::interpol(y2, t2, 200.0, r);
  EXPECT_NEAR(r, 1.0, 1e-15);
}

TEST(FinishTests, MartensiteStartKeepsTheFractionsAndTheCarbon) {
  auto st = fresh_state();
  st->interface.mtick = true;
  st->step.vtotferrite = 0.42;
  st->step.cinf = 0.003;
  finish_tests(*st);
  EXPECT_EQ(st->step.ifinish, 1);
  EXPECT_EQ(st->step.vmartretaus, 0.42);
  EXPECT_EQ(st->step.cinf, 0.003);
}

TEST(FinishTests, NearlyComplete) {
  auto st = fresh_state();
  st->step.vtotferrite = 0.998;
  st->step.vtotpearlreal = 0.2;
  st->step.cinf = 0.003;
  finish_tests(*st);
  EXPECT_EQ(st->step.ifinish, 1);
  EXPECT_EQ(st->step.cinf, 0.003);
  EXPECT_EQ(st->step.vmartretaus, 0.0);
}

TEST(FinishTests, LeverRuleWithoutPearlite) {
  // 0.998 of the lever-rule fraction ends a run without pearlite
  auto st = fresh_state();
  st->interface.peqvolfracferr = 0.5;
  st->step.vtotferrite = 0.499;
  st->step.cinf = 0.003;
  finish_tests(*st);
  EXPECT_EQ(st->step.ifinish, 1);
  EXPECT_EQ(st->step.stopreac, 0.998 * 0.5);
  EXPECT_EQ(st->step.cinf, 0.003);
  // with pearlite the lever rule does not end it
  auto p = fresh_state();
  p->constants.voltot = 1.0;
  p->interface.peqvolfracferr = 0.5;
  p->step.vtotferrite = 0.499;
  p->step.vtotpearlreal = 1e-300;
  finish_tests(*p);
  EXPECT_EQ(p->step.ifinish, 0);
}

TEST(FinishTests, CarbonMassBalanceOfTheRemainingAustenite) {
  auto st = fresh_state();
  st->constants.voltot = 1.0;
  st->answers.cbar = 0.001;
  st->interface.cxyx = 0.0001;
  st->interface.peqvolfracferr = 0.9;
  st->step.vtotferrite = 0.35;
  st->step.vtotpearlreal = 0.05;
  st->answers.ith = 7;  // no analytic comparison
  finish_tests(*st);
  EXPECT_EQ(st->step.ifinish, 0);
  const double f = 0.35 - 0.05;
  EXPECT_EQ(st->step.totcarbferr, 0.0001 * f);
  EXPECT_EQ(st->step.cinf, (0.001 - 0.0001 * f) / (1.0 - f));
  EXPECT_EQ(st->step.theory, 0.0);
}

TEST(Floor, RaisesTheListedValuesOnly) {
  auto st = fresh_state();
  st->step.i2 = 3;
  st->step.vareal = 0.0;
  st->step.varealinc = -1e-20;
  st->step.vwidreal = nan;
  st->step.vwidrealinc = 0.3;
  st->step.vpearlreal = 0.0;
  st->step.vpearlrealinc = -2e-200;
  st->step.vtotpearlreal = 0.0;
  st->step.theory = 0.0;
  st->step.cinf = 0.0;
  st->arrays.grwid[3] = -2e-6;
  st->arrays.grpearl[2] = 0.0;
  st->arrays.riagbss[3] = 0.0;
  kinetics::floor_step(st->step, st->arrays);
  for (double v :
       {st->step.vareal, st->step.varealinc, st->step.vtotareal, st->step.vtotwidreal,
        st->step.vtotferrite, st->step.vmartretaus, st->step.percentrans, st->arrays.para1[3],
        st->arrays.para3[3], st->arrays.diffusy[3], st->arrays.via[3], st->arrays.viwid[3],
        st->arrays.vipearl[3], st->arrays.grwid[3], st->arrays.grpearl[3]}) {
    EXPECT_EQ(v, 1e-100);
  }
  EXPECT_TRUE(std::isnan(st->step.vwidreal));
  EXPECT_EQ(st->step.vwidrealinc, 0.3);
  EXPECT_EQ(st->step.vpearlreal, 0.0);
  EXPECT_EQ(st->step.vpearlrealinc, -2e-200);
  EXPECT_EQ(st->step.vtotpearlreal, 0.0);
  EXPECT_EQ(st->step.theory, 0.0);
  EXPECT_EQ(st->step.cinf, 0.0);
  EXPECT_EQ(st->arrays.grpearl[2], 0.0);   // another step's element
  EXPECT_EQ(st->arrays.riagbss[3], 0.0);   // not a listed array
  EXPECT_EQ(st->arrays.viinca[3], 0.0);
}

// The boundary nucleation of one step at 1000 K: gmax -500 J/mol, 0.033
// J/m^2, shape factor 0.333, 1e-8 of the boundary sites, activation energy
// answer 200, at 10 s; no inclusions and no plates.
class Nucleation : public testing::Test {
 protected:
  void SetUp() override {
    constants(*st);
    st->step.i2 = 1;
    st->step.abstemp = 1000.0;
    st->step.trantemp = 727.0;
    st->arrays.gmax[1] = -500.0;
    st->answers.ufafenergy = 0.033;
    st->answers.shapegb = 0.333;
    st->answers.shapeinc = 0.45;
    st->answers.frac = 1e-8;
    st->answers.qmol = 200.0;
    st->answers.qq = 200.0 * 1000.0 / st->constants.na;
    st->step.time = 10.0;
    st->answers.obound = 2e4;
    st->answers.diamean = 1e-6;
  }
  std::unique_ptr<RunState> st = fresh_state();
};

TEST_F(Nucleation, WorkedExampleAtTheBoundaries) {
  nucleation_rates(*st);
  EXPECT_NEAR(st->arrays.gmax1vol[1], -7.0368e7, 0.0001e7);
  EXPECT_NEAR(st->nucleation.aebgb, 4.0493e-20, 0.0001e-20);
  EXPECT_NEAR(st->nucleation.etgb, -26.988, 0.001);
  EXPECT_NEAR(st->nucleation.rcrit, 9.3792e-10, 0.0001e-10);
  EXPECT_NEAR(st->nucleation.ncritvol, 292.40, 0.01);
  EXPECT_NEAR(st->nucleation.onarea, 134.21, 0.01);
  EXPECT_NEAR(st->nucleation.difrateatint, 9.9936e4, 0.0001e4);
  EXPECT_NEAR(st->nucleation.timenucinc, 0.21388, 0.00001);
  EXPECT_NEAR(st->nucleation.adjust, 0.97884, 0.00001);
  EXPECT_NEAR(st->arrays.riagbss[1], 4.7110e12, 0.0001e12);
  EXPECT_NEAR(st->arrays.riagbss[1] / st->nucleation.adjust, 4.8129e12, 0.0001e12);
  EXPECT_EQ(st->arrays.via[1], st->arrays.riagbss[1]);
  // no pearlite without its flag, no plate nuclei without theirs, no inclusions
  EXPECT_EQ(st->arrays.vipearl[1], 0.0);
  EXPECT_EQ(st->arrays.riapearlgbss[1], 0.0);
  EXPECT_EQ(st->arrays.grpearl[1], 0.0);
  EXPECT_GT(st->arrays.widiareass[1], 0.0);
  EXPECT_EQ(st->arrays.viwid[1], 0.0);
  EXPECT_EQ(st->arrays.grwid[1], 0.0);
  for (double v : {st->nucleation.noinc1vol, st->nucleation.rincsites1vol,
                   st->nucleation.totincarea1vol, st->arrays.rivincss[1], st->arrays.viinca[1],
                   st->arrays.viincpearl[1], st->arrays.widincivolss[1], st->arrays.viincwid[1]}) {
    EXPECT_EQ(v, 0.0);
  }
}

TEST_F(Nucleation, FlagsSwitchPearliteAndPlates) {
  st->interface.pearltick = true;
  st->interface.wtickn = true;
  st->interface.vel = 3e-6;
  st->answers.vincfrac = 1e-3;
  st->answers.actfracinc = 0.5;
  nucleation_rates(*st);
  EXPECT_EQ(st->arrays.vipearl[1], 0.01 * st->arrays.riagbss[1]);
  EXPECT_EQ(st->arrays.viincpearl[1], 0.01 * st->arrays.rivincss[1]);
  EXPECT_EQ(st->arrays.grpearl[1], 3e-6);
  EXPECT_EQ(st->arrays.viwid[1], st->arrays.widiareass[1]);
  EXPECT_EQ(st->arrays.viincwid[1], st->arrays.widincivolss[1]);
  EXPECT_GT(st->arrays.viinca[1], 0.0);
  // the inclusion count uses the sphere factor in single precision
  const float sphere = (4.0f / 3.0f) * 3.141593f;
  EXPECT_EQ(st->nucleation.noinc1vol,
            1e-3 / (static_cast<double>(sphere) * (0.5e-6 * 0.5e-6 * 0.5e-6)));
  EXPECT_EQ(st->arrays.gmaxinc[1], -500.0);

  // inclusions present but none effective: no inclusion nucleation at all
  auto none = fresh_state();
  *none = *st;
  none->answers.actfracinc = 0.0;
  nucleation_rates(*none);
  EXPECT_GT(none->nucleation.totincarea1vol, 0.0);
  for (double v : {none->arrays.viinca[1], none->arrays.viincpearl[1], none->arrays.viincwid[1],
                   none->arrays.widinciareass[1]}) {
    EXPECT_EQ(v, 0.0);
  }
}

TEST_F(Nucleation, NoDrivingForceNucleatesNothing) {
  st->arrays.gmax[1] = 0.0;
  st->interface.pearltick = true;
  nucleation_rates(*st);
  EXPECT_EQ(st->nucleation.adjust, 0.0);
  EXPECT_EQ(st->arrays.riagbss[1], 0.0);
  EXPECT_EQ(st->arrays.via[1], 0.0);
  EXPECT_EQ(st->arrays.vipearl[1], 0.0);
  EXPECT_FALSE(std::isnan(st->arrays.viinca[1]));
}

TEST_F(Nucleation, PositiveDrivingForceTakesTheSameBarrier) {
  nucleation_rates(*st);
  const double barrier = st->nucleation.aebgb;
  st->arrays.gmax[1] = 500.0;
  nucleation_rates(*st);
  EXPECT_EQ(st->nucleation.aebgb, barrier);
  EXPECT_LT(st->nucleation.rcrit, 0.0);
  EXPECT_TRUE(std::isfinite(st->nucleation.timenucinc));
}

TEST(AnalyticIntegrands, ZeroAtTheFarEndAndWithoutNucleation) {
  using kinetics::funcparab, kinetics::funcplate, kinetics::funclindisc;
  EXPECT_EQ(funcparab(1.0, 1e9, 3.0, 0.4, 1e-10, 2.0), 0.0);
  EXPECT_EQ(funcplate(1.0, 0.05, 1e9, 1e-5, 2.0), 0.0);
  EXPECT_EQ(funclindisc(1.0, 1.0, 1e9, 1e-5, 2.0), 0.0);
  EXPECT_EQ(funcparab(0.3, 0.0, 3.0, 0.4, 1e-10, 2.0), 0.0);
  EXPECT_EQ(funcplate(0.3, 0.05, 0.0, 1e-5, 2.0), 0.0);
  EXPECT_EQ(funclindisc(0.3, 1.0, 0.0, 1e-5, 2.0), 0.0);
  // largest at the boundary; pi/2 of funcparab in single precision
  const double halfpi = static_cast<double>(3.1415927f * 0.5f);
  EXPECT_EQ(funcparab(0.0, 1e9, 3.0, 0.4, 1e-10, 2.0),
            1.0 - std::exp(-halfpi * 1e9 * ((3.0 * (0.4 * std::sqrt(1e-10))) * (3.0 * (0.4 * std::sqrt(1e-10)))) *
                           4.0 * 1.0));
  EXPECT_NEAR(funcplate(0.0, 0.05, 1e9, 1e-5, 2.0), 1.0 - std::exp(-1e9 * 0.05 * 1e-10 * 8.0 / 3.0),
              1e-15);
  EXPECT_NEAR(funclindisc(0.5, 1.0, 1e9, 1e-5, 2.0),
              1.0 - std::exp(-3.141592654 * 1e9 * 1e-10 * 8.0 / 3.0 * 0.875), 1e-15);
  EXPECT_GT(funcparab(0.0, 1e9, 3.0, 0.4, 1e-10, 2.0), funcparab(0.5, 1e9, 3.0, 0.4, 1e-10, 2.0));
}

// Which arrays each selector keeps from step 1 (the rest of the eleven are
// set to 0), and that any other selector touches nothing.
TEST(AnalyticReset, KeepsTheChosenReactionsStepOneValues) {
  enum A { diffusy, para1, para3, grwid, grpearl, via, viwid, vipearl, viinca, viincwid, viincpearl, n };
  auto array = [](RunState& st, int a) -> kinetics::StepArray& {
    kinetics::StepArray* all[n] = {&st.arrays.diffusy,  &st.arrays.para1,     &st.arrays.para3,
                                   &st.arrays.grwid,    &st.arrays.grpearl,   &st.arrays.via,
                                   &st.arrays.viwid,    &st.arrays.vipearl,   &st.arrays.viinca,
                                   &st.arrays.viincwid, &st.arrays.viincpearl};
    return *all[a];
  };
  struct Case {
    int ith;
    std::initializer_list<int> kept;
  };
  const Case cases[] = {
      {1, {diffusy, para1, via}},  {2, {diffusy, para3, viinca}}, {3, {grwid, viwid}},
      {4, {grwid, viincwid}},      {5, {vipearl, grpearl}},       {6, {viincpearl, grpearl}},
      {0, {}},                     {7, {}},                       {-1, {}},
  };
  for (const Case& k : cases) {
    auto st = fresh_state();
    st->answers.ith = k.ith;
    st->step.i2 = 4;
    st->answers.cbar = 0.001;
    st->step.cinf = 0.0017;
    for (int a = 0; a < n; ++a) {
      array(*st, a)[1] = 10.0 + a;
      array(*st, a)[4] = 100.0 + a;
    }
    kinetics::analytic_reset(st->step, st->arrays, st->answers);
    const bool on = k.ith >= 1 && k.ith <= 6;
    EXPECT_EQ(st->step.cinf, on ? 0.001 : 0.0017) << "ith " << k.ith;
    for (int a = 0; a < n; ++a) {
      bool kept = false;
      for (int b : k.kept) kept = kept || a == b;
      const double want = !on ? 100.0 + a : kept ? 10.0 + a : 0.0;
      EXPECT_EQ(array(*st, a)[4], want) << "ith " << k.ith << " array " << a;
      EXPECT_EQ(array(*st, a)[1], 10.0 + a);
    }
  }
}

TEST(AnalyticTheory, InclusionCasesInClosedForm) {
  auto st = fresh_state();
  constants(*st);
  st->step.i2 = 3;
  st->step.time = 20.0;
  st->arrays.viinca[1] = 1e6;
  st->arrays.para3[1] = 0.5;
  st->arrays.diffusy[1] = 1e-11;
  st->arrays.viincwid[1] = 1e6;
  st->arrays.grwid[1] = 1e-5;
  st->arrays.viincpearl[3] = 2e6;
  st->arrays.grpearl[3] = 1e-6;

  // worked by hand at t = 20 s: the exponent and 1 - exp of it
  struct Case {
    int ith;
    double newval, theory;
  };
  const Case cases[] = {
      {2, -1.1847687836635963e-8, 1.184768776645211e-8},    // (8 pi/15) I a^3 D^1.5 t^2.5
      {4, -2.0e-6, 1.9999980000013333e-6},                   // I g^3 0.05 t^4 / 4
      {6, -3.3510321642666667e-7, 3.3510316027959011e-7},  // (pi/3) I g^3 t^4
  };
  for (const Case& c : cases) {
    st->answers.ith = c.ith;
    analytic_theory(*st);
    EXPECT_NEAR(st->analytic.newval, c.newval, 1e-12 * std::fabs(c.newval)) << "ith " << c.ith;
    EXPECT_NEAR(st->step.theory, c.theory, 1e-15) << "ith " << c.ith;  // 1 - exp: near 1
  }

  // a selector outside 1 to 6 leaves theory as it was
  st->step.theory = 0.25;
  st->answers.ith = 7;
  analytic_theory(*st);
  EXPECT_EQ(st->step.theory, 0.25);
}

// The boundary cases integrate the covered fraction over the planes by the
// trapezoid rule of 1000 intervals: worked by hand, the sum 0.944904604
// (the integral itself is 0.944906489), the extended fraction
// 2e4 * 2 * 0.4 * sqrt(1e-11 * 5) * sum and the theory 1 - exp of it.
TEST(AnalyticTheory, BoundaryCasesIntegrateOverThePlanes) {
  auto st = fresh_state();
  constants(*st);
  st->step.i2 = 2;
  st->step.time = 5.0;
  st->answers.obound = 2e4;
  st->arrays.via[1] = 1e10;
  st->arrays.para1[1] = 0.4;
  st->arrays.diffusy[1] = 1e-11;
  st->answers.ith = 1;
  analytic_theory(*st);
  EXPECT_NEAR(st->analytic.sum, 0.94490460357332986, 1e-12);
  EXPECT_NEAR(st->analytic.valphaext, 0.10690375244177408, 1e-12);
  EXPECT_NEAR(st->step.theory, 0.1013878419457445, 1e-12);

  // no nucleation: nothing in theory
  st->arrays.via[1] = 0.0;
  analytic_theory(*st);
  EXPECT_EQ(st->step.theory, 0.0);
}

}  // namespace

namespace {

// The interface stretch for the C-Mn weld metal (0.07 C, 0.3 Si, 1.2 Mn)
// with interface carbon tables of its own: the mole fraction 0.18 about
// 200 degC and 0.02 about 700 degC (0.17 and 0.019 with 50 J/mol stored).
class Interface : public testing::Test {
 protected:
  void SetUp() override {
    constants(*st);
    st->answers.c = thermo::Composition{0.07, 0.3, 1.2, 0.0, 0.0, 0.0, 0.0, 0.0};
    const double ctemp[4] = {190.0, 210.0, 690.0, 710.0};
    const double xeq[4] = {0.18, 0.18, 0.02, 0.02};
    const double xeq2[4] = {0.17, 0.17, 0.019, 0.019};
    for (int r = 0; r < 4; ++r) {
      st->report.stctemp[r] = ctemp[r];
      st->report.stxeq[r] = xeq[r];
      st->report.stxeq2[r] = xeq2[r];
    }
    st->answers.cbar = 0.07 / 100.0;
  }
  void step(int i2, double trantemp) {
    st->step.i2 = i2;
    st->step.trantemp = trantemp;
    st->step.abstemp = trantemp + 273.0;
    run_unattended([&] { interface_and_driving_forces(*st); });
  }
  std::unique_ptr<RunState> st = fresh_state();
};

// Worked by hand at 700 degC: the interface carbon 0.02 and the ferrite's
// carbon at 973 K as weight fractions, the lever rule, the quasi-chemical
// diffusivity of each grid point's carbon (with its own interaction energy
// of 0.3 Si and 1.2 Mn) and the mean of the first 50 points, and the growth
// constants. Every point of the grid is positive: nothing is repaired.
TEST_F(Interface, StepOneStartsFromTheSteelsCarbon) {
  step(1, 700.0);
  const auto near = [](double v, double want) { return std::fabs(v - want) <= 1e-11 * std::fabs(want); };
  EXPECT_EQ(st->step.cinf, st->answers.cbar);
  EXPECT_TRUE(near(st->interface.cxyy, 0.00438400960059387)) << st->interface.cxyy;
  EXPECT_TRUE(near(st->interface.cxyx, 0.000144442319797527)) << st->interface.cxyx;
  EXPECT_TRUE(near(st->interface.peqvolfracferr, 0.868958871647363));
  struct Point {
    int k;
    double dif;  // m^2/s
  };
  const Point points[] = {{1, 4.26890727801481e-13}, {2, 4.22824120716748e-13},
                          {25, 3.37892024146026e-13}, {50, 2.61916596361459e-13},
                          {51, 2.59186029303625e-13}};
  for (const Point& p : points) EXPECT_TRUE(near(st->interface.dif[p.k], p.dif)) << p.k;
  EXPECT_TRUE(near(st->arrays.diffusy[1], 3.39053042328396e-13)) << st->arrays.diffusy[1];
  EXPECT_TRUE(near(st->arrays.para3[1], 3.64175559887654)) << st->arrays.para3[1];
  EXPECT_TRUE(near(st->arrays.para1[1], 2.40046517352928)) << st->arrays.para1[1];
  EXPECT_LT(st->arrays.gmax[1], 0.0);
  EXPECT_LE(st->interface.fto, 0.0);
  EXPECT_EQ(st->interface.mtick, 0.0);
}

// At 200 degC, worked by hand: the grid runs from 4.52 wt% carbon at the
// interface down to 0.07, and its first 14 points lie where the
// quasi-chemical diffusivity is negative, the interface point included:
// with no non-negative value before it the interface point takes 0, the
// points up to the fifth the first non-negative value before them (that 0),
// and the later ones the value five points back, so the whole negative run
// reads 0. From point 15 on the values are those of the formula.
TEST_F(Interface, NegativeDiffusivitiesAreRepaired) {
  step(1, 200.0);
  const auto near = [](double v, double want) { return std::fabs(v - want) <= 1e-11 * std::fabs(want); };
  EXPECT_TRUE(near(st->interface.cxyy, 0.0452478554469278)) << st->interface.cxyy;
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(st->interface.dif[k], 0.0) << k;
  struct Point {
    int k;
    double dif;  // m^2/s
  };
  const Point points[] = {{15, 1.56384565796705e-18}, {25, 6.86566067048817e-20},
                          {50, 2.20902277703384e-21}, {51, 1.90719805828995e-21}};
  for (const Point& p : points) EXPECT_TRUE(near(st->interface.dif[p.k], p.dif)) << p.k;
  EXPECT_TRUE(near(st->arrays.diffusy[1], 8.84324604019688e-20)) << st->arrays.diffusy[1];
}

TEST_F(Interface, CarbonOutsideTheGrowthRangeGrowsNothing) {
  step(1, 700.0);
  // the austenite at the interface carbon: an empty grid, the one diffusivity
  const double cxyy = st->interface.cxyy;
  st->step.cinf = cxyy;
  step(2, 700.0);
  EXPECT_EQ(st->interface.cxyy, cxyy);
  EXPECT_EQ(st->arrays.para1[2], 0.0);
  EXPECT_EQ(st->arrays.para3[2], 0.0);
  EXPECT_EQ(st->arrays.diffusy[2], st->interface.dif[1]);
  EXPECT_GT(st->arrays.diffusy[2], 0.0);
  // the austenite below the ferrite's carbon
  st->step.cinf = st->interface.cxyx / 2.0;
  step(3, 700.0);
  EXPECT_EQ(st->arrays.para1[3], 0.0);
  EXPECT_EQ(st->arrays.para3[3], 0.0);
  EXPECT_FALSE(std::isnan(st->arrays.diffusy[3]));
}

}  // namespace

namespace {

// A step after the bookkeeping: the previous step's fractions in `before`
// and this step's in the state, with the carbon of the step before.
struct SettleCase {
  std::unique_ptr<RunState> st = fresh_state();
  kinetics::StepValues before{};
  SettleCase() {
    constants(*st);
    st->step.i2 = 38;
    st->step.trantemp = 612.34;
    st->answers.cbar = 0.0007;
    st->step.cinf = 0.0011;
    st->step.carb = 0.11;
    st->interface.cxyx = 0.0001;
    st->interface.peqvolfracferr = 0.9;
    st->step.vareal = 0.2;
    st->step.vwidreal = 0.05;
    st->step.vpearlreal = 0.01;
    st->step.varealinc = 0.04;
    st->step.vwidrealinc = 0.0;
    st->step.vpearlrealinc = 1e-100;
    totals();
    before = kinetics::step_values(st->step);
  }
  // the totals as the bookkeeping and the step form them
  void totals() {
    kinetics::Step& s = st->step;
    s.vtotferrite = (s.vwidreal + s.vwidrealinc) + (s.vareal + s.varealinc) +
                    (s.vpearlreal + s.vpearlrealinc);
    s.percentrans = 100.0 * s.vtotferrite;
    s.vtotareal = s.vareal + s.varealinc;
    s.vtotwidreal = s.vwidreal + s.vwidrealinc;
    s.vtotpearlreal = s.vpearlreal + s.vpearlrealinc;
  }
};

TEST(SettleStep, AStepPastTheAusteniteIsScaledToIt) {
  // extended increments of 2.24 in all against 0.7 of austenite left
  SettleCase c;
  RunState& st = *c.st;
  st.step.vareal = 0.2 + 1.5;
  st.step.vwidreal = 0.05 + 0.6;
  st.step.vpearlreal = 0.01 + 0.03;
  st.step.varealinc = 0.04 + 0.11;
  c.totals();
  const kinetics::EarlyEnd end = settle_step(st, c.before);
  EXPECT_EQ(end.why, kinetics::EarlyEnd::Why::total_past_one);
  EXPECT_NEAR(end.value, 0.3 + 2.24, 1e-15);
  // the total is 1, never above it, and leaves no negative austenite
  EXPECT_LE(st.step.vtotferrite, 1.0);
  EXPECT_GE(st.step.vtotferrite, 1.0 - 4e-16);
  EXPECT_GE(1.0 - (st.step.vtotareal + st.step.vtotwidreal) - st.step.vtotpearlreal, 0.0);
  EXPECT_EQ(st.step.percentrans, 100.0 * st.step.vtotferrite);
  // the step's split between the phases is kept: 1.5 : 0.6 : 0.03 : 0.11
  const double k = (st.step.vareal - 0.2) / 1.5;
  EXPECT_NEAR(k, 0.7 / 2.24, 1e-15);
  EXPECT_NEAR(st.step.vwidreal, 0.05 + k * 0.6, 1e-16);
  EXPECT_NEAR(st.step.vpearlreal, 0.01 + k * 0.03, 1e-16);
  EXPECT_NEAR(st.step.varealinc, 0.04 + k * 0.11, 1e-16);
  EXPECT_EQ(st.step.vwidrealinc, 0.0);
  // and the run finishes on the carbon of the step before
  EXPECT_EQ(st.step.ifinish, 1);
  EXPECT_EQ(st.step.cinf, 0.0011);
  EXPECT_EQ(kinetics::early_end_line(st.step, end),
            "the ferrite stage ended at step 38 (612.3 C): the transformed fraction would be "
            "2.54, more than the austenite left; the step's growth is scaled to fill it");
}

TEST(SettleStep, ATotalJustPastOneSaysSo) {
  SettleCase c;
  for (const auto& [total, shown] : {std::pair<double, const char*>{1.0004, "1.0004"},
                                     {1.0000000123, "1.00000001"},
                                     {53.0612, "53.1"}}) {
    const kinetics::EarlyEnd end{kinetics::EarlyEnd::Why::total_past_one, total};
    EXPECT_EQ(kinetics::early_end_line(c.st->step, end),
              std::string("the ferrite stage ended at step 38 (612.3 C): the transformed fraction "
                          "would be ") + shown + ", more than the austenite left; the step's "
                          "growth is scaled to fill it");
  }
}

TEST(SettleStep, AnImpossibleAusteniteCarbonFinishesTheStep) {
  // a mass balance of the ferrite (f = 0.29 of carbon 0.0001) that leaves
  // the remaining austenite more than 2 wt%, less than none, or no number
  struct Case {
    double cbar;
    int ith;          // the analytic comparison, which shows the carbon only
    const char* why;  // nullptr: the step goes on with the mass balance
  };
  const Case cases[] = {
      {0.0141, 0, nullptr},  // 1.98 wt%
      {0.0150, 0, "the remaining austenite's carbon would be 2.11 wt%"},
      {0.00002, 0, "the remaining austenite's carbon would be -0.00127 wt%"},
      {nan, 0, "the remaining austenite's carbon would not be a number"},
      {0.0150, 1, nullptr},
      {nan, 3, "the remaining austenite's carbon would not be a number"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.cbar) + " " + std::to_string(k.ith));
    SettleCase c;
    RunState& st = *c.st;
    st.answers.cbar = k.cbar;
    st.answers.ith = k.ith;
    const kinetics::EarlyEnd end = settle_step(st, c.before);
    if (k.why == nullptr) {
      EXPECT_EQ(end.why, kinetics::EarlyEnd::Why::none);
      EXPECT_EQ(st.step.ifinish, 0);
      EXPECT_EQ(st.step.cinf, (k.cbar - 0.0001 * 0.29) / (1.0 - 0.29));
      continue;
    }
    EXPECT_EQ(end.why, kinetics::EarlyEnd::Why::carbon_out_of_range);
    EXPECT_EQ(st.step.ifinish, 1);
    EXPECT_EQ(st.step.cinf, 0.0011);  // the carbon of the step before
    EXPECT_EQ(st.step.vareal, 0.2);   // the fractions as computed
    EXPECT_EQ(kinetics::early_end_line(st.step, end),
              std::string("the ferrite stage ended at step 38 (612.3 C): ") + k.why);
  }
}

TEST(SettleStep, AStepOfNoNumbersIsLeftToBeDropped) {
  using kinetics::Step;
  for (double Step::*field :
       {&Step::vwidreal, &Step::vpearlrealinc, &Step::vtotferrite, &Step::trantemp}) {
    SettleCase c;
    RunState& st = *c.st;
    st.step.*field = nan;
    const kinetics::EarlyEnd end = settle_step(st, c.before);
    EXPECT_EQ(end.why, kinetics::EarlyEnd::Why::not_a_number);
    EXPECT_EQ(st.step.ifinish, 0);
    EXPECT_EQ(st.step.cinf, 0.0011);
    // dropping it gives the values of the step before back
    kinetics::restore_step_values(st.step, c.before);
    EXPECT_TRUE(kinetics::step_is_finite(st.step));
    EXPECT_EQ(kinetics::step_values(st.step), c.before);
  }
  SettleCase c;
  c.st->step.i2 = 2;
  c.st->step.trantemp = nan;
  EXPECT_EQ(kinetics::early_end_line(c.st->step, {kinetics::EarlyEnd::Why::not_a_number, 0.0}),
            "the ferrite stage ended at step 2 (NaN C): its fractions are not numbers; the "
            "results are those of step 1");
}

}  // namespace
