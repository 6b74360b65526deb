// The texts of the checks' messages: values that read back exactly, and the
// line of each refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/checks.hpp"
#include "platform/program.hpp"

namespace {

TEST(Checks, ValuesReadBackExactly) {
  struct Case {
    double v;
    const char* want;
  };
  // The rows straddle the changes of notation: 0.0001 stays plain while 0.00009 turns to an
  // exponent, and a whole number of 17 digits stays plain while one of 18 does not. 0.1 + 0.2
  // needs all 17 significant digits to read back as the same double.
  const Case cases[] = {
      {3.51, "3.51"},
      {10.0, "10"},
      {0.0001, "0.0001"},
      {0.00009, "9e-05"},
      {-0.0, "-0"},
      {2.0000000000133, "2.0000000000133"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e20, "1e+20"},
      {1e300, "1e+300"},
      {12345678901234567.0, "12345678901234568"},
      {123456789012345678.0, "1.2345678901234568e+17"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::value_text(c.v), c.want) << c.want;
}

// The whole of a refusal's line on standard error.
testing::Matcher<const std::string&> says(const std::string& line) {
  // A matcher built from a string demands equality, where a bare string given to EXPECT_EXIT would
  // be searched for as a regular expression; extra output before or after the line therefore fails
  // the test.
  return testing::Matcher<const std::string&>(line + "\n");
}

TEST(ChecksDeathTest, EachRefusalNamesWhereWhatValueAndWhy) {
  // Set before the death statements, since each runs in a child process and its message begins
  // with this name.
  plat::set_program_name("tovrel");
  // Zero itself is refused here, unlike in require_not_negative.
  EXPECT_EXIT(plat::require_positive("hermes.dat, line 14", "the lower cooling rate", 0.0, "C/s"),
              testing::ExitedWithCode(1),
              says("tovrel: hermes.dat, line 14: the lower cooling rate 0 C/s is not positive"));
  // An empty unit leaves no second space before "is".
  EXPECT_EXIT(plat::require_not_negative("standard input, line 14", "the fraction", -1e-9, ""),
              testing::ExitedWithCode(1),
              says("tovrel: standard input, line 14: the fraction -1e-09 is negative"));
  EXPECT_EXIT(plat::require_within("outvornak.dat, line 2", "the carbon", -0.051, 0.0001, 2.0,
                                   "wt%", "the bainite stage's"),
              testing::ExitedWithCode(1),
              says("tovrel: outvornak.dat, line 2: the carbon -0.051 wt% lies outside the bainite "
                   "stage's range 0.0001 to 2 wt%"));
  // NaN compares false with both bounds, so it needs its own refusal, worded without the range.
  EXPECT_EXIT(plat::require_within("x", "the fraction", std::nan(""), 0.0, 1.0, "", ""),
              testing::ExitedWithCode(1), says("tovrel: x: the fraction NaN is not a finite number"));
  // what lies within passes: 0 is not negative, and both ends belong to a range
  plat::require_not_negative("x", "the fraction", -0.0, "");
  // These calls run in the test process itself, so a refusal would end the whole test program.
  plat::require_within("x", "the carbon", 2.0, 0.0001, 2.0, "wt%", "");
  plat::require_within("x", "the carbon", 0.0001, 0.0001, 2.0, "wt%", "");
}

}  // namespace
