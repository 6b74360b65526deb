// zelk2.tmp written and read back record by record: the lines as the
// bainite stage writes them, every value back exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chainfiles/zelk2.hpp"
#include "tests/support/memory_text.hpp"

namespace {

using namespace test_support;

TEST(Zelk2, WrittenAndReadBackRecordByRecord) {
  // three steps of the bainite stage's worked example, in the digits the
  // layout keeps
  const std::vector<chainfiles::Zelk2Record> steps = {
      {0.06, 7.8, 305.0, 453.0}, {0.36, 1.3, 211.0, 374.0}, {0.40, 0.71, 191.0, 357.0}};
  const std::string text = text_of([&](plat::Output& o) {
    for (const chainfiles::Zelk2Record& r : steps) chainfiles::write_zelk2_record(o, r);
  });
  EXPECT_EQ(text,
            " 0.06  0.78D+01 305. 453.\n"
            " 0.36  0.13D+01 211. 374.\n"
            " 0.40  0.71D+00 191. 357.\n");
  TextInput in(text, "zelk2.tmp");
  for (const chainfiles::Zelk2Record& r : steps) {
    chainfiles::Zelk2Record back;
    chainfiles::read_zelk2_record(in.in(), back);
    EXPECT_EQ(back.volb22, r.volb22);
    EXPECT_EQ(back.scheil, r.scheil);
    EXPECT_EQ(back.ms, r.ms);
    EXPECT_EQ(back.bs, r.bs);
  }
  EXPECT_EQ(in.in().line_number(), 3);
}

}  // namespace
