// finish's routines: the scaling of the bainite stage's fractions to the
// specimen and the eleven lines of results.dat.
#include <gtest/gtest.h>

#include "files.hpp"
#include "handover/austenite.hpp"
#include "handover/finish.hpp"
#include "tests/support/memory_text.hpp"

namespace {

using namespace handover_test;
using namespace test_support;

// The table as finish builds it from the two result files.
std::string table(double vferr, double vpearl, double vaus, double vprior, double avolb, double vmart2,
                  double vaust2) {
  TextInput outvornak(text_of([&](plat::Output& o) { write_outvornak(o, vferr, vpearl, vaus, 450.0, 0.6); }),
                      "outvornak.dat");
  TextInput outpellow3(text_of([&](plat::Output& o) { write_outpellow3(o, vprior, avolb, vmart2, vaust2); }),
                       "outpellow3.dat");
  handover::FinishState s{};
  handover::read_ferrite_fractions(outvornak.in(), s);
  handover::negative_austenite_rule(s.vferr, s.vpearl, s.vaus);
  handover::read_bainite_fractions(outpellow3.in(), s);
  handover::scale_to_specimen(s);
  TextOutput t;
  handover::write_results(t.out(), s);
  return t.text();
}

std::string results(const char* ferrite, const char* pearlite, const char* bainite, const char* martensite,
                    const char* retained, const char* total) {
  return std::string(
             " Phases present after cooling/quench:\n"
             "--------------------------------------\n"
             "Volume fraction of:\n"
             "  Ferrite                     ") + ferrite + "\n" +
         "  Pearlite                    " + pearlite + "\n" +
         "  Bainite                     " + bainite + "\n" +
         "  Martensite                  " + martensite + "\n" +
         "  Retained austenite          " + retained + "\n" +
         "--------------------------------------\n" +
         "  Total                       " + total + "\n" +
         "--------------------------------------\n";
}

TEST(FinishTable, WorkedExample) {
  // a = 0.6 + 0.3 = 0.9 scales the bainite stage's 0.2, 0.1 and 0.0333
  const std::string want = results("0.6000", "0.1000", "0.1800", "0.0900", "0.0300", "1.0000");
  EXPECT_EQ(table(0.6, 0.1, 0.3, 0.6667, 0.2, 0.1, 0.0333), want);
  // the prior ferrite of the bainite stage has no effect on the table
  EXPECT_EQ(table(0.6, 0.1, 0.3, 0.0, 0.2, 0.1, 0.0333), want);
  EXPECT_EQ(table(0.6, 0.1, 0.3, 0.5, 0.2, 0.1, 0.0333), want);
}

TEST(FinishTable, NegativeAusteniteLowersPearliteAndScalesByFerriteAlone) {
  // pearlite 0.3 - 0.002; a = 0.7 + 0 scales 0.2, 0.2 and 0.1
  EXPECT_EQ(table(0.7, 0.3, -0.002, 0.5, 0.2, 0.2, 0.1),
            results("0.7000", "0.2980", "0.1400", "0.1400", "0.0700", "1.3480"));
}

TEST(FinishTable, SixColumnFields) {
  handover::FinishState s{};
  s.vferr = 12.0;        // needs seven columns: whole, after a blank
  s.vpearl = -1.5;       // needs seven columns
  s.vbain = 0.0000499;   // below 0.00005
  s.vmart = -0.05;       // fits only without the zero before the point
  s.vraus = 1.0;
  s.vtot = 0.99995;      // rounds up to 1
  TextOutput t;
  handover::write_results(t.out(), s);
  EXPECT_EQ(t.text(), results(" 12.0000", " -1.5000", "0.0000", "-.0500", "1.0000", "1.0000"));
}

}  // namespace
