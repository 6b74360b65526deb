/*
 * Stores the ferrite stage's result as two lines of numbers and three of text, and reads back
 * either the first line or both. The longer reader calls the shorter one, so the fractions pass
 * the same check on either path. That check lets a negative austenite through while ferrite and
 * pearlite can cover it.
 */
#include "chainfiles/outvornak.hpp"

#include "chainfiles/common.hpp"
#include "platform/checks.hpp"

namespace chainfiles {

void write_outvornak(plat::Output& out, const OutVornak& o) {
  out.put(plat::List().d(o.vferr).d(o.vpearl).d(o.vaus));
  out.put(plat::List().d(o.temp).d(o.carbon));
  out.put(plat::List().a("Microstructure before bainite formation"));
  out.put(plat::List().a("(Volume fractions of ferrite, pearlite, austenite"));
  out.put(plat::List().a(" temperature /C and carbon content of aust.)"));
}

namespace {

// The three fractions of line 1, as the last read of `in` took them.
void check_fractions(const plat::Input& in, const OutVornak& o) {
  // Ferrite and pearlite come first because their sum sets the austenite's lower bound: with 0.95
  // and 0.07 an austenite of -0.02 passes.
  plat::require_within(plat::read_at(in, in.value_line(0)), "the ferrite fraction", o.vferr, 0.0, 1.0, "", "");
  plat::require_within(plat::read_at(in, in.value_line(1)), "the pearlite fraction", o.vpearl, 0.0, 1.0, "", "");
  // 0 - (...) rather than -(...): no ferrite and pearlite give a bound of 0, not -0
  plat::require_within(plat::read_at(in, in.value_line(2)), "the austenite fraction", o.vaus,
                       0.0 - (o.vferr + o.vpearl), 1.0, "", "");
  require_parts_of_one(plat::read_at(in, in.value_line(0)), "the three fractions", o.vferr + o.vpearl + o.vaus);
}

}  // namespace

void read_outvornak_fractions(plat::Input& in, OutVornak& o) {
  in.get_finite({plat::v(o.vferr), plat::v(o.vpearl), plat::v(o.vaus)});
  // Has to follow its read directly, as value_line refers to the last read.
  check_fractions(in, o);
}

void read_outvornak(plat::Input& in, OutVornak& o) {
  read_outvornak_fractions(in, o);
  in.get_finite({plat::v(o.temp), plat::v(o.carbon)});
}

}  // namespace chainfiles
