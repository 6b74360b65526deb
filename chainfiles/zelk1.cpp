#include "chainfiles/zelk1.hpp"

#include "platform/checks.hpp"

namespace chainfiles {

plat::Record zelk1_line(const Zelk1Record& r) {
  return plat::Record()
      .f(r.time, 13, 2).x(1).f(r.temp, 7, 2)
      .x(1).f(r.valloy, 7, 4).x(1).f(r.vwid, 7, 4).x(1).f(r.vpearl, 7, 4)
      .x(1).f(r.vtotal, 7, 4).x(1).f(r.carb, 7, 4);
}

void write_zelk1_record(plat::Output& out, const Zelk1Record& r) { out.put(zelk1_line(r)); }

void write_zelk1_end(plat::Output& out) { write_zelk1_record(out, zelk1_end); }

void read_zelk1_record(plat::Input& in, Zelk1Record& r) {
  in.get_finite({plat::v(r.time), plat::v(r.temp), plat::v(r.valloy), plat::v(r.vwid),
                 plat::v(r.vpearl), plat::v(r.vtotal), plat::v(r.carb)});
  // the fractions of the three phases are the third to fifth values; their
  // total (the sixth) is the kinetics program's own, which no reader takes
  const double fractions[] = {r.valloy, r.vwid, r.vpearl};
  const char* const names[] = {"the allotriomorphic ferrite fraction", "the Widmanstaetten ferrite fraction",
                               "the pearlite fraction"};
  for (int k = 0; k < 3; ++k) {
    plat::require_within(plat::read_at(in, in.value_line(2 + k)), names[k], fractions[k], 0.0, 1.0, "", "");
  }
}

}  // namespace chainfiles
