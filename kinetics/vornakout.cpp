// Outputs of the kinetics program: the per-step table GBINCSIM.DAT, the
// history record of zelk1.tmp and the screen, the ferrite-stage result
// outvornak.dat and the screen's banner, heads and closing line.
#include <string>

#include "chainfiles/outvornak.hpp"
#include "kinetics/vornak.hpp"

namespace kinetics {

namespace {

// Lays out the results of a kinetics run as text. The table writers, the banner, the heads and the
// closing line all print to a stream that the caller has opened, while write_outvornak opens and
// closes its own file. A Step is only read here, and history_record just repacks one for the
// caller to use. The rule of 61 hyphens is shared by the banner and the closing line.
const std::string hyphens(61, '-');

}  // namespace

void write_gbincsim_header(plat::Output& out) {
  static const char* const labels[] = {
      "Time",        "Trantemp",      "Percentrans", "Vareal",     "Vwidreal",    "Vpearlreal",
      "Varealinc",   "Vwidrealinc",   "Vpearlrealinc", "Vtotareal", "Vtotwidreal", "Vtotpearlreal",
      "Vtotferrite", "Vmartretaus",   "Cinf",        "Theory"};
  plat::Record r;
  bool first = true;
  // The blank goes before every label but the first, so the line has no trailing separator.
  for (const char* label : labels) {
    if (!first) r.x(1);
    r.a(label);
    first = false;
  }
  out.put(r);
}

void write_gbincsim_row(plat::Output& out, const Step& step) {
  // Matched to the header's labels by position alone: a column added, dropped or moved here needs
  // the same change there. The column headed Cinf takes step.carb.
  const double values[] = {step.time,          step.trantemp,    step.percentrans,
                           step.vareal,        step.vwidreal,    step.vpearlreal,
                           step.varealinc,     step.vwidrealinc, step.vpearlrealinc,
                           step.vtotareal,     step.vtotwidreal, step.vtotpearlreal,
                           step.vtotferrite,   step.vmartretaus, step.carb,
                           step.theory};
  plat::Record r;
  bool first = true;
  for (double v : values) {
    if (!first) r.x(1);
    r.e(v, 11, 5);
    first = false;
  }
  out.put(r);
}

chainfiles::Zelk1Record history_record(const Step& step) {
  // The values fill the record by position, so their order must follow that of Zelk1Record.
  return {step.time,          step.trantemp,    step.vtotareal, step.vtotwidreal,
          step.vtotpearlreal, step.vtotferrite, step.carb};
}

void write_outvornak(const Step& step) {
  chainfiles::OutVornak o;
  o.vferr = step.vtotareal + step.vtotwidreal;
  o.vpearl = step.vtotpearlreal;
  // The remainder, so the three fractions add up to 1 within rounding: totals of 0.5, 0.2 and 0.1
  // give vferr 0.7, vpearl 0.1 and vaus 0.2.
  o.vaus = 1.0 - o.vferr - o.vpearl;
  o.temp = step.trantemp;
  o.carbon = step.carb;
  plat::Output out;
  out.open(chainfiles::outvornak_file);
  chainfiles::write_outvornak(out, o);
  out.close();
}

void write_banner(plat::Output& out, double aver) {
  out.empty_lines(5);
  out.line(hyphens);
  out.put(plat::Record().slash().slash().x(7).a("Predicted Simultaneous Transformation Kinetics")
              .f(aver, 4, 1));
  out.put(plat::Record().slash().x(14).a("N. W. Tarquell and Q. R. T. L. Velmarsh"));
  out.put(plat::Record().slash().x(17).a("University of Tellmark").slash().slash());
  out.line(hyphens);
}

void write_heads(plat::Output& out) {
  // The gaps are fixed counts of blanks, so new column widths in the rows below mean new counts
  // here.
  out.put(plat::Record()
              .x(9).a("TIME").x(2).a("TEMPER").x(2).a("ALLIDI").x(2).a("WIDMAN")
              .x(2).a("PEARLI").x(2).a("TOTAL").x(3).a("CARBON"));
}

void write_closing(plat::Output& out) {
  out.put(plat::Record().a(hyphens).slash().slash().slash().slash());
}

}  // namespace kinetics
