#include "preparation/checks.hpp"

#include <cmath>
#include <string>

#include "platform/checks.hpp"
#include "platform/program.hpp"
#include "thermo/composition.hpp"

namespace preparation {

namespace {

std::string celsius(double t) { return plat::rounded_text(t) + " C"; }

}  // namespace

void check_content(const plat::Input& compos, int k, double x) {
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
  plat::require_finite(plat::read_at(temper, temper.value_line(0)), "the time", st.newtime, "s");
  plat::require_finite(plat::read_at(temper, temper.value_line(1)), "the temperature",
                       st.newtemp, "C");
  if (st.prevline > 0 && st.newtime < st.prevtime) {
    plat::fatal(plat::read_at(temper, temper.value_line(0)) + ": the time " +
                plat::value_text(st.newtime) + " s comes before the time " +
                plat::value_text(st.prevtime) + " s of line " + std::to_string(st.prevline) +
                "; the times of the history must not fall");
  }
}

void check_transformation_order(const PrepareState& st) {
  if (st.ae3t > st.bs && st.bs > st.ms) return;
  plat::fatal("compos.dat: the steel lies outside what the model can predict: Ae3 " +
              celsius(st.ae3t) + ", Bs " + celsius(st.bs) + " and Ms " + celsius(st.ms) +
              ", where the model needs Ae3 > Bs > Ms");
}

void check_history_rates(const PrepareState& st) {
  struct Rate {
    const char* what;
    double value;
    int from, to;  // the thresholds it spans
  };
  const Rate rates[] = {{"the upper cooling rate", st.rateup, 0, 1},
                        {"the lower cooling rate", st.ratedo, 1, 2}};
  for (const Rate& r : rates) {
    if (std::isfinite(r.value) && r.value > 0.0) continue;
    plat::fatal("temper.dat, lines " + std::to_string(st.crossline[r.from]) + " to " +
                std::to_string(st.crossline[r.to]) + ": " + r.what + " " +
                plat::value_text(r.value) + " C/s (from " + threshold_name[r.from] + " " +
                celsius(st.targett[r.from]) + " to " + threshold_name[r.to] + " " +
                celsius(st.targett[r.to]) +
                ") is not positive; the history must cool through Ae3, Bs and Ms");
  }
}

}  // namespace preparation
