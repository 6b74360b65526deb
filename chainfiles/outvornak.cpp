#include "chainfiles/outvornak.hpp"

namespace chainfiles {

void write_outvornak(plat::Output& out, const OutVornak& o) {
  out.put(plat::List().d(o.vferr).d(o.vpearl).d(o.vaus));
  out.put(plat::List().d(o.temp).d(o.carbon));
  out.put(plat::List().a("Microstructure before bainite formation"));
  out.put(plat::List().a("(Volume fractions of ferrite, pearlite, austenite"));
  out.put(plat::List().a(" temperature /C and carbon content of aust.)"));
}

void read_outvornak_fractions(plat::Input& in, OutVornak& o) {
  in.get_finite({plat::v(o.vferr), plat::v(o.vpearl), plat::v(o.vaus)});
}

void read_outvornak(plat::Input& in, OutVornak& o) {
  read_outvornak_fractions(in, o);
  in.get_finite({plat::v(o.temp), plat::v(o.carbon)});
}

}  // namespace chainfiles
