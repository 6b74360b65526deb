// zelk1.tmp written and read back record by record: the lines as the
// kinetics program writes them, every value back exactly, the end record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chainfiles/zelk1.hpp"
#include "platform/program.hpp"
#include "tests/support/memory_text.hpp"

namespace {

using namespace test_support;

void expect_same(const chainfiles::Zelk1Record& a, const chainfiles::Zelk1Record& b) {
  EXPECT_EQ(a.time, b.time);
  EXPECT_EQ(a.temp, b.temp);
  EXPECT_EQ(a.valloy, b.valloy);
  EXPECT_EQ(a.vwid, b.vwid);
  EXPECT_EQ(a.vpearl, b.vpearl);
  EXPECT_EQ(a.vtotal, b.vtotal);
  EXPECT_EQ(a.carb, b.carb);
}

TEST(Zelk1, WrittenAndReadBackUpToTheEndRecord) {
  // two steps of the hand-over tests' history, in the digits the layout keeps
  const std::vector<chainfiles::Zelk1Record> steps = {{40.0, 700.0, 0.4, 0.1, 0.05, 0.55, 0.25},
                                                      {80.5, 620.3, 0.6, 0.1, 0.35, 1.05, 0.4}};
  const std::string text = text_of([&](plat::Output& o) {
    for (const chainfiles::Zelk1Record& r : steps) chainfiles::write_zelk1_record(o, r);
    chainfiles::write_zelk1_end(o);
  });
  EXPECT_EQ(text,
            "        40.00  700.00  0.4000  0.1000  0.0500  0.5500  0.2500\n"
            "        80.50  620.30  0.6000  0.1000  0.3500  1.0500  0.4000\n"
            "        -1.00    0.00  0.0000  0.0000  0.0000  0.0000  0.0000\n");
  TextInput in(text, "zelk1.tmp");
  for (const chainfiles::Zelk1Record& r : steps) {
    chainfiles::Zelk1Record back;
    chainfiles::read_zelk1_record(in.in(), back);
    expect_same(back, r);
    EXPECT_FALSE(chainfiles::is_zelk1_end(back));
  }
  chainfiles::Zelk1Record end;
  chainfiles::read_zelk1_record(in.in(), end);
  expect_same(end, chainfiles::zelk1_end);
  EXPECT_TRUE(chainfiles::is_zelk1_end(end));
  EXPECT_EQ(in.in().line_number(), 3);
}

TEST(Zelk1, ValuesTooWideForTheirFieldsReadBack) {
  // a time of 1e10 s passes F13.2, a step temperature of -1000 degC F7.2
  const chainfiles::Zelk1Record r{1.0e10, -1000.0, 0.5, 0.25, 0.125, 0.875, 0.0625};
  const std::string text = text_of([&](plat::Output& o) { chainfiles::write_zelk1_record(o, r); });
  EXPECT_EQ(text, " 10000000000.00  -1000.00  0.5000  0.2500  0.1250  0.8750  0.0625\n");
  TextInput in(text, "zelk1.tmp");
  chainfiles::Zelk1Record back;
  chainfiles::read_zelk1_record(in.in(), back);
  expect_same(back, r);
}

// The fractions of the three phases must lie within [0, 1]; their total
// (the kinetics program's own, which no reader takes) and the carbon may
// lie beyond.
TEST(Zelk1DeathTest, TheFractionsOfThePhases) {
  struct Case {
    chainfiles::Zelk1Record r;
    const char* err;
  };
  const Case cases[] = {
      {{80.5, 620.3, 1.5, 0.1, 0.35, 1.95, 0.4},
       "zelk1.tmp, line 1: the allotriomorphic ferrite fraction 1.5 lies outside 0 to 1"},
      {{80.5, 620.3, 0.6, -0.1, 0.35, 0.85, 0.4},
       "zelk1.tmp, line 1: the Widmanstaetten ferrite fraction -0.1 lies outside 0 to 1"},
      {{80.5, 620.3, 0.6, 0.1, 1.35, 2.05, 0.4}, "zelk1.tmp, line 1: the pearlite fraction 1.35 lies outside 0 to 1"},
  };
  plat::set_program_name("zelk");
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          TextInput in(text_of([&](plat::Output& o) { chainfiles::write_zelk1_record(o, c.r); }), "zelk1.tmp");
          chainfiles::Zelk1Record back;
          chainfiles::read_zelk1_record(in.in(), back);
        },
        testing::ExitedWithCode(1),
        testing::Matcher<const std::string&>(std::string("zelk: ") + c.err + "\n"));
  }
}

TEST(Zelk1, TheScreenLineIsTheRecord) {
  const chainfiles::Zelk1Record r{0.104, 797.8, 1e-100, 1e-100, 0.0, 1e-100, 0.07};
  const std::string line = chainfiles::zelk1_line(r).text();
  EXPECT_EQ(line, "         0.10  797.80  0.0000  0.0000  0.0000  0.0000  0.0700");
  EXPECT_EQ(line.size(), 61u);
  EXPECT_EQ(text_of([&](plat::Output& o) { chainfiles::write_zelk1_record(o, r); }), line + "\n");
}

}  // namespace
