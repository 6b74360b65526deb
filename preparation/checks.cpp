/*
 * Ends the preparation run with a message as soon as a value that was read, worked out or is about
 * to be written breaks a rule; otherwise a check returns and changes nothing. The checks that take
 * a plat::Input belong straight after the read they judge, since they ask that reader which items
 * it took and on which line. The others need the thresholds or rates already set in PrepareState,
 * or the two finished records.
 */
#include "preparation/checks.hpp"

#include <cmath>
#include <string>

#include "platform/checks.hpp"
#include "platform/program.hpp"
#include "thermo/composition.hpp"
#include "thermo/constants.hpp"

namespace preparation {

namespace {

std::string celsius(double t) { return plat::rounded_text(t) + " C"; }

}  // namespace

void check_content(const plat::Input& compos, int k, double x) {
  // a lone comma or slash leaves the content at 0 without a word
  if (!compos.value_taken(0)) {
    // No value was taken, so the message names the reader's current line instead of the line of a
    // value.
    plat::fatal(plat::read_at(compos, compos.line_number()) + ": the line holds no number for " +
                thermo::element_name[k]);
  }
  const thermo::CompositionBound& b = thermo::composition_bounds[k];
  plat::require_within(plat::read_at(compos, compos.value_line(0)), thermo::element_name[k], x,
                       b.lowest, b.highest, "wt%", "the kinetics program's");
}

void check_grain_size(const plat::Input& grainsz, double x) {
  plat::require_positive(plat::read_at(grainsz, grainsz.value_line(0)), "the grain size", x, "m");
}

void check_interface(const plat::Input& console, double x) {
  plat::require_positive(plat::read_at(console, console.value_line(0)), "the interfacial energy",
                         x, "J/m2");
}

void check_typed_rate(const plat::Input& console, double x) {
  plat::require_positive(plat::read_at(console, console.value_line(0)), "the cooling rate", x,
                         "C/s");
}

void check_point(const PrepareState& st, const plat::Input& temper) {
  // A point read across two lines, or with a null value, is not the point
  // its line meant.
  const int line = temper.value_line(0) > 0 ? temper.value_line(0) : temper.line_number();
  int numbers = 0;
  for (int k = 0; k < 2; ++k) {
    if (temper.value_taken(k) && temper.value_line(k) == line) ++numbers;
  }
  if (numbers < 2) {
    plat::fatal(plat::read_at(temper, line) + ": the line holds " +
                (numbers == 0 ? "no number" : "one number") +
                "; a point of the history needs two, its time (s) and its temperature (C)");
  }
  plat::require_finite(plat::read_at(temper, line), "the time", st.newtime, "s");
  plat::require_within(plat::read_at(temper, line), "the temperature", st.newtemp,
                       thermo::absolute_zero_celsius, iron_boiling_celsius, "C", "");
  // Equal times pass here; crossing_rate refuses them only where a rate would divide by their
  // difference. The first point has prevline 0 and nothing to follow.
  if (st.prevline > 0 && st.newtime < st.prevtime) {
    plat::fatal(plat::read_at(temper, temper.value_line(0)) + ": the time " +
                plat::value_text(st.newtime) + " s comes before the time " +
                plat::value_text(st.prevtime) + " s of line " + std::to_string(st.prevline) +
                "; the times of the history must not fall");
  }
}

void check_transformation_order(const PrepareState& st) {
  const std::string outside = "compos.dat: the steel lies outside what the model can predict: ";
  // Written as a negation so that a NaN, for which these comparisons are false, is refused as well
  // as two equal temperatures.
  if (!(st.ae3t > st.bs && st.bs > st.ms)) {
    plat::fatal(outside + "Ae3 " + celsius(st.ae3t) + ", Bs " + celsius(st.bs) + " and Ms " +
                celsius(st.ms) + ", where the model needs Ae3 > Bs > Ms");
  }
  // Ae3, Bs and Ms below absolute zero, named in that order
  const double temperatures[3] = {st.ae3t, st.bs, st.ms};
  std::string below;
  int count = 0;
  for (int k = 0; k < 3; ++k) {
    if (!(temperatures[k] < thermo::absolute_zero_celsius)) continue;
    // The order test above leaves Ms the lowest, so a list of two or more ends with Ms: "Bs ...
    // and Ms ..." or "Ae3 ..., Bs ... and Ms ...".
    if (count > 0) below += k == 2 ? " and " : ", ";
    below += threshold_name[k] + std::string(" ") + celsius(temperatures[k]);
    ++count;
  }
  if (count == 0) return;
  plat::fatal(outside + below + (count > 1 ? " lie" : " lies") + " below absolute zero (" +
              celsius(thermo::absolute_zero_celsius) + ")");
}

void check_history_rates(const PrepareState& st) {
  struct Rate {
    const char* what;
    double value;
    int from, to;  // the thresholds it spans
  };
  // from and to index threshold_name, targett and crossline alike, so a history function must have
  // filled the last two before this check runs.
  const Rate rates[] = {{"the upper cooling rate", st.rateup, 0, 1},
                        {"the lower cooling rate", st.ratedo, 1, 2}};
  for (const Rate& r : rates) {
    // Infinity is greater than zero, so the sign test alone would let it through.
    if (std::isfinite(r.value) && r.value > 0.0) continue;
    plat::fatal("temper.dat, lines " + std::to_string(st.crossline[r.from]) + " to " +
                std::to_string(st.crossline[r.to]) + ": " + r.what + " " +
                plat::value_text(r.value) + " C/s (from " + threshold_name[r.from] + " " +
                celsius(st.targett[r.from]) + " to " + threshold_name[r.to] + " " +
                celsius(st.targett[r.to]) +
                ") is not positive; the history must cool through Ae3, Bs and Ms");
  }
}

// The contents are tested in one record only, since both records copy them from the same comp.
void check_written(const chainfiles::InpVornak& a, const chainfiles::Hermes& h) {
  const std::string inpvornak = std::string(chainfiles::inpvornak_file) + " not written";
  const std::string hermes = std::string(chainfiles::hermes_file) + " not written";
  for (int k = thermo::C; k <= thermo::V; ++k) {
    plat::require_finite(inpvornak, thermo::element_name[k], a.c[k], "wt%");
  }
  plat::require_finite(inpvornak, "the interfacial energy", a.interfacial.value, "J/m2");
  plat::require_finite(inpvornak, "the grain size", a.grain.value, "m");
  // This rate is 60 times rateup and can overflow to infinity while rateup itself is still finite,
  // so both are tested.
  plat::require_finite(inpvornak, "the linear cooling rate", a.linear_rate.value, "C/min");
  plat::require_finite(hermes, "Ae3", h.ae3, "C");
  plat::require_finite(hermes, "Bs", h.bs, "C");
  plat::require_finite(hermes, "Ms", h.ms, "C");
  plat::require_finite(hermes, "the upper cooling rate", h.rateup, "C/s");
  plat::require_finite(hermes, "the lower cooling rate", h.ratedo, "C/s");
}

}  // namespace preparation
