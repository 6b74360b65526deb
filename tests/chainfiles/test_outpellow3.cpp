// outpellow3.dat written and read back: the text as the bainite stage writes
// it, every value back exactly.
#include <gtest/gtest.h>

#include <string>

#include "chainfiles/outpellow3.hpp"
#include "platform/program.hpp"
#include "tests/support/memory_text.hpp"

namespace {

using namespace test_support;

TEST(OutPellow3, WrittenAndReadBack) {
  struct Case {
    chainfiles::OutPellow3 o;
    const char* line1;
  };
  const Case cases[] = {
      // half prior ferrite, half bainite
      {{0.5, 0.5, 0.0, 0.0}, " 0.5 0.5 0 0\n"},
      // the result of the hand-over tests
      {{0.6667, 0.2, 0.1, 0.0333},
       " 0.66669999999999996 0.20000000000000001 0.10000000000000001 0.033300000000000003\n"},
  };
  for (const Case& c : cases) {
    const std::string text =
        text_of([&](plat::Output& o) { chainfiles::write_outpellow3(o, c.o); });
    EXPECT_EQ(text, std::string(c.line1) +
                        " Ferrite, bainite, martensite, ret.austenite               (Koistiner & "
                        "Marburger)\n");
    TextInput in(text, "outpellow3.dat");
    chainfiles::OutPellow3 back;
    chainfiles::read_outpellow3(in.in(), back);
    EXPECT_EQ(back.vprior, c.o.vprior);
    EXPECT_EQ(back.vbain, c.o.vbain);
    EXPECT_EQ(back.vmart, c.o.vmart);
    EXPECT_EQ(back.vraus, c.o.vraus);
    EXPECT_EQ(in.in().line_number(), 1);  // the legend is not read
  }
}

// Line 1 holds fractions of the ferrite and austenite that the ferrite stage
// left: a value outside [0, 1], or four that add up to more than 1 (beyond
// the rounding of four decimals), ends the reader's program.
TEST(OutPellow3DeathTest, LineOneMustHoldFractionsOfOneWhole) {
  struct Case {
    const char* line1;
    const char* err;
  };
  const Case cases[] = {
      {" 0.5 1e308 1e308 0", "outpellow3.dat, line 1: the bainite fraction 1e+308 lies outside 0 to 1"},
      {" -0.25 0.5 0.5 0.25", "outpellow3.dat, line 1: the prior-ferrite fraction -0.25 lies outside 0 to 1"},
      {" 0.5 0.2\n 0.1 1.2", "outpellow3.dat, line 2: the retained-austenite fraction 1.2 lies outside 0 to 1"},
      {" 0.48 0.9 0.9 0.9", "outpellow3.dat, line 1: the four fractions add up to 3.18, more than 1"},
      {" 0.5 0.2 0.2 0.10006", "outpellow3.dat, line 1: the four fractions add up to 1.00006, more than 1"},
  };
  plat::set_program_name("finish");
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          TextInput in(std::string(c.line1) + "\n", "outpellow3.dat");
          chainfiles::OutPellow3 back;
          chainfiles::read_outpellow3(in.in(), back);
        },
        testing::ExitedWithCode(1),
        testing::Matcher<const std::string&>(std::string("finish: ") + c.err + "\n"));
  }
  // the whole of the prior ferrite, none of it, and four decimals that pass 1 by rounding
  for (const char* line1 : {" 1 0 0 0", " 0 0 0 0", " 0.5 0.2 0.2 0.10004"}) {
    TextInput in(std::string(line1) + "\n", "outpellow3.dat");
    chainfiles::OutPellow3 back;
    chainfiles::read_outpellow3(in.in(), back);
  }
}

}  // namespace
