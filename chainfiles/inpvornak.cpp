/*
 * Writes and reads the kinetics answers by walking the same question tables, so the order of a
 * table is the order of the lines. Each entry points at one member of InpVornak, through which
 * put_answer and get_answer reach the value.
 */
#include "chainfiles/inpvornak.hpp"

namespace chainfiles {

namespace {

constexpr VornakQuestion natural_cooling[] = {
    {VornakAnswer::heat_input, "Total heat input (kJ/m) ?", &InpVornak::heat_input, nullptr},
    {VornakAnswer::interpass, "Interpass temperature (centigrade) ?", &InpVornak::interpass,
     nullptr},
};
constexpr VornakQuestion linear_cooling[] = {
    {VornakAnswer::linear_rate, "Linear cooling rate (centigrade/minute) ?",
     &InpVornak::linear_rate, nullptr},
};
constexpr VornakQuestion isothermal_hold[] = {
    {VornakAnswer::isothermal, "Isothermal temperature (centigrade) ?", &InpVornak::isothermal,
     nullptr},
};

void put_answer(plat::Output& out, const InpVornak& a, const VornakQuestion& q) {
  // An entry sets one of its two pointers and leaves the other null; this test must come before
  // real is followed.
  if (q.integer != nullptr) {
    out.put(plat::List().i(a.*q.integer));
    return;
  }
  const Real& r = a.*q.real;
  if (r.precision == Precision::single_precision) {
    out.put(plat::List().s(static_cast<float>(r.value)));
  } else {
    out.put(plat::List().d(r.value));
  }
}

void get_answer(plat::Input& in, InpVornak& a, const VornakQuestion& q) {
  if (q.integer != nullptr) {
    in.get({plat::v(a.*q.integer)});
    return;
  }
  Real& r = a.*q.real;
  if (r.precision == Precision::single_precision) {
    // Starts from the present value, so that a null value on the line hands it back, rounded to
    // single precision.
    float x = static_cast<float>(r.value);
    in.get({plat::v(x)});
    r.value = x;
  } else {
    in.get({plat::v(r.value)});
  }
}

}  // namespace

// The spans view constant tables that last for the whole run, so a caller may keep them.
std::span<const VornakQuestion> cooling_questions(int iheat) {
  switch (iheat) {
    case 1: return natural_cooling;
    case 2: return linear_cooling;
    case 3: return isothermal_hold;
    default: return {};
  }
}

void write_inpvornak(plat::Output& out, const InpVornak& a) {
  for (double x : a.c) out.put(plat::List().d(x));
  for (const VornakQuestion& q : vornak_questions) put_answer(out, a, q);
  for (const VornakQuestion& q : cooling_questions(a.iheat)) put_answer(out, a, q);
}

void read_inpvornak(plat::Input& in, InpVornak& a) {
  for (double& x : a.c) in.get({plat::v(x)});
  for (const VornakQuestion& q : vornak_questions) get_answer(in, a, q);
  // The loop above must come first: iheat is its last answer and selects the questions here.
  for (const VornakQuestion& q : cooling_questions(a.iheat)) get_answer(in, a, q);
}

}  // namespace chainfiles
