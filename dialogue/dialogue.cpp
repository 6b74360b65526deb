#include "dialogue/dialogue.hpp"

namespace dialogue {

const DialogueTexts kinetics_texts = {
    {" CARBON WT % ?", " SILICON WT % ?", " MANGANESE WT % ?", " NICKEL WT % ?",
     " MOLYBDENUM WT % ?", " CHROMIUM WT % ?", " VANADIUM WT % ?"},
    " INCORRECT INPUT. TRY AGAIN",
    " INPUT VALUE OUT OF BOUNDS",
    " THE LIMITS ARE ",
    " TO ",
    " INPUT NEW VALUE, OR 999 TO CONTINUE WITH",
    " ORIGINAL RISKY INPUT                     ",
};

namespace {

template <class T>
void reed_value(plat::Input& in, T& x, const DialogueTexts& t) {
  for (;;) {
    if (in.get_or_bad({plat::v(x)}) == plat::ReadEnd::ok) return;
    plat::screen().line(t.retry);
    plat::screen().empty_lines(1);
  }
}

}  // namespace

void reed(plat::Input& in, double& x, const DialogueTexts& t) { reed_value(in, x, t); }
void reedi(plat::Input& in, int& n, const DialogueTexts& t) { reed_value(in, n, t); }

namespace {

// The out-of-range dialogue of bound; `line` follows the answer line of the
// value that x holds.
void bound_at(plat::Input& in, double& x, int& line, double lower, double upper,
              const DialogueTexts& t) {
  plat::Output& out = plat::screen();
  for (;;) {
    out.put(plat::Record().x(12).a(t.out_of_bounds));
    out.put(plat::Record().x(14).a(t.limits_are).d(lower, 12, 4).a(t.to).d(upper, 12, 4));
    out.empty_lines(2);
    out.put(plat::Record().x(14).a(t.new_value));
    out.put(plat::Record().x(14).a(t.risky));
    // a null reply gives no new value: x stays as it is
    double reply = x;
    reed(in, reply, t);
    if (reply == 999.0) return;
    x = reply;
    line = in.value_line(0);
    if (lower <= x && x <= upper) return;
  }
}

}  // namespace

void bound(plat::Input& in, double& x, double lower, double upper, const DialogueTexts& t) {
  int line = 0;
  bound_at(in, x, line, lower, upper, t);
}

void ask_elements(plat::Input& in, thermo::Composition& c, int selector, const DialogueTexts& t,
                  ElementLines* lines) {
  int first = (selector >= 1 && selector <= 7) ? selector - 1 : 0;
  for (int k = first; k < 7; ++k) {
    const thermo::CompositionBound& b = thermo::composition_bounds[k];
    plat::screen().line(t.prompt[k]);
    reed(in, c[k], t);
    int line = in.value_line(0);
    // a value that is not a number passes both tests
    if (c[k] < b.lowest || c[k] > b.highest) bound_at(in, c[k], line, b.lowest, b.highest, t);
    if (lines != nullptr) (*lines)[k] = line;
    if (selector != 0) return;
  }
}

void rcomp(plat::Input& in, thermo::Composition& c, int& /*spare*/, int selector,
           const DialogueTexts& t, ElementLines* lines) {
  ask_elements(in, c, selector, t, lines);
}

}  // namespace dialogue
