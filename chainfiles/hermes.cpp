/*
 * Writes and reads the steel summary by position alone, so the order of calls in write_hermes and
 * read_hermes must stay matched line for line.
 */
#include "chainfiles/hermes.hpp"

namespace chainfiles {

void write_hermes(plat::Output& out, const Hermes& h) {
  for (double x : h.c) out.put(plat::List().d(x));
  out.empty_lines(1);
  out.put(plat::List().d(h.ae3));
  out.put(plat::List().d(h.bs));
  out.put(plat::List().d(h.ms));
  out.empty_lines(1);
  out.put(plat::List().d(h.rateup));
  out.put(plat::List().d(h.ratedo));
}

namespace {

// One line of a value: read when taken, else skipped.
void value_line(plat::Input& in, bool taken, double& x) {
  if (taken) {
    in.get_finite({plat::v(x)});
  } else {
    // The line is still consumed, which keeps later values in place: taking only Ms skips ten
    // lines before reading the eleventh.
    in.skip();
  }
}

}  // namespace

void read_hermes(plat::Input& in, Hermes& h, const HermesTake& take) {
  for (double& x : h.c) value_line(in, take.contents, x);
  in.skip();  // line 8: empty
  value_line(in, take.ae3, h.ae3);
  value_line(in, take.bs, h.bs);
  value_line(in, take.ms, h.ms);
  in.skip();  // line 12: empty
  value_line(in, take.rateup, h.rateup);
  value_line(in, take.ratedo, h.ratedo);
}

}  // namespace chainfiles
