// The report blocks and the zelk2.tmp record of the bainite stage, field by
// field and character for character, on set values.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bainite/reports.hpp"
#include "chainfiles/zelk2.hpp"
#include "support.hpp"
#include "tests/support/program_texts.hpp"

namespace {

using bainite::Pellow4;

// Text that a block writes.
template <class F>
std::string written(F block) {
  // Standard output is captured before the block runs, and the screen is flushed before the
  // capture ends; text still held in the screen's buffer would be missing from the returned
  // string.
  testing::internal::CaptureStdout();
  block(plat::screen());
  plat::screen().flush();
  return testing::internal::GetCapturedStdout();
}

// The closing values of the worked example (fractions already scaled).
std::unique_ptr<Pellow4> closing() {
  // The fractions hang together: vprior, avolb, vmart2 and vaust2 add up to 1 (0.5 + 0.18916 +
  // 0.26321 + 0.04763), and vmart + vaustr gives the same 0.31084 as vmart2 + vaust2. Changing one
  // means changing its partners.
  auto st = std::make_unique<Pellow4>();
  st->cbar = 0.4;
  st->cc = {0.4, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05, 0.0};
  st->crich = 0.4;
  st->cool = 1.0;
  st->timiso = 1.0;
  st->tiso = 600.0;
  st->jnoiso = 1;
  st->vprior = 0.5;
  st->calpha = 0.0143936;
  st->avolb = 0.18916;
  st->vmart = 0.18009;
  st->vaustr = 0.13075;
  st->vmart2 = 0.26321;
  st->vaust2 = 0.047630;
  // The result blocks' Ms of 190.53 is mst[6], the only Ms set here, so ia and this index have to
  // name the same step.
  st->ia = 6;
  st->mst[6] = 190.5309;
  st->hv = 275.62;
  return st;
}

TEST(Reports, StepBlockAndGridLine) {
  Pellow4 st{};
  // Six different values show which member fills which field: volb goes to VOLXTO, volb2 to
  // VOLXTOPRIME, bxto to XTO and cxto to XTOPRIME.
  st.bs = 452.8331;
  st.ms = 305.1433;
  st.volb = 0.3912;
  st.volb2 = 0.060191;
  st.bxto = 0.02984;
  st.cxto = 0.01938;
  EXPECT_EQ(written([&](plat::Output& o) { bainite::step_block(o, st); }),
            " Bs =  453.  Ms =  305. VOLXTO =  0.39 VOLXTOPRIME =  0.06 XTO =  0.0298  XTOPRIME =  "
            "0.0194\n"
            "\n"
            "    CTEMP  SHEATT (between Ms & Bs of Residual Austenite)\n");
  // The D field keeps its mantissa below 1: 1234.5 is 0.12345 times 10 to the 4th, which two
  // decimals cut to 0.12D+04.
  EXPECT_EQ(written([](plat::Output& o) { bainite::grid_line(o, 440.0, 1234.5); }),
            "    440.  0.12D+04\n");
  // a value too wide for its field is written whole after a blank; 10.00
  // still fits F5.2
  st.volb = 100.0;
  st.volb2 = 10.0;
  st.bs = -1000.0;
  // The two overflowing values push the rest of the line to the right, so the 63 characters
  // compared are counted on the widened text and end one blank after 10.00.
  const std::string wide = written([&](plat::Output& o) { bainite::step_block(o, st); });
  EXPECT_EQ(wide.substr(0, 63), " Bs =  -1000.  Ms =  305. VOLXTO =  100.00 VOLXTOPRIME = 10.00 ");
}

TEST(Reports, ScheilBlockAndZelk2Record) {
  Pellow4 st{};
  // The per-step arrays are filled at the step number that is passed to the block, here 1.
  st.volb22[1] = 0.060191;
  st.dt[1] = 7.77067;
  st.mst[1] = 305.1433;
  st.bst[1] = 452.8331;
  EXPECT_EQ(
      written([&](plat::Output& o) { bainite::scheil_block(o, st, 1); }),
      "\n\nVOLB22 =  0.06   Total Schiel sum =   0.78D+01    Ms (C) =  305.    Bs (C) =  453.\n");
  // The record's text carries no line end, unlike the screen block above.
  EXPECT_EQ(chainfiles::zelk2_line(bainite::zelk2_record(st, 1)).text(),
            " 0.06  0.78D+01 305. 453.");
  struct Case {
    double volb22, dt, ms, bs;
    const char* record;
  };
  const Case cases[] = {
      {0.3456, 12.34, 345.6, 512.2, " 0.35  0.12D+02 346. 512."},
      {0.0, 0.0, 22.9472, 219.6291, " 0.00  0.00D+00  23. 220."},
      // a field that fills its columns stands after a blank, as does a
      // value too wide for them
      {0.5, 1.5, -100.0, 1000.0, " 0.50  0.15D+01 -100. 1000."},
      {-10.0, 0.5, -1000.0, 200.0, " -10.00  0.50D+00 -1000. 200."},
  };
  for (const Case& c : cases) {
    // Step 1 keeps its values while step 2 is overwritten for each case, so a record taken from
    // the wrong step would not match.
    st.volb22[2] = c.volb22;
    st.dt[2] = c.dt;
    st.mst[2] = c.ms;
    st.bst[2] = c.bs;
    const std::string rec = chainfiles::zelk2_line(bainite::zelk2_record(st, 2)).text();
    EXPECT_EQ(rec, c.record);
  }
}

TEST(Reports, CompositionBlock) {
  auto st = closing();
  EXPECT_EQ(written([&](plat::Output& o) { bainite::composition_block(o, *st); }),
            bainite_test::worked_composition_block);
}

TEST(Reports, SummaryOfFileA) {
  auto st = closing();
  // After 0.014 the second line gives avolb, then the pair vmart2 and vaust2 (0.26, 0.05), then
  // the pair vmart and vaustr (0.18, 0.13).
  const std::string a = written([&](plat::Output& o) { bainite::summary_block(o, *st); });
  EXPECT_EQ(a,
            "\n"
            "   0.400   0.30   1.20    1.000 K/s  JTISO= 1\n"
            "     1.00 s   600. C   0.50   0.40  0.014   0.19   0.26   0.05   0.18   0.13\n");
  st->jnoiso = 0;
  const std::string zero = written([&](plat::Output& o) { bainite::summary_block(o, *st); });
  // Position 1 skips the opening line end; the 46 characters are the whole first line with its own
  // line end.
  EXPECT_EQ(zero.substr(1, 46), "   0.400   0.30   1.20    1.000 K/s  JTISO= 0\n");
}

TEST(Reports, ResultBlocks) {
  auto st = closing();
  const std::string& head = bainite_test::worked_result_head;
  const std::string ms = " Ms of residual austenite,     C    =      190.53\n";
  EXPECT_EQ(written([&](plat::Output& o) { bainite::results_block(o, *st); }),
            head +
                " Volume fraction martensite         =        0.26 (Koistinen & Marburger)\n"
                " Volume fraction retained austenite =        0.05 (Koistinen & Marburger)\n"
                "\n" +
                ms + "\n");
  // This form leaves out the two Koistinen & Marburger lines and adds the hardness; closing_line
  // has to follow it to end the report with the rule.
  EXPECT_EQ(written([&](plat::Output& o) {
              bainite::results_with_hardness(o, *st);
              bainite::closing_line(o);
            }),
            head + ms + "  HARDNESS                                 =      275.62\n\n" +
                "-----------------------------------------------\n\n");
}

TEST(Reports, AnswerPrompt) {
  EXPECT_EQ(written([](plat::Output& o) { bainite::answer_prompt(o); }),
            test_support::pellow4_prompt);
}

}  // namespace
