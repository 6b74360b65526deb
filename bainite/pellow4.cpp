#include "bainite/pellow4.hpp"

#include <cmath>
#include <string>

#include "bainite/answers.hpp"
#include "bainite/dialogue.hpp"
#include "bainite/martensite.hpp"
#include "bainite/reports.hpp"
#include "chainfiles/inppellow3.hpp"
#include "chainfiles/outpellow3.hpp"
#include "chainfiles/zelk2.hpp"
#include "platform/checks.hpp"
#include "platform/program.hpp"
#include "thermo/constants.hpp"
#include "thermo/ferritecarbon.hpp"
#include "thermo/priorferrite.hpp"

namespace bainite {

void set_constants(Pellow4& st) {
  st.jcalc = jcalc_steps;
  st.jt = 20;
  st.jtlow = 373;
  st.jthigh = 873;
  st.jnum = (st.jthigh - st.jtlow) / st.jt;
  st.jp = 0;
  st.tcamb = 20.0;
  for (double& d : st.dtiso) d = 0.0;
  st.jnoiso = 1;  // a null answer keeps it
}

bool read_answers(Pellow4& st, plat::Input& in) {
  answer_prompt(plat::screen());
  // lines 1 and 2 as the answer file lays them out; a null value keeps what stands
  chainfiles::InpPellow3 a;
  a.tiso = st.tiso;
  a.vprior = st.vprior;
  a.timiso = st.timiso;
  a.jnoiso = st.jnoiso;
  a.cool = st.cool;
  const plat::ReadEnd line1 = chainfiles::read_inppellow3_hold(in, a);
  st.tiso = a.tiso;
  st.vprior = a.vprior;
  st.timiso = a.timiso;
  st.jnoiso = a.jnoiso;
  if (line1 != plat::ReadEnd::ok) {
    plat::complain(in.message(line1));
    return false;
  }
  check_first_answers(st, in);
  chainfiles::read_inppellow3_cooling(in, a);
  st.cool = a.cool;
  check_cooling_rate(st, in);
  dialogue::ElementLines lines{};
  rcomp(in, st.c, st.id, 0, &lines);
  check_composition(st, in, lines);
  return true;
}

void enrich_by_prior_ferrite(Pellow4& st) {
  using thermo::C, thermo::Si;
  st.calpha = thermo::calpha_973();
  // without austenite beside the prior ferrite there is nothing to enrich
  if (thermo::enriches_by_prior_ferrite(st.c[Si], st.vprior)) {
    st.crich = thermo::enriched_carbon(st.c[C], st.vprior, st.calpha);
    st.cbar = st.c[C];
    st.c[C] = st.crich;
  } else {
    st.crich = st.c[C];
    st.cbar = st.c[C];
  }
  st.cc = st.c;
}

void enrichment_loop(Pellow4& st, const plat::Input& in) {
  plat::Output& out = plat::screen();
  st.steps_done = 0;
  for (int j = 1; j <= st.jcalc; ++j) {
    if (j > 1) st.c[thermo::C] = st.c[thermo::C] + carbon_step;
    baintt(st.ktemp, st.sheart, st.c, st.ac, st.jt, st.jthigh, st.jtlow, st.t10, st.t20, st.w,
           st.w1);
    if (j == 1) st.xbar = st.ac[thermo::C];
    bsms(st.t10, st.t20, st.w, st.w1, st.jtlow, st.jthigh, st.jt, st.bs, st.ms, st.ac[thermo::C],
         st.xtosl, st.xtocn, st.xtosl2, st.xtocn2, st.jp, j);
    // an austenite whose Bs does not lie above its Ms has no bainite, no T0
    // lever rule and no martensite the model can give
    if (j == 1) check_first_step(st, in);
    st.mst[j] = st.ms;
    st.bst[j] = st.bs;
    st.steps_done = j;
    // Austenite this rich no longer forms bainite before martensite; an Ms
    // that is not a number goes on.
    if (st.ms < ms_lowest) break;

    st.bxto = st.bs * st.xtosl + st.xtocn;
    st.cxto = st.bs * st.xtosl2 + st.xtocn2;
    const double xa = thermo::xalph(st.bs + thermo::kelvin_offset);
    st.volb = (st.bxto - st.xbar) / (st.bxto - xa);
    st.volb2 = (st.cxto - st.xbar) / (st.cxto - xa);
    st.volb22[j] = st.volb2;
    step_block(out, st);

    for (int i = 0; i < grid_used; ++i) {
      st.ctemp[j][i] = st.ktemp[i] - thermo::kelvin_offset;
      // an unordered comparison counts as inside
      const bool inside = !(st.ktemp[i] < st.ms + thermo::kelvin_offset) &&
                          !(st.ktemp[i] > st.bs + thermo::kelvin_offset);
      if (inside) {
        st.sheatt[j][i] = st.sheart[i];
        grid_line(out, st.ctemp[j][i], st.sheatt[j][i]);
      } else {
        st.sheatt[j][i] = outside_time;
      }
    }
  }
}

void hold_rule(Pellow4& st) {
  st.ie = 0;
  if (st.tiso > st.bst[1]) {
    st.jnoiso = 1;
    hold_warning(plat::screen(), st);
    return;
  }
  // Grid point i stands for 100 + 20·(i - 1) deg C; a hold at or below
  // 80 deg C, at or above 600 deg C or not a number has none, and counts not.
  const double point = std::trunc((st.tiso - 373.0 + thermo::kelvin_offset) / 20.0) + 1.0;
  if (!(point >= 1.0 && point <= grid_used)) return;
  st.ie = static_cast<int>(point);
  for (int j = 1; j <= st.jcalc; ++j) {
    const double t = st.sheatt[j][st.ie - 1];
    if (t > 0.0) st.dtiso[j] = st.timiso / t;
  }
}

namespace {

// A zelk2.tmp record whose values are not all numbers would hand the phase
// history nothing it can read: the run ends naming the step and the value.
void check_zelk2_record(const Pellow4& st, int j) {
  const chainfiles::Zelk2Record r = zelk2_record(st, j);
  const std::string where = std::string(chainfiles::zelk2_file) + ", step " + std::to_string(j) + " (" +
                            plat::rounded_text(st.crich + carbon_step * (j - 1)) + " wt% carbon)";
  plat::require_finite(where, "the lever-rule bainite fraction", r.volb22, "");
  plat::require_finite(where, "the Scheil sum", r.scheil, "");
  plat::require_finite(where, "the martensite-start temperature", r.ms, "C");
  plat::require_finite(where, "the bainite-start temperature", r.bs, "C");
}

}  // namespace

void scheil_loop(Pellow4& st) {
  plat::Output& out = plat::screen();
  st.scheil_end = ScheilEnd::all_steps;
  st.ia = st.jcalc + 1;
  for (int j = 1; j <= st.jcalc; ++j) {
    st.dt[j] = st.dtiso[j];
    st.jy[j] = 0;
    for (int i = grid_used - 1; i >= 0; --i) {
      const double ct = st.ctemp[j][i];
      // unordered comparisons count as true
      if (!(ct == 0.0) && (!(ct >= st.tiso) || st.jnoiso != 1)) {
        // time to cool through one 20 K grid interval over the incubation time
        st.dt[j] = st.dt[j] + (20.0 / st.cool) / st.sheatt[j][i];
        if (!(st.dt[j] < 1.0)) st.jy[j] = 1;
      }
    }
    scheil_block(out, st, j);
    check_zelk2_record(st, j);
    chainfiles::write_zelk2_record(st.zelk2, zelk2_record(st, j));
    if (st.jy[j] == 0) {
      st.ia = j;
      st.scheil_end = ScheilEnd::stopped;
      break;
    }
  }
}

namespace {

// The lever rule gives more than the whole austenite, or less than none,
// where the austenite's carbon lies at or below the ferrite's: the bainite
// fraction is held within [0, 1].
void hold_within_austenite(double& avolb) {
  if (avolb > 1.0) avolb = 1.0;
  if (avolb < 0.0) avolb = 0.0;
}

// The bainite fraction by the Scheil loop's end.
void scheil_fraction(Pellow4& st) {
  if (st.scheil_end == ScheilEnd::all_steps) {
    // There is no step beyond the last: take its fraction and its Ms.
    all_steps_line(plat::screen());
    st.ia = st.jcalc;
    st.avolb = st.volb22[st.ia];
    return;
  }
  if (st.ia == 1) {
    st.avolb = 0.0;
    return;
  }
  // The line through the last two steps, taken at a Scheil sum of 1.
  const int j = st.ia;
  st.slope = (st.volb22[j] - st.volb22[j - 1]) / (st.dt[j] - st.dt[j - 1]);
  st.konst = st.volb22[j] - st.slope * st.dt[j];
  st.avolb = st.slope + st.konst;
}

}  // namespace

void bainite_fraction(Pellow4& st) {
  scheil_fraction(st);
  hold_within_austenite(st.avolb);
}

void martensite(Pellow4& st) {
  st.vaust = 1.0 - st.avolb;
  const double ms = st.mst[st.ia];
  mart(ms, st.tcamb, st.vaust, st.vmart, st.vaustr);
  mart2(ms, st.tcamb, st.vaust, st.vmart2, st.vaust2);
  st.dum2 = 1.0 - st.vprior;
  st.avolb = st.avolb * st.dum2;
  st.vaust = st.vaust * st.dum2;
  st.vmart = st.vmart * st.dum2;
  st.vmart2 = st.vmart2 * st.dum2;
  st.vaustr = st.vaustr * st.dum2;
  st.vaust2 = st.vaust2 * st.dum2;
}

void reports_and_results(Pellow4& st) {
  composition_block(plat::screen(), st);
  summary_block(st.a_file, st);
  results_block(plat::screen(), st);
  composition_block(st.b_file, st);
  hard(st.vmart, st.vaustr, st.avolb, st.hv, st.cc[thermo::C]);
  results_with_hardness(st.b_file, st);
  closing_line(st.b_file);

  // a result that is not a number is not handed on
  const double result[] = {st.vprior, st.avolb, st.vmart2, st.vaust2};
  const char* const names[] = {"prior ferrite", "bainite", "martensite", "retained austenite"};
  for (int k = 0; k < 4; ++k) {
    plat::require_finite(std::string(chainfiles::outpellow3_file) + " not written",
                         std::string("the ") + names[k] + " fraction", result[k], "");
  }
  plat::Output results;
  results.open(chainfiles::outpellow3_file);
  chainfiles::write_outpellow3(results, {st.vprior, st.avolb, st.vmart2, st.vaust2});
  results.close();
  st.zelk2.close();
}

int pellow4(Pellow4& st, plat::Input& in) {
  st.a_file.open("A");
  st.b_file.open("B");
  st.zelk2.open(chainfiles::zelk2_file);
  set_constants(st);
  if (!read_answers(st, in)) return 1;
  enrich_by_prior_ferrite(st);
  enrichment_loop(st, in);
  hold_rule(st);
  scheil_loop(st);
  bainite_fraction(st);
  martensite(st);
  reports_and_results(st);
  st.a_file.close();
  st.b_file.close();
  return 0;
}

}  // namespace bainite
