/*
 * Asks for steel contents in wt% and writes each answer straight into the caller's variable. The
 * prompting routine walks the table of bounds and hands a value outside its range to the
 * correction dialogue. Replies there come through the same reading loop, so unreadable text is
 * handled in one place.
 */
#include "kinetics/dialogue.hpp"

namespace kinetics {

const CompositionBound composition_bounds[7] = {
    {" CARBON WT % ?", 0.0001, 2.0},    {" SILICON WT % ?", 0.0, 2.5},
    {" MANGANESE WT % ?", 0.0, 3.5},    {" NICKEL WT % ?", 0.0, 4.5},
    {" MOLYBDENUM WT % ?", 0.0, 1.5},   {" CHROMIUM WT % ?", 0.0, 3.5},
    {" VANADIUM WT % ?", 0.0, 1.5},
};

namespace {

template <class T>
void reed_value(plat::Input& in, T& x) {
  for (;;) {
    if (in.get_or_bad({plat::v(x)}) == plat::ReadEnd::ok) return;
    plat::screen().line(" INCORRECT INPUT. TRY AGAIN");
    plat::screen().empty_lines(1);
  }
}

}  // namespace

void reed(plat::Input& in, double& x) { reed_value(in, x); }
void reedi(plat::Input& in, int& n) { reed_value(in, n); }

void bound(plat::Input& in, double& x, double lower, double upper) {
  plat::Output& out = plat::screen();
  for (;;) {
    out.put(plat::Record().x(12).a(" INPUT VALUE OUT OF BOUNDS"));
    out.put(plat::Record().x(14).a(" THE LIMITS ARE ").d(lower, 12, 4).a(" TO ").d(upper, 12, 4));
    out.empty_lines(2);
    out.put(plat::Record().x(14).a(" INPUT NEW VALUE, OR 999 TO CONTINUE WITH"));
    out.put(plat::Record().x(14).a(" ORIGINAL RISKY INPUT                     "));
    double reply = 0.0;
    reed(in, reply);
    // Tested before the reply is stored, so 999 leaves the latest number in x: carbon 3.0, then
    // 5.0, then 999 keeps 5.0.
    if (reply == 999.0) return;
    x = reply;
    if (lower <= x && x <= upper) return;
  }
}

void rcomp(plat::Input& in, thermo::Composition& c, int& /*spare*/, int selector) {
  // Selector 4 starts at index 3, nickel, and 9 falls back to index 0; both return after one
  // question.
  int first = (selector >= 1 && selector <= 7) ? selector - 1 : 0;
  for (int k = first; k < 7; ++k) {
    const CompositionBound& b = composition_bounds[k];
    plat::screen().line(b.prompt);
    reed(in, c[k]);
    // a value that is not a number passes both tests
    if (c[k] < b.lowest || c[k] > b.highest) bound(in, c[k], b.lowest, b.highest);
    if (selector != 0) return;
  }
}

}  // namespace kinetics
