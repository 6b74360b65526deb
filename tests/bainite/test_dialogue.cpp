// The bainite stage's composition dialogue: the identification number and
// the mixed-case questions, driven by scripted answers.
#include <gtest/gtest.h>

#include <string>

#include "bainite/dialogue.hpp"
#include "support.hpp"
#include "tests/support/memory_text.hpp"

namespace {

using test_support::TextInput;

struct Outcome {
  thermo::Composition c{};
  int id = -1;
  std::string screen;
  int next_line = 0;  // the answer line that the next read would take
};

enum class From { file, terminal };

Outcome dialogue(const std::string& answers, int selector = 0, From from = From::file) {
  Outcome r;
  TextInput t(answers, "standard input", true, from == From::terminal);
  plat::Input& in = t.in();
  testing::internal::CaptureStdout();
  bainite::rcomp(in, r.c, r.id, selector);
  plat::screen().flush();
  r.screen = testing::internal::GetCapturedStdout();
  r.next_line = in.line_number() + 1;
  return r;
}

const std::string b19(19, ' ');
const std::string identification = "\n\n\n\n" + b19 + " Identification Number ?\n";
const std::string prompts = b19 + " Carbon wt.% ?\n" + b19 + " Silicon wt.% ?\n" + b19 +
                            " Manganese wt.% ?\n" + b19 + " Nickel wt.% ?\n" + b19 +
                            " Molybdenum wt.% ?\n" + b19 + " Chromium wt.% ?\n" + b19 +
                            " Vanadium wt.% ?\n";
const std::string retry = b19 + " Incorrect Input. Try again\n\n";

TEST(StageDialogue, IdentificationThenSevenElements) {
  Outcome r = dialogue("123\n0.4\n0.3\n1.2\n0.5\n0.3\n0.8\n0.05\n");
  EXPECT_EQ(r.screen, identification + prompts);
  EXPECT_EQ(r.id, 123);
  const double want[7] = {0.4, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(r.c[k], want[k]);
  EXPECT_EQ(r.c[thermo::Fe], 0.0);
  EXPECT_EQ(r.next_line, 9);
}

TEST(StageDialogue, IdentificationLineRetriedAtATerminalAndBlankLinesPassedOver) {
  Outcome bad = dialogue("abc\n123\n0.4\n", 9, From::terminal);
  EXPECT_EQ(bad.screen, identification + retry + b19 + " Carbon wt.% ?\n");
  EXPECT_EQ(bad.id, 123);
  EXPECT_EQ(bad.c[thermo::C], 0.4);
  Outcome blank = dialogue("\n\n77\n0.4\n", 9);
  EXPECT_EQ(blank.id, 77);
  EXPECT_EQ(blank.next_line, 5);
  // the number is not range-tested
  EXPECT_EQ(dialogue("-5\n0.4\n", 9).id, -5);
}

TEST(StageDialogue, OneElementWithoutIdentification) {
  Outcome ni = dialogue("0.5\n", 4);
  EXPECT_EQ(ni.screen, b19 + " Nickel wt.% ?\n");
  EXPECT_EQ(ni.c[thermo::Ni], 0.5);
  EXPECT_EQ(ni.id, -1);
  EXPECT_EQ(ni.next_line, 2);
}

TEST(StageDialogue, MixedCaseOutOfRangeBlock) {
  Outcome r = dialogue("1\n3.0\n999\n", 9);
  const std::string block =
      "             Input value out of bounds\n"
      "               The limits are   0.1000D-03 to   0.2000D+01\n"
      "\n\n"
      "               Input new value, or 999 to continue with\n"
      "               original risky input                     \n";
  EXPECT_EQ(r.screen, identification + b19 + " Carbon wt.% ?\n" + block);
  EXPECT_EQ(r.c[thermo::C], 3.0);
}

// From a file, a line that is no number ends the run, naming the answer.
TEST(StageDialogueDeathTest, IdentificationLineThatIsNoNumberFromAFile) {
  EXPECT_EXIT(dialogue("abc\n123\n0.4\n", 9), testing::ExitedWithCode(1),
              testing::Matcher<const std::string&>(
                  "program: standard input, line 1: the identification number 'abc' is not an "
                  "integer\n"));
}

// An enriched carbon above 2.0 wt% takes the silicon line as the reply of
// the range dialogue; every later answer comes one line late, and the
// vanadium read meets the end of the ten-line answer file.
TEST(StageDialogue, CarbonAboveTwoShiftsTheAnswersToTheEndOfInput) {
  const std::string ten_lines = bainite_test::answers("600 0.5 1.0 1", "1.0", "2.5");
  EXPECT_EXIT(
      {
        TextInput t(ten_lines, "standard input", true);
        plat::Input& in = t.in();
        in.skip();
        in.skip();
        thermo::Composition c{};
        int id = 0;
        bainite::rcomp(in, c, id, 0);
      },
      testing::ExitedWithCode(1),
      testing::Matcher<const std::string&>(
          "program: standard input: end of input at line 11, after carbon (line 4) was asked "
          "again on line 5: carbon 2.5 wt% lies outside 0.0001 to 2 wt%\n"));
}

}  // namespace
