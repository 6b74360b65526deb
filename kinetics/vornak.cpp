/*
 * Runs a time-stepped simulation of austenite transforming on cooling, from the dialogue to the
 * result files. One zeroed RunState carries everything: the answers and the thermodynamic table
 * fix the starting temperature, then each step builds on the values the step before left. Within a
 * step the clock comes first, then the temperature, the interface, the nucleation rates and the
 * bookkeeping, since each uses what the earlier ones wrote. The outcome is then settled, floored
 * and written, in that order. A snapshot taken at the start of the step lets an overshooting step
 * be scaled and an unusable one be dropped.
 */
#include "kinetics/vornak.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "chainfiles/inpvornak.hpp"
#include "dialogue/answers.hpp"
#include "dialogue/dialogue.hpp"
#include "kinetics/answers.hpp"
#include "kinetics/constants.hpp"
#include "platform/program.hpp"
#include "thermo/activity.hpp"
#include "thermo/constants.hpp"
#include "thermo/conversion.hpp"
#include "thermo/report.hpp"

namespace kinetics {

// The loop is cut to max_steps, so this check keeps a larger max_steps from running past the
// cohort tables.
static_assert(max_steps <= max_cohorts, "every step books one cohort");

// With u = T - tempintp, u^(1-c2) changes linearly in time, which is what pa - pb computes. For c2
// = 1.51 the exponent is negative, so pb is negative and u falls: from u = 600 with heatin 5.99e6,
// one second gives about 588.8. A start at tempintp stays there, because the infinite power comes
// back as 0; a start below it gives NaN.
double flowstep(double highstep, double dtime, double heatin, double c1, double c2,
                double tempintp) {
  double a = 1.0 - c2;
  double pa = std::pow(highstep - tempintp, a);
  double pb = dtime * (c1 * a / heatin);
  double pc = std::pow(pa - pb, 1.0 / a);
  return pc + tempintp;
}

void interpol(const ReportTable& ordinate, const ReportTable& abscissa, double x, double& result) {
  for (int i = 0; i + 1 < static_cast<int>(abscissa.size()); ++i) {
    // Only a rising pair of abscissas can pass this test; a falling pair is skipped. With
    // abscissas 500 and 520, ordinates 0.04 and 0.03 and x = 510, m is -0.0005, c is 0.29 and the
    // result 0.035.
    if (abscissa[i] <= x && x <= abscissa[i + 1] && abscissa[i] != abscissa[i + 1]) {
      double m = (ordinate[i] - ordinate[i + 1]) / (abscissa[i] - abscissa[i + 1]);
      double c = ordinate[i] - m * abscissa[i];
      result = m * x + c;
      return;
    }
  }
}

void set_constants(Constants& model) {
  model.aver = 2.0;
  model.pi = pi_kinetics;
  model.gasc = thermo::r_gas_kinetics;
  model.bolt = boltzmann_nucleation;
  model.plan = planck_nucleation;
  model.na = avogadro;
  model.densteel = 7860.0;
  model.arwid = aspect_plate;
  model.ar = aspect_allotriomorph;
  model.arpearl = aspect_pearlite;
  model.voltot = total_volume;
  model.modnucpearl = 0.01;
}

void step_length(Step& step, const Answers& ans) {
  // The growth below applies to step 1 as well, so an answer of 1 s gives a first step of 1.04 s
  // and a second of 1.0816 s.
  if (step.i2 == 1) step.dtime = ans.timestepinitial;
  // The cut is made in the length that carries over. Once the counter leaves 1, the steps grow
  // again from the short length at 4 % each, and take about 82 steps to regain a factor of 25.
  if (step.iflagpearlsoon == 1) step.dtime = step.dtime / 25.0;
  step.dtime = step.dtime * 1.04;
  step.pretime = step.time;
  step.time = step.time + step.dtime;
}

// Needs step_length to have run first, since it reads the step's length or its end time.
void step_temperature(Step& step, const Answers& ans, const Report& rep) {
  switch (ans.iheat) {
    case 1:
      // Each step starts where the last one ended, so lowstep must survive from step to step.
      step.highstep = step.i2 == 1 ? rep.starttemp : step.lowstep;
      step.lowstep = flowstep(step.highstep, step.dtime, ans.heatin, ans.c1, ans.c2, ans.tempintp);
      step.trantemp = (step.highstep + step.lowstep) / 2.0;
      break;
    case 2:
      step.highstep2 = step.i2 == 1 ? rep.starttemp : step.lowstep2;
      // Computed from the total time rather than from the previous step, so rounding does not
      // build up. From 800 degC at 1 degC/s, a first step of 1.04 s ends at 798.96 and stands at
      // 799.48.
      step.lowstep2 = rep.starttemp - ans.coolrate * step.time;
      step.trantemp = (step.highstep2 + step.lowstep2) / 2.0;
      break;
    default:
      step.trantemp = ans.tempisothermal;
      break;
  }
  step.abstemp = step.trantemp + thermo::kelvin_offset;
}

EarlyEnd finish_tests(Step& step, Analytic& cmp, const Answers& ans, const Constants& model,
                      const Interface& ifc, const StepArrays& arr) {
  // Comes before the other tests so that the transformed fraction at the martensite start is
  // recorded even when the total would finish the step by itself.
  if (ifc.mtick) {
    step.vmartretaus = step.vtotferrite;
    step.ifinish = true;
    return {};
  }
  if (step.vtotferrite >= 0.998) {
    step.ifinish = true;
    return {};
  }
  step.stopreac = 0.998 * ifc.peqvolfracferr;
  // The lever-rule limit concerns ferrite alone, so it is dropped as soon as pearlite has formed;
  // from then on the 0.998 test on the total applies.
  if (step.vtotpearlreal == 0.0 && step.vtotferrite >= step.stopreac) {
    step.ifinish = true;
    return {};
  }
  // carbon left in the austenite by the allotriomorphic and Widmanstätten ferrite
  double f = step.vtotferrite - step.vtotpearlreal;
  step.totcarbferr = ifc.cxyx * f;
  // Pearlite is left out of both the carbon and the volume. With cbar 0.001, cxyx 0.0001, f = 0.5
  // and voltot 1, the austenite is left with 0.00095 / 0.5 = 0.0019, or 0.19 wt%.
  const double cinf = (ans.cbar - step.totcarbferr) / (model.voltot - f);
  // the analytic comparison takes the steel's carbon back in every step
  const bool shown_only = comparison_on(ans.ith);
  if (std::isnan(cinf) || (!shown_only && !(cinf >= 0.0 && cinf <= cinf_highest))) {
    // an austenite the model cannot hold: the step finishes on the carbon before
    step.ifinish = true;
    return {EarlyEnd::Why::carbon_out_of_range, 100.0 * cinf};
  }
  // Stored only after the range test, so a refused carbon never reaches the rows or the next step.
  step.cinf = cinf;
  analytic_theory(step, cmp, ans, model, arr);
  return {};
}

StepValues step_values(const Step& step) {
  StepValues v{};
  for (std::size_t k = 0; k < v.size(); ++k) v[k] = step.*step_fields[k];
  return v;
}

// Restores the fields listed in step_fields and nothing else: i2, dtime, the carried cooling
// temperatures and the flags keep their current values.
void restore_step_values(Step& step, const StepValues& v) {
  for (std::size_t k = 0; k < v.size(); ++k) step.*step_fields[k] = v[k];
}

bool step_is_finite(const Step& step) {
  // Depends on the order of step_fields, where the time, the temperature, the six fractions, their
  // total and the percentage come first. A new field belongs after those ten, or finite_fields
  // must change with it.
  for (int k = 0; k < finite_fields; ++k) {
    if (!std::isfinite(step.*step_fields[k])) return false;
  }
  return true;
}

namespace {

// The transformed total in the bookkeeping's order of summation.
double total_of(double vareal, double vwidreal, double vpearlreal, double varealinc,
                double vwidrealinc, double vpearlrealinc) {
  // Floating-point sums depend on their grouping, so a regrouped sum could land on the other side
  // of 1 in the last bit.
  return (vwidreal + vwidrealinc) + (vareal + varealinc) + (vpearlreal + vpearlrealinc);
}

// Tries of the common factor, each a little smaller than the one before,
// until the scaled fractions no longer pass 1 by rounding.
constexpr int scale_tries = 64;

}  // namespace

void scale_to_austenite(Step& step, const Constants& model, const StepValues& before) {
  // the previous step's six real fractions, as step_fields orders them
  const double b[6] = {before[2], before[3], before[4], before[5], before[6], before[7]};
  double* const v[6] = {&step.vareal,    &step.vwidreal,    &step.vpearlreal,
                        &step.varealinc, &step.vwidrealinc, &step.vpearlrealinc};
  double d[6];
  for (int k = 0; k < 6; ++k) d[k] = *v[k] - b[k];
  const double room = 1.0 - total_of(b[0], b[1], b[2], b[3], b[4], b[5]);
  const double grown = total_of(d[0], d[1], d[2], d[3], d[4], d[5]);
  // If the step before stood at 0.9 and this one reaches 1.1, room is 0.1, grown is 0.2 and k is
  // 0.5; a fraction that went from 0.6 to 0.7 then ends at 0.65.
  double k = room / grown;
  for (int t = 0; t <= scale_tries; ++t) {
    // the last try takes none of the step's growth: the step before is sound
    if (t == scale_tries) k = 0.0;
    for (int q = 0; q < 6; ++q) *v[q] = b[q] + k * d[q];
    step.vtotferrite = total_of(step.vareal, step.vwidreal, step.vpearlreal, step.varealinc,
                                step.vwidrealinc, step.vpearlrealinc);
    // Recomputed in every try because left groups the sum differently from total_of, and both have
    // to hold.
    step.vtotareal = step.vareal + step.varealinc;
    step.vtotwidreal = step.vwidreal + step.vwidrealinc;
    step.vtotpearlreal = step.vpearlreal + step.vpearlrealinc;
    // the austenite as the ferrite-stage result takes it: what is left of 1
    const double left = 1.0 - (step.vtotareal + step.vtotwidreal) - step.vtotpearlreal;
    if (step.vtotferrite <= 1.0 && left >= 0.0) break;
    // The reduction doubles with each try, from 2^-52 up to 2^-22, so k is barely changed when one
    // rounding error is all there is to remove. The cap of 30 keeps the shift within an int.
    k = k * (1.0 - 0x1p-52 * static_cast<double>(1 << (t < 30 ? t : 30)));
  }
  step.percentrans = 100.0 * step.vtotferrite / model.voltot;
}

EarlyEnd settle_step(Step& step, Analytic& cmp, const Answers& ans, const Constants& model,
                     const Interface& ifc, const StepArrays& arr, const StepValues& before) {
  // Returns before the finish tests, so neither the carbon nor the comparison is computed from bad
  // fractions.
  if (!step_is_finite(step)) return {EarlyEnd::Why::not_a_number, 0.0};
  EarlyEnd end;
  if (step.vtotferrite > 1.0) {
    end = {EarlyEnd::Why::total_past_one, step.vtotferrite};
    scale_to_austenite(step, model, before);
  }
  // Runs on the scaled fractions: a total brought back to 1 meets the 0.998 test, which sets
  // ifinish and ends the run after this step.
  const EarlyEnd carbon = finish_tests(step, cmp, ans, model, ifc, arr);
  // An overshoot takes precedence over a carbon message from the same step.
  return end.why != EarlyEnd::Why::none ? end : carbon;
}

std::string celsius(double t, int decimals, const char* unit) {
  // An infinite temperature is also written as NaN.
  if (!std::isfinite(t)) return std::string("NaN ") + unit;
  std::string s = plat::edit_f(t, 24, decimals);
  return s.substr(s.find_first_not_of(' ')) + " " + unit;
}

namespace {

// A transformed total past 1 with the digits that show it passes 1.
std::string past_one(double total) {
  char s[32] = "";
  // For 1.0004, three and four digits both print 1, and five digits give 1.0004, where the loop
  // stops. Seventeen digits identify any double, so a total above 1 is shown as such at the latest
  // there.
  for (int digits = 3; digits <= 17; ++digits) {
    std::snprintf(s, sizeof s, "%.*g", digits, total);
    if (std::strtod(s, nullptr) > 1.0) break;
  }
  return s;
}

}  // namespace

// Call it while the step still holds its own number and temperature: both are printed, and the
// not-a-number text names i2 - 1 as the step whose results stand.
std::string early_end_line(const Step& step, const EarlyEnd& end) {
  const std::string head = "the ferrite stage ended at step " + std::to_string(step.i2) + " (" +
                           celsius(step.trantemp) + "): ";
  char why[160];
  switch (end.why) {
    case EarlyEnd::Why::total_past_one:
      std::snprintf(why, sizeof why,
                    "the transformed fraction would be %s, more than the austenite left; "
                    "the step's growth is scaled to fill it",
                    past_one(end.value).c_str());
      break;
    case EarlyEnd::Why::carbon_out_of_range:
      if (std::isnan(end.value)) {
        std::snprintf(why, sizeof why, "the remaining austenite's carbon would not be a number");
      } else {
        std::snprintf(why, sizeof why, "the remaining austenite's carbon would be %.3g wt%%",
                      end.value);
      }
      break;
    case EarlyEnd::Why::not_a_number:
      std::snprintf(why, sizeof why,
                    "its fractions are not numbers; the results are those of step %d",
                    step.i2 - 1);
      break;
    case EarlyEnd::Why::none:
      why[0] = '\0';
      break;
  }
  return head + why;
}

// The pearlite fractions must stay out of this list: finish_tests compares their total with
// exactly 0, and a floor of 1e-100 would switch the lever-rule test off for good.
void floor_step(Step& step, StepArrays& arr) {
  raise_to_floor(step.vareal);
  raise_to_floor(step.varealinc);
  raise_to_floor(step.vwidreal);
  raise_to_floor(step.vwidrealinc);
  raise_to_floor(step.vtotareal);
  raise_to_floor(step.vtotwidreal);
  raise_to_floor(step.vtotferrite);
  raise_to_floor(step.vmartretaus);
  raise_to_floor(step.percentrans);
  const int i2 = step.i2;
  raise_to_floor(arr.para1[i2]);
  raise_to_floor(arr.para3[i2]);
  raise_to_floor(arr.diffusy[i2]);
  raise_to_floor(arr.via[i2]);
  raise_to_floor(arr.viwid[i2]);
  raise_to_floor(arr.vipearl[i2]);
  raise_to_floor(arr.grwid[i2]);
  raise_to_floor(arr.grpearl[i2]);
}

namespace {

// Asks one answer on the screen and reads it: the first value found, the
// rest of its line dropped; a null value leaves the variable as it was. A
// field that is no number ends the run, naming the answer `what`.
template <class T>
void ask(plat::Input& in, const char* prompt, T& x, const char* what) {
  plat::screen().put(plat::List().a(prompt));
  const plat::ReadEnd r = in.read({plat::v(x)});
  if (r != plat::ReadEnd::ok) in.fail(r, what);
}

// The same for an answer that the model takes only as its rule says.
template <class T>
void ask(plat::Input& in, const char* prompt, T& x, const dialogue::AnswerRule& rule) {
  ask(in, prompt, x, rule.what);
  // The check follows the read, so an answer left null is checked too, with the zero that the run
  // state started from.
  dialogue::check_answer(in, in.value_line(0), x, rule);
}

// Asks a question of the answer file and reads its answer into its place in
// the answers, checked by its rule.
void ask_answer(plat::Input& in, const chainfiles::VornakQuestion& q, Answers& ans) {
  using chainfiles::VornakAnswer;
  const char* p = q.prompt;
  // A question whose enumerator has no case here would read nothing, and the following questions
  // would then take the wrong values.
  switch (q.answer) {
    case VornakAnswer::timestep: return ask(in, p, ans.timestepinitial, answer::timestep);
    case VornakAnswer::steps: return ask(in, p, ans.inosteps, answer::steps);
    case VornakAnswer::interfacial: return ask(in, p, ans.ufafenergy, answer::interfacial);
    case VornakAnswer::activation: return ask(in, p, ans.qq, answer::activation);
    case VornakAnswer::shapegb: return ask(in, p, ans.shapegb, answer::shapegb);
    case VornakAnswer::grain: return ask(in, p, ans.mli, answer::grain);
    case VornakAnswer::frac: return ask(in, p, ans.frac, answer::frac);
    case VornakAnswer::shapeinc: return ask(in, p, ans.shapeinc, answer::shapeinc);
    case VornakAnswer::diamean: return ask(in, p, ans.diamean, answer::diamean);
    case VornakAnswer::vincfrac: return ask(in, p, ans.vincfrac, answer::vincfrac);
    case VornakAnswer::actfracinc: return ask(in, p, ans.actfracinc, answer::actfracinc);
    // Any number is usable, since a value outside 1 to 6 leaves the comparison off.
    case VornakAnswer::ith: return ask(in, p, ans.ith, answer::ith_name);
    // An unknown mode is refused in vornak, where it turns out to have no questions of its own.
    case VornakAnswer::iheat: return ask(in, p, ans.iheat, answer::iheat_name);
    case VornakAnswer::heat_input: return ask(in, p, ans.hetin, answer::heat_input);
    case VornakAnswer::interpass: return ask(in, p, ans.tempintp, answer::interpass);
    case VornakAnswer::linear_rate: return ask(in, p, ans.coolrate, answer::linear_rate);
    case VornakAnswer::isothermal: return ask(in, p, ans.tempisothermal, answer::isothermal);
  }
}

// A temperature for a message line, in degC with two decimals.
std::string degrees(double t) { return celsius(t, 2, "degC"); }

// The bookkeeping of the step and the totals of the three phases.
void book_step(Step& step, SimTrans& sim, const Answers& ans, const Constants& model,
               const StepArrays& arr) {
  const int i2 = step.i2;
  const SimTransCall call{.i2 = i2,
                          .time = step.time,
                          .pretime = step.pretime,
                          .dtime = step.dtime,
                          .para1 = arr.para1[i2],
                          .para3 = arr.para3[i2],
                          .diffusy = arr.diffusy[i2],
                          .grwid = arr.grwid[i2],
                          .grpearl = arr.grpearl[i2],
                          .ar = model.ar,
                          .arwid = model.arwid,
                          .arpearl = model.arpearl,
                          .viinca = arr.viinca[i2],
                          .viincwid = arr.viincwid[i2],
                          .viincpearl = arr.viincpearl[i2],
                          .via = arr.via[i2],
                          .viwid = arr.viwid[i2],
                          .vipearl = arr.vipearl[i2],
                          .voltot = model.voltot,
                          .obound = ans.obound};
  // the fractions as the step before left them
  SimTransResult r{.percentrans = step.percentrans,
                   .vtotferrite = step.vtotferrite,
                   .vareal = step.vareal,
                   .vwidreal = step.vwidreal,
                   .vpearlreal = step.vpearlreal,
                   .varealinc = step.varealinc,
                   .vwidrealinc = step.vwidrealinc,
                   .vpearlrealinc = step.vpearlrealinc};
  // The result record goes in holding the old fractions and comes out holding the new ones, so all
  // eight values are copied back.
  const bool booked = qev_sim_trans(sim, call, r);
  step.percentrans = r.percentrans;
  step.vtotferrite = r.vtotferrite;
  step.vareal = r.vareal;
  step.vwidreal = r.vwidreal;
  step.vpearlreal = r.vpearlreal;
  step.varealinc = r.varealinc;
  step.vwidrealinc = r.vwidrealinc;
  step.vpearlrealinc = r.vpearlrealinc;
  // the loop never runs more steps than the cohort tables hold
  if (!booked) plat::fatal("step " + std::to_string(i2) + " lies beyond the cohort tables");
  // Boundary and inclusion shares are added per phase here; finish_tests and the scaling rely on
  // these totals.
  step.vtotareal = step.vareal + step.varealinc;
  step.vtotwidreal = step.vwidreal + step.vwidrealinc;
  step.vtotpearlreal = step.vpearlreal + step.vpearlrealinc;
}

// The program's files: GBINCSIM.DAT and, in vornak3, zelk1.tmp.
struct Files {
  plat::Output gbincsim;
  plat::Output zelk1;
};

}  // namespace

void vornak(Variant variant, plat::Input& in, SimOrder order) {
  const bool history = variant == Variant::vornak3;
  Files files;
  files.gbincsim.open("GBINCSIM.DAT");
  if (history) files.zelk1.open(chainfiles::zelk1_file);
  write_gbincsim_header(files.gbincsim);

  // The 22 per-step arrays of 4001 doubles take about 700 kB, which the heap holds rather than the
  // stack. make_unique also zeroes the state, as step 1 requires.
  auto state = std::make_unique<RunState>();
  RunState& st = *state;
  Answers& ans = st.answers;
  Constants& model = st.constants;
  Report& rep = st.report;
  Step& step = st.step;
  Interface& ifc = st.interface;
  StepArrays& arr = st.arrays;
  st.sim.order = order;
  // Must precede the dialogue's conversions, which divide by model.na.
  set_constants(model);

  plat::Output& screen = plat::screen();
  screen.empty_lines(5);
  int spare = 0;
  dialogue::ElementLines lines{};
  dialogue::rcomp(in, ans.c, spare, 0, dialogue::kinetics_texts, &lines);
  dialogue::check_composition(in, ans.c, lines);

  // the questions in the order of the answer file
  for (const chainfiles::VornakQuestion& q : chainfiles::vornak_questions) ask_answer(in, q, ans);
  // Keeps the answer in kJ/mol before qq is overwritten with joules per atom: 240 kJ/mol becomes
  // about 3.99e-19 J.
  ans.qmol = ans.qq;
  ans.qq = ans.qq * 1000.0 / model.na;
  const std::span<const chainfiles::VornakQuestion> cooling =
      chainfiles::cooling_questions(ans.iheat);
  if (cooling.empty()) {
    screen.put(plat::List().a("ERROR - incorrect input !"));
    refuse_cooling_mode(in, in.value_line(0), ans.iheat);
  }
  for (const chainfiles::VornakQuestion& q : cooling) ask_answer(in, q, ans);

  // Works on a copy because the report changes it to mole fractions, while ans.c is needed in wt%
  // again below.
  rep.newec = ans.c;
  thermo::torv46(rep.newec, rep.ws, rep.bs, rep.ms, rep.t10, rep.t20, rep.w, rep.stctemp,
                 rep.stxeq, rep.stxeq2);

  write_banner(screen, model.aver);
  write_heads(screen);

  // the top of the table: the row before the first empty one, else the last
  rep.maxphtempc = rep.stctemp.back();
  for (int i = 0; i < static_cast<int>(rep.stctemp.size()); ++i) {
    // A temperature of 0 marks an empty row. If row 25 is the first such row, the top is row 24; a
    // table without one keeps its last row.
    if (rep.stctemp[i] == 0.0) {
      if (i > 0) rep.maxphtempc = rep.stctemp[i - 1];
      break;
    }
  }
  rep.stoptemp = rep.stctemp[0];
  if (rep.stctemp[0] == 0.0) {
    plat::fatal("standard input: the thermodynamic table of this steel is empty (its "
                "paraequilibrium carbon lies below the steel's at every temperature)");
  }

  rep.ec = ans.c;
  thermo::omega(rep.ec, rep.w, rep.xbar, rep.t10, rep.t20, 0);
  thermo::high(rep.ec, rep.w, rep.t10, rep.t20, rep.pae3);
  rep.starttemp = rep.pae3 < rep.maxphtempc ? rep.pae3 : rep.maxphtempc;

  if (ans.iheat == 1) {
    ans.c1 = 4359.0;
    ans.c2 = 1.51;
    ans.heffic = 0.95;
    // A heat input of 2000 kJ/m gives 0.95 * 2000 * 29 / 0.0092, about 5.99e6.
    ans.heatin = ans.heffic * ans.hetin * 29.0 / 0.0092;
  } else if (ans.iheat == 2) {
    // step_temperature multiplies the rate by seconds, so 30 degC/min has to become 0.5 degC/s
    // here.
    ans.coolrate = ans.coolrate / 60.0;
  }
  ans.obound = 2.0 / ans.mli;
  ans.cbar = ans.c[thermo::C] / 100.0;

  // Natural cooling has no temperature below the interpass one, and above
  // the table the model has no interface carbon.
  if (ans.iheat == 1 && rep.starttemp < ans.tempintp) {
    plat::fatal("standard input: natural cooling cannot start at " + degrees(rep.starttemp) +
                ", below the interpass temperature " + degrees(ans.tempintp));
  }
  // The other two modes start from starttemp, which is already held to the top of the table, so
  // the hold is the one mode that needs this test.
  if (ans.iheat == 3 && ans.tempisothermal > rep.maxphtempc) {
    plat::fatal("standard input: the isothermal temperature " + degrees(ans.tempisothermal) +
                " lies above the top of the thermodynamic table, " + degrees(rep.maxphtempc));
  }
  int steps = ans.inosteps;
  if (steps > max_steps) {
    screen.put(plat::List().a("Maximum number of iterations limited to").i(max_steps));
    steps = max_steps;
  }

  for (step.i2 = 1; step.i2 <= steps; ++step.i2) {
    // Must be taken before anything in the step changes: the scaling measures growth from it, and
    // a dropped step is restored from it. In step 1 it is all zeros.
    const StepValues before = step_values(step);
    step_length(step, ans);
    step_temperature(step, ans, rep);
    // A step that cools past absolute zero has no temperature the model,
    // or a metallurgist, can take: a time step or a cooling rate typed far
    // too large.
    if (step.trantemp < thermo::absolute_zero_celsius) {
      plat::fatal("standard input: the ferrite stage's step " + std::to_string(step.i2) +
                  " would stand at " + celsius(step.trantemp) + ", below absolute zero (" +
                  celsius(thermo::absolute_zero_celsius, 2) +
                  "); the time step or the cooling rate is too large");
    }

    // When this returns true the step books nothing and keeps the previous fractions; settle_step
    // then finishes the run through mtick. Otherwise analytic_reset has to come between the rates
    // it overrides and the bookkeeping that reads them.
    if (!interface_and_driving_forces(ifc, step, arr, st.pearlite, ans, model, rep)) {
      nucleation_rates(st.nucleation, arr, ans, model, step, ifc);
      analytic_reset(step, arr, ans);
      book_step(step, st.sim, ans, model, arr);
    }
    const EarlyEnd end = settle_step(step, st.analytic, ans, model, ifc, arr, before);
    if (end.why == EarlyEnd::Why::not_a_number) {
      // a step that gives no numbers is not used: the run ends on the one before
      if (step.i2 == 1) {
        plat::fatal("standard input: the ferrite stage's first step (" + celsius(step.trantemp) +
                    ") gives fractions that are not numbers; there is no step before it");
      }
      // Written before the restore, which would replace the failed step's temperature with the
      // earlier one.
      screen.put(plat::List().a(early_end_line(step, end)));
      restore_step_values(step, before);
      break;
    }
    // Runs after settling, so that the scaling works on the fractions as booked, and before the
    // row, so that the outputs show floored values.
    floor_step(step, arr);
    if (end.why != EarlyEnd::Why::none) screen.put(plat::List().a(early_end_line(step, end)));

    // After a carbon out of range, cinf still holds the carbon from before this step's balance,
    // and that value is written.
    step.carb = 100.0 * step.cinf;
    write_gbincsim_row(files.gbincsim, step);
    const chainfiles::Zelk1Record record = history_record(step);
    screen.put(chainfiles::zelk1_line(record));
    if (history) chainfiles::write_zelk1_record(files.zelk1, record);

    if (step.timestop) break;
    if (step.ifinish) break;
    // The step that reaches the bottom of the table is still computed and written. An isothermal
    // hold at or below that temperature therefore runs for one step.
    if (step.trantemp <= rep.stoptemp) break;
  }

  // If the loop ran out of steps, i2 is now one past the last step, while the other values are
  // still that step's.
  write_outvornak(step);
  if (history) {
    chainfiles::write_zelk1_end(files.zelk1);
    files.zelk1.close();
  }
  write_closing(screen);
}

}  // namespace kinetics
