// Fixed-format and free-format writing: single fields by their edit
// descriptors and whole records of the chain's files.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/textio.hpp"
#include "tests/support/memory_text.hpp"

namespace {

const double nan_v = std::numeric_limits<double>::quiet_NaN();
const double inf_v = std::numeric_limits<double>::infinity();

struct FCase {
  double v;
  int w, d;
  std::string want;
};

TEST(Writer, FixedPointFields) {
  const FCase cases[] = {
      {10.0, 5, 2, "10.00"},       // fits its five columns
      {12.0, 6, 4, " 12.0000"},    // 12.0000 needs seven: whole, after a blank
      {1e6, 9, 2, " 1000000.00"},  // needs ten
      {0.39, 5, 2, " 0.39"},       // room for the zero before the point
      {0.39, 4, 2, "0.39"},
      {0.39, 3, 2, ".39"},         // no room: the zero is dropped
      {-0.39, 5, 2, "-0.39"},
      {-0.39, 4, 2, "-.39"},
      {-0.39, 3, 2, " -0.39"},     // not even without its zero: whole
      {-0.00001, 9, 4, "  -0.0000"},  // a negative value rounding to zero keeps its sign
      {-0.3, 7, 0, "    -0."},
      {0.3, 7, 0, "     0."},
      {200.0, 6, 0, "  200."},
      {-2589.6, 7, 0, " -2590."},  // rounding carries across a digit
      {-2589.6, 8, 0, "  -2590."},
      {9.995, 5, 2, " 9.99"},      // the binary value lies below 9.995
      {9.9951, 5, 2, "10.00"},     // rounding carries across a digit
      {99.995, 5, 2, " 100.00"},   // the binary value lies above
      {0.99995, 7, 4, " 1.0000"},
      {0.125, 5, 2, " 0.12"},      // an exact tie goes to even, as the C library does
      {0.0, 7, 4, " 0.0000"},
      {-0.0, 7, 4, "-0.0000"},     // negative zero keeps its sign, as Fortran runtimes write it
      {nan_v, 7, 0, "    NaN"},
      {nan_v, 2, 0, " NaN"},
      {inf_v, 7, 2, "    Inf"},
      {-inf_v, 7, 2, "   -Inf"},
      {-inf_v, 3, 2, " -Inf"},
      {1e20, 7, 2, " 1" + std::string(20, '0') + ".00"},  // every digit
  };
  for (const FCase& c : cases) {
    EXPECT_EQ(plat::edit_f(c.v, c.w, c.d), c.want) << "F" << c.w << "." << c.d << " of " << c.v;
  }
}

TEST(Writer, ExponentFields) {
  const FCase e_cases[] = {
      {1e-100, 11, 5, "0.10000E-99"},
      {0.0, 11, 5, "0.00000E+00"},
      {-0.0, 11, 5, "-.00000E+00"},
      {-0.25, 11, 5, "-.25000E+00"},  // the sign takes the column of the zero
      {-0.25, 12, 5, "-0.25000E+00"},
      {0.9999996, 11, 5, "0.10000E+01"},  // rounding carries into the exponent
      {1e-101, 11, 5, "0.10000-100"},     // three-digit exponent drops the letter
      {-1e-101, 11, 5, "-.10000-100"},
      {1.5e300, 11, 5, "0.15000+301"},
      {4.9e-324, 11, 5, "0.49407-323"},   // the smallest subnormal
      {1.0, 8, 5, " 0.10000E+01"},  // not even without its zero: whole
      {123456.0, 11, 5, "0.12346E+06"},
      {nan_v, 11, 5, "        NaN"},
      {-inf_v, 11, 5, "       -Inf"},
  };
  for (const FCase& c : e_cases) {
    EXPECT_EQ(plat::edit_e(c.v, c.w, c.d), c.want) << "E" << c.w << "." << c.d << " of " << c.v;
  }
  const FCase d_cases[] = {
      {12.34, 10, 2, "  0.12D+02"},
      {0.0001, 12, 4, "  0.1000D-03"},
      {2.0, 12, 4, "  0.2000D+01"},
      {0.0, 12, 4, "  0.0000D+00"},
      {-1234.5, 10, 2, " -0.12D+04"},
      {1e-150, 10, 2, "  0.10-149"},
  };
  for (const FCase& c : d_cases) {
    EXPECT_EQ(plat::edit_d(c.v, c.w, c.d), c.want) << "D" << c.w << "." << c.d << " of " << c.v;
  }
}

TEST(Writer, IntegerTextAndBlankFields) {
  EXPECT_EQ(plat::edit_i(1, 10), "         1");
  EXPECT_EQ(plat::edit_i(-5, 2), "-5");
  EXPECT_EQ(plat::edit_i(-12, 2), " -12");
  EXPECT_EQ(plat::edit_i(123, 2), " 123");
  EXPECT_EQ(plat::edit_i(0, 1), "0");
  EXPECT_EQ(plat::edit_x(3), "   ");
  EXPECT_EQ(plat::Record().a(" K/s ").a("JTISO=").i(1, 2).text(), " K/s JTISO= 1");
  // "/" ends a record inside a format: (/,/,7X,'T',F4.1)
  EXPECT_EQ(plat::Record().slash().slash().x(7).a("T").f(2.0, 4, 1).text(), "\n\n       T 2.0");
}

// A row of the thermodynamic report: 111 characters.
TEST(Writer, ReportRow) {
  plat::Record r;
  r.x(1).f(-2590.2, 7, 0).f(-2641.0, 7, 0).f(-2739.4, 7, 0).f(200.0, 6, 0).d(1.234e-8, 10, 2);
  r.f(-2707.0, 8, 0).f(0.18652, 9, 4).f(0.18507, 9, 4).f(-2509.0, 7, 0).f(0.0642, 8, 4).x(1);
  r.f(0.0513, 8, 4).x(1).d(34000.0, 11, 2).d(4.1e23, 11, 2);
  const std::string want = std::string(" ") + " -2590." + " -2641." + " -2739." + "  200." +
                           "  0.12D-07" + "  -2707." + "   0.1865" + "   0.1851" + " -2509." +
                           "  0.0642" + " " + "  0.0513" + " " + "   0.34D+05" + "   0.41D+24";
  EXPECT_EQ(want.size(), 111u);
  EXPECT_EQ(r.text(), want);
}

// A record of the kinetics history file and its end record: 61 characters.
TEST(Writer, HistoryRecords) {
  auto rec = [](double t, double temp, double a, double w, double p, double tot, double carb) {
    plat::Record r;
    r.f(t, 13, 2).x(1).f(temp, 7, 2).x(1).f(a, 7, 4).x(1).f(w, 7, 4).x(1).f(p, 7, 4).x(1);
    r.f(tot, 7, 4).x(1).f(carb, 7, 4);
    return r.text();
  };
  std::string row = rec(12.3456, 712.5, 0.25, 0.125, 1e-100, 0.375, 0.1234);
  EXPECT_EQ(row, "        12.35  712.50  0.2500  0.1250  0.0000  0.3750  0.1234");
  std::string end = rec(-1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(end, "        -1.00    0.00  0.0000  0.0000  0.0000  0.0000  0.0000");
  EXPECT_EQ(row.size(), 61u);
  EXPECT_EQ(end.size(), 61u);
}

// Lines of the final phase table: (2X,'Ferrite',21X,F6.4).
TEST(Writer, ResultLines) {
  EXPECT_EQ(plat::Record().x(2).a("Ferrite").x(21).f(0.6, 6, 4).text(),
            "  Ferrite                     0.6000");
  EXPECT_EQ(plat::Record().x(2).a("Total").x(23).f(10.0, 6, 4).text(),
            "  Total                        10.0000");
  EXPECT_EQ(plat::Record().x(2).a("Bainite").x(21).f(1e-100, 6, 4).text(),
            "  Bainite                     0.0000");
}

// A record of fields with no blank between them (F5.2,D10.2,F5.0,F5.0): a
// value too wide for its field, and a field that fills its width exactly in
// a record built apart(), stand after a blank, so that a free-format read
// takes back four numbers; fields that fit keep their columns.
TEST(Writer, WideFieldsReadBackAsTheirValues) {
  struct Case {
    double a, b, c, d;
    const char* plain;  // without apart()
    const char* apart;
  };
  const Case cases[] = {
      {0.3456, 12.34, 345.6, 512.2, " 0.35  0.12D+02 346. 512.", " 0.35  0.12D+02 346. 512."},
      {-0.5, 1.5, -164.0, 1000.0, "-0.50  0.15D+01-164.1000.", "-0.50  0.15D+01 -164. 1000."},
      {10.0, 1e-150, -1234.4, 99999.0, "10.00  0.10-149 -1234. 99999.", "10.00  0.10-149 -1234. 99999."},
      {-100.0, -1e120, 0.0, -0.4, " -100.00 -0.10+121   0.  -0.", " -100.00 -0.10+121   0.  -0."},
  };
  for (const Case& c : cases) {
    auto record = [&](plat::Record r) { return r.f(c.a, 5, 2).d(c.b, 10, 2).f(c.c, 5, 0).f(c.d, 5, 0).text(); };
    EXPECT_EQ(record(plat::Record()), c.plain);
    const std::string text = record(plat::Record().apart());
    EXPECT_EQ(text, c.apart);
    test_support::TextInput in(text + "\n", "zelk2.tmp");
    double a = 0, b = 0, m = 0, n = 0;
    ASSERT_EQ(in.in().read({plat::v(a), plat::v(b), plat::v(m), plat::v(n)}), plat::ReadEnd::ok) << text;
    EXPECT_EQ(plat::edit_f(a, 5, 2), plat::edit_f(c.a, 5, 2)) << text;
    EXPECT_EQ(plat::edit_d(b, 10, 2), plat::edit_d(c.b, 10, 2)) << text;
    EXPECT_EQ(m, std::round(c.c)) << text;
    EXPECT_EQ(n, std::round(c.d) + 0.0) << text;
  }
  // a record that starts a line, and an apart() field after a literal text or
  // after a "/" of the format, stand as they are
  EXPECT_EQ(plat::Record().apart().a("Ms=").f(-164.0, 5, 0).slash().f(-164.0, 5, 0).text(), "Ms= -164.\n-164.");
}

TEST(Writer, FreeFormatRecords) {
  EXPECT_EQ(plat::List().d(0.0).d(0.0).d(1.0).text(), " 0 0 1");
  EXPECT_EQ(plat::List().a("Microstructure before bainite formation").text(),
            " Microstructure before bainite formation");
  EXPECT_EQ(plat::List().a(" temperature /C").text(), "  temperature /C");
  EXPECT_EQ(plat::List().i(123).text(), " 123");
  EXPECT_EQ(plat::List().s(0.1f).text(), " 0.100000001");
  EXPECT_EQ(plat::List().d(0.1).text(), " 0.10000000000000001");
  EXPECT_EQ(plat::List().a("DIFFUS ERROR !").d(700.0).d(nan_v).d(-inf_v).text(),
            " DIFFUS ERROR ! 700 NaN -Inf");
  EXPECT_EQ(plat::List().text(), "");
}

}  // namespace
