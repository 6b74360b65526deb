// zelk2.tmp: the bainite stage's history of its carbon-enrichment steps,
// written by pellow4 one record a step of its Scheil loop, up to and
// including the step at which bainite stopped, and read by zelk record by
// record, its last record ending the bainite rows. A record is one line
// (F5.2,D10.2,F5.0,F5.0): the lever-rule bainite fraction at Bs, the Scheil
// sum, and the step's Ms and Bs (degC); a field that fills its columns, or
// a value too wide for them, stands after a blank. There is no end record:
// the loop's last step is the last record.
#pragma once

#include "platform/textio.hpp"

namespace chainfiles {

inline constexpr const char* zelk2_file = "zelk2.tmp";

struct Zelk2Record {
  double volb22 = 0.0;  // bainite fraction of the austenite by the T0' lever rule
  double scheil = 0.0;  // the Scheil sum
  double ms = 0.0;      // degC
  double bs = 0.0;      // degC
};

// The record as its line of zelk2.tmp.
plat::Record zelk2_line(const Zelk2Record& r);

void write_zelk2_record(plat::Output& out, const Zelk2Record& r);

// The next record: one free-format read of its four values, which must be
// finite (a failure ends the run with a message naming zelk2.tmp and the
// line). A null value leaves its member as it stands.
void read_zelk2_record(plat::Input& in, Zelk2Record& r);
// The same, or false, with r as it stands, where the file holds no further
// record: the reader learns so which record is the last.
bool read_zelk2_record_if_any(plat::Input& in, Zelk2Record& r);

}  // namespace chainfiles
