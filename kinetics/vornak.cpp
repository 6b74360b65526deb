#include "kinetics/vornak.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "kinetics/answers.hpp"
#include "kinetics/dialogue.hpp"
#include "thermo/activity.hpp"
#include "thermo/omega.hpp"
#include "thermo/report.hpp"

namespace kinetics {

static_assert(max_steps <= max_cohorts, "every step books one cohort");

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
    if (abscissa[i] <= x && x <= abscissa[i + 1] && abscissa[i] != abscissa[i + 1]) {
      double m = (ordinate[i] - ordinate[i + 1]) / (abscissa[i] - abscissa[i + 1]);
      double c = ordinate[i] - m * abscissa[i];
      result = m * x + c;
      return;
    }
  }
}

void set_constants(RunState& st) {
  st.aver = 2.0;
  st.pi = 3.141592654;
  st.gasc = 8.31435;
  st.bolt = 1.380622e-23;
  st.plan = 6.626196e-34;
  st.na = 6.022169e23;
  st.densteel = 7860.0;
  st.arwid = 0.05;
  st.ar = 3.0;
  st.arpearl = 1.0;
  st.voltot = 1.0;
  st.totcarbferr = 0.0;
  st.modnucpearl = 0.01;
}

void step_length(RunState& st) {
  if (st.i2 == 1) st.dtime = st.timestepinitial;
  if (st.iflagpearlsoon == 1) st.dtime = st.dtime / 25.0;
  st.dtime = st.dtime * 1.04;
  st.pretime = st.time;
  st.time = st.time + st.dtime;
}

void step_temperature(RunState& st) {
  switch (st.iheat) {
    case 1:
      st.highstep = st.i2 == 1 ? st.starttemp : st.lowstep;
      st.lowstep = flowstep(st.highstep, st.dtime, st.heatin, st.c1, st.c2, st.tempintp);
      st.trantemp = (st.highstep + st.lowstep) / 2.0;
      break;
    case 2:
      st.highstep2 = st.i2 == 1 ? st.starttemp : st.lowstep2;
      st.lowstep2 = st.starttemp - st.coolrate * st.time;
      st.trantemp = (st.highstep2 + st.lowstep2) / 2.0;
      break;
    default:
      st.trantemp = st.tempisothermal;
      break;
  }
  st.abstemp = st.trantemp + 273.0;
}

EarlyEnd finish_tests(RunState& st) {
  if (st.mtick == 1.0) {
    st.vmartretaus = st.vtotferrite;
    st.ifinish = 1;
    return {};
  }
  if (st.vtotferrite >= 0.998) {
    st.ifinish = 1;
    return {};
  }
  st.stopreac = 0.998 * st.peqvolfracferr;
  if (st.vtotpearlreal == 0.0 && st.vtotferrite >= st.stopreac) {
    st.ifinish = 1;
    return {};
  }
  // carbon left in the austenite by the allotriomorphic and Widmanstätten ferrite
  double f = st.vtotferrite - st.vtotpearlreal;
  st.totcarbferr = st.cxyx * f;
  const double cinf = (st.cbar - st.totcarbferr) / (st.voltot - f);
  // the analytic comparison takes the steel's carbon back in every step
  const bool shown_only = comparison_on(st.ith);
  if (std::isnan(cinf) || (!shown_only && !(cinf >= 0.0 && cinf <= cinf_highest))) {
    // an austenite the model cannot hold: the step finishes on the carbon before
    st.ifinish = 1;
    return {EarlyEnd::Why::carbon_out_of_range, 100.0 * cinf};
  }
  st.cinf = cinf;
  analytic_theory(st);
  return {};
}

StepValues step_values(const RunState& st) {
  StepValues v{};
  for (std::size_t k = 0; k < v.size(); ++k) v[k] = st.*step_fields[k];
  return v;
}

void restore_step_values(RunState& st, const StepValues& v) {
  for (std::size_t k = 0; k < v.size(); ++k) st.*step_fields[k] = v[k];
}

bool step_is_finite(const RunState& st) {
  for (int k = 0; k < finite_fields; ++k) {
    if (!std::isfinite(st.*step_fields[k])) return false;
  }
  return true;
}

namespace {

// The transformed total in the bookkeeping's order of summation.
double total_of(double vareal, double vwidreal, double vpearlreal, double varealinc,
                double vwidrealinc, double vpearlrealinc) {
  return (vwidreal + vwidrealinc) + (vareal + varealinc) + (vpearlreal + vpearlrealinc);
}

// Tries of the common factor, each a little smaller than the one before,
// until the scaled fractions no longer pass 1 by rounding.
constexpr int scale_tries = 64;

}  // namespace

void scale_to_austenite(RunState& st, const StepValues& before) {
  // the previous step's six real fractions, as step_fields orders them
  const double b[6] = {before[2], before[3], before[4], before[5], before[6], before[7]};
  double* const v[6] = {&st.vareal,    &st.vwidreal,    &st.vpearlreal,
                        &st.varealinc, &st.vwidrealinc, &st.vpearlrealinc};
  double d[6];
  for (int k = 0; k < 6; ++k) d[k] = *v[k] - b[k];
  const double room = 1.0 - total_of(b[0], b[1], b[2], b[3], b[4], b[5]);
  const double grown = total_of(d[0], d[1], d[2], d[3], d[4], d[5]);
  double k = room / grown;
  for (int t = 0; t <= scale_tries; ++t) {
    // the last try takes none of the step's growth: the step before is sound
    if (t == scale_tries) k = 0.0;
    for (int q = 0; q < 6; ++q) *v[q] = b[q] + k * d[q];
    st.vtotferrite = total_of(st.vareal, st.vwidreal, st.vpearlreal, st.varealinc,
                              st.vwidrealinc, st.vpearlrealinc);
    st.vtotareal = st.vareal + st.varealinc;
    st.vtotwidreal = st.vwidreal + st.vwidrealinc;
    st.vtotpearlreal = st.vpearlreal + st.vpearlrealinc;
    // the austenite as the ferrite-stage result takes it: what is left of 1
    const double left = 1.0 - (st.vtotareal + st.vtotwidreal) - st.vtotpearlreal;
    if (st.vtotferrite <= 1.0 && left >= 0.0) break;
    k = k * (1.0 - 0x1p-52 * static_cast<double>(1 << (t < 30 ? t : 30)));
  }
  st.percentrans = 100.0 * st.vtotferrite / st.voltot;
}

EarlyEnd settle_step(RunState& st, const StepValues& before) {
  if (!step_is_finite(st)) return {EarlyEnd::Why::not_a_number, 0.0};
  EarlyEnd end;
  if (st.vtotferrite > 1.0) {
    end = {EarlyEnd::Why::total_past_one, st.vtotferrite};
    scale_to_austenite(st, before);
  }
  const EarlyEnd carbon = finish_tests(st);
  return end.why != EarlyEnd::Why::none ? end : carbon;
}

std::string celsius(double t, int decimals, const char* unit) {
  if (!std::isfinite(t)) return std::string("NaN ") + unit;
  std::string s = plat::edit_f(t, 24, decimals);
  return s.substr(s.find_first_not_of(' ')) + " " + unit;
}

namespace {

// A transformed total past 1 with the digits that show it passes 1.
std::string past_one(double total) {
  char s[32] = "";
  for (int digits = 3; digits <= 17; ++digits) {
    std::snprintf(s, sizeof s, "%.*g", digits, total);
    if (std::strtod(s, nullptr) > 1.0) break;
  }
  return s;
}

}  // namespace

std::string early_end_line(const RunState& st, const EarlyEnd& end) {
  const std::string head = "the ferrite stage ended at step " + std::to_string(st.i2) + " (" +
                           celsius(st.trantemp) + "): ";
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
                    st.i2 - 1);
      break;
    case EarlyEnd::Why::none:
      why[0] = '\0';
      break;
  }
  return head + why;
}

void floor_step(RunState& st) {
  raise_to_floor(st.vareal);
  raise_to_floor(st.varealinc);
  raise_to_floor(st.vwidreal);
  raise_to_floor(st.vwidrealinc);
  raise_to_floor(st.vtotareal);
  raise_to_floor(st.vtotwidreal);
  raise_to_floor(st.vtotferrite);
  raise_to_floor(st.vmartretaus);
  raise_to_floor(st.percentrans);
  const int i2 = st.i2;
  raise_to_floor(st.para1[i2]);
  raise_to_floor(st.para3[i2]);
  raise_to_floor(st.diffusy[i2]);
  raise_to_floor(st.via[i2]);
  raise_to_floor(st.viwid[i2]);
  raise_to_floor(st.vipearl[i2]);
  raise_to_floor(st.grwid[i2]);
  raise_to_floor(st.grpearl[i2]);
}

namespace {

// Asks one answer on the screen and reads it: the first value found, the
// rest of its line dropped; a null value leaves the variable as it was.
template <class T>
void ask(plat::Input& in, const char* prompt, T& x) {
  plat::screen().put(plat::List().a(prompt));
  in.get({plat::v(x)});
}

// The same for a real answer that the model takes only as its rule says.
void ask(plat::Input& in, const char* prompt, double& x, const AnswerRule& rule) {
  ask<double>(in, prompt, x);
  check_answer(in, in.value_line(0), x, rule);
}

// A temperature for a message line, in degC with two decimals.
std::string degrees(double t) { return celsius(t, 2, "degC"); }

// The bookkeeping of the step and the totals of the three phases.
void book_step(RunState& st) {
  const int i2 = st.i2;
  const SimTransCall call{.i2 = i2,
                          .time = st.time,
                          .pretime = st.pretime,
                          .dtime = st.dtime,
                          .para1 = st.para1[i2],
                          .para3 = st.para3[i2],
                          .diffusy = st.diffusy[i2],
                          .grwid = st.grwid[i2],
                          .grpearl = st.grpearl[i2],
                          .ar = st.ar,
                          .arwid = st.arwid,
                          .arpearl = st.arpearl,
                          .viinca = st.viinca[i2],
                          .viincwid = st.viincwid[i2],
                          .viincpearl = st.viincpearl[i2],
                          .via = st.via[i2],
                          .viwid = st.viwid[i2],
                          .vipearl = st.vipearl[i2],
                          .voltot = st.voltot,
                          .obound = st.obound};
  // the fractions as the step before left them
  SimTransResult r{.percentrans = st.percentrans,
                   .vtotferrite = st.vtotferrite,
                   .vareal = st.vareal,
                   .vwidreal = st.vwidreal,
                   .vpearlreal = st.vpearlreal,
                   .varealinc = st.varealinc,
                   .vwidrealinc = st.vwidrealinc,
                   .vpearlrealinc = st.vpearlrealinc};
  const bool booked = qev_sim_trans(st.sim, call, r);
  st.percentrans = r.percentrans;
  st.vtotferrite = r.vtotferrite;
  st.vareal = r.vareal;
  st.vwidreal = r.vwidreal;
  st.vpearlreal = r.vpearlreal;
  st.varealinc = r.varealinc;
  st.vwidrealinc = r.vwidrealinc;
  st.vpearlrealinc = r.vpearlrealinc;
  // the loop never runs more steps than the cohort tables hold
  if (!booked) plat::fatal("step " + std::to_string(i2) + " lies beyond the cohort tables");
  st.vtotareal = st.vareal + st.varealinc;
  st.vtotwidreal = st.vwidreal + st.vwidrealinc;
  st.vtotpearlreal = st.vpearlreal + st.vpearlrealinc;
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
  if (history) files.zelk1.open("zelk1.tmp");
  write_gbincsim_header(files.gbincsim);

  auto state = std::make_unique<RunState>();
  RunState& st = *state;
  st.sim.order = order;
  set_constants(st);

  plat::Output& screen = plat::screen();
  screen.empty_lines(5);
  int spare = 0;
  ElementLines lines{};
  rcomp(in, st.c, spare, 0, kinetics_texts, &lines);
  check_composition(in, st.c, lines);

  ask(in, "Initial time step (s) ?", st.timestepinitial, answer::timestep);
  ask(in, "Maximum number of iterations allowed ?", st.inosteps);
  ask(in, "Austenite-ferrite interfacial energy (J/m**2) ?", st.ufafenergy, answer::interfacial);
  ask(in, "Activation energy for transfer of atoms (J/mole) ?", st.qq, answer::activation);
  st.qmol = st.qq;
  st.qq = st.qq * 1000.0 / st.na;
  ask(in, "Recon. shape factor - boundary nucleation ?", st.shapegb, answer::shapegb);
  ask(in, "Equiaxed prior austenite grain size (m) ?", st.mli, answer::grain);
  ask(in, "Fraction of effective boundary sites ?", st.frac, answer::frac);
  ask(in, "Recon. shape factor - nucleation on an inclusion ?", st.shapeinc, answer::shapeinc);
  ask(in, "Mean inclusion diameter (m) ?", st.diamean, answer::diamean);
  ask(in, "Total volume fraction of inclusions ?", st.vincfrac, answer::vincfrac);
  ask(in, "Fraction of effective inclusions ?", st.actfracinc, answer::actfracinc);
  ask(in, "Analytical comparison - advanced use (0=NO) ?", st.ith);
  ask(in, "Cooling (1=natural, 2=linear ,3=isothermal) ?", st.iheat);
  switch (st.iheat) {
    case 1:
      ask(in, "Total heat input (kJ/m) ?", st.hetin, answer::heat_input);
      ask(in, "Interpass temperature (centigrade) ?", st.tempintp, answer::interpass);
      break;
    case 2:
      ask(in, "Linear cooling rate (centigrade/minute) ?", st.coolrate, answer::linear_rate);
      break;
    case 3:
      ask(in, "Isothermal temperature (centigrade) ?", st.tempisothermal, answer::isothermal);
      break;
    default:
      screen.put(plat::List().a("ERROR - incorrect input !"));
      refuse_cooling_mode(in, in.value_line(0), st.iheat);
  }

  st.newec = st.c;
  thermo::torv46(st.newec, st.ws, st.bs, st.ms, st.t10, st.t20, st.w, st.stctemp, st.stxeq,
                 st.stxeq2);

  write_banner(screen, st.aver);
  write_heads(screen);

  // the top of the table: the row before the first empty one, else the last
  st.maxphtempc = st.stctemp.back();
  for (int i = 0; i < static_cast<int>(st.stctemp.size()); ++i) {
    if (st.stctemp[i] == 0.0) {
      if (i > 0) st.maxphtempc = st.stctemp[i - 1];
      break;
    }
  }
  st.stoptemp = st.stctemp[0];
  if (st.stctemp[0] == 0.0) {
    plat::fatal("standard input: the thermodynamic table of this steel is empty (its "
                "paraequilibrium carbon lies below the steel's at every temperature)");
  }

  st.ec = st.c;
  thermo::omega(st.ec, st.w, st.xbar, st.t10, st.t20, 0);
  thermo::high(st.ec, st.w, st.t10, st.t20, st.pae3);
  st.starttemp = st.pae3 < st.maxphtempc ? st.pae3 : st.maxphtempc;

  if (st.iheat == 1) {
    st.c1 = 4359.0;
    st.c2 = 1.51;
    st.heffic = 0.95;
    st.heatin = st.heffic * st.hetin * 29.0 / 0.0092;
  } else if (st.iheat == 2) {
    st.coolrate = st.coolrate / 60.0;
  }
  st.obound = 2.0 / st.mli;
  st.cbar = st.c[thermo::C] / 100.0;

  // Natural cooling has no temperature below the interpass one, and above
  // the table the model has no interface carbon.
  if (st.iheat == 1 && st.starttemp < st.tempintp) {
    plat::fatal("standard input: natural cooling cannot start at " + degrees(st.starttemp) +
                ", below the interpass temperature " + degrees(st.tempintp));
  }
  if (st.iheat == 3 && st.tempisothermal > st.maxphtempc) {
    plat::fatal("standard input: the isothermal temperature " + degrees(st.tempisothermal) +
                " lies above the top of the thermodynamic table, " + degrees(st.maxphtempc));
  }
  int steps = st.inosteps;
  if (steps > max_steps) {
    screen.put(plat::List().a("Maximum number of iterations limited to").i(max_steps));
    steps = max_steps;
  }

  for (st.i2 = 1; st.i2 <= steps; ++st.i2) {
    const StepValues before = step_values(st);
    step_length(st);
    step_temperature(st);

    if (!interface_and_driving_forces(st)) {
      nucleation_rates(st);
      analytic_reset(st);
      book_step(st);
    }
    const EarlyEnd end = settle_step(st, before);
    if (end.why == EarlyEnd::Why::not_a_number) {
      // a step that gives no numbers is not used: the run ends on the one before
      if (st.i2 == 1) {
        plat::fatal("standard input: the ferrite stage's first step (" + celsius(st.trantemp) +
                    ") gives fractions that are not numbers; there is no step before it");
      }
      screen.put(plat::List().a(early_end_line(st, end)));
      restore_step_values(st, before);
      break;
    }
    floor_step(st);
    if (end.why != EarlyEnd::Why::none) screen.put(plat::List().a(early_end_line(st, end)));

    st.carb = 100.0 * st.cinf;
    write_gbincsim_row(files.gbincsim, st);
    screen.put(history_record(st));
    if (history) files.zelk1.put(history_record(st));

    if (st.timestop == 1) break;
    if (st.ifinish == 1) break;
    if (st.trantemp <= st.stoptemp) break;
  }

  write_outvornak(st);
  if (history) {
    files.zelk1.put(history_end_record());
    files.zelk1.close();
  }
  write_closing(screen);
}

}  // namespace kinetics
