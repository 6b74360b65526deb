/*
 * Formats the run state as text records and computes nothing itself, so each block is only as
 * current as the stage that last filled its fields. The step and Scheil blocks are written from
 * inside their loops, while the closing blocks need the fractions that martensite() has already
 * scaled to ferrite plus austenite. Most blocks take the output as an argument, which lets the
 * screen and the report files share the same code.
 */
#include "bainite/reports.hpp"

namespace bainite {

using plat::Record;

void answer_prompt(plat::Output& out) {
  out.put(Record().x(10).a(" Input isothermal transformation temperature, C"));
  out.put(Record().x(17).a(" prior volume fraction of allotriomorphic ferrite"));
  out.put(Record().x(17).a(" isothermal transformation time, s"));
  out.put(Record()
              .x(17)
              .a(" JNOISO  (= 0 if isothermal transformation to")
              .a(" bainite precedes continuous cooling)   "));
  out.empty_lines(1);
}

// The two fractions are the raw lever-rule values of the current step: shares of the austenite
// alone, not yet held within 0 to 1, so a figure outside that range can appear here. The grid
// lines follow from the caller.
void step_block(plat::Output& out, const Pellow4& st) {
  out.put(Record()
              .a(" Bs = ").f(st.bs, 5, 0)
              .a("  Ms = ").f(st.ms, 5, 0)
              .a(" VOLXTO = ").f(st.volb, 5, 2)
              .a(" VOLXTOPRIME = ").f(st.volb2, 5, 2)
              .a(" XTO = ").f(st.bxto, 7, 4)
              .a("  XTOPRIME = ").f(st.cxto, 7, 4));
  out.empty_lines(1);
  out.line("    CTEMP  SHEATT (between Ms & Bs of Residual Austenite)");
}

// Called just for grid points from Ms to Bs, both ends included: with Ms 400 and Bs 560 deg C the
// table has nine lines, 400, 420 and so on to 560.
void grid_line(plat::Output& out, double ctemp, double sheatt) {
  out.put(Record().f(ctemp, 8, 0).d(sheatt, 10, 2));
}

// One message spread over two records. hold_rule has set jnoiso to 1 before this call, so the
// summary in file A later shows 1 whatever was answered.
void hold_warning(plat::Output& out, const Pellow4& st) {
  out.put(Record()
              .x(20)
              .a("*** WARNING - No isothermal")
              .a(" bainite - Transformation temperature (")
              .f(st.tiso, 6, 0)
              .a(")"));
  out.put(Record()
              .x(20)
              .a("              above the bainite-start ")
              .a("(")
              .f(st.bst[1], 6, 0)
              .a(") of residual austenite ***"));
}

// The sum printed is complete, with the hold's share in it: a 100 s hold against an incubation
// time of 400 s contributes 0.25 before any cooling is counted.
void scheil_block(plat::Output& out, const Pellow4& st, int j) {
  out.empty_lines(2);
  out.put(Record()
              .a("VOLB22 = ").f(st.volb22[j], 5, 2)
              .a("   Total Schiel sum = ").d(st.dt[j], 10, 2)
              .a("    Ms (C) = ").f(st.mst[j], 5, 0)
              .a("    Bs (C) = ").f(st.bst[j], 5, 0));
}

// Both the finiteness check and the write to zelk2.tmp take their values from here, so they see
// the same record. The values are matched by position; keep their order.
chainfiles::Zelk2Record zelk2_record(const Pellow4& st, int j) {
  return {st.volb22[j], st.dt[j], st.mst[j], st.bst[j]};
}

void all_steps_line(plat::Output& out) {
  // The 50 is fixed text that matches jcalc_steps; a change of that constant has to be made here
  // too.
  out.line(" All 50 enrichment steps reached a Scheil sum of 1: bainite and Ms of step 50 taken");
}

void composition_block(plat::Output& out, const Pellow4& st) {
  using namespace thermo;
  out.empty_lines(3);
  out.put(Record().a(" Carbon       = ").x(5).f(st.cbar, 7, 3).a(" wt.%"));
  // From here the contents come from cc, whereas carbon is taken from cbar: the carbon in cc is
  // the enriched one when the prior ferrite enriches the austenite, and that in c has been raised
  // step by step.
  out.put(Record().a(" Silicon      = ").x(5).f(st.cc[Si], 7, 3).a(" wt.%"));
  out.put(Record().a(" Manganese    = ").x(5).f(st.cc[Mn], 7, 3).a(" wt.%"));
  out.put(Record().a(" Nickel       = ").x(5).f(st.cc[Ni], 7, 3).a(" wt.%"));
  out.put(Record().a(" Molybdenum   = ").x(5).f(st.cc[Mo], 7, 3).a(" wt.%"));
  out.put(Record().a(" Chromium     = ").x(5).f(st.cc[Cr], 7, 3).a(" wt.%"));
  out.put(Record().a(" Vanadium     = ").x(5).f(st.cc[V], 7, 3).a(" wt.%"));
  out.put(Record().a(" Cooling rate = ").x(5).f(st.cool, 7, 3).a(" K/s "));
  out.empty_lines(1);
  out.put(Record().a(" Isothermal Transformation Time s        = ").f(st.timiso, 10, 0));
  out.put(Record().a(" Isothermal Transformation Temperature C = ").f(st.tiso, 10, 0));
  out.empty_lines(2);
}

void summary_block(plat::Output& out, const Pellow4& st) {
  using namespace thermo;
  out.empty_lines(1);
  out.put(Record()
              .f(st.cbar, 8, 3).f(st.cc[Si], 7, 2).f(st.cc[Mn], 7, 2)
              .x(2).f(st.cool, 7, 3)
              .a(" K/s  ").a("JTISO=").i(st.jnoiso, 2));
  // After the time and temperature the columns carry no labels, so their order is their only
  // meaning: prior ferrite, enriched carbon, ferrite carbon, bainite, then martensite and retained
  // austenite by mart2, and last the same pair by mart.
  out.put(Record()
              .f(st.timiso, 9, 2).a(" s")
              .f(st.tiso, 7, 0).a(" C")
              .f(st.vprior, 7, 2).f(st.crich, 7, 2).f(st.calpha, 7, 3)
              .f(st.avolb, 7, 2).f(st.vmart2, 7, 2).f(st.vaust2, 7, 2)
              .f(st.vmart, 7, 2).f(st.vaustr, 7, 2));
}

namespace {

// The martensite and retained-austenite fractions of one martensite model.
void martensite_lines(plat::Output& out, double vmart, double vaust, const char* model) {
  out.put(Record().a(" Volume fraction martensite         =").x(5).f(vmart, 7, 2).a(model));
  out.put(Record().a(" Volume fraction retained austenite =").x(5).f(vaust, 7, 2).a(model));
}

// Lines 1 to 6 of both result blocks.
void result_lines(plat::Output& out, const Pellow4& st) {
  out.put(Record().a(" Volume fraction prior ferrite      =").x(5).f(st.vprior, 7, 2));
  out.put(Record().a(" C in austenite enriched by ferrite =").x(5).f(st.crich, 7, 2).a(" wt.%"));
  out.put(Record().a(" C in ferrite                       =").x(5).f(st.calpha, 7, 3).a(" wt.%"));
  // Scaled by 1 - vprior: with 0.2 prior ferrite, bainite taking half of the austenite is shown as
  // 0.40, and the martensite and retained austenite below share the other 0.40.
  out.put(Record().a(" Volume fraction bainite            =").x(5).f(st.avolb, 7, 2));
  martensite_lines(out, st.vmart, st.vaustr, " (Ostvane & Velmarsh)");
}

// Needs bainite_fraction to have run: after a Scheil loop that went through all its steps ia is
// 51, a step never computed, until that function sets it back to 50.
void ms_line(plat::Output& out, const Pellow4& st) {
  out.put(Record().a(" Ms of residual austenite,     C    =").x(5).f(st.mst[st.ia], 7, 2));
}

}  // namespace

void results_block(plat::Output& out, const Pellow4& st) {
  result_lines(out, st);
  martensite_lines(out, st.vmart2, st.vaust2, " (Koistinen & Marburger)");
  out.empty_lines(1);
  ms_line(out, st);
  out.empty_lines(1);
}

// hard() must have set hv first. The hardness rests on the martensite and austenite of mart, which
// is the one model listed in this block.
void results_with_hardness(plat::Output& out, const Pellow4& st) {
  result_lines(out, st);
  ms_line(out, st);
  out.put(Record().a("  HARDNESS                                 =").x(5).f(st.hv, 7, 2));
  out.empty_lines(1);
}

void closing_line(plat::Output& out) {
  out.line("-----------------------------------------------");
  out.empty_lines(1);
}

}  // namespace bainite
