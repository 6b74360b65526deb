// Writes that fail: a full device, a file-size limit of 0, standard output
// that cannot take what is written and a pipe without its reader end the run
// with status 1 and one message that names the file; so does memory that
// runs out.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>

#include "platform/program.hpp"
#include "platform/textio.hpp"
#include "tests/support/scratch.hpp"

namespace {

// Writes a record to the named file and closes it.
void write_and_close(const char* name) {
  plat::Output out;
  out.open(name);
  out.put(plat::List().d(0.25).d(0.75));
  out.close();
}

TEST(WriteFailuresDeathTest, AFullDeviceStopsTheRunAtTheClose) {
  EXPECT_EXIT(
      {
        plat::set_program_name("finish");
        write_and_close("/dev/full");
        std::exit(0);
      },
      testing::ExitedWithCode(1), "^finish: cannot write /dev/full: No space left on device\n$");
}

TEST(WriteFailuresDeathTest, AFullDeviceStopsTheRunAtAFlush) {
  EXPECT_EXIT(
      {
        plat::set_program_name("vornak3");
        plat::Output out;
        out.open("/dev/full");
        out.line("a row");
        out.flush();
        std::exit(0);
      },
      testing::ExitedWithCode(1), "^vornak3: cannot write /dev/full: No space left on device\n$");
}

// Under a file-size limit the write past it fails (the program does not end
// by the signal of the limit). The limit leaves room for the message in the
// file that holds the test's standard error. The file lies in a scratch
// working directory, opened by its name as the programs open theirs.
TEST(WriteFailuresDeathTest, AFileSizeLimitStopsTheRun) {
  test_support::Scratch d;
  test_support::InDirectory here(d.dir());
  EXPECT_EXIT(
      {
        plat::start_program("finish");
        rlimit small{};
        small.rlim_cur = small.rlim_max = 100;
        setrlimit(RLIMIT_FSIZE, &small);
        plat::Output out;
        out.open("limited.dat");
        for (int k = 0; k < 20; ++k) out.line("a line of the table");
        out.close();
        std::exit(0);
      },
      testing::ExitedWithCode(1), "^finish: cannot write limited.dat: File too large\n$");
}

TEST(WriteFailuresDeathTest, StandardOutputThatCannotTakeTheTextStopsTheRun) {
  EXPECT_EXIT(
      {
        plat::start_program("zelk");
        if (std::freopen("/dev/full", "w", stdout) == nullptr) std::exit(2);
        plat::screen().line("These results are saved in <result.dat>");
        std::exit(0);
      },
      testing::ExitedWithCode(1), "^zelk: cannot write standard output: No space left on device\n$");
}

// A screen that fails in the middle of the run, long before its end, is
// said once.
TEST(WriteFailuresDeathTest, AScreenThatFailsInTheRunIsSaidOnce) {
  EXPECT_EXIT(
      {
        plat::start_program("vornak3");
        if (std::freopen("/dev/full", "w", stdout) == nullptr) std::exit(2);
        for (int k = 0; k < 10000; ++k) plat::screen().line("   a row of the screen table");
        plat::stop(0);
      },
      testing::ExitedWithCode(1), "^vornak3: cannot write standard output: No space left on device\n$");
}

// A pipe whose reader has gone (head -c 10) is a write that fails: the
// program is not ended by the signal of the pipe.
TEST(WriteFailuresDeathTest, APipeWithoutItsReaderStopsTheRun) {
  EXPECT_EXIT(
      {
        plat::start_program("pellow4");
        int ends[2];
        if (pipe(ends) != 0) std::exit(2);
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        plat::screen().line("  Volume fraction bainite");
        plat::stop(0);
      },
      testing::ExitedWithCode(1), "^pellow4: cannot write standard output: Broken pipe\n$");
}

// Asks for more memory than any machine has, where nothing may catch the
// failure.
// (A call of the allocation function itself, which no compiler may leave
// out as it may an allocation that nothing uses.)
void allocate_too_much() noexcept {
  volatile std::size_t too_much = std::numeric_limits<std::size_t>::max() / 2;
  void* volatile p = ::operator new(too_much);
  ::operator delete(p);
}

// Memory that runs out (an allocation that fails and that nothing catches)
// is a stop with a message, not an abort.
TEST(WriteFailuresDeathTest, MemoryThatRunsOutStopsTheRun) {
  EXPECT_EXIT(
      {
        plat::start_program("prep");
        allocate_too_much();
      },
      testing::ExitedWithCode(1), "^prep: out of memory\n$");
}

}  // namespace
