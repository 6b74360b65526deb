// The chain's programs run in a directory that a whole chain on the bundled
// weld has filled, each stopped by a bad input, a bad file, a screen that
// cannot take its text or a limit of the machine: the stop is one line
// naming the program and what went wrong, status 1, and every file of the
// directory is left byte for byte as it was (no file made, none emptied, no
// temporary file left). The files of a run that succeeds take their places
// with the permissions and links of the files they replace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch.hpp"

#if defined(STEELCHAIN_BIN) && defined(STEELCHAIN_SOURCE)

namespace {

namespace fs = std::filesystem;
using test_support::Scratch;

// Where standard output of a run goes.
enum class Screen {
  file,         // a file beside the working directory
  none,         // /dev/null
  closed_pipe,  // a pipe whose reader has gone, as after `| head -c 10`
  full_device,  // /dev/full, a disk that is full
};

// How a program is run: its standard input (a file of the working
// directory, or answers kept beside it, or nothing), its screen, and the
// limits of the machine.
struct Conditions {
  std::string input_file;                // a file of the working directory
  std::optional<std::string> answers;    // else these answers
  Screen screen = Screen::file;
  rlim_t file_size = RLIM_INFINITY;      // bytes, as `ulimit -f`
  rlim_t memory = RLIM_INFINITY;         // bytes of address space, as `ulimit -v`
  bool as_other_user = false;            // as root: run as nobody
};

struct Ended {
  int status = -1;  // the exit status, or 128 + the signal that ended the program
  std::string out;
  std::string err;
};

std::string program_path(const std::string& program) { return std::string(STEELCHAIN_BIN) + "/" + program; }

// Starts the program in the working directory of `d`; its standard input
// is `in_fd` when that is not -1.
pid_t start(const Scratch& d, const std::string& program, const Conditions& c, int in_fd) {
  const fs::path beside = d.dir().parent_path();
  if (c.answers) {
    std::ofstream f(beside / "answers", std::ios::binary);
    f << *c.answers;
  }
  const std::string exe = program_path(program);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(d.dir().c_str()) != 0) _exit(126);
  int in = in_fd;
  if (in < 0) {
    const std::string from = !c.input_file.empty() ? c.input_file
                             : c.answers            ? (beside / "answers").string()
                                                    : std::string("/dev/null");
    in = open(from.c_str(), O_RDONLY);
  }
  int out = -1;
  switch (c.screen) {
    case Screen::file: out = open((beside / "screen").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644); break;
    case Screen::none: out = open("/dev/null", O_WRONLY); break;
    case Screen::full_device: out = open("/dev/full", O_WRONLY); break;
    case Screen::closed_pipe: {
      int ends[2];
      if (pipe(ends) != 0) _exit(126);
      close(ends[0]);
      out = ends[1];
      break;
    }
  }
  const int err = open((beside / "errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || err < 0) _exit(126);
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  const rlimit cpu{60, 60};  // a program that would never end fails the test instead
  setrlimit(RLIMIT_CPU, &cpu);
  if (c.file_size != RLIM_INFINITY) {
    const rlimit l{c.file_size, c.file_size};
    setrlimit(RLIMIT_FSIZE, &l);
  }
  if (c.memory != RLIM_INFINITY) {
    const rlimit l{c.memory, c.memory};
    setrlimit(RLIMIT_AS, &l);
  }
  if (c.as_other_user && geteuid() == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(126);
  }
  execl(exe.c_str(), program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

Ended wait_for(const Scratch& d, pid_t pid) {
  int rc = 0;
  waitpid(pid, &rc, 0);
  Ended e;
  e.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : WIFSIGNALED(rc) ? 128 + WTERMSIG(rc) : -1;
  const fs::path beside = d.dir().parent_path();
  e.out = test_support::slurp(beside / "screen");
  e.err = test_support::slurp(beside / "errors");
  return e;
}

Ended run(const Scratch& d, const std::string& program, const Conditions& c) {
  return wait_for(d, start(d, program, c, -1));
}

// Whether the user nobody may run a program where it is built.
bool nobody_can_run(const std::string& program) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
    _exit(access(program_path(program).c_str(), X_OK) == 0 ? 0 : 1);
  }
  int rc = 0;
  waitpid(pid, &rc, 0);
  return WIFEXITED(rc) && WEXITSTATUS(rc) == 0;
}

// Line n (from 1) of a file of the working directory becomes `text`.
void set_line(const Scratch& d, const std::string& file, int n, const std::string& text) {
  std::vector<std::string> lines = d.lines(file);
  lines.at(n - 1) = text;
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  d.write(file, s);
}

// Every file of a directory, as a copy of it would hold them.
void copy_directory(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks |
                         fs::copy_options::overwrite_existing);
}

class StopsLeaveEveryFile : public testing::Test {
 protected:
  // One whole chain on the bundled weld, the directory every case starts from.
  static void SetUpTestSuite() {
    base_ = new Scratch("weld_chain");
    copy_directory(fs::path(STEELCHAIN_SOURCE) / "examples" / "weld", base_->dir());
    const std::string cmd = "STEELCHAIN_BIN='" + std::string(STEELCHAIN_BIN) + "' '" +
                            STEELCHAIN_SOURCE + "/run-chain' '" + base_->dir().string() +
                            "' > /dev/null 2>&1";
    chain_status_ = std::system(cmd.c_str());
  }
  static void TearDownTestSuite() {
    delete base_;
    base_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(chain_status_, 0) << "the chain on the weld did not run"; }

  // A fresh copy of the chain's directory.
  static void fill(const Scratch& d) { copy_directory(base_->dir(), d.dir()); }

  static Scratch* base_;
  static int chain_status_;
};

Scratch* StopsLeaveEveryFile::base_ = nullptr;
int StopsLeaveEveryFile::chain_status_ = -1;

struct Case {
  const char* what;
  const char* program;
  std::function<void(const Scratch&)> change;  // made before the run, part of "as it was"
  Conditions conditions;
  int status;
  std::string err;
};

Conditions from_file(const std::string& file, Screen screen = Screen::file) {
  Conditions c;
  c.input_file = file;
  c.screen = screen;
  return c;
}

Conditions with_answers(const std::string& answers) {
  Conditions c;
  c.answers = answers;
  return c;
}

Conditions nothing_in(Screen screen = Screen::file) {
  Conditions c;
  c.screen = screen;
  return c;
}

Conditions limited(Conditions c, rlim_t file_size, rlim_t memory = RLIM_INFINITY) {
  c.file_size = file_size;
  c.memory = memory;
  return c;
}

void no_change(const Scratch&) {}

// Only the user's three files, as before a first run.
void user_files_only(const Scratch& d) {
  for (const fs::directory_entry& e : fs::directory_iterator(d.dir())) {
    const std::string n = e.path().filename().string();
    if (n != "compos.dat" && n != "grainsz.dat" && n != "temper.dat") fs::remove_all(e.path());
  }
}

TEST_F(StopsLeaveEveryFile, EveryStopLeavesTheDirectoryAsItWas) {
  const std::string too_long =
      "temper.dat, line 1: the line is too long to read (more than 1048576 characters)\n";
  const Case cases[] = {
      // an answer the model cannot take
      {"a grain size of 0 on line 13 of inpvornak.dat", "vornak3",
       [](const Scratch& d) { set_line(d, "inpvornak.dat", 13, "0"); }, from_file("inpvornak.dat"), 1,
       "vornak3: standard input, line 13: the prior austenite grain size 0 m is not positive\n"},
      {"a cooling rate of 0 on line 2 of inppellow3.dat", "pellow4",
       [](const Scratch& d) { set_line(d, "inppellow3.dat", 2, "0"); }, from_file("inppellow3.dat"), 1,
       "pellow4: standard input, line 2: the cooling rate 0 C/s is not positive\n"},
      // a missing input is read as empty and is not made
      {"zelk2.tmp missing", "zelk", [](const Scratch& d) { fs::remove(d.path("zelk2.tmp")); }, nothing_in(),
       1, "zelk: zelk2.tmp: end of file at line 1 (the file is empty or missing)\n"},
      {"a refused steel before a first run", "prep",
       [](const Scratch& d) {
         user_files_only(d);
         set_line(d, "compos.dat", 1, "3");
       },
       nothing_in(), 1,
       "prep: compos.dat, line 1: carbon 3 wt% lies outside the kinetics program's range 0.0001 to 2 "
       "wt%\n"},
      // the menu's end writes nothing, before a first run or after one
      {"sarvik3's choice 0 before a first run", "sarvik3", user_files_only, with_answers("0.033\n0\n"), 0,
       ""},
      {"sarvik3's choice 0 after a run", "sarvik3", no_change, with_answers("0.033\n0\n"), 0, ""},
      // an output that cannot be written, found at the end of the run
      {"a directory in place of outvornak.dat", "vornak3",
       [](const Scratch& d) {
         fs::remove(d.path("outvornak.dat"));
         fs::create_directory(d.path("outvornak.dat"));
       },
       from_file("inpvornak.dat"), 1, "vornak3: cannot open outvornak.dat for writing: Is a directory\n"},
      // a file-size limit of 1 kB (ulimit -f 1): the first file past it stops the run
      {"a file-size limit, the screen discarded", "vornak3", no_change,
       limited(from_file("inpvornak.dat", Screen::none), 1024), 1,
       "vornak3: cannot write GBINCSIM.DAT: File too large\n"},
      {"a file-size limit, the screen in a file", "pellow4", no_change,
       limited(from_file("inppellow3.dat"), 1024), 1, "pellow4: cannot write standard output: File too large\n"},
      // a screen that cannot take the text
      {"vornak3 | head -c 10", "vornak3", no_change, from_file("inpvornak.dat", Screen::closed_pipe), 1,
       "vornak3: cannot write standard output: Broken pipe\n"},
      {"pellow4 | head -c 10", "pellow4", no_change, from_file("inppellow3.dat", Screen::closed_pipe), 1,
       "pellow4: cannot write standard output: Broken pipe\n"},
      {"finish | head -c 10", "finish", no_change, nothing_in(Screen::closed_pipe), 1,
       "finish: cannot write standard output: Broken pipe\n"},
      {"vornak3 > /dev/full", "vornak3", no_change, from_file("inpvornak.dat", Screen::full_device), 1,
       "vornak3: cannot write standard output: No space left on device\n"},
      // inputs that are no text to read
      {"temper.dat linked to /dev/zero", "prep",
       [](const Scratch& d) {
         fs::remove(d.path("temper.dat"));
         fs::create_symlink("/dev/zero", d.path("temper.dat"));
       },
       nothing_in(), 1, "prep: " + too_long},
      // the line goes past the reader's 1 MiB as a line of 300 MB would
      {"a one-line temper.dat of 2 MB under a memory limit", "prep",
       [](const Scratch& d) { d.write("temper.dat", std::string(2000000, '7') + "\n"); },
       limited(nothing_in(), RLIM_INFINITY, 500000 * 1024ULL), 1, "prep: " + too_long},
      {"a directory in place of compos.dat", "prep",
       [](const Scratch& d) {
         fs::remove(d.path("compos.dat"));
         fs::create_directory(d.path("compos.dat"));
       },
       nothing_in(), 1, "prep: cannot read compos.dat: Is a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch d("stop");
    fill(d);
    c.change(d);
    const auto before = d.state();
    const Ended e = run(d, c.program, c.conditions);
    EXPECT_EQ(e.status, c.status);
    EXPECT_EQ(e.err, c.err);
    EXPECT_EQ(d.changes_since(before), "");
  }
}

// A read-only outvornak.dat that the user may not write stops vornak3 at its
// end, after it has written GBINCSIM.DAT and zelk1.tmp: neither takes its
// place. (Root may write any file, so as root the program runs as nobody.)
TEST_F(StopsLeaveEveryFile, AReadOnlyOutputStopsTheRunBeforeAnyFileMoves) {
  if (geteuid() == 0 && !nobody_can_run("vornak3")) GTEST_SKIP() << "nobody may not run the programs here";
  Scratch d("read_only");
  fill(d);
  fs::permissions(d.dir(), fs::perms::all);
  for (const fs::directory_entry& e : fs::directory_iterator(d.dir())) {
    fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  }
  fs::permissions(d.path("outvornak.dat"),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto before = d.state();
  Conditions c = from_file("inpvornak.dat");
  c.as_other_user = true;
  const Ended e = run(d, "vornak3", c);
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.err, "vornak3: cannot open outvornak.dat for writing: Permission denied\n");
  EXPECT_EQ(d.changes_since(before), "");
}

// In a directory where no file can be made, files that the user may write
// are still written by a run that succeeds, and left as they were by one
// that stops. (As root the programs run as nobody.)
TEST_F(StopsLeaveEveryFile, FilesInADirectoryWhereNoFileCanBeMade) {
  if (geteuid() == 0 && !nobody_can_run("finish")) GTEST_SKIP() << "nobody may not run the programs here";
  Scratch d("closed_directory");
  fill(d);
  for (const char* f : {"results.dat", "zelkphse.dat"}) d.write(f, "left by an earlier run\n");
  for (const fs::directory_entry& e : fs::directory_iterator(d.dir())) {
    fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  }
  fs::permissions(d.dir(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  Conditions c;
  c.as_other_user = true;
  const Ended finished = run(d, "finish", c);
  EXPECT_EQ(finished.status, 0);
  EXPECT_EQ(finished.err, "");
  EXPECT_EQ(d.read("results.dat"), base_->read("results.dat"));

  const std::string history = d.read("zelk2.tmp");
  fs::permissions(d.dir(), fs::perms::owner_all, fs::perm_options::add);
  fs::remove(d.path("zelk2.tmp"));
  fs::permissions(d.dir(), fs::perms::owner_write, fs::perm_options::remove);
  const auto before = d.state();
  const Ended stopped = run(d, "zelk", c);
  EXPECT_EQ(stopped.status, 1);
  EXPECT_EQ(stopped.err, "zelk: zelk2.tmp: end of file at line 1 (the file is empty or missing)\n");
  EXPECT_EQ(d.changes_since(before), "");
  fs::permissions(d.dir(), fs::perms::owner_all, fs::perm_options::add);  // for the removal of the scratch
}

// A signal that ends the program (here while it waits for its answers, its
// temporary files made) removes the temporary files first.
TEST_F(StopsLeaveEveryFile, ASignalLeavesEveryFileAsItWas) {
  Scratch d("signal");
  fill(d);
  const auto before = d.state();
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(write(ends[1], "0.07\n0.35\n", 10), 10);  // two answers of twenty-one
  const pid_t pid = start(d, "vornak3", Conditions(), ends[0]);
  close(ends[0]);
  bool made = false;
  for (int k = 0; k < 500 && !made; ++k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (const fs::directory_entry& e : fs::directory_iterator(d.dir())) {
      if (e.path().filename().string().find(".new-") != std::string::npos) made = true;
    }
  }
  kill(pid, SIGTERM);
  close(ends[1]);
  const Ended e = wait_for(d, pid);
  EXPECT_TRUE(made) << "no temporary file was seen";
  EXPECT_EQ(e.status, 128 + SIGTERM);
  EXPECT_EQ(d.changes_since(before), "");
}

// Run again over files of their own permissions, and through a symbolic
// link, vornak3 writes the same bytes as in the chain: each file keeps its
// permissions, the link stays a link and the file it leads to gets the new
// text, and no temporary file is left.
TEST_F(StopsLeaveEveryFile, ASuccessfulRunReplacesItsFilesInPlace) {
  Scratch d("success");
  fill(d);
  const fs::perms owner_group = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write;
  for (const char* f : {"GBINCSIM.DAT", "outvornak.dat"}) d.write(f, "left by an earlier run\n");
  fs::permissions(d.path("GBINCSIM.DAT"), owner_group);
  fs::permissions(d.path("outvornak.dat"), shared);
  fs::create_directory(d.path("history"));
  fs::remove(d.path("zelk1.tmp"));
  d.write("history/zelk1.tmp", "left by an earlier run\n");
  fs::create_symlink("history/zelk1.tmp", d.path("zelk1.tmp"));

  const Ended e = run(d, "vornak3", from_file("inpvornak.dat"));
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(e.err, "");
  EXPECT_EQ(e.out, base_->read("vornak3.log"));
  EXPECT_EQ(d.read("GBINCSIM.DAT"), base_->read("GBINCSIM.DAT"));
  EXPECT_EQ(d.read("outvornak.dat"), base_->read("outvornak.dat"));
  EXPECT_EQ(d.read("history/zelk1.tmp"), base_->read("zelk1.tmp"));
  EXPECT_TRUE(fs::is_symlink(d.path("zelk1.tmp")));
  EXPECT_EQ(fs::status(d.path("GBINCSIM.DAT")).permissions(), owner_group);
  EXPECT_EQ(fs::status(d.path("outvornak.dat")).permissions(), shared);
  auto state = d.state();
  auto chain = base_->state();
  for (const char* f : {"GBINCSIM.DAT", "outvornak.dat", "zelk1.tmp"}) {
    state.erase(f);
    chain.erase(f);
  }
  state.erase("history");
  EXPECT_EQ(test_support::state_changes(chain, state), "");
  EXPECT_EQ(test_support::directory_state(d.dir() / "history").size(), 1u);
}

}  // namespace

#endif
