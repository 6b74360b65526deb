// The reports of the bainite stage: the screen blocks of each enrichment
// step and of each step of the Scheil sum, the hold warning, the closing
// composition and result blocks, the summary file A and the report file B,
// and the step history record of zelk2.tmp.
#pragma once

#include "bainite/pellow4.hpp"
#include "chainfiles/zelk2.hpp"
#include "platform/textio.hpp"

namespace bainite {

// The prompt before the first answer line.
void answer_prompt(plat::Output& out);

// Block of an enrichment step that passed the Ms test: Bs, Ms, the lever-rule
// fractions at T0 and T0' and the T0 and T0' carbon at Bs, then the head of
// its table.
void step_block(plat::Output& out, const Pellow4& st);
// One line of that table: grid temperature (deg C) and incubation time (s).
void grid_line(plat::Output& out, double ctemp, double sheatt);

// Warning that the hold temperature lies above the first step's Bs.
void hold_warning(plat::Output& out, const Pellow4& st);

// Block of step j (1-based) of the Scheil loop.
void scheil_block(plat::Output& out, const Pellow4& st, int j);
// Record of step j in zelk2.tmp: fraction, Scheil sum, Ms, Bs.
chainfiles::Zelk2Record zelk2_record(const Pellow4& st, int j);

// Line written when every enrichment step reached a Scheil sum of 1.
void all_steps_line(plat::Output& out);

// Composition and cooling block (screen and B).
void composition_block(plat::Output& out, const Pellow4& st);
// The three-line summary of file A.
void summary_block(plat::Output& out, const Pellow4& st);
// Results block of the screen.
void results_block(plat::Output& out, const Pellow4& st);
// Results block of B with the hardness, then the closing line.
void results_with_hardness(plat::Output& out, const Pellow4& st);
void closing_line(plat::Output& out);

}  // namespace bainite
