// inpvornak.dat written and read back: the text as the three builds of the
// preparation program write it, every value back exactly in its precision,
// and the answers in the order the kinetics program asks them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chainfiles/inpvornak.hpp"
#include "tests/support/memory_text.hpp"
#include "tests/support/scratch.hpp"

namespace {

using namespace test_support;
using chainfiles::in_double;
using chainfiles::in_single;

// The preparation program's answers for the plain 0.4C steel of grain size
// 5.0e-5 m, an interfacial energy and an upper cooling rate of 5.75 degC/s.
chainfiles::InpVornak plain_04(chainfiles::Real interfacial) {
  chainfiles::InpVornak a;
  a.c = {0.4, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  a.timestep = in_single(0.1f);
  a.steps = 500;
  a.interfacial = interfacial;
  a.activation = in_single(200.0f);
  a.shapegb = in_single(0.333f);
  a.grain = in_double(5.0e-5);
  a.frac = in_double(1.0e-8);
  a.shapeinc = in_single(0.45f);
  a.diamean = in_double(1.0e-6);
  a.vincfrac = in_single(0.0f);
  a.actfracinc = in_single(0.0f);
  a.ith = 0;
  a.iheat = 2;
  a.linear_rate = in_double(5.75 * 60.0);
  return a;
}

std::string plain_04_text(const std::string& line10) {
  return " 0.40000000000000002\n 0\n 0\n 0\n 0\n 0\n 0\n"
         " 0.100000001\n 500\n" + line10 + "\n 200\n 0.333000004\n 5.0000000000000002e-05\n 1e-08\n"
         " 0.449999988\n 9.9999999999999995e-07\n 0\n 0\n 0\n 2\n 345\n";
}

// Every question of the file and of each cooling mode.
template <class F>
void each_question(int iheat, F f) {
  for (const chainfiles::VornakQuestion& q : chainfiles::vornak_questions) f(q);
  for (const chainfiles::VornakQuestion& q : chainfiles::cooling_questions(iheat)) f(q);
}

// A file's type holding the precisions of `a` and no values, for the read.
chainfiles::InpVornak precisions_of(const chainfiles::InpVornak& a) {
  chainfiles::InpVornak b;
  b.iheat = a.iheat;
  each_question(a.iheat, [&](const chainfiles::VornakQuestion& q) {
    if (q.real != nullptr) (b.*q.real).precision = (a.*q.real).precision;
  });
  return b;
}

void expect_same(const chainfiles::InpVornak& back, const chainfiles::InpVornak& a) {
  EXPECT_EQ(back.c, a.c);
  each_question(a.iheat, [&](const chainfiles::VornakQuestion& q) {
    SCOPED_TRACE(q.prompt);
    if (q.integer != nullptr) {
      EXPECT_EQ(back.*q.integer, a.*q.integer);
    } else {
      EXPECT_EQ((back.*q.real).value, (a.*q.real).value);
      EXPECT_EQ((back.*q.real).precision, (a.*q.real).precision);
    }
  });
}

TEST(InpVornak, WrittenAndReadBackForEachBuild) {
  struct Case {
    const char* build;
    chainfiles::Real interfacial;
    const char* line10;
  };
  const Case cases[] = {
      {"sarvik3, 0.033 typed", in_double(0.033), " 0.033000000000000002"},
      {"sarvik2", in_single(0.033f), " 0.0329999998"},
      {"prep", in_single(0.025f), " 0.0250000004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build);
    const chainfiles::InpVornak a = plain_04(c.interfacial);
    const std::string text = text_of([&](plat::Output& o) { chainfiles::write_inpvornak(o, a); });
    EXPECT_EQ(text, plain_04_text(c.line10));
    TextInput in(text, "inpvornak.dat");
    chainfiles::InpVornak back = precisions_of(a);
    chainfiles::read_inpvornak(in.in(), back);
    expect_same(back, a);
    EXPECT_EQ(in.in().line_number(), 21);
  }
}

TEST(InpVornak, NaturalCoolingHasTwentyTwoAnswers) {
  chainfiles::InpVornak a = plain_04(in_single(0.025f));
  a.iheat = 1;
  a.heat_input = in_double(1000.0);
  a.interpass = in_double(200.0);
  const std::string text = text_of([&](plat::Output& o) { chainfiles::write_inpvornak(o, a); });
  const std::vector<std::string> lines = lines_of(text);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[19], " 1");
  EXPECT_EQ(lines[20], " 1000");
  EXPECT_EQ(lines[21], " 200");
  TextInput in(text, "inpvornak.dat");
  chainfiles::InpVornak back = precisions_of(a);
  chainfiles::read_inpvornak(in.in(), back);
  expect_same(back, a);
}

TEST(InpVornak, EachAnswerOnceInItsPlace) {
  // every answer is asked once and fills a place of its own
  std::set<chainfiles::VornakAnswer> answers;
  std::set<std::string> prompts;
  for (int iheat = 1; iheat <= 3; ++iheat) {
    each_question(iheat, [&](const chainfiles::VornakQuestion& q) {
      EXPECT_NE(q.real == nullptr, q.integer == nullptr) << q.prompt;
      answers.insert(q.answer);
      prompts.insert(q.prompt);
    });
  }
  EXPECT_EQ(answers.size(), 17u);
  EXPECT_EQ(prompts.size(), 17u);
  EXPECT_EQ(std::size(chainfiles::vornak_questions), 13u);
  EXPECT_TRUE(chainfiles::cooling_questions(0).empty());
  EXPECT_TRUE(chainfiles::cooling_questions(4).empty());
}

}  // namespace
