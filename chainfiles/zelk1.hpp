// zelk1.tmp: the ferrite stage's step history, written by vornak3 one record
// a step and closed by an end record, and read by zelk record by record up
// to the end record. A record is one line (F13.2,1X,F7.2,5(1X,F7.4)): the
// time (s) and the step temperature (degC), the fractions of allotriomorphic
// ferrite, Widmanstaetten ferrite and pearlite and their total, and the
// remaining austenite's carbon (wt%). The end record carries the time -1 and
// zeros. The kinetics program's screen table shows the same lines.
#pragma once

#include "platform/textio.hpp"

namespace chainfiles {

inline constexpr const char* zelk1_file = "zelk1.tmp";

struct Zelk1Record {
  double time = 0.0;    // s
  double temp = 0.0;    // degC
  double valloy = 0.0;  // allotriomorphic ferrite
  double vwid = 0.0;    // Widmanstaetten ferrite
  double vpearl = 0.0;  // pearlite
  double vtotal = 0.0;  // the three together
  double carb = 0.0;    // wt%
};

// The end record.
inline constexpr Zelk1Record zelk1_end{-1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

// True for the end record: a time below 0.
inline bool is_zelk1_end(const Zelk1Record& r) { return r.time < 0.0; }

// The record as its line of zelk1.tmp and of the screen table.
plat::Record zelk1_line(const Zelk1Record& r);

void write_zelk1_record(plat::Output& out, const Zelk1Record& r);
void write_zelk1_end(plat::Output& out);

// The next record: one free-format read of its seven values, which must be
// finite, the fractions of its three phases within [0, 1] (a failure ends
// the run with a message naming zelk1.tmp, the line, the value and the
// reason). A null value leaves its member as it stands.
void read_zelk1_record(plat::Input& in, Zelk1Record& r);

}  // namespace chainfiles
