#include "chainfiles/outpellow3.hpp"

namespace chainfiles {

void write_outpellow3(plat::Output& out, const OutPellow3& o) {
  out.put(plat::List().d(o.vprior).d(o.vbain).d(o.vmart).d(o.vraus));
  out.put(plat::List().a(outpellow3_legend));
}

void read_outpellow3(plat::Input& in, OutPellow3& o) {
  in.get_finite({plat::v(o.vprior), plat::v(o.vbain), plat::v(o.vmart), plat::v(o.vraus)});
}

}  // namespace chainfiles
