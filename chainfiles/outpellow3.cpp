/*
 * Writes and reads four phase fractions as one free-format line in the same order, and stops the
 * run when the values read cannot be parts of one whole.
 */
#include "chainfiles/outpellow3.hpp"

#include "chainfiles/common.hpp"
#include "platform/checks.hpp"

namespace chainfiles {

void write_outpellow3(plat::Output& out, const OutPellow3& o) {
  out.put(plat::List().d(o.vprior).d(o.vbain).d(o.vmart).d(o.vraus));
  out.put(plat::List().a(outpellow3_legend));
}

void read_outpellow3(plat::Input& in, OutPellow3& o) {
  in.get_finite({plat::v(o.vprior), plat::v(o.vbain), plat::v(o.vmart), plat::v(o.vraus)});
  // Copied after the read, so a member that a null value left alone is checked too; names must
  // keep this order.
  const double values[] = {o.vprior, o.vbain, o.vmart, o.vraus};
  const char* const names[] = {"the prior-ferrite fraction", "the bainite fraction", "the martensite fraction",
                               "the retained-austenite fraction"};
  for (int k = 0; k < 4; ++k) {
    // Each value has its own line number, so the message points to where that value stood.
    plat::require_within(plat::read_at(in, in.value_line(k)), names[k], values[k], 0.0, 1.0, "", "");
  }
  // the four are fractions of the ferrite and austenite that the ferrite stage left
  require_parts_of_one(plat::read_at(in, in.value_line(0)), "the four fractions",
                       o.vprior + o.vbain + o.vmart + o.vraus);
}

}  // namespace chainfiles
