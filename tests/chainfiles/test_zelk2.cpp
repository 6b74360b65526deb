// zelk2.tmp written and read back record by record: the lines as the
// bainite stage writes them, every value back exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chainfiles/zelk2.hpp"
#include "tests/support/memory_text.hpp"

namespace {

using namespace test_support;

// The records of a text, read back one by one: each must give its step's values.
void expect_read_back(const std::string& text, const std::vector<chainfiles::Zelk2Record>& steps) {
  TextInput in(text, "zelk2.tmp");
  for (const chainfiles::Zelk2Record& r : steps) {
    chainfiles::Zelk2Record back;
    chainfiles::read_zelk2_record(in.in(), back);
    EXPECT_EQ(back.volb22, r.volb22);
    EXPECT_EQ(back.scheil, r.scheil);
    EXPECT_EQ(back.ms, r.ms);
    EXPECT_EQ(back.bs, r.bs);
  }
  EXPECT_EQ(in.in().line_number(), static_cast<int>(steps.size()));
}

std::string text_of_steps(const std::vector<chainfiles::Zelk2Record>& steps) {
  return text_of([&](plat::Output& o) {
    for (const chainfiles::Zelk2Record& r : steps) chainfiles::write_zelk2_record(o, r);
  });
}

TEST(Zelk2, WrittenAndReadBackRecordByRecord) {
  // three steps of the bainite stage's worked example, in the digits the
  // layout keeps
  const std::vector<chainfiles::Zelk2Record> steps = {
      {0.06, 7.8, 305.0, 453.0}, {0.36, 1.3, 211.0, 374.0}, {0.40, 0.71, 191.0, 357.0}};
  const std::string text = text_of_steps(steps);
  EXPECT_EQ(text,
            " 0.06  0.78D+01 305. 453.\n"
            " 0.36  0.13D+01 211. 374.\n"
            " 0.40  0.71D+00 191. 357.\n");
  expect_read_back(text, steps);
}

TEST(Zelk2, FieldsThatFillOrPassTheirColumnsReadBack) {
  // an Ms of -164 degC fills F5.0, a Bs of 1000 degC too, an Ms of -1445
  // degC and a fraction of -10 pass them: each stands after a blank
  const std::vector<chainfiles::Zelk2Record> steps = {
      {0.0, 0.0, -164.0, 107.0}, {0.5, 1.5, 300.0, 1000.0}, {-10.0, 0.5, -1445.0, -445.0}};
  const std::string text = text_of_steps(steps);
  EXPECT_EQ(text,
            " 0.00  0.00D+00 -164. 107.\n"
            " 0.50  0.15D+01 300. 1000.\n"
            " -10.00  0.50D+00 -1445. -445.\n");
  expect_read_back(text, steps);
}

}  // namespace
