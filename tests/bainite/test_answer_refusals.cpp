// The bainite stage run by hand: an answer that is not finite, or a cooling
// rate that is not positive, stops the run with status 1 and one line naming
// the answer line, the value and the reason; A, B and zelk2.tmp stay empty
// and outpellow3.dat as it was.
#include <gtest/gtest.h>

#include <string>

#include "support.hpp"

#ifdef PELLOW4_EXE

namespace {

using namespace bainite_test;
using namespace test_support;

TEST(Pellow4Refusals, AnswersTheStageCannotTake) {
  struct Case {
    std::string answers;
    const char* err;
  };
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
  };
  for (const Case& c : cases) {
    Scratch d("refusal");
    d.write("outpellow3.dat", "left by an earlier run\n");
    const RunResult r = d.run(PELLOW4_EXE, c.answers);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, std::string("pellow4: ") + c.err + "\n");
    EXPECT_EQ(d.read("A"), "") << c.err;
    EXPECT_EQ(d.read("B"), "") << c.err;
    EXPECT_EQ(d.read("zelk2.tmp"), "") << c.err;
    EXPECT_EQ(d.read("outpellow3.dat"), "left by an earlier run\n") << c.err;
  }
}

}  // namespace

#endif  // PELLOW4_EXE
