// hermes.dat written and read back: the text line by line as the preparation
// program writes it, every value back exactly, and the readers' partial takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chainfiles/hermes.hpp"
#include "tests/support/memory_text.hpp"
#include "tests/support/scratch.hpp"

namespace {

using namespace test_support;

// The steel of the hand-over tests.
chainfiles::Hermes steel() {
  // The values are given by position: seven contents, then ae3, bs, ms, rateup and ratedo. A
  // member moved in the struct would silently shift them.
  return {{0.1, 0.3, 1.2, 0.5, 0.3, 0.8, 0.05}, 780.1, 541.1, 398.2, 2.5, 1.5};
}

const char* const steel_text =
    " 0.10000000000000001\n"
    " 0.29999999999999999\n"
    " 1.2\n"
    " 0.5\n"
    " 0.29999999999999999\n"
    " 0.80000000000000004\n"
    " 0.050000000000000003\n"
    "\n"
    " 780.10000000000002\n"
    " 541.10000000000002\n"
    " 398.19999999999999\n"
    "\n"
    " 2.5\n"
    " 1.5\n";

void expect_same(const chainfiles::Hermes& a, const chainfiles::Hermes& b) {
  // The comparison is exact, without a tolerance, because the written digits must give back the
  // same double.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(a.c[k], b.c[k]) << "content " << k;
  EXPECT_EQ(a.ae3, b.ae3);
  EXPECT_EQ(a.bs, b.bs);
  EXPECT_EQ(a.ms, b.ms);
  EXPECT_EQ(a.rateup, b.rateup);
  EXPECT_EQ(a.ratedo, b.ratedo);
}

TEST(Hermes, WrittenAndReadBack) {
  const chainfiles::Hermes h = steel();
  const std::string text = text_of([&](plat::Output& o) { chainfiles::write_hermes(o, h); });
  EXPECT_EQ(text, steel_text);
  TextInput in(text, "hermes.dat");
  chainfiles::Hermes back;
  chainfiles::read_hermes(in.in(), back);
  expect_same(back, h);
  EXPECT_EQ(in.in().line_number(), 14);
}

TEST(Hermes, EachValueOnItsLine) {
  const chainfiles::Hermes h = steel();
  const std::vector<std::string> l =
      lines_of(text_of([&](plat::Output& o) { chainfiles::write_hermes(o, h); }));
  // The size is asserted first because the indexing below would otherwise run past the end of a
  // short text.
  ASSERT_EQ(l.size(), 14u);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(l[chainfiles::hermes_content_line(k) - 1], " " + plat::list_double(h.c[k])) << k;
  }
  EXPECT_EQ(l[chainfiles::hermes_ae3_line - 1], " " + plat::list_double(h.ae3));
  EXPECT_EQ(l[chainfiles::hermes_bs_line - 1], " " + plat::list_double(h.bs));
  EXPECT_EQ(l[chainfiles::hermes_ms_line - 1], " " + plat::list_double(h.ms));
  EXPECT_EQ(l[chainfiles::hermes_rateup_line - 1], " " + plat::list_double(h.rateup));
  EXPECT_EQ(l[chainfiles::hermes_ratedo_line - 1], " " + plat::list_double(h.ratedo));
  EXPECT_EQ(chainfiles::at_line(chainfiles::hermes_file, chainfiles::hermes_bs_line),
            "hermes.dat, line 10");
}

TEST(Hermes, AReaderTakesOnlyItsValues) {
  // zelk's take: Ms and the lower rate; the other lines may hold anything
  TextInput in("x\nx\nx\nx\nx\nx\nx\nx\nx\nx\n 398.2\nx\nx\n 1.5\n", "hermes.dat");
  chainfiles::Hermes back;
  back.bs = 7.0;
  chainfiles::read_hermes(in.in(), back, {.ms = true, .ratedo = true});
  EXPECT_EQ(back.ms, 398.2);
  EXPECT_EQ(back.ratedo, 1.5);
  EXPECT_EQ(back.bs, 7.0);
  EXPECT_EQ(back.c, chainfiles::Contents{});
  // Lines that are not taken are still stepped over, since values are found by their line and not
  // by their content.
  EXPECT_EQ(in.in().line_number(), 14);
}

}  // namespace
