// The free-format reader: line consumption, nulls, number forms, the two
// failure outcomes and their messages, and the read-back of what the
// writers produce.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/program.hpp"
#include "platform/textio.hpp"
#include "tests/support/memory_text.hpp"
#include "tests/support/scratch.hpp"

namespace {

// An Input over a text held in memory, named answers.dat unless told otherwise.
struct Text {
  explicit Text(const std::string& s, const char* name = "answers.dat")
      : text(s, name), in(&text.in()) {}
  test_support::TextInput text;
  plat::Input* in;
};

TEST(Reader, PassesOverEmptyLinesAndDropsTheRestOfTheLine) {
  Text t("\n\n  0.2 0.7\n0.3\n");
  double x = 0, y = 0;
  EXPECT_EQ(t.in->read({plat::v(x)}), plat::ReadEnd::ok);
  EXPECT_EQ(x, 0.2);
  EXPECT_EQ(t.in->line_number(), 3);
  EXPECT_EQ(t.in->read({plat::v(y)}), plat::ReadEnd::ok);
  EXPECT_EQ(y, 0.3);  // the 0.7 is lost
}

TEST(Reader, RunsAcrossLinesWhenALineHoldsFewer) {
  Text t("1 2\n\n3 4 5\n6\n");
  double a = 0, b = 0, c = 0, d = 0;
  EXPECT_EQ(t.in->read({plat::v(a), plat::v(b), plat::v(c)}), plat::ReadEnd::ok);
  EXPECT_EQ(t.in->read({plat::v(d)}), plat::ReadEnd::ok);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, 6);  // 4 and 5 were on the line of the last value
}

TEST(Reader, NullValuesLeaveVariablesUnchanged) {
  struct Case {
    const char* text;
    double want[3];
  };
  const Case cases[] = {
      {"1,,3\n", {1, -1, 3}},
      {"1, ,3\n", {1, -1, 3}},
      {"1 ,3 5\n", {1, 3, 5}},
      {",2,3\n", {-1, 2, 3}},
      {"1/\n", {1, -1, -1}},
      {"1 2 / 3\n", {1, 2, -1}},
      {"1,\n2 3\n", {1, 2, 3}},
      {"1\n,3\n4\n", {1, 3, 4}},  // the end of a line and a comma are one separator
      {",\n", {-1, -1, -1}},      // runs on to the end of input: see below
  };
  for (const Case& c : cases) {
    Text t(c.text);
    double v[3] = {-1, -1, -1};
    plat::ReadEnd r = t.in->read({plat::v(v[0]), plat::v(v[1]), plat::v(v[2])});
    if (std::strcmp(c.text, ",\n") == 0) {
      EXPECT_EQ(r, plat::ReadEnd::end_of_input);
      continue;
    }
    EXPECT_EQ(r, plat::ReadEnd::ok) << c.text;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(v[k], c.want[k]) << c.text << " value " << k;
      // a variable left as it was received no value
      EXPECT_EQ(t.in->value_taken(k), c.want[k] != -1) << c.text << " value " << k;
    }
  }
  Text lone(",\n5\n");
  double x = 7;
  EXPECT_EQ(lone.in->read({plat::v(x)}), plat::ReadEnd::ok);
  EXPECT_EQ(x, 7);
  EXPECT_FALSE(lone.in->value_taken(0));
  EXPECT_EQ(lone.in->read({plat::v(x)}), plat::ReadEnd::ok);
  EXPECT_TRUE(lone.in->value_taken(0));
}

TEST(Reader, NumberForms) {
  struct Case {
    const char* field;
    double want;
  };
  const Case good[] = {
      {"1", 1.0},          {"1.", 1.0},          {".5", 0.5},         {"-2.5e-3", -2.5e-3},
      {"0.12D+02", 12.0},  {"0.12d+02", 12.0},   {"9.99E2", 999.0},   {"+3", 3.0},
      {"0.10000-100", 1e-101}, {"0.5+3", 500.0}, {"1e5", 1e5},        {"1.5E-310", 1.5e-310},
  };
  for (const Case& c : good) {
    double x = 0;
    EXPECT_TRUE(plat::parse_real(c.field, x)) << c.field;
    EXPECT_EQ(x, c.want) << c.field;
  }
  const char* bad[] = {"abc", "1.2.3", "e5", "1e", "--1", "1,5", ".", "1.0x", "D2", "+"};
  for (const char* b : bad) {
    double x = 0;
    EXPECT_FALSE(plat::parse_real(b, x)) << b;
  }
  double x = 0;
  EXPECT_TRUE(plat::parse_real("NaN", x));
  EXPECT_TRUE(std::isnan(x));
  EXPECT_TRUE(plat::parse_real("-Inf", x));
  EXPECT_EQ(x, -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(plat::parse_real("+infinity", x));
  EXPECT_EQ(x, std::numeric_limits<double>::infinity());

  int n = 0;
  EXPECT_TRUE(plat::parse_integer("-12", n));
  EXPECT_EQ(n, -12);
  EXPECT_TRUE(plat::parse_integer("2147483647", n));
  for (const char* b : {"1.5", "1.", "1e3", "2147483648", "x", ""}) {
    EXPECT_FALSE(plat::parse_integer(b, n)) << b;
  }
}

TEST(Reader, BadFieldAndEndOfInputAreDistinct) {
  Text t("0.1\n\nabc 4\n", "hermes.dat");
  double x = 0;
  EXPECT_EQ(t.in->read({plat::v(x)}), plat::ReadEnd::ok);
  EXPECT_EQ(t.in->read({plat::v(x)}), plat::ReadEnd::bad_field);
  EXPECT_EQ(t.in->message(plat::ReadEnd::bad_field), "hermes.dat, line 3: 'abc' is not a number");
  EXPECT_EQ(x, 0.1);
  EXPECT_EQ(t.in->read({plat::v(x)}), plat::ReadEnd::end_of_input);  // "4" was dropped with its line
  EXPECT_EQ(t.in->message(plat::ReadEnd::end_of_input), "hermes.dat: end of file at line 4");

  Text i("1.5\n", "inppellow3.dat");
  int n = 3;
  EXPECT_EQ(i.in->read({plat::v(n)}), plat::ReadEnd::bad_field);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(i.in->message(plat::ReadEnd::bad_field), "inppellow3.dat, line 1: '1.5' is not an integer");

  Text empty("", "compos.dat");
  EXPECT_EQ(empty.in->read({plat::v(x)}), plat::ReadEnd::end_of_input);
  EXPECT_EQ(empty.in->message(plat::ReadEnd::end_of_input),
            "compos.dat: end of file at line 1 (the file is empty or missing)");
}

// A failed read names the answer it was read for, and what the reading was
// doing when a context is set; the context stays until it is replaced.
TEST(Reader, MessagesNameTheAnswerAndTheContext) {
  Text t("0.1\nabc\n", "standard input");
  double x = 0;
  t.in->set_context("while carbon (line 1) was asked again: carbon 3 wt% lies outside 0 to 2 wt%");
  EXPECT_EQ(t.in->read({plat::v(x)}), plat::ReadEnd::ok);
  EXPECT_EQ(t.in->read({plat::v(x)}), plat::ReadEnd::bad_field);
  EXPECT_EQ(t.in->message(plat::ReadEnd::bad_field, "carbon"),
            "standard input, line 2: carbon 'abc' is not a number, while carbon (line 1) was "
            "asked again: carbon 3 wt% lies outside 0 to 2 wt%");
  EXPECT_EQ(t.in->bad_field(), "abc");
  EXPECT_EQ(t.in->bad_line(), 2);
  t.in->set_context("");
  EXPECT_EQ(t.in->read({plat::v(x)}), plat::ReadEnd::end_of_input);
  EXPECT_EQ(t.in->message(plat::ReadEnd::end_of_input), "standard input: end of file at line 3");
  // a stream is a file or a pipe unless it is said to be typed at a terminal
  EXPECT_FALSE(t.in->interactive());
  plat::Input typed(nullptr, "standard input", true, true);
  EXPECT_TRUE(typed.interactive());
}

// A field quoted in a message: at most 40 characters, the rest cut off
// behind "...", and every byte outside printable ASCII as \xNN.
TEST(Reader, QuotedFieldsAreCutAndEscaped) {
  struct Case {
    std::string field;
    std::string want;
  };
  const Case cases[] = {
      {"abc", "'abc'"},
      {std::string(40, 'x'), "'" + std::string(40, 'x') + "'"},
      {std::string(41, 'x'), "'" + std::string(40, 'x') + "...'"},
      {std::string("1\x01\x7f\xff"), "'1\\x01\\x7F\\xFF'"},
      {"1.2\xc2\xb0", "'1.2\\xC2\\xB0'"},  // 1.2 and a degree sign in UTF-8
      {std::string(39, 'x') + "\x1b[2J", "'" + std::string(39, 'x') + "\\x1B...'"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::quoted_field(c.field), c.want) << c.field;

  // a megabyte of junk on one line gives a message of one short line
  Text t("0.1\n" + std::string(1 << 20, '\x01') + "\n", "compos.dat");
  double x = 0;
  EXPECT_EQ(t.in->read({plat::v(x)}), plat::ReadEnd::ok);
  EXPECT_EQ(t.in->read({plat::v(x)}), plat::ReadEnd::bad_field);
  std::string junk;
  for (int k = 0; k < 40; ++k) junk += "\\x01";
  EXPECT_EQ(t.in->message(plat::ReadEnd::bad_field),
            "compos.dat, line 2: '" + junk + "...' is not a number");
}

// The line on which each target of a read was found, 0 for the targets
// after a slash.
TEST(Reader, EachTargetKnowsItsLine) {
  Text t("600 0.5\n\n1.0 1\n7 /\n");
  double a = 0, b = 0, c = 0;
  int n = 0;
  EXPECT_EQ(t.in->read({plat::v(a), plat::v(b), plat::v(c), plat::v(n)}), plat::ReadEnd::ok);
  const int want[] = {1, 1, 3, 3};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(t.in->value_line(k), want[k]) << k;
  EXPECT_EQ(t.in->read({plat::v(a), plat::v(b)}), plat::ReadEnd::ok);
  EXPECT_EQ(t.in->value_line(0), 4);
  EXPECT_EQ(t.in->value_line(1), 0);
  EXPECT_EQ(b, 0.5);
}

TEST(Reader, ALineSkipUsesUpExactlyOneLine) {
  Text t("7 8\n\n9\n");
  double x = 0;
  EXPECT_EQ(t.in->read({}), plat::ReadEnd::ok);  // "7 8"
  EXPECT_EQ(t.in->read({}), plat::ReadEnd::ok);  // the empty line
  EXPECT_EQ(t.in->read({plat::v(x)}), plat::ReadEnd::ok);
  EXPECT_EQ(x, 9);
  EXPECT_EQ(t.in->read({}), plat::ReadEnd::end_of_input);
}

TEST(Reader, TabsCarriageReturnsAndALastLineWithoutNewline) {
  Text t("1\t2\r\n\r\n3");
  double a = 0, b = 0, c = 0;
  EXPECT_EQ(t.in->read({plat::v(a), plat::v(b)}), plat::ReadEnd::ok);
  EXPECT_EQ(t.in->read({plat::v(c)}), plat::ReadEnd::ok);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
}

TEST(Reader, SinglePrecisionTargetsRoundOnce) {
  Text t("0.1 150.0\n");
  float a = 0, b = 0;
  EXPECT_EQ(t.in->read({plat::v(a), plat::v(b)}), plat::ReadEnd::ok);
  EXPECT_EQ(a, 0.1f);
  EXPECT_EQ(b, 150.0f);
}

bool same_bits(double a, double b) {
  if (std::isnan(a)) return std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// A file of records without an end record: the read after the last record
// tells the end of the file (only empty lines left) from a record cut short.
TEST(Reader, TheEndOfAFileAfterItsLastRecord) {
  Text t("1 2\n3 4\n\n\n");
  double a = 0, b = 0;
  EXPECT_TRUE(t.in->get_finite_if_any({plat::v(a), plat::v(b)}));
  EXPECT_TRUE(t.in->get_finite_if_any({plat::v(a), plat::v(b)}));
  EXPECT_EQ(b, 4.0);
  EXPECT_FALSE(t.in->get_finite_if_any({plat::v(a), plat::v(b)}));
  EXPECT_EQ(a, 3.0);  // the targets stand as they were
  EXPECT_EQ(b, 4.0);
  EXPECT_EQ(t.in->message(plat::ReadEnd::end_of_input), "answers.dat: end of file at line 5");
}

TEST(ReaderDeathTest, ARecordCutShortOrNotFiniteIsFatal) {
  plat::set_program_name("zelk");
  // reads records of two values from the text until the end of the file
  auto records = [](const char* text) {
    Text t(text);
    double a = 0, b = 0;
    while (t.in->get_finite_if_any({plat::v(a), plat::v(b)})) {
    }
  };
  EXPECT_EXIT(records("1 2\n3\n"), testing::ExitedWithCode(1),
              "^zelk: answers.dat: end of file at line 3\n$");
  EXPECT_EXIT(records("1 inf\n"), testing::ExitedWithCode(1),
              "zelk: answers.dat, line 1: the value Inf is not a finite number");
}

TEST(Reader, WhatTheWritersWriteReadsBackExactly) {
  const double values[] = {0.0, -0.0, 1.0, 0.1, -2.5e-3, 1e-100, 1e-101, 4.9e-324, 2.2250738585072009e-308,
                           1.7976931348623157e308, 3.141592654, 8.31432, 1.0 / 3.0, -12345.678901234567,
                           std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (double v : values) {
    double back = 0;
    ASSERT_TRUE(plat::parse_real(plat::list_double(v), back)) << plat::list_double(v);
    EXPECT_TRUE(same_bits(v, back)) << plat::list_double(v);
  }
  const float singles[] = {0.1f, 1.0f, 150.0f, 0.033f, 0.025f, 21.510567f, 1e-40f, -3.4e38f};
  for (float v : singles) {
    float back = 0;
    ASSERT_TRUE(plat::parse_single(plat::list_single(v), back));
    EXPECT_EQ(v, back) << plat::list_single(v);
    // a single value read back as a double keeps the digits of its single form
    double wide = 0;
    ASSERT_TRUE(plat::parse_real(plat::list_single(v), wide));
    EXPECT_EQ(static_cast<float>(wide), v);
  }
  // fields of the fixed-format writer read back too
  const double fixed[] = {1e-101, 12.34, -0.25, 1e-100};
  for (double v : fixed) {
    double back = 0;
    std::string field = plat::edit_e(v, 11, 5);
    ASSERT_TRUE(plat::parse_real(field.substr(field.find_first_not_of(' ')), back));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4e", v);
    EXPECT_EQ(back, std::strtod(buf, nullptr)) << plat::edit_e(v, 11, 5);
  }
  Text t(plat::edit_d(12.34, 10, 2) + " " + plat::edit_e(-0.25, 11, 5) + "\n");
  double d = 0, e = 0;
  EXPECT_EQ(t.in->read({plat::v(d), plat::v(e)}), plat::ReadEnd::ok);
  EXPECT_EQ(d, 12.0);
  EXPECT_EQ(e, -0.25);
}

}  // namespace

namespace {

// A missing input file reads as an empty one and is not created. The files
// are opened by their names in a scratch working directory, as the programs
// open theirs.
TEST(Files, AMissingInputFileIsReadAsEmptyAndNotCreated) {
  test_support::Scratch d;
  test_support::InDirectory here(d.dir());
  const char* name = "not_there_yet.dat";
  {
    plat::Input in(name);
    double x = 0;
    EXPECT_EQ(in.read({plat::v(x)}), plat::ReadEnd::end_of_input);
    EXPECT_EQ(in.message(plat::ReadEnd::end_of_input),
              "not_there_yet.dat: end of file at line 1 (the file is empty or missing)");
  }
  EXPECT_FALSE(d.exists(name));
}

TEST(Files, OpeningAnOutputRewritesItFromTheStart) {
  test_support::Scratch d;
  test_support::InDirectory here(d.dir());
  const char* name = "rewritten.dat";
  {
    plat::Output out;
    out.open(name);
    out.line("a much longer first line");
  }
  {
    plat::Output out;
    out.open(name);
    out.put(plat::Record().f(1.5, 5, 2));
  }
  EXPECT_EQ(d.read(name), " 1.50\n");
}

TEST(FilesDeathTest, AFatalReadNamesProgramFileAndLine) {
  test_support::Scratch d;
  test_support::InDirectory here(d.dir());
  const char* name = "bad_answers.dat";
  d.write(name, "1.0\nabc\n");
  EXPECT_EXIT(
      {
        plat::set_program_name("tovrel");
        plat::Input in(name);
        double x = 0;
        in.get({plat::v(x)});
        in.get({plat::v(x)});
      },
      testing::ExitedWithCode(1), "^tovrel: bad_answers.dat, line 2: 'abc' is not a number\n$");
}

// An input that cannot be read as text ends the run with one line naming
// it: a directory in its place, and a line longer than a reader holds (a
// device without line ends, a file of one huge line). A long line that fits
// is read whole.
TEST(FilesDeathTest, AnInputThatCannotBeReadNamesTheFile) {
  {
    test_support::Scratch d;
    test_support::InDirectory here(d.dir());
    std::filesystem::create_directory("a_directory.dat");
    EXPECT_EXIT(
        {
          plat::set_program_name("prep");
          plat::Input in("a_directory.dat");
          in.skip();
        },
        testing::ExitedWithCode(1), "^prep: cannot read a_directory.dat: Is a directory\n$");
  }

  EXPECT_EXIT(
      {
        plat::set_program_name("vornak3");
        std::FILE* zeros = std::fopen("/dev/zero", "r");
        plat::Input in(zeros, "standard input", true);
        in.skip();
      },
      testing::ExitedWithCode(1),
      "^vornak3: standard input, line 1: the line is too long to read \\(more than 1048576 "
      "characters\\)\n$");

  const std::string longest(plat::Input::max_line_length - 3, ' ');
  Text t("1.0\n" + longest + "2.5\n");
  double x = 0, y = 0;
  EXPECT_EQ(t.in->read({plat::v(x)}), plat::ReadEnd::ok);
  EXPECT_EQ(t.in->read({plat::v(y)}), plat::ReadEnd::ok);
  EXPECT_EQ(y, 2.5);
  EXPECT_EXIT(
      {
        plat::set_program_name("tovrel");
        Text over("1.0\n" + longest + "2.50\n", "hermes.dat");
        double z = 0;
        over.in->get({plat::v(z)});
        over.in->get({plat::v(z)});
      },
      testing::ExitedWithCode(1),
      "^tovrel: hermes.dat, line 2: the line is too long to read \\(more than 1048576 "
      "characters\\)\n$");
}

}  // namespace
