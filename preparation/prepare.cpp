/*
 * Turns a steel's composition and grain size into Ae3, Bs and Ms, takes two cooling rates from a
 * typed answer or a thermal history, and writes both output files. prepare drives the run on one
 * PrepareState, which the helpers fill in turn. The transformation temperatures must come first,
 * because the history functions copy them into targett as the thresholds to look for. Those
 * functions share read_point, keep_point and crossing_rate, and differ in which points they keep
 * as the start of a rate. Output files are opened only after every check has passed.
 */
#include "preparation/prepare.hpp"

#include <cmath>
#include <string>

#include "chainfiles/hermes.hpp"
#include "chainfiles/inpvornak.hpp"
#include "platform/checks.hpp"
#include "platform/program.hpp"
#include "preparation/checks.hpp"
#include "thermo/aa3_bsms.hpp"
#include "thermo/activity.hpp"
#include "thermo/constants.hpp"
#include "thermo/steel.hpp"

namespace preparation {

namespace {

// One message line of the dialogue, in free format.
void say(const char* text) { plat::screen().put(plat::List().a(text)); }

// The next point of the history into (newtime, newtemp), while the history
// has still to fall below threshold k. A history that ends first is an
// end-of-file error that says which threshold it never passed.
void read_point(PrepareState& st, plat::Input& temper, int k) {
  const plat::ReadEnd r = temper.read({plat::v(st.newtime), plat::v(st.newtemp)});
  if (r == plat::ReadEnd::end_of_input) {
    plat::fatal(temper.message(r) + ": the history ends before it falls below " +
                threshold_name[k] + " (" + plat::rounded_text(st.targett[k]) + " C)");
  }
  if (r != plat::ReadEnd::ok) temper.fail(r);
  // The line number is stored before the checks so that a later crossing can report where this
  // point stood.
  st.newline = temper.line_number();
  check_point(st, temper);
  // Updated at every read, unlike oldtime, so that check_point compares neighbouring points even
  // when the caller keeps only some of them.
  st.prevtime = st.newtime;
  st.prevline = st.newline;
}

// The point just read becomes the previous one.
void keep_point(PrepareState& st) {
  // A rate starts from the point kept last: smooth_history keeps every point, noisy_history only
  // those that pass a threshold.
  st.oldtime = st.newtime;
  st.oldtemp = st.newtemp;
  st.oldline = st.newline;
}

// Cooling rate (deg C/s) from the previous point to the point just read, at
// the crossing of threshold k. Two points of one time give no rate.
double crossing_rate(const PrepareState& st, int k) {
  // An exact comparison is enough, since check_point has already refused falling times and the
  // difference below can only be zero or positive.
  if (st.newtime == st.oldtime) {
    using plat::rounded_text;
    plat::fatal("temper.dat, lines " + std::to_string(st.oldline) + " and " +
                std::to_string(st.newline) + ": the points (" + rounded_text(st.oldtime) +
                " s, " + rounded_text(st.oldtemp) + " C) and (" + rounded_text(st.newtime) +
                " s, " + rounded_text(st.newtemp) +
                " C) have the same time, so there is no cooling rate at " + threshold_name[k] +
                " (" + rounded_text(st.targett[k]) + " C)");
  }
  // Positive when the steel cools: from 800 C at 10 s to 780 C at 12 s gives 20 / 2 = 10 C/s.
  return (st.oldtemp - st.newtemp) / (st.newtime - st.oldtime);
}

std::string ae3_failure(thermo::Ae3End end) {
  switch (end) {
    case thermo::Ae3End::search_bound:
      return "the search for the boundary carbon did not converge within " +
             std::to_string(thermo::ae3_max_steps) + " steps";
    case thermo::Ae3End::search_not_a_number:
      return "the search for the boundary carbon gave no number";
    case thermo::Ae3End::too_few_points:
      return "its temperature scan has fewer than two points for the line";
    case thermo::Ae3End::no_window:
      return "the first estimate is no temperature";
    // check_ae3 also asks for a reason when the search ended well but ae3t is not finite; that
    // case leaves the switch for the last return.
    case thermo::Ae3End::ok:
      break;
  }
  return "its line gives no number";
}

// Ends the run when Ae3 is not a usable temperature.
void check_ae3(const PrepareState& st, thermo::Ae3End end) {
  if (end != thermo::Ae3End::ok || !std::isfinite(st.ae3t)) {
    plat::fatal("Ae3 of the steel of compos.dat cannot be determined: " + ae3_failure(end));
  }
}

// Ends the run when Bs or Ms is not a usable temperature.
void check_bs_ms(const PrepareState& st, thermo::BsmsEnd bsms_end) {
  // These two ends rule out Bs even if st.bs holds a finite number, which the message then shows.
  // Any other end is judged by the finite tests on Bs and Ms alone.
  const bool bs_grid =
      bsms_end != thermo::BsmsEnd::no_second_grid && bsms_end != thermo::BsmsEnd::no_window;
  if (!bs_grid || !std::isfinite(st.bs)) {
    const std::string gives =
        std::isfinite(st.bs) ? plat::rounded_text(st.bs) + " C" : std::string("no number");
    plat::fatal("Bs of the steel of compos.dat cannot be determined: its straight line gives " +
                gives);
  }
  if (!std::isfinite(st.ms)) {
    plat::fatal("Ms of the steel of compos.dat cannot be determined: its straight line gives no "
                "number");
  }
}

// The kinetics program's answers: the steel and its grain size, the
// interfacial energy of the build, linear cooling at the upper cooling rate
// (in degC/min), and the model's other answers, some of them in single
// precision.
chainfiles::InpVornak kinetics_answers(const PrepareState& st, Build build) {
  chainfiles::InpVornak a;
  for (int i = thermo::C; i <= thermo::V; ++i) a.c[i] = st.comp[i];
  a.timestep = chainfiles::in_single(0.1f);
  a.steps = 500;
  // Only sarvik3 has asked for an energy; in the other builds st.interface is still zero and must
  // not be used. The constant 0.033f differs slightly from a typed 0.033, which is held in double
  // precision.
  switch (build) {
    case Build::sarvik3: a.interfacial = chainfiles::in_double(st.interface); break;
    case Build::sarvik2: a.interfacial = chainfiles::in_single(0.033f); break;
    case Build::prep: a.interfacial = chainfiles::in_single(0.025f); break;
  }
  a.activation = chainfiles::in_single(200.0f);
  a.shapegb = chainfiles::in_single(0.333f);
  a.grain = chainfiles::in_double(st.eqgrsize);
  a.frac = chainfiles::in_double(1.0e-8);
  a.shapeinc = chainfiles::in_single(0.45f);
  a.diamean = chainfiles::in_double(1.0e-6);
  a.vincfrac = chainfiles::in_single(0.0f);
  a.actfracinc = chainfiles::in_single(0.0f);
  a.ith = 0;
  a.iheat = 2;
  // The history rates are per second and this answer is per minute: 2 C/s becomes 120 C/min.
  a.linear_rate = chainfiles::in_double(st.rateup * 60.0);
  return a;
}

chainfiles::Hermes summary(const PrepareState& st) {
  chainfiles::Hermes h;
  for (int i = thermo::C; i <= thermo::V; ++i) h.c[i] = st.comp[i];
  h.ae3 = st.ae3t;
  h.bs = st.bs;
  h.ms = st.ms;
  h.rateup = st.rateup;
  h.ratedo = st.ratedo;
  return h;
}

// Both files, once every value they hold is known to be finite.
void write_files(const PrepareState& st, Build build) {
  const chainfiles::InpVornak a = kinetics_answers(st, build);
  const chainfiles::Hermes h = summary(st);
  // Must stay ahead of the first open, so that a refused value leaves neither file half renewed.
  check_written(a, h);
  say("Writing files");
  plat::Output out;
  out.open(chainfiles::inpvornak_file);
  chainfiles::write_inpvornak(out, a);
  out.close();
  out.open(chainfiles::hermes_file);
  chainfiles::write_hermes(out, h);
  out.close();
}

}  // namespace

// With thresholds 800, 550 and 350 C, the points (0 s, 900 C), (10, 500), (20, 480) and (30, 300)
// give rates of 40, 2 and 18 C/s. The point at 500 C is below Bs too but counts for Ae3 only, so
// Bs is passed at 480 C. Then rateup is (40 + 2) / 2 = 21 and ratedo (2 + 18) / 2 = 10.
void smooth_history(PrepareState& st, plat::Input& temper) {
  st.targett[0] = st.ae3t;
  st.targett[1] = st.bs;
  st.targett[2] = st.ms;
  temper.skip();
  // The first point is only the previous point of the second.
  read_point(st, temper, 0);
  keep_point(st);
  int i = 0;
  while (i < 3) {
    read_point(st, temper, i);
    if (st.newtemp < st.targett[i]) {
      st.subrate[i] = crossing_rate(st, i);
      st.crossline[i] = st.newline;
      ++i;
    }
    // Done for every point, crossing or not, so that the next rate spans two consecutive points.
    keep_point(st);
  }
  st.rateup = (st.subrate[0] + st.subrate[1]) / 2.0;
  st.ratedo = (st.subrate[1] + st.subrate[2]) / 2.0;
}

// With the same thresholds, the points (0 s, 900 C), (10, 780), (12, 790), (30, 540) and (50, 340)
// pass them at 10, 30 and 50 s. The rates are (780 - 540) / 20 = 12 and (540 - 340) / 20 = 10 C/s;
// the rise to 790 C has no effect.
void noisy_history(PrepareState& st, plat::Input& temper) {
  st.targett[0] = st.ae3t;
  st.targett[1] = st.bs;
  st.targett[2] = st.ms;
  temper.skip();
  int i = 0;
  while (i < 3) {
    read_point(st, temper, i);
    if (st.newtemp < st.targett[i]) {
      // Passing Ae3 only starts the first chord, so the rate found at threshold i goes into slot i
      // - 1 and the third slot stays unused.
      if (i > 0) st.subrate[i - 1] = crossing_rate(st, i);
      st.crossline[i] = st.newline;
      // Keeping a point only at a crossing is what makes the next rate a chord between crossings.
      keep_point(st);
      ++i;
    }
  }
  st.rateup = st.subrate[0];
  st.ratedo = st.subrate[1];
}

int prepare(Build build) {
  PrepareState st{};
  st.r = thermo::r_gas_preparation;
  st.eqgrsize = 1.0e-4;
  st.i1 = 573;
  st.i2 = 1173;
  st.i3 = 30;
  st.jtl = 273;
  st.jth = 873;
  st.jt = 40;
  st.w1 = thermo::w1_ferrite;

  plat::Input compos("compos.dat");
  plat::Input temper("temper.dat");
  plat::Input grainsz("grainsz.dat");

  grainsz.get({plat::v(st.eqgrsize)});
  check_grain_size(grainsz, st.eqgrsize);
  grainsz.close();

  say("Reading composition from compos.dat");
  st.comp[thermo::Fe] = 100.0;
  for (int i = thermo::C; i <= thermo::V; ++i) {
    compos.get({plat::v(st.comp[i])});
    check_content(compos, i, st.comp[i]);
    // Iron is the balance: contents that add up to 3.55 leave 96.45 wt%. The starting 100 must be
    // set before this loop.
    st.comp[thermo::Fe] = st.comp[thermo::Fe] - st.comp[i];
  }
  compos.close();

  say("Calculation of Ac3");
  // The library works on a copy, renewed before the next calculation, so comp keeps the contents
  // as read for the output files.
  st.tempcomp = st.comp;
  check_ae3(st, thermo::qev_steel_aa3(st.tempcomp, st.ae3t, st.r, st.i1, st.i2, st.i3).end);

  say("Calculation of Bs and Ms");
  say(" (It might take a while)");
  st.tempcomp = st.comp;
  // Fills w, xbar, t10 and t20, which the Bs and Ms calculation below takes as input.
  thermo::qev_steel_omega(st.tempcomp, st.w, st.xbar, st.t10, st.t20, 0);
  const thermo::BsmsEnd bsms_end =
      thermo::qev_steel_bsms(st.t10, st.t20, st.w, st.w1, st.jtl, st.jth, st.jt, st.bs, st.ms,
                             st.xbar, st.xtosl, st.xtocn, st.xtosl2, st.xtocn2, st.r);
  // Comes before the order check so that a temperature that is no number is reported as
  // undetermined, not as out of order.
  check_bs_ms(st, bsms_end);
  check_transformation_order(st);

  if (build == Build::prep) {
    say("Reading thermal history and determining");
    say("cooling rates");
    smooth_history(st, temper);
    check_history_rates(st);
    temper.close();
  } else {
    plat::Input console;
    plat::screen().empty_lines(3);
    say("Phase transformation simulator on cooling proceses");
    if (build == Build::sarvik3) {
      say("Please input interface energy (i.e. 0.033 J.m^(-2))");
      console.get({plat::v(st.interface)});
      check_interface(console, st.interface);
    }
    for (;;) {
      say("Please, choose 1, 2, 3 or 0");
      say("(1)-Intro constant cooling rate");
      say("(2)-Smooth cooling history file");
      say("(3)-Noisy cooling history file");
      say("(0)-End program");
      plat::screen().empty_lines(2);
      console.get({plat::v(st.option)});
      // Leaves with status 0 before write_files, so neither output file is touched. An answer
      // other than 0 to 3 falls through and brings the menu back.
      if (st.option == 0) return 0;
      if (st.option == 1) {
        say("Please, intro cooling rate in degrees C per second");
        console.get({plat::v(st.ratefix)});
        check_typed_rate(console, st.ratefix);
        // One constant rate serves both ranges. It has already been checked, and no crossing lines
        // exist for check_history_rates to report.
        st.rateup = st.ratefix;
        st.ratedo = st.ratefix;
        temper.close();
        break;
      }
      if (st.option == 2) {
        say("Reading thermal history and determining");
        say("cooling rates");
        smooth_history(st, temper);
        check_history_rates(st);
        plat::screen().put(plat::List()
                               .a("rrrrrrrrrrrrrrrrrrrrr")
                               .d(st.subrate[0])
                               .d(st.subrate[1])
                               .d(st.ratedo));
        temper.close();
        break;
      }
      if (st.option == 3) {
        say("Reading thermal history and determining");
        say("cooling rates");
        noisy_history(st, temper);
        check_history_rates(st);
        temper.close();
        break;
      }
    }
  }

  // Reached only with both rates set, from the history or from the typed answer.
  write_files(st, build);
  return 0;
}

}  // namespace preparation
