// outpellow3.dat written and read back: the text as the bainite stage writes
// it, every value back exactly.
#include <gtest/gtest.h>

#include <string>

#include "chainfiles/outpellow3.hpp"
#include "tests/support/memory_text.hpp"

namespace {

using namespace test_support;

TEST(OutPellow3, WrittenAndReadBack) {
  struct Case {
    chainfiles::OutPellow3 o;
    const char* line1;
  };
  const Case cases[] = {
      // half prior ferrite, half bainite
      {{0.5, 0.5, 0.0, 0.0}, " 0.5 0.5 0 0\n"},
      // the result of the hand-over tests
      {{0.6667, 0.2, 0.1, 0.0333},
       " 0.66669999999999996 0.20000000000000001 0.10000000000000001 0.033300000000000003\n"},
  };
  for (const Case& c : cases) {
    const std::string text =
        text_of([&](plat::Output& o) { chainfiles::write_outpellow3(o, c.o); });
    EXPECT_EQ(text, std::string(c.line1) +
                        " Ferrite, bainite, martensite, ret.austenite               (Koistiner & "
                        "Marburger)\n");
    TextInput in(text, "outpellow3.dat");
    chainfiles::OutPellow3 back;
    chainfiles::read_outpellow3(in.in(), back);
    EXPECT_EQ(back.vprior, c.o.vprior);
    EXPECT_EQ(back.vbain, c.o.vbain);
    EXPECT_EQ(back.vmart, c.o.vmart);
    EXPECT_EQ(back.vraus, c.o.vraus);
    EXPECT_EQ(in.in().line_number(), 1);  // the legend is not read
  }
}

}  // namespace
