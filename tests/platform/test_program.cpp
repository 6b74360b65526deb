// The console pause.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/program.hpp"
#include "platform/textio.hpp"
#include "tests/support/scratch.hpp"

namespace {

// The pause neither blocks nor consumes a line when standard input is a file.
TEST(Pause, GoesOnAtOnceWithoutATerminal) {
  test_support::Scratch d;
  d.write("pause_input.txt", "first\n2.5\n");
  ASSERT_NE(std::freopen(d.path("pause_input.txt").c_str(), "r", stdin), nullptr);
  testing::internal::CaptureStdout();
  plat::pause("DIFFUS ERROR !");
  plat::pause();
  std::string shown = testing::internal::GetCapturedStdout();
  EXPECT_EQ(shown, "DIFFUS ERROR !\n");
  plat::Input in;
  double x = 0;
  EXPECT_EQ(in.read({plat::v(x)}), plat::ReadEnd::bad_field);  // "first" is still the next line
  EXPECT_EQ(in.read({plat::v(x)}), plat::ReadEnd::ok);
  EXPECT_EQ(x, 2.5);
  ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
  plat::pause("again");
}

}  // namespace
