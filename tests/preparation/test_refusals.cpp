// What the preparation programs refuse: each bad content, grain size,
// history point, typed answer, steel and value to be written of the table
// ends the run with status 1 and one line naming the program, the file and
// line, the value and the reason, and leaves every file of the directory as
// it was: hermes.dat and inpvornak.dat of an earlier run, and the inputs.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch.hpp"

namespace {

using test_support::RunResult;
using test_support::Scratch;

// The plain 0.4 C steel (Ae3 780.131, Bs 541.125, Ms 398.171 deg C), its
// grain size and a history that passes the three with positive rates.
const char* const compos_04 = "0.4\n0\n0\n0\n0\n0\n0\n";
const char* const grain = "5.0e-5\n";
const char* const history =
    "time (s)  temperature (C)\n"
    "0 900\n10 850\n20 770\n40 700\n60 600\n80 530\n100 450\n120 390\n140 300\n";

struct Case {
  const char* exe;
  const char* compos;
  const char* grainsz;
  const char* temper;
  const char* answers;
  const char* err;
};

// Runs each case in a directory whose hermes.dat and inpvornak.dat hold the
// text of an earlier run.
void expect_refusals(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    Scratch s("refusal");
    s.write("compos.dat", c->compos);
    s.write("grainsz.dat", c->grainsz);
    s.write("temper.dat", c->temper);
    s.write("hermes.dat", "earlier hermes\n");
    s.write("inpvornak.dat", "earlier answers\n");
    const auto before = s.state();
    const RunResult r = s.run(c->exe, c->answers);
    EXPECT_EQ(r.status, 1) << c->err;
    EXPECT_EQ(r.err, std::string(c->err) + "\n");
    EXPECT_EQ(s.changes_since(before), "") << c->err;
  }
}

#ifdef PREP_PATH
TEST(PrepRefusals, FilesOutsideTheModel) {
  const char* const p = PREP_PATH;
  const Case cases[] = {
      // contents just past the kinetics program's bounds, or not a number
      {p, "0.4\n0\n3.51\n0\n0\n0\n0\n", grain, history, "",
       "prep: compos.dat, line 3: manganese 3.51 wt% lies outside the kinetics program's range 0 "
       "to 3.5 wt%"},
      {p, "2.01\n0\n0\n0\n0\n0\n0\n", grain, history, "",
       "prep: compos.dat, line 1: carbon 2.01 wt% lies outside the kinetics program's range "
       "0.0001 to 2 wt%"},
      {p, "0.00009\n0\n0\n0\n0\n0\n0\n", grain, history, "",
       "prep: compos.dat, line 1: carbon 9e-05 wt% lies outside the kinetics program's range "
       "0.0001 to 2 wt%"},
      {p, "0.4\n-0.01\n0\n0\n0\n0\n0\n", grain, history, "",
       "prep: compos.dat, line 2: silicon -0.01 wt% lies outside the kinetics program's range 0 "
       "to 2.5 wt%"},
      {p, "0.4\n0\n0\n4.6\n0\n0\n0\n", grain, history, "",
       "prep: compos.dat, line 4: nickel 4.6 wt% lies outside the kinetics program's range 0 to "
       "4.5 wt%"},
      {p, "0.4\n0\n0\n0\n1.51\n0\n0\n", grain, history, "",
       "prep: compos.dat, line 5: molybdenum 1.51 wt% lies outside the kinetics program's range "
       "0 to 1.5 wt%"},
      {p, "0.4\n0\n0\n0\n0\n3.6\n0\n", grain, history, "",
       "prep: compos.dat, line 6: chromium 3.6 wt% lies outside the kinetics program's range 0 "
       "to 3.5 wt%"},
      {p, "0.4\n0\n0\n0\n0\n0\n\n\n1.6\n", grain, history, "",
       "prep: compos.dat, line 9: vanadium 1.6 wt% lies outside the kinetics program's range 0 "
       "to 1.5 wt%"},
      {p, "nan\n0\n0\n0\n0\n0\n0\n", grain, history, "",
       "prep: compos.dat, line 1: carbon NaN wt% is not a finite number"},
      // a lone comma or slash is no content, not 0 wt%
      {p, "0.4\n0\n,\n0\n0\n0\n0\n", grain, history, "",
       "prep: compos.dat, line 3: the line holds no number for manganese"},
      {p, "0.4\n0\n0\n0\n0\n0\n/\n", grain, history, "",
       "prep: compos.dat, line 7: the line holds no number for vanadium"},
      // grain sizes
      {p, compos_04, "0\n", history, "",
       "prep: grainsz.dat, line 1: the grain size 0 m is not positive"},
      {p, compos_04, "-0\n", history, "",
       "prep: grainsz.dat, line 1: the grain size -0 m is not positive"},
      {p, compos_04, "\n-1e-4\n", history, "",
       "prep: grainsz.dat, line 2: the grain size -0.0001 m is not positive"},
      {p, compos_04, "nan\n", history, "",
       "prep: grainsz.dat, line 1: the grain size NaN m is not a finite number"},
      // history points that are not finite, times that fall
      {p, compos_04, grain, "h\n0 900\n10 nan\n", "",
       "prep: temper.dat, line 3: the temperature NaN C is not a finite number"},
      {p, compos_04, grain, "h\n0 900\n10 -inf\n", "",
       "prep: temper.dat, line 3: the temperature -Inf C is not a finite number"},
      // a line of one number is not joined with the next line's time
      {p, compos_04, grain, "h\n0 900\n10\n20 770\n", "",
       "prep: temper.dat, line 3: the line holds one number; a point of the history needs two, "
       "its time (s) and its temperature (C)"},
      {p, compos_04, grain, "h\n0 900\n10 850\n20,,\n", "",
       "prep: temper.dat, line 4: the line holds one number; a point of the history needs two, "
       "its time (s) and its temperature (C)"},
      {p, compos_04, grain, "h\n/\n0 900\n", "",
       "prep: temper.dat, line 2: the line holds no number; a point of the history needs two, "
       "its time (s) and its temperature (C)"},
      // temperatures from absolute zero to the boiling point of iron
      {p, compos_04, grain, "h\n0 900\n10 1e300\n", "",
       "prep: temper.dat, line 3: the temperature 1e+300 C lies outside -273.15 to 2862 C"},
      {p, compos_04, grain, "h\n0 2863\n10 800\n", "",
       "prep: temper.dat, line 2: the temperature 2863 C lies outside -273.15 to 2862 C"},
      {p, compos_04, grain, "h\n0 900\n10 700\n20 500\n30 -273.16\n", "",
       "prep: temper.dat, line 5: the temperature -273.16 C lies outside -273.15 to 2862 C"},
      {p, compos_04, grain, "h\nnan 900\n10 800\n", "",
       "prep: temper.dat, line 2: the time NaN s is not a finite number"},
      {p, compos_04, grain, "h\n0 900\n10 850\n5 770\n", "",
       "prep: temper.dat, line 4: the time 5 s comes before the time 10 s of line 3; the times "
       "of the history must not fall"},
      // a history that warms through Ae3 and Bs: rates (100 - 390)/10 and
      // (390 - 530)/10, mean -21.5 deg C/s
      {p, compos_04, grain, "h\n0 100\n10 390\n20 530\n30 700\n40 300\n", "",
       "prep: temper.dat, lines 3 to 4: the upper cooling rate -21.5 C/s (from Ae3 780.131 C to "
       "Bs 541.125 C) is not positive; the history must cool through Ae3, Bs and Ms"},
      // Ms and Bs above Ae3 (2.0 C), Ae3 below both (every element at its bound)
      {p, "2.0\n0\n0\n0\n0\n0\n0\n", grain, history, "",
       "prep: compos.dat: the steel lies outside what the model can predict: Ae3 568.13 C, Bs "
       "1097.03 C and Ms 1102.18 C, where the model needs Ae3 > Bs > Ms"},
      {p, "2.0\n2.5\n3.5\n4.5\n1.5\n3.5\n1.5\n", grain, history, "",
       "prep: compos.dat: the steel lies outside what the model can predict: Ae3 204.21 C, Bs "
       "1043.39 C and Ms 1251.41 C, where the model needs Ae3 > Bs > Ms"},
      // every content at its upper bound but carbon: Bs and Ms below absolute zero
      {p, "1.0\n2.5\n3.5\n4.5\n1.5\n3.5\n1.5\n", grain, "h\n0 900\n10 -1200\n", "",
       "prep: compos.dat: the steel lies outside what the model can predict: Bs -320.042 C and Ms -600.484 C "
       "lie below absolute zero (-273.15 C)"},
      // the upper rate is finite, 60 times it (C/min) is not
      {p, compos_04, grain, "h\n0 1000\n2e-305 800\n4e-305 500\n6e-305 300\n8e-305 100\n", "",
       "prep: inpvornak.dat not written: the linear cooling rate Inf C/min is not a finite "
       "number"},
  };
  expect_refusals(std::begin(cases), std::end(cases));
}
#endif

#if defined(SARVIK3_PATH) && defined(SARVIK2_PATH)
TEST(Sarvik3Refusals, TypedAnswersAndHistories) {
  const char* const p = SARVIK3_PATH;
  const Case cases[] = {
      {p, compos_04, grain, history, "0\n1\n2.5\n",
       "sarvik3: standard input, line 1: the interfacial energy 0 J/m2 is not positive"},
      {p, compos_04, grain, history, "-0.033\n1\n2.5\n",
       "sarvik3: standard input, line 1: the interfacial energy -0.033 J/m2 is not positive"},
      {p, compos_04, grain, history, "nan\n1\n2.5\n",
       "sarvik3: standard input, line 1: the interfacial energy NaN J/m2 is not a finite number"},
      {p, compos_04, grain, history, "0.033\n1\n0\n",
       "sarvik3: standard input, line 3: the cooling rate 0 C/s is not positive"},
      {p, compos_04, grain, history, "0.033\n5\n1\n-2.5\n",
       "sarvik3: standard input, line 4: the cooling rate -2.5 C/s is not positive"},
      {p, compos_04, grain, history, "0.033\n1\ninf\n",
       "sarvik3: standard input, line 3: the cooling rate Inf C/s is not a finite number"},
      // the noisy rule's chord from the first point below Ae3 to the first
      // below Bs: (100 - 390)/10
      {p, compos_04, grain, "h\n0 100\n10 390\n20 530\n30 700\n40 300\n", "0.033\n3\n",
       "sarvik3: temper.dat, lines 2 to 3: the upper cooling rate -29 C/s (from Ae3 780.131 C to "
       "Bs 541.125 C) is not positive; the history must cool through Ae3, Bs and Ms"},
      // one point below Ae3 and Bs passes Ae3 only, one below Bs and Ms passes
      // Bs only: the smooth rule's lower rate is ((500 - 300)/100 + (300 - 390)/1)/2
      {p, compos_04, grain, "h\n0 900\n10 500\n110 300\n111 390\n", "0.033\n2\n",
       "sarvik3: temper.dat, lines 4 to 5: the lower cooling rate -44 C/s (from Bs 541.125 C to "
       "Ms 398.171 C) is not positive; the history must cool through Ae3, Bs and Ms"},
      {SARVIK2_PATH, "0.4\n0\n3.51\n0\n0\n0\n0\n", grain, history, "1\n2.5\n",
       "sarvik2: compos.dat, line 3: manganese 3.51 wt% lies outside the kinetics program's "
       "range 0 to 3.5 wt%"},
  };
  expect_refusals(std::begin(cases), std::end(cases));
}
#endif

}  // namespace
