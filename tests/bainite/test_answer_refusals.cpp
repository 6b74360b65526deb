// The bainite stage run by hand: an answer that is not finite, a
// prior-ferrite fraction outside 0 to 1, a cooling rate that is not
// positive, or a line of an answer file that is no number, stops the run
// with status 1 and one line naming the answer line, the value and the
// reason; so does the end of the answers within the range dialogue, or
// after a reply of the answer file has moved the later answers down. Every
// file of the directory is left as it was. A person at a terminal is asked
// again.
#include <gtest/gtest.h>

#include <string>

#include "support.hpp"

#ifdef PELLOW4_EXE

namespace {

using namespace bainite_test;
using namespace test_support;

TEST(Pellow4Refusals, AnswersTheStageCannotTake) {
  enum class From { file, terminal };
  struct Case {
    std::string answers;
    const char* err;
    From from = From::file;
  };
  const std::string steel = "600 0.5 1.0 1\n1.0\n123\n0.4\n0.3\n1.2\n0.5\n0.3\n0.8\n";
  const Case cases[] = {
      {answers("nan 0.5 1.0 1"),
       "standard input, line 1: the isothermal transformation temperature NaN C is not a finite "
       "number"},
      {answers("600 NaN 1.0 1"),
       "standard input, line 1: the prior volume fraction of allotriomorphic ferrite NaN is not "
       "a finite number"},
      // the values of line 1 run on to the next line: the time is named there
      {answers("600 0.5\ninf 1"),
       "standard input, line 2: the isothermal transformation time Inf s is not a finite number"},
      // the prior ferrite is a fraction of ferrite plus austenite
      {answers("600 1.5 1.0 1"),
       "standard input, line 1: the prior volume fraction of allotriomorphic ferrite 1.5 lies "
       "outside 0 to 1"},
      {answers("600 -0.5 1.0 1"),
       "standard input, line 1: the prior volume fraction of allotriomorphic ferrite -0.5 lies "
       "outside 0 to 1"},
      {answers("600 0.5 1.0 1", "0"),
       "standard input, line 2: the cooling rate 0 C/s is not positive"},
      {answers("600 0.5 1.0 1", "-1.0"),
       "standard input, line 2: the cooling rate -1 C/s is not positive"},
      {answers("600 0.5 1.0 1", "nan"),
       "standard input, line 2: the cooling rate NaN C/s is not a finite number"},
      {answers("600 0.5 1.0 1", "1.0", "0.4", "nan"),
       "standard input, line 5: silicon NaN wt% is not a finite number"},
      // 999 keeps an infinite carbon; the contents after it come a line late
      {answers("600 0.5 1.0 1", "1.0", "inf\n999"),
       "standard input, line 4: carbon Inf wt% is not a finite number"},
      // a line of the answer file that is no number is not asked again, so no
      // later answer is taken a line early
      {answers("600 0.5 1.0 1", "1.0", "0.4", "abc") + "0.05\n",
       "standard input, line 5: silicon 'abc' is not a number"},
      {"600 0.5 1.0 1\n1.0\nabc\n0.4\n",
       "standard input, line 3: the identification number 'abc' is not an integer"},
      // carbon 0 takes silicon's line as its reply; vanadium then meets the end
      {answers("600 0.5 1.0 1", "1.0", "0"),
       "standard input: end of input at line 11, after carbon (line 4) was asked again on line 5: "
       "carbon 0 wt% lies outside 0.0001 to 2 wt%"},
      {steel + "2\n",
       "standard input: end of input at line 11, while vanadium (line 10) was asked again: "
       "vanadium 2 wt% lies outside 0 to 1.5 wt%"},
      {steel + "2\n1.6\nv\n",
       "standard input, line 12: vanadium 'v' is not a number, while vanadium (line 11) was "
       "asked again: vanadium 1.6 wt% lies outside 0 to 1.5 wt%"},
      // a person at a terminal is asked again; the end of input typed then
      // ends the question asked again
      {"600 0.5 1.0 1\n1.0\n123\n0.4\nabc\n",
       "standard input: end of input at line 6, while silicon (line 5) was asked again: 'abc' is "
       "not a number",
       From::terminal},
  };
  for (const Case& c : cases) {
    Scratch d("refusal");
    earlier_outputs(d);
    const auto before = d.state();
    const RunResult r = c.from == From::terminal ? d.run_at_terminal(PELLOW4_EXE, c.answers)
                                                 : d.run(PELLOW4_EXE, c.answers);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, std::string("pellow4: ") + c.err + "\n");
    EXPECT_EQ(d.changes_since(before), "") << c.err;
  }
}

// At a terminal a line that is no number is asked again and the run goes on
// with the next line, as from an answer file without that line; from a file
// 999 keeps a value out of range, as it always has.
TEST(Pellow4Refusals, ATerminalIsAskedAgainAndAFileMayKeepAValue) {
  Scratch file("file");
  ASSERT_EQ(file.run(PELLOW4_EXE, answers()).status, 0);
  Scratch typed("typed");
  const std::string with_retry = answers("600 0.5 1.0 1", "1.0", "0.4", "abc\n0.3");
  const RunResult r = typed.run_at_terminal(PELLOW4_EXE, with_retry);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("                    Silicon wt.% ?\n"
                       "                    Incorrect Input. Try again\n\n"),
            std::string::npos);
  EXPECT_EQ(typed.read("outpellow3.dat"), file.read("outpellow3.dat"));
  EXPECT_EQ(typed.read("A"), file.read("A"));

  Scratch kept("kept");
  const RunResult k = kept.run(PELLOW4_EXE, answers("600 0.5 1.0 1", "1.0", "0.4", "2.6\n999"));
  EXPECT_EQ(k.status, 0) << k.err;
  // A's line 2: carbon, silicon, manganese and the cooling rate
  EXPECT_EQ(kept.lines("A").at(1), "   0.400   2.60   1.20    1.000 K/s  JTISO= 1");
}

}  // namespace

#endif  // PELLOW4_EXE
