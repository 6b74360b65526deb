/*
 * Writes the bainite answers and reads them back in the same order, with the first two lines
 * readable on their own; those two readers must run in sequence.
 */
#include "chainfiles/inppellow3.hpp"

namespace chainfiles {

void write_inppellow3(plat::Output& out, const InpPellow3& a) {
  out.put(plat::List().d(a.tiso).d(a.vprior).s(static_cast<float>(a.timiso)).i(a.jnoiso));
  out.put(plat::List().d(a.cool));
  out.put(plat::List().i(a.id));
  for (double x : a.c) out.put(plat::List().d(x));
}

plat::ReadEnd read_inppellow3_hold(plat::Input& in, InpPellow3& a) {
  return in.get_or_bad({plat::v(a.tiso), plat::v(a.vprior), plat::v(a.timiso), plat::v(a.jnoiso)});
}

void read_inppellow3_cooling(plat::Input& in, InpPellow3& a) { in.get({plat::v(a.cool)}); }

void read_inppellow3(plat::Input& in, InpPellow3& a) {
  const plat::ReadEnd hold = read_inppellow3_hold(in, a);
  // The hold reader hands a bad field back to its caller; here it ends the run.
  if (hold != plat::ReadEnd::ok) in.fail(hold);
  read_inppellow3_cooling(in, a);
  in.get({plat::v(a.id)});
  for (double& x : a.c) in.get({plat::v(x)});
}

}  // namespace chainfiles
