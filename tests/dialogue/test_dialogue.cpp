// The composition dialogue driven by scripted answers: read from a file or a
// pipe, or as typed by a person at a terminal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogue/dialogue.hpp"
#include "tests/support/memory_text.hpp"

namespace {

using test_support::TextInput;

struct Outcome {
  thermo::Composition c{};
  std::string screen;
  int next_line = 0;  // the line of the answers that the next read would take
};

enum class From { file, terminal };

// Runs rcomp on the given answers; after it, one more value is read to show
// which line the next answer comes from.
Outcome dialogue(const std::string& answers, int selector = 0, double* next = nullptr,
                 From from = From::file) {
  Outcome r;
  TextInput t(answers, "standard input", true, from == From::terminal);
  plat::Input& in = t.in();
  int spare = 0;
  testing::internal::CaptureStdout();
  dialogue::rcomp(in, r.c, spare, selector);
  plat::screen().flush();
  r.screen = testing::internal::GetCapturedStdout();
  r.next_line = in.line_number() + 1;
  if (next != nullptr) in.get({plat::v(*next)});
  return r;
}

const std::string prompts =
    " CARBON WT % ?\n SILICON WT % ?\n MANGANESE WT % ?\n NICKEL WT % ?\n"
    " MOLYBDENUM WT % ?\n CHROMIUM WT % ?\n VANADIUM WT % ?\n";

const std::string carbon_block =
    "             INPUT VALUE OUT OF BOUNDS\n"
    "               THE LIMITS ARE   0.1000D-03 TO   0.2000D+01\n"
    "\n\n"
    "               INPUT NEW VALUE, OR 999 TO CONTINUE WITH\n"
    "               ORIGINAL RISKY INPUT                     \n";

TEST(CompositionDialogue, SevenAnswersInRangeTakeSevenLines) {
  double next = 0;
  Outcome r = dialogue("0.1\n0.3\n1.2\n0.5\n0.3\n0.8\n0.05\n123\n", 0, &next);
  EXPECT_EQ(r.screen, prompts);
  const double want[7] = {0.1, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(r.c[k], want[k]);
  EXPECT_EQ(r.c[thermo::Fe], 0.0);
  EXPECT_EQ(next, 123);
}

TEST(CompositionDialogue, BoundsBelongToTheRange) {
  struct Case {
    int selector;
    const char* answer;
    bool opens;
  };
  const Case cases[] = {
      {1, "0.0001", false}, {1, "2.0", false}, {1, "0.0", true}, {1, "0.00009", true},
      {2, "0.0", false},    {2, "2.5", false}, {2, "-0.01", true}, {3, "3.5", false},
      {4, "4.5", false},    {4, "4.51", true}, {5, "1.5", false}, {6, "3.5", false},
      {7, "1.5", false},    {7, "-1e-9", true}, {7, "NaN", false},
  };
  for (const Case& c : cases) {
    Outcome r = dialogue(std::string(c.answer) + "\n999\n", c.selector);
    bool opened = r.screen.find("INPUT VALUE OUT OF BOUNDS") != std::string::npos;
    EXPECT_EQ(opened, c.opens) << "element " << c.selector << " answer " << c.answer;
  }
}

TEST(CompositionDialogue, OutOfBoundsBlockText) {
  Outcome r = dialogue("3.0\n2.5\n999\n", 1);
  EXPECT_EQ(r.screen, " CARBON WT % ?\n" + carbon_block + carbon_block);
  EXPECT_EQ(r.c[thermo::C], 2.5);  // 999 keeps the last reply, not the first answer
  Outcome si = dialogue("-1\n0.2\n", 2);
  EXPECT_NE(si.screen.find("THE LIMITS ARE   0.0000D+00 TO   0.2500D+01\n"), std::string::npos);
  EXPECT_EQ(si.c[thermo::Si], 0.2);
}

TEST(CompositionDialogue, NineHundredNinetyNineInAnyForm) {
  for (const char* form : {"999", "999.", "9.99E2", "999.0D0"}) {
    Outcome r = dialogue(std::string("2.5\n") + form + "\n", 1);
    EXPECT_EQ(r.c[thermo::C], 2.5) << form;
    EXPECT_EQ(r.next_line, 3) << form;
  }
}

TEST(CompositionDialogue, LostValuesAndRetriesAtATerminal) {
  Outcome two = dialogue("0.2 0.7\n", 1);
  EXPECT_EQ(two.c[thermo::C], 0.2);
  EXPECT_EQ(two.next_line, 2);

  // a person at a terminal is asked again after a line that is no number
  const std::string retry = " INCORRECT INPUT. TRY AGAIN\n\n";
  Outcome once = dialogue("abc\n0.4\n", 1, nullptr, From::terminal);
  EXPECT_EQ(once.screen, " CARBON WT % ?\n" + retry);
  EXPECT_EQ(once.c[thermo::C], 0.4);
  Outcome twice = dialogue("abc\nx y\n\n0.4\n", 1, nullptr, From::terminal);
  EXPECT_EQ(twice.screen, " CARBON WT % ?\n" + retry + retry);
  EXPECT_EQ(twice.next_line, 5);
  // and within the out-of-range dialogue
  Outcome bounded = dialogue("3\nabc\n0.5\n", 1, nullptr, From::terminal);
  EXPECT_EQ(bounded.screen, " CARBON WT % ?\n" + carbon_block + retry);
  EXPECT_EQ(bounded.c[thermo::C], 0.5);
}

TEST(CompositionDialogue, AnOutOfRangeAnswerShiftsTheAnswerFile) {
  double next = 0;
  Outcome r = dialogue("2.5\n0.3\n1.2\n0.5\n0.3\n0.8\n0.05\n0.01\n0.1\n", 0, &next);
  EXPECT_EQ(r.c[thermo::C], 0.3);   // line 2, meant for silicon, is the reply
  EXPECT_EQ(r.c[thermo::Si], 1.2);  // silicon from line 3
  EXPECT_EQ(r.c[thermo::V], 0.01);  // vanadium from line 8
  EXPECT_EQ(next, 0.1);             // every later answer one line late
}

TEST(CompositionDialogue, SelectorsAskOneElement) {
  Outcome mn = dialogue("1.1\n", 3);
  EXPECT_EQ(mn.screen, " MANGANESE WT % ?\n");
  EXPECT_EQ(mn.c[thermo::Mn], 1.1);
  EXPECT_EQ(mn.c[thermo::C], 0.0);
  Outcome nine = dialogue("0.2\n", 9);
  EXPECT_EQ(nine.screen, " CARBON WT % ?\n");
  EXPECT_EQ(nine.c[thermo::C], 0.2);
}

// Each way a dialogue ends the run, with its whole message: a line that is
// no number from a file, and a failed read within a question asked again,
// or after one whose reply from a file moved the later answers down. Run
// without capturing the screen: a capture begun in the process that ends
// would leave its file behind.
TEST(CompositionDialogueDeathTest, StopsNameTheLineTheAnswerAndTheQuestionAskedAgain) {
  struct Case {
    const char* answers;
    int selector;
    From from;
    const char* err;
  };
  const Case cases[] = {
      {"0.1\n0.3\n", 0, From::file, "standard input: end of input at line 3"},
      {"0.1\nabc\n0.3\n", 0, From::file,
       "standard input, line 2: silicon 'abc' is not a number"},
      {"\n1.5.\n", 3, From::file, "standard input, line 2: manganese '1.5.' is not a number"},
      {"0\nabc\n", 1, From::file,
       "standard input, line 2: carbon 'abc' is not a number, while carbon (line 1) was asked "
       "again: carbon 0 wt% lies outside 0.0001 to 2 wt%"},
      {"0\n", 1, From::file,
       "standard input: end of input at line 2, while carbon (line 1) was asked again: carbon 0 "
       "wt% lies outside 0.0001 to 2 wt%"},
      // the value asked again is the last reply, from its own line
      {"3.0\n2.5\n", 1, From::file,
       "standard input: end of input at line 3, while carbon (line 2) was asked again: carbon "
       "2.5 wt% lies outside 0.0001 to 2 wt%"},
      // a null reply keeps the value and its line; a null answer has the
      // line it stands on
      {"3\n,\n", 1, From::file,
       "standard input: end of input at line 3, while carbon (line 1) was asked again: carbon 3 "
       "wt% lies outside 0.0001 to 2 wt%"},
      {"/\n", 1, From::file,
       "standard input: end of input at line 2, while carbon (line 1) was asked again: carbon 0 "
       "wt% lies outside 0.0001 to 2 wt%"},
      {"\n-1\n", 2, From::file,
       "standard input: end of input at line 3, while silicon (line 2) was asked again: silicon "
       "-1 wt% lies outside 0 to 2.5 wt%"},
      // the reply of line 2 was meant for silicon: every later answer comes late
      {"0\n0.3\n1.2\n", 0, From::file,
       "standard input: end of input at line 4, after carbon (line 1) was asked again on line "
       "2: carbon 0 wt% lies outside 0.0001 to 2 wt%"},
      {"3\n2.5\n999\n0.3\nx\n", 0, From::file,
       "standard input, line 5: manganese 'x' is not a number, after carbon (line 1) was asked "
       "again on lines 2 to 3: carbon 3 wt% lies outside 0.0001 to 2 wt%"},
      // at a terminal a line that is no number is asked again, and a reply
      // moves nothing
      {"abc\n", 1, From::terminal,
       "standard input: end of input at line 2, while carbon (line 1) was asked again: 'abc' is "
       "not a number"},
      {"0\n0.3\n", 0, From::terminal, "standard input: end of input at line 3"},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          TextInput t(c.answers, "standard input", true, c.from == From::terminal);
          thermo::Composition comp{};
          int spare = 0;
          dialogue::rcomp(t.in(), comp, spare, c.selector);
        },
        testing::ExitedWithCode(1),
        testing::Matcher<const std::string&>(std::string("program: ") + c.err + "\n"))
        << c.answers;
  }
}

}  // namespace
