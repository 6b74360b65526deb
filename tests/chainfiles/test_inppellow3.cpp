// inppellow3.dat written and read back: the text as tovrel writes it, every
// value back exactly, and the first line's error exit.
#include <gtest/gtest.h>

#include <string>

#include "chainfiles/inppellow3.hpp"
#include "tests/support/memory_text.hpp"

namespace {

using namespace test_support;

TEST(InpPellow3, WrittenAndReadBack) {
  // the high-silicon steel of the hand-over tests, after a ferrite stage
  // that left prior ferrite 0.625
  chainfiles::InpPellow3 a;
  a.tiso = 541.1;
  a.vprior = 0.625;
  a.timiso = 1.0f;
  a.jnoiso = 1;
  a.cool = 1.5;
  a.id = 123;
  a.c = {0.2, 1.5, 1.5, 0.0, 0.0, 0.0, 0.0};
  const std::string text = text_of([&](plat::Output& o) { chainfiles::write_inppellow3(o, a); });
  EXPECT_EQ(text,
            " 541.10000000000002 0.625 1 1\n"
            " 1.5\n"
            " 123\n"
            " 0.20000000000000001\n"
            " 1.5\n"
            " 1.5\n"
            " 0\n"
            " 0\n"
            " 0\n"
            " 0\n");
  TextInput in(text, "inppellow3.dat");
  chainfiles::InpPellow3 back;
  chainfiles::read_inppellow3(in.in(), back);
  EXPECT_EQ(back.tiso, a.tiso);
  EXPECT_EQ(back.vprior, a.vprior);
  EXPECT_EQ(back.timiso, a.timiso);
  EXPECT_EQ(back.jnoiso, a.jnoiso);
  EXPECT_EQ(back.cool, a.cool);
  EXPECT_EQ(back.id, a.id);
  EXPECT_EQ(back.c, a.c);
  EXPECT_EQ(in.in().line_number(), 10);
}

TEST(InpPellow3, TheHoldLineHasAnErrorExit) {
  TextInput in("600 0.5 one 1\n1.0\n", "inppellow3.dat");
  chainfiles::InpPellow3 back;
  back.jnoiso = 1;
  const plat::ReadEnd end = chainfiles::read_inppellow3_hold(in.in(), back);
  ASSERT_EQ(end, plat::ReadEnd::bad_field);
  EXPECT_EQ(in.in().message(end), "inppellow3.dat, line 1: 'one' is not a number");
  EXPECT_EQ(back.tiso, 600.0);
  EXPECT_EQ(back.vprior, 0.5);
  EXPECT_EQ(back.jnoiso, 1);
  chainfiles::read_inppellow3_cooling(in.in(), back);
  EXPECT_EQ(back.cool, 1.0);
  EXPECT_EQ(in.in().line_number(), 2);
}

}  // namespace
