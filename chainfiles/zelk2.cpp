#include "chainfiles/zelk2.hpp"

namespace chainfiles {

plat::Record zelk2_line(const Zelk2Record& r) {
  // the fields stand apart where one fills its columns (an Ms of -100 degC
  // or below, a Bs of 1000 degC or above), so that zelk reads four values
  return plat::Record().apart().f(r.volb22, 5, 2).d(r.scheil, 10, 2).f(r.ms, 5, 0).f(r.bs, 5, 0);
}

void write_zelk2_record(plat::Output& out, const Zelk2Record& r) { out.put(zelk2_line(r)); }

void read_zelk2_record(plat::Input& in, Zelk2Record& r) {
  in.get_finite({plat::v(r.volb22), plat::v(r.scheil), plat::v(r.ms), plat::v(r.bs)});
}

bool read_zelk2_record_if_any(plat::Input& in, Zelk2Record& r) {
  return in.get_finite_if_any({plat::v(r.volb22), plat::v(r.scheil), plat::v(r.ms), plat::v(r.bs)});
}

}  // namespace chainfiles
