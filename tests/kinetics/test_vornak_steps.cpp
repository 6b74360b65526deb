// Pieces of the kinetics program's time step on a run state of their own:
// cooling laws and step lengths, the table interpolation, the finish tests
// and the floor, the nucleation rates, the analytic comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "console_capture.hpp"
#include "kinetics/diffusivity.hpp"
#include "kinetics/vornak.hpp"
#include "thermo/omega.hpp"
#include "thermo/report.hpp"

namespace {

using kinetics::RunState;

const double nan = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<RunState> fresh_state() { return std::make_unique<RunState>(); }

// The model's constants, as the program sets them before its dialogue.
void constants(RunState& st) { kinetics::set_constants(st); }

TEST(RunState, StartsAtZero) {
  auto st = fresh_state();
  EXPECT_EQ(st->time, 0.0);
  EXPECT_EQ(st->iflagpearlsoon, 0);
  EXPECT_EQ(st->widgo, 0.0);
  EXPECT_EQ(st->para1[1], 0.0);
  EXPECT_EQ(st->widincivolss[kinetics::max_steps], 0.0);
  EXPECT_EQ(st->stctemp[39], 0.0);
  EXPECT_EQ(st->sim.vaext, 0.0);
  EXPECT_EQ(st->pearlst.im, 0);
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
  st->timestepinitial = 0.1;
  const double want[] = {0.104, 0.10816, 0.1124864};
  double time = 0.0;
  for (st->i2 = 1; st->i2 <= 3; ++st->i2) {
    kinetics::step_length(*st);
    EXPECT_NEAR(st->dtime, want[st->i2 - 1], 1e-15) << "step " << st->i2;
    EXPECT_EQ(st->pretime, time);
    time = time + st->dtime;
    EXPECT_EQ(st->time, time);
  }
  // a step that begins with the counter at 1 lasts 1.04/25 of the one before,
  // and the next one again while it stays at 1; from 2 on the growth resumes
  const double before = st->dtime;
  st->iflagpearlsoon = 1;
  kinetics::step_length(*st);
  EXPECT_EQ(st->dtime, before / 25.0 * 1.04);
  ++st->i2;
  kinetics::step_length(*st);
  EXPECT_EQ(st->dtime, before / 25.0 * 1.04 / 25.0 * 1.04);
  st->iflagpearlsoon = 2;
  const double shortened = st->dtime;
  kinetics::step_length(*st);
  EXPECT_EQ(st->dtime, shortened * 1.04);
}

TEST(StepTemperature, MeanOfTheStepsStartAndEnd) {
  // linear cooling at 30 degC/min, converted once to 0.5 degC/s
  auto st = fresh_state();
  st->iheat = 2;
  st->starttemp = 780.0;
  st->coolrate = 30.0 / 60.0;
  st->timestepinitial = 0.1;
  for (st->i2 = 1; st->i2 <= 3; ++st->i2) {
    const double start = st->i2 == 1 ? 780.0 : st->lowstep2;
    kinetics::step_length(*st);
    kinetics::step_temperature(*st);
    EXPECT_EQ(st->lowstep2, 780.0 - 0.5 * st->time);
    EXPECT_EQ(st->trantemp, (start + st->lowstep2) / 2.0);
    EXPECT_EQ(st->abstemp, st->trantemp + 273.0);
  }

  // natural cooling: each step starts where the last one ended
  auto nat = fresh_state();
  nat->iheat = 1;
  nat->starttemp = 800.0;
  nat->tempintp = 200.0;
  nat->c1 = 4359.0;
  nat->c2 = 1.51;
  nat->heatin = 0.95 * 1000.0 * 29.0 / 0.0092;
  nat->timestepinitial = 0.1;
  nat->i2 = 1;
  kinetics::step_length(*nat);
  kinetics::step_temperature(*nat);
  EXPECT_NEAR(nat->lowstep, 797.6351689126433, 1e-9);
  EXPECT_EQ(nat->trantemp, (800.0 + nat->lowstep) / 2.0);
  const double end1 = nat->lowstep;
  nat->i2 = 2;
  kinetics::step_length(*nat);
  kinetics::step_temperature(*nat);
  EXPECT_EQ(nat->highstep, end1);
  EXPECT_EQ(nat->lowstep,
            kinetics::flowstep(end1, 0.10816, nat->heatin, 4359.0, 1.51, 200.0));

  // isothermal: the hold temperature whatever the start
  auto iso = fresh_state();
  iso->iheat = 3;
  iso->tempisothermal = 650.0;
  iso->starttemp = 800.0;
  iso->i2 = 1;
  kinetics::step_temperature(*iso);
  EXPECT_EQ(iso->trantemp, 650.0);
  EXPECT_EQ(iso->abstemp, 923.0);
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
  st->mtick = 1.0;
  st->vtotferrite = 0.42;
  st->cinf = 0.003;
  kinetics::finish_tests(*st);
  EXPECT_EQ(st->ifinish, 1);
  EXPECT_EQ(st->vmartretaus, 0.42);
  EXPECT_EQ(st->cinf, 0.003);
}

TEST(FinishTests, NearlyComplete) {
  auto st = fresh_state();
  st->vtotferrite = 0.998;
  st->vtotpearlreal = 0.2;
  st->cinf = 0.003;
  kinetics::finish_tests(*st);
  EXPECT_EQ(st->ifinish, 1);
  EXPECT_EQ(st->cinf, 0.003);
  EXPECT_EQ(st->vmartretaus, 0.0);
}

TEST(FinishTests, LeverRuleWithoutPearlite) {
  // 0.998 of the lever-rule fraction ends a run without pearlite
  auto st = fresh_state();
  st->peqvolfracferr = 0.5;
  st->vtotferrite = 0.499;
  st->cinf = 0.003;
  kinetics::finish_tests(*st);
  EXPECT_EQ(st->ifinish, 1);
  EXPECT_EQ(st->stopreac, 0.998 * 0.5);
  EXPECT_EQ(st->cinf, 0.003);
  // with pearlite the lever rule does not end it
  auto p = fresh_state();
  p->voltot = 1.0;
  p->peqvolfracferr = 0.5;
  p->vtotferrite = 0.499;
  p->vtotpearlreal = 1e-300;
  kinetics::finish_tests(*p);
  EXPECT_EQ(p->ifinish, 0);
}

TEST(FinishTests, CarbonMassBalanceOfTheRemainingAustenite) {
  auto st = fresh_state();
  st->voltot = 1.0;
  st->cbar = 0.001;
  st->cxyx = 0.0001;
  st->peqvolfracferr = 0.9;
  st->vtotferrite = 0.35;
  st->vtotpearlreal = 0.05;
  st->ith = 7;  // no analytic comparison
  kinetics::finish_tests(*st);
  EXPECT_EQ(st->ifinish, 0);
  const double f = 0.35 - 0.05;
  EXPECT_EQ(st->totcarbferr, 0.0001 * f);
  EXPECT_EQ(st->cinf, (0.001 - 0.0001 * f) / (1.0 - f));
  EXPECT_EQ(st->theory, 0.0);
}

TEST(Floor, RaisesTheListedValuesOnly) {
  auto st = fresh_state();
  st->i2 = 3;
  st->vareal = 0.0;
  st->varealinc = -1e-20;
  st->vwidreal = nan;
  st->vwidrealinc = 0.3;
  st->vpearlreal = 0.0;
  st->vpearlrealinc = -2e-200;
  st->vtotpearlreal = 0.0;
  st->theory = 0.0;
  st->cinf = 0.0;
  st->grwid[3] = -2e-6;
  st->grpearl[2] = 0.0;
  st->riagbss[3] = 0.0;
  kinetics::floor_step(*st);
  for (double v : {st->vareal, st->varealinc, st->vtotareal, st->vtotwidreal, st->vtotferrite,
                   st->vmartretaus, st->percentrans, st->para1[3], st->para3[3], st->diffusy[3],
                   st->via[3], st->viwid[3], st->vipearl[3], st->grwid[3], st->grpearl[3]}) {
    EXPECT_EQ(v, 1e-100);
  }
  EXPECT_TRUE(std::isnan(st->vwidreal));
  EXPECT_EQ(st->vwidrealinc, 0.3);
  EXPECT_EQ(st->vpearlreal, 0.0);
  EXPECT_EQ(st->vpearlrealinc, -2e-200);
  EXPECT_EQ(st->vtotpearlreal, 0.0);
  EXPECT_EQ(st->theory, 0.0);
  EXPECT_EQ(st->cinf, 0.0);
  EXPECT_EQ(st->grpearl[2], 0.0);   // another step's element
  EXPECT_EQ(st->riagbss[3], 0.0);   // not a listed array
  EXPECT_EQ(st->viinca[3], 0.0);
}

// The boundary nucleation of one step at 1000 K: gmax -500 J/mol, 0.033
// J/m^2, shape factor 0.333, 1e-8 of the boundary sites, activation energy
// answer 200, at 10 s; no inclusions and no plates.
class Nucleation : public testing::Test {
 protected:
  void SetUp() override {
    constants(*st);
    st->i2 = 1;
    st->abstemp = 1000.0;
    st->trantemp = 727.0;
    st->gmax[1] = -500.0;
    st->ufafenergy = 0.033;
    st->shapegb = 0.333;
    st->shapeinc = 0.45;
    st->frac = 1e-8;
    st->qmol = 200.0;
    st->qq = 200.0 * 1000.0 / st->na;
    st->time = 10.0;
    st->obound = 2e4;
    st->diamean = 1e-6;
  }
  std::unique_ptr<RunState> st = fresh_state();
};

TEST_F(Nucleation, WorkedExampleAtTheBoundaries) {
  kinetics::nucleation_rates(*st);
  EXPECT_NEAR(st->gmax1vol[1], -7.0368e7, 0.0001e7);
  EXPECT_NEAR(st->aebgb, 4.0493e-20, 0.0001e-20);
  EXPECT_NEAR(st->etgb, -26.988, 0.001);
  EXPECT_NEAR(st->rcrit, 9.3792e-10, 0.0001e-10);
  EXPECT_NEAR(st->ncritvol, 292.40, 0.01);
  EXPECT_NEAR(st->onarea, 134.21, 0.01);
  EXPECT_NEAR(st->difrateatint, 9.9936e4, 0.0001e4);
  EXPECT_NEAR(st->timenucinc, 0.21388, 0.00001);
  EXPECT_NEAR(st->adjust, 0.97884, 0.00001);
  EXPECT_NEAR(st->riagbss[1], 4.7110e12, 0.0001e12);
  EXPECT_NEAR(st->riagbss[1] / st->adjust, 4.8129e12, 0.0001e12);
  EXPECT_EQ(st->via[1], st->riagbss[1]);
  // no pearlite without its flag, no plate nuclei without theirs, no inclusions
  EXPECT_EQ(st->vipearl[1], 0.0);
  EXPECT_EQ(st->riapearlgbss[1], 0.0);
  EXPECT_EQ(st->grpearl[1], 0.0);
  EXPECT_GT(st->widiareass[1], 0.0);
  EXPECT_EQ(st->viwid[1], 0.0);
  EXPECT_EQ(st->grwid[1], 0.0);
  for (double v : {st->noinc1vol, st->rincsites1vol, st->totincarea1vol, st->rivincss[1],
                   st->viinca[1], st->viincpearl[1], st->widincivolss[1], st->viincwid[1]}) {
    EXPECT_EQ(v, 0.0);
  }
}

TEST_F(Nucleation, FlagsSwitchPearliteAndPlates) {
  st->pearltick = 1.0;
  st->wtickn = 1.0;
  st->vel = 3e-6;
  st->vincfrac = 1e-3;
  st->actfracinc = 0.5;
  kinetics::nucleation_rates(*st);
  EXPECT_EQ(st->vipearl[1], 0.01 * st->riagbss[1]);
  EXPECT_EQ(st->viincpearl[1], 0.01 * st->rivincss[1]);
  EXPECT_EQ(st->grpearl[1], 3e-6);
  EXPECT_EQ(st->viwid[1], st->widiareass[1]);
  EXPECT_EQ(st->viincwid[1], st->widincivolss[1]);
  EXPECT_GT(st->viinca[1], 0.0);
  // the inclusion count uses the sphere factor in single precision
  const float sphere = (4.0f / 3.0f) * 3.141593f;
  EXPECT_EQ(st->noinc1vol, 1e-3 / (static_cast<double>(sphere) * (0.5e-6 * 0.5e-6 * 0.5e-6)));
  EXPECT_EQ(st->gmaxinc[1], -500.0);

  // inclusions present but none effective: no inclusion nucleation at all
  auto none = fresh_state();
  *none = *st;
  none->actfracinc = 0.0;
  kinetics::nucleation_rates(*none);
  EXPECT_GT(none->totincarea1vol, 0.0);
  for (double v : {none->viinca[1], none->viincpearl[1], none->viincwid[1], none->widinciareass[1]}) {
    EXPECT_EQ(v, 0.0);
  }
}

TEST_F(Nucleation, NoDrivingForceNucleatesNothing) {
  st->gmax[1] = 0.0;
  st->pearltick = 1.0;
  kinetics::nucleation_rates(*st);
  EXPECT_EQ(st->adjust, 0.0);
  EXPECT_EQ(st->riagbss[1], 0.0);
  EXPECT_EQ(st->via[1], 0.0);
  EXPECT_EQ(st->vipearl[1], 0.0);
  EXPECT_FALSE(std::isnan(st->viinca[1]));
}

TEST_F(Nucleation, PositiveDrivingForceTakesTheSameBarrier) {
  kinetics::nucleation_rates(*st);
  const double barrier = st->aebgb;
  st->gmax[1] = 500.0;
  kinetics::nucleation_rates(*st);
  EXPECT_EQ(st->aebgb, barrier);
  EXPECT_LT(st->rcrit, 0.0);
  EXPECT_TRUE(std::isfinite(st->timenucinc));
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
    kinetics::StepArray* all[n] = {&st.diffusy, &st.para1, &st.para3, &st.grwid,
                                   &st.grpearl, &st.via,   &st.viwid, &st.vipearl,
                                   &st.viinca,  &st.viincwid, &st.viincpearl};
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
    st->ith = k.ith;
    st->i2 = 4;
    st->cbar = 0.001;
    st->cinf = 0.0017;
    for (int a = 0; a < n; ++a) {
      array(*st, a)[1] = 10.0 + a;
      array(*st, a)[4] = 100.0 + a;
    }
    kinetics::analytic_reset(*st);
    const bool on = k.ith >= 1 && k.ith <= 6;
    EXPECT_EQ(st->cinf, on ? 0.001 : 0.0017) << "ith " << k.ith;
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
  st->i2 = 3;
  st->time = 20.0;
  st->viinca[1] = 1e6;
  st->para3[1] = 0.5;
  st->diffusy[1] = 1e-11;
  st->viincwid[1] = 1e6;
  st->grwid[1] = 1e-5;
  st->viincpearl[3] = 2e6;
  st->grpearl[3] = 1e-6;

  st->ith = 2;
  kinetics::analytic_theory(*st);
  const double pi = 3.141592654;
  double nv = -(8.0 * pi / 15.0) * 1e6 * (0.5 * 0.5 * 0.5) * std::pow(1e-11, 1.5) * std::pow(20.0, 2.5);
  EXPECT_EQ(st->newval, nv);
  EXPECT_EQ(st->theory, 1.0 - std::exp(nv));

  st->ith = 4;
  kinetics::analytic_theory(*st);
  EXPECT_NEAR(st->newval, -0.25 * 1e6 * 1e-15 * 0.05 * 160000.0, 1e-18);
  EXPECT_EQ(st->theory, 1.0 - std::exp(st->newval));

  st->ith = 6;
  kinetics::analytic_theory(*st);
  EXPECT_NEAR(st->newval, -(pi / 3.0) * 2e6 * 1e-18 * 160000.0, 1e-21);

  // a selector outside 1 to 6 leaves theory as it was
  st->theory = 0.25;
  st->ith = 7;
  kinetics::analytic_theory(*st);
  EXPECT_EQ(st->theory, 0.25);
}

// The boundary cases against a plain trapezoid of the same integrand.
TEST(AnalyticTheory, BoundaryCasesIntegrateOverThePlanes) {
  auto st = fresh_state();
  constants(*st);
  st->i2 = 2;
  st->time = 5.0;
  st->obound = 2e4;
  st->via[1] = 1e10;
  st->para1[1] = 0.4;
  st->diffusy[1] = 1e-11;
  st->ith = 1;
  kinetics::analytic_theory(*st);
  double sum = 0.0005 * (kinetics::funcparab(0.0, 1e10, 3.0, 0.4, 1e-11, 5.0) +
                         kinetics::funcparab(1.0, 1e10, 3.0, 0.4, 1e-11, 5.0));
  for (int i = 1; i < 1000; ++i) sum += 0.001 * kinetics::funcparab(i * 0.001, 1e10, 3.0, 0.4, 1e-11, 5.0);
  EXPECT_EQ(st->sum, sum);
  double ext = 2e4 * 2.0 * 0.4 * std::sqrt(1e-11) * std::sqrt(5.0) * sum;
  EXPECT_EQ(st->valphaext, ext);
  EXPECT_EQ(st->theory, 1.0 * (1.0 - std::exp(-ext / 1.0)));
  EXPECT_GT(st->theory, 0.0);
  EXPECT_LT(st->theory, 1.0);

  // no nucleation: nothing in theory
  st->via[1] = 0.0;
  kinetics::analytic_theory(*st);
  EXPECT_EQ(st->theory, 0.0);
}

}  // namespace

namespace {

// The interface stretch for the C-Mn weld metal (0.07 C, 0.3 Si, 1.2 Mn) with
// the tables of its thermodynamic report.
class Interface : public testing::Test {
 protected:
  void SetUp() override {
    constants(*st);
    st->c = thermo::Composition{0.07, 0.3, 1.2, 0.0, 0.0, 0.0, 0.0, 0.0};
    st->newec = st->c;
    run_unattended([&] {
      thermo::torv46(st->newec, st->ws, st->bs, st->ms, st->t10, st->t20, st->w, st->stctemp,
                     st->stxeq, st->stxeq2);
    });
    st->cbar = 0.07 / 100.0;
  }
  void step(int i2, double trantemp) {
    st->i2 = i2;
    st->trantemp = trantemp;
    st->abstemp = trantemp + 273.0;
    run_unattended([&] { kinetics::interface_and_driving_forces(*st); });
  }
  // The diffusivity (m^2/s) at grid point k as computed before any repair.
  double raw(int k) const {
    double cint = (st->cxyy - st->cinf) / 50.0;
    thermo::Composition bc{100.0 * (st->cxyy - cint * (k - 1)), 0.3, 1.2, 0.0, 0.0, 0.0, 0.0, 0.0};
    double w = 0.0, xbar = 0.0, t10 = 0.0, t20 = 0.0;
    thermo::omega(bc, w, xbar, t10, t20, 0);
    double d = 0.0;
    kinetics::diffus(d, bc[thermo::C], st->abstemp, w);
    return d * 1e-4;
  }
  std::unique_ptr<RunState> st = fresh_state();
};

TEST_F(Interface, StepOneStartsFromTheSteelsCarbon) {
  step(1, 700.0);
  EXPECT_EQ(st->cinf, st->cbar);
  EXPECT_GT(st->cxyy, st->cbar);
  EXPECT_EQ(st->peqvolfracferr, (st->cxyy - st->cbar) / (st->cxyy - st->cxyx));
  // no repair at 700 degC: the mean of the first 50 points
  double sum = 0.0;
  for (int k = 1; k <= 50; ++k) {
    EXPECT_EQ(st->dif[k], raw(k)) << k;
    sum += st->dif[k];
  }
  EXPECT_NEAR(st->diffusy[1], sum / 50.0, 1e-12 * sum / 50.0);
  EXPECT_EQ(st->para3[1], std::sqrt(2.0 * (st->cinf - st->cxyy) / (st->cxyx - st->cinf)));
  EXPECT_GT(st->para1[1], 0.0);
  EXPECT_LT(st->gmax[1], 0.0);
  EXPECT_LE(st->fto, 0.0);
  EXPECT_EQ(st->mtick, 0.0);
}

// At 200 degC the grid's high-carbon end lies where the quasi-chemical
// diffusivity is negative, the interface point included: with no
// non-negative value before it the interface point takes 0, the points up to
// the fifth the first non-negative value before them (that 0), and the later
// ones the value five points back, so the whole negative run reads 0.
TEST_F(Interface, NegativeDiffusivitiesAreRepaired) {
  step(1, 200.0);
  ASSERT_LT(raw(1), 0.0);
  int first = 1;
  while (raw(first) < 0.0) ++first;
  ASSERT_GT(first, 5);
  ASSERT_LE(first, 51);
  for (int k = 1; k < first; ++k) EXPECT_EQ(st->dif[k], 0.0) << k;
  for (int k = first; k <= 51; ++k) EXPECT_EQ(st->dif[k], raw(k)) << k;
  EXPECT_GT(st->diffusy[1], 0.0);
}

TEST_F(Interface, CarbonOutsideTheGrowthRangeGrowsNothing) {
  step(1, 700.0);
  // the austenite at the interface carbon: an empty grid, the one diffusivity
  const double cxyy = st->cxyy;
  st->cinf = cxyy;
  step(2, 700.0);
  EXPECT_EQ(st->cxyy, cxyy);
  EXPECT_EQ(st->para1[2], 0.0);
  EXPECT_EQ(st->para3[2], 0.0);
  EXPECT_EQ(st->diffusy[2], st->dif[1]);
  EXPECT_GT(st->diffusy[2], 0.0);
  // the austenite below the ferrite's carbon
  st->cinf = st->cxyx / 2.0;
  step(3, 700.0);
  EXPECT_EQ(st->para1[3], 0.0);
  EXPECT_EQ(st->para3[3], 0.0);
  EXPECT_FALSE(std::isnan(st->diffusy[3]));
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
    st->i2 = 38;
    st->trantemp = 612.34;
    st->cbar = 0.0007;
    st->cinf = 0.0011;
    st->carb = 0.11;
    st->cxyx = 0.0001;
    st->peqvolfracferr = 0.9;
    st->vareal = 0.2;
    st->vwidreal = 0.05;
    st->vpearlreal = 0.01;
    st->varealinc = 0.04;
    st->vwidrealinc = 0.0;
    st->vpearlrealinc = 1e-100;
    totals();
    before = kinetics::step_values(*st);
  }
  // the totals as the bookkeeping and the step form them
  void totals() {
    RunState& s = *st;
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
  st.vareal = 0.2 + 1.5;
  st.vwidreal = 0.05 + 0.6;
  st.vpearlreal = 0.01 + 0.03;
  st.varealinc = 0.04 + 0.11;
  c.totals();
  const kinetics::EarlyEnd end = kinetics::settle_step(st, c.before);
  EXPECT_EQ(end.why, kinetics::EarlyEnd::Why::total_past_one);
  EXPECT_NEAR(end.value, 0.3 + 2.24, 1e-15);
  // the total is 1, never above it, and leaves no negative austenite
  EXPECT_LE(st.vtotferrite, 1.0);
  EXPECT_GE(st.vtotferrite, 1.0 - 4e-16);
  EXPECT_GE(1.0 - (st.vtotareal + st.vtotwidreal) - st.vtotpearlreal, 0.0);
  EXPECT_EQ(st.percentrans, 100.0 * st.vtotferrite);
  // the step's split between the phases is kept: 1.5 : 0.6 : 0.03 : 0.11
  const double k = (st.vareal - 0.2) / 1.5;
  EXPECT_NEAR(k, 0.7 / 2.24, 1e-15);
  EXPECT_NEAR(st.vwidreal, 0.05 + k * 0.6, 1e-16);
  EXPECT_NEAR(st.vpearlreal, 0.01 + k * 0.03, 1e-16);
  EXPECT_NEAR(st.varealinc, 0.04 + k * 0.11, 1e-16);
  EXPECT_EQ(st.vwidrealinc, 0.0);
  // and the run finishes on the carbon of the step before
  EXPECT_EQ(st.ifinish, 1);
  EXPECT_EQ(st.cinf, 0.0011);
  EXPECT_EQ(kinetics::early_end_line(st, end),
            "the ferrite stage ended at step 38 (612.3 C): the transformed fraction would be "
            "2.54, more than the austenite left; the step's growth is scaled to fill it");
}

TEST(SettleStep, ATotalJustPastOneSaysSo) {
  SettleCase c;
  for (const auto& [total, shown] : {std::pair<double, const char*>{1.0004, "1.0004"},
                                     {1.0000000123, "1.00000001"},
                                     {53.0612, "53.1"}}) {
    EXPECT_EQ(kinetics::early_end_line(*c.st, {kinetics::EarlyEnd::Why::total_past_one, total}),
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
    st.cbar = k.cbar;
    st.ith = k.ith;
    const kinetics::EarlyEnd end = kinetics::settle_step(st, c.before);
    if (k.why == nullptr) {
      EXPECT_EQ(end.why, kinetics::EarlyEnd::Why::none);
      EXPECT_EQ(st.ifinish, 0);
      EXPECT_EQ(st.cinf, (k.cbar - 0.0001 * 0.29) / (1.0 - 0.29));
      continue;
    }
    EXPECT_EQ(end.why, kinetics::EarlyEnd::Why::carbon_out_of_range);
    EXPECT_EQ(st.ifinish, 1);
    EXPECT_EQ(st.cinf, 0.0011);  // the carbon of the step before
    EXPECT_EQ(st.vareal, 0.2);   // the fractions as computed
    EXPECT_EQ(kinetics::early_end_line(st, end),
              std::string("the ferrite stage ended at step 38 (612.3 C): ") + k.why);
  }
}

TEST(SettleStep, AStepOfNoNumbersIsLeftToBeDropped) {
  for (double RunState::*field : {&RunState::vwidreal, &RunState::vpearlrealinc,
                                  &RunState::vtotferrite, &RunState::trantemp}) {
    SettleCase c;
    RunState& st = *c.st;
    st.*field = nan;
    const kinetics::EarlyEnd end = kinetics::settle_step(st, c.before);
    EXPECT_EQ(end.why, kinetics::EarlyEnd::Why::not_a_number);
    EXPECT_EQ(st.ifinish, 0);
    EXPECT_EQ(st.cinf, 0.0011);
    // dropping it gives the values of the step before back
    kinetics::restore_step_values(st, c.before);
    EXPECT_TRUE(kinetics::step_is_finite(st));
    EXPECT_EQ(kinetics::step_values(st), c.before);
  }
  SettleCase c;
  c.st->i2 = 2;
  c.st->trantemp = nan;
  EXPECT_EQ(kinetics::early_end_line(*c.st, {kinetics::EarlyEnd::Why::not_a_number, 0.0}),
            "the ferrite stage ended at step 2 (NaN C): its fractions are not numbers; the "
            "results are those of step 1");
}

}  // namespace
