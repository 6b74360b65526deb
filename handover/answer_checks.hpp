// The bainite stage's answers as tovrel is about to write them.
#pragma once

#include "handover/tovrel.hpp"

namespace handover {

// Every value of inppellow3.dat must be finite; the seven contents must lie
// within the bainite stage's ranges (those of its composition dialogue), the
// prior-ferrite fraction within [0, 1] and the cooling rate above 0, or the
// bainite stage would take its next answers for replies of its range
// dialogue, or give no numbers. A value outside ends the run with one line
// naming the value and the file and line it came from; inppellow3.dat is
// then not written.
void check_bainite_answers(const TovrelState& s);

}  // namespace handover
