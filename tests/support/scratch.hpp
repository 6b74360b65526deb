// Scratch working directories for the tests that run a built program, or a
// program's routines in-process, on files of their own: a fresh directory
// per test, the program run there on given answers, its exit status, its
// two streams and the files it leaves read back.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/textio.hpp"

namespace test_support {

// What a run of a program left: its exit status (-1 when it did not exit
// normally) and its standard output and error.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// The whole content of a file, byte for byte; empty when it is missing.
inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The lines of a text, without their line ends; a last line without one
// counts as a line.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) v.push_back(line);
  return v;
}

// Every entry of a directory, hidden ones included, with what it holds: a
// file its permissions and its bytes, a symbolic link where it leads, a
// directory only that it is one. Two states are equal only when the
// directory is byte for byte as it was.
inline std::map<std::string, std::string> directory_state(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> state;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    const fs::file_status s = e.symlink_status();
    std::ostringstream perms;
    perms << std::oct << static_cast<unsigned>(s.permissions() & fs::perms::mask) << " ";
    if (fs::is_symlink(s)) {
      state[name] = "link to " + fs::read_symlink(e.path()).string();
    } else if (fs::is_directory(s)) {
      state[name] = "directory";
    } else {
      state[name] = perms.str() + slurp(e.path());
    }
  }
  return state;
}

// What differs between two states of a directory, entry by entry ("B
// changed, GBINCSIM.DAT.new-Ab12Cd made"); empty when it is as it was.
inline std::string state_changes(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  std::string changes;
  auto add = [&](const std::string& name, const char* how) {
    changes += (changes.empty() ? "" : ", ") + name + " " + how;
  };
  for (const auto& [name, held] : before) {
    const auto now = after.find(name);
    if (now == after.end()) {
      add(name, "removed");
    } else if (now->second != held) {
      add(name, "changed");
    }
  }
  for (const auto& [name, held] : after) {
    if (before.count(name) == 0) add(name, "made");
  }
  return changes;
}

// An empty working directory of its own for one test, removed at the end.
// Its name is made of the running test's name, the label, the process and a
// count, so that two directories of one test or of two test processes never
// meet. The answers and the two streams of a run are kept beside the working
// directory, so that the program sees only the files the test put there.
class Scratch {
 public:
  explicit Scratch(const std::string& label = "")
      : root_(unique_root(label)), work_(root_ / "work") {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(work_);
  }
  ~Scratch() { std::filesystem::remove_all(root_); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& dir() const { return work_; }
  std::string path(const std::string& file) const { return (work_ / file).string(); }
  bool exists(const std::string& file) const { return std::filesystem::exists(work_ / file); }
  std::map<std::string, std::string> state() const { return directory_state(work_); }
  // What has changed in the working directory since `before`; empty when nothing.
  std::string changes_since(const std::map<std::string, std::string>& before) const {
    return state_changes(before, state());
  }
  std::string read(const std::string& file) const { return slurp(work_ / file); }
  std::vector<std::string> lines(const std::string& file) const { return lines_of(read(file)); }
  void write(const std::string& file, const std::string& text) const {
    std::ofstream f(work_ / file, std::ios::binary);
    f << text;
  }

  // Opens a file of the working directory for writing by the platform layer.
  void open(plat::Output& out, const std::string& file) const { out.open(path(file).c_str()); }

  // Runs a program in the working directory with the answers as its
  // standard input.
  RunResult run(const char* exe, const std::string& answers) const {
    {
      std::ofstream f(root_ / "answers", std::ios::binary);
      f << answers;
    }
    return run_on(exe, root_ / "answers");
  }

  // Runs a program in the working directory with no standard input
  // (/dev/null): a read finds the end at once, a pause goes on.
  RunResult run(const char* exe) const { return run_on(exe, "/dev/null"); }

  // Runs a program in the working directory with its standard input on a
  // pseudo-terminal, as a person typing the answers there: the program sees
  // a terminal (nothing is echoed), and after the typed lines the end of
  // input is typed (Ctrl-D at the start of a line). A run that has not ended
  // after a minute is killed (status -1).
  RunResult run_at_terminal(const char* exe, const std::string& typed) const {
    RunResult r;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) return r;
    const char* name = grantpt(master) == 0 && unlockpt(master) == 0 ? ptsname(master) : nullptr;
    const int terminal = name != nullptr ? ::open(name, O_RDWR | O_NOCTTY) : -1;
    if (terminal < 0) {
      ::close(master);
      return r;
    }
    termios mode{};
    tcgetattr(terminal, &mode);
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    tcsetattr(terminal, TCSANOW, &mode);
    const std::string out = (root_ / "stdout").string();
    const std::string err = (root_ / "stderr").string();
    const pid_t pid = fork();
    if (pid == 0) {
      ::close(master);
      dup2(terminal, STDIN_FILENO);
      ::close(terminal);
      const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (o < 0 || e < 0 || chdir(work_.c_str()) != 0) _exit(127);
      dup2(o, STDOUT_FILENO);
      dup2(e, STDERR_FILENO);
      execl(exe, exe, static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(terminal);
    const std::string keys = typed + std::string(1, static_cast<char>(mode.c_cc[VEOF]));
    if (pid > 0 && ::write(master, keys.data(), keys.size()) < 0) kill(pid, SIGKILL);
    int rc = 0;
    for (int waited = 0; pid > 0 && waitpid(pid, &rc, WNOHANG) == 0; ++waited) {
      if (waited == 6000) {
        kill(pid, SIGKILL);
        waitpid(pid, &rc, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(master);
    r.status = pid > 0 && WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
  }

 private:
  static std::filesystem::path unique_root(const std::string& label) {
    static int count = 0;
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        t != nullptr ? std::string(t->test_suite_name()) + "_" + t->name() : "outside_tests";
    if (!label.empty()) name += "_" + label;
    for (char& c : name) {
      if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
    }
    return std::filesystem::path(testing::TempDir()) /
           ("scratch_" + name + "_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
  }

  RunResult run_on(const char* exe, const std::filesystem::path& input) const {
    const std::string cmd = "cd '" + work_.string() + "' && '" + exe + "' < '" + input.string() +
                            "' > '" + (root_ / "stdout").string() + "' 2> '" +
                            (root_ / "stderr").string() + "'";
    const int rc = std::system(cmd.c_str());
    RunResult r;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = slurp(root_ / "stdout");
    r.err = slurp(root_ / "stderr");
    return r;
  }

  std::filesystem::path root_;
  std::filesystem::path work_;
};

// Makes a directory the working directory while it lives, for routines run
// in-process that open their files by fixed names.
class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& d) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(d);
  }
  ~InDirectory() { std::filesystem::current_path(old_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path old_;
};

}  // namespace test_support
