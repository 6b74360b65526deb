// outvornak.dat written and read back: the text as the kinetics program
// writes it, every value back exactly, and the two readers' lines.
#include <gtest/gtest.h>

#include <string>

#include "chainfiles/outvornak.hpp"
#include "platform/program.hpp"
#include "tests/support/memory_text.hpp"

namespace {

using namespace test_support;

const char* const texts =
    " Microstructure before bainite formation\n"
    " (Volume fractions of ferrite, pearlite, austenite\n"
    "  temperature /C and carbon content of aust.)\n";

TEST(OutVornak, WrittenAndReadBack) {
  struct Case {
    chainfiles::OutVornak o;
    const char* values;
  };
  const Case cases[] = {
      // a run of no step
      {{0.0, 0.0, 1.0, 0.0, 0.0}, " 0 0 1\n 0 0\n"},
      // the hand-over tests' ferrite stage
      {{0.65, 0.1, 0.25, 620.25, 0.4},
       " 0.65000000000000002 0.10000000000000001 0.25\n 620.25 0.40000000000000002\n"},
  };
  for (const Case& c : cases) {
    const std::string text = text_of([&](plat::Output& o) { chainfiles::write_outvornak(o, c.o); });
    EXPECT_EQ(text, std::string(c.values) + texts);
    TextInput in(text, "outvornak.dat");
    chainfiles::OutVornak back;
    chainfiles::read_outvornak(in.in(), back);
    EXPECT_EQ(back.vferr, c.o.vferr);
    EXPECT_EQ(back.vpearl, c.o.vpearl);
    EXPECT_EQ(back.vaus, c.o.vaus);
    EXPECT_EQ(back.temp, c.o.temp);
    EXPECT_EQ(back.carbon, c.o.carbon);
    EXPECT_EQ(in.in().line_number(), chainfiles::outvornak_carbon_line);
  }
}

TEST(OutVornak, TheFractionsAloneReadLineOne) {
  TextInput in(" 0.6 0.1 0.3\n 450 0.6\n", "outvornak.dat");
  chainfiles::OutVornak back;
  back.carbon = 7.0;
  chainfiles::read_outvornak_fractions(in.in(), back);
  EXPECT_EQ(back.vferr, 0.6);
  EXPECT_EQ(back.vpearl, 0.1);
  EXPECT_EQ(back.vaus, 0.3);
  EXPECT_EQ(back.carbon, 7.0);
  EXPECT_EQ(in.in().line_number(), chainfiles::outvornak_fractions_line);
}

// Line 1 holds fractions of the specimen; the austenite, the remainder that
// the kinetics program does not clip, may lie below 0 by as much as the
// ferrite and pearlite that the negative-austenite rule takes it from.
TEST(OutVornakDeathTest, LineOneMustHoldFractionsOfTheSpecimen) {
  struct Case {
    const char* line1;
    const char* err;
  };
  const Case cases[] = {
      {" 1.5 -0.5 0", "outvornak.dat, line 1: the ferrite fraction 1.5 lies outside 0 to 1"},
      {" 0.6 -0.5 0.9", "outvornak.dat, line 1: the pearlite fraction -0.5 lies outside 0 to 1"},
      {" 0.1 0.1 -0.9", "outvornak.dat, line 1: the austenite fraction -0.9 lies outside -0.2 to 1"},
      {" 0 0 -0.01", "outvornak.dat, line 1: the austenite fraction -0.01 lies outside 0 to 1"},
      {" 0.6 0.1 0.9", "outvornak.dat, line 1: the three fractions add up to 1.6, more than 1"},
  };
  plat::set_program_name("finish");
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          TextInput in(std::string(c.line1) + "\n", "outvornak.dat");
          chainfiles::OutVornak back;
          chainfiles::read_outvornak_fractions(in.in(), back);
        },
        testing::ExitedWithCode(1),
        testing::Matcher<const std::string&>(std::string("finish: ") + c.err + "\n"));
  }
  // a negative austenite that the rule can take from pearlite, or from
  // pearlite and ferrite, passes; so do a run of no step and all ferrite
  for (const char* line1 : {" 0.7 0.3 -0.002", " 0.2 0 -0.2", " 0 0 1", " 1 0 0"}) {
    TextInput in(std::string(line1) + "\n", "outvornak.dat");
    chainfiles::OutVornak back;
    chainfiles::read_outvornak_fractions(in.in(), back);
  }
}

}  // namespace
