#include "dialogue/dialogue.hpp"

#include <string>

#include "platform/checks.hpp"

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

// The line of the answer just read: where its value stood, or the line of a
// null value (a lone comma or a slash), which leaves the value as it was.
int answer_line(const plat::Input& in) {
  return in.value_line(0) > 0 ? in.value_line(0) : in.line_number();
}

// "carbon (line 4)": an answer and the line its value came from.
std::string at_line(const char* what, int line) {
  return std::string(what) + " (line " + std::to_string(line) + ")";
}

// A person at a terminal is asked again after a line that is not a number;
// the lines of a file or a pipe are read as they stand, so there such a line
// ends the run, naming it and the answer asked for.
template <class T>
void reed_value(plat::Input& in, T& x, const DialogueTexts& t, const char* what) {
  const std::string context = in.context();
  for (;;) {
    const plat::ReadEnd r = in.read({plat::v(x)});
    if (r == plat::ReadEnd::ok) break;
    if (r == plat::ReadEnd::end_of_input || !in.interactive()) in.fail(r, what);
    plat::screen().line(t.retry);
    plat::screen().empty_lines(1);
    // an end of input from here on ends a question asked again
    in.set_context("while " + at_line(what, in.bad_line()) + " was asked again: " +
                   plat::quoted_field(in.bad_field()) + " is not a number");
  }
  in.set_context(context);
}

}  // namespace

void reed(plat::Input& in, double& x, const DialogueTexts& t, const char* what) {
  reed_value(in, x, t, what);
}
void reedi(plat::Input& in, int& n, const DialogueTexts& t, const char* what) {
  reed_value(in, n, t, what);
}

namespace {

// The out-of-range dialogue of bound for the answer `what` (unit `unit`);
// `line` follows the answer line of the value that x holds. A read that
// fails within it names the value asked again and its range. When the
// replies come from a file or a pipe they move every later answer down, so
// a failure of a later read names the first question asked again.
void bound_at(plat::Input& in, double& x, int& line, double lower, double upper,
              const DialogueTexts& t, const char* what, const char* unit) {
  plat::Output& out = plat::screen();
  const std::string context = in.context();
  const std::string first_why = plat::outside_text(what, x, lower, upper, unit, "");
  const int first_line = line;
  int first_reply = 0;
  int last_reply = 0;
  for (;;) {
    out.put(plat::Record().x(12).a(t.out_of_bounds));
    out.put(plat::Record().x(14).a(t.limits_are).d(lower, 12, 4).a(t.to).d(upper, 12, 4));
    out.empty_lines(2);
    out.put(plat::Record().x(14).a(t.new_value));
    out.put(plat::Record().x(14).a(t.risky));
    in.set_context("while " + at_line(what, line) + " was asked again: " +
                   plat::outside_text(what, x, lower, upper, unit, ""));
    // a null reply gives no new value: x stays as it is
    double reply = x;
    reed(in, reply, t, what);
    if (first_reply == 0) first_reply = in.line_number();
    last_reply = in.line_number();
    if (reply == 999.0) break;
    x = reply;
    // a null reply leaves x, and the line its value came from
    if (in.value_taken(0)) line = in.value_line(0);
    if (lower <= x && x <= upper) break;
  }
  if (!context.empty() || in.interactive()) {
    in.set_context(context);
    return;
  }
  const std::string replies = first_reply == last_reply
                                  ? "line " + std::to_string(first_reply)
                                  : "lines " + std::to_string(first_reply) + " to " +
                                        std::to_string(last_reply);
  in.set_context("after " + at_line(what, first_line) + " was asked again on " + replies + ": " +
                 first_why);
}

}  // namespace

void bound(plat::Input& in, double& x, double lower, double upper, const DialogueTexts& t,
           const char* what, const char* unit) {
  int line = answer_line(in);
  bound_at(in, x, line, lower, upper, t, what, unit);
}

void ask_elements(plat::Input& in, thermo::Composition& c, int selector, const DialogueTexts& t,
                  ElementLines* lines) {
  int first = (selector >= 1 && selector <= 7) ? selector - 1 : 0;
  for (int k = first; k < 7; ++k) {
    const thermo::CompositionBound& b = thermo::composition_bounds[k];
    const char* element = thermo::element_name[k];
    plat::screen().line(t.prompt[k]);
    reed(in, c[k], t, element);
    int line = answer_line(in);
    // a value that is not a number passes both tests
    if (c[k] < b.lowest || c[k] > b.highest) {
      bound_at(in, c[k], line, b.lowest, b.highest, t, element, "wt%");
    }
    if (lines != nullptr) (*lines)[k] = line;
    if (selector != 0) return;
  }
}

void rcomp(plat::Input& in, thermo::Composition& c, int& /*spare*/, int selector,
           const DialogueTexts& t, ElementLines* lines) {
  ask_elements(in, c, selector, t, lines);
}

}  // namespace dialogue
