#include "platform/program.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "platform/outputs.hpp"
#include "platform/textio.hpp"

namespace plat {

namespace {
std::string& name_slot() {
  static std::string name = "program";
  return name;
}
}  // namespace

void set_program_name(std::string_view name) { name_slot() = std::string(name); }
const std::string& program_name() { return name_slot(); }

namespace {

// Whether the run's end has been settled, by stop() or at the exit.
bool& run_ended() {
  static bool ended = false;
  return ended;
}

// The end of a run that succeeds: standard output first, then the output
// files. On a failure, one line and status 1, with every output file not
// yet in place left as it was. Runs within exit() too, so it ends a failed
// run by _Exit.
void end_successful_run() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    const char* why = errno != 0 ? std::strerror(errno) : "write error";
    discard_outputs();
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", program_name().c_str(), why);
    std::_Exit(1);
  }
  std::string failure;
  if (!put_outputs_in_place(failure)) {
    discard_outputs();
    std::fprintf(stderr, "%s: %s\n", program_name().c_str(), failure.c_str());
    std::_Exit(1);
  }
}

// A program that ends by returning from main succeeded.
void end_at_exit() {
  if (run_ended()) return;
  run_ended() = true;
  end_successful_run();
}

// An exception that nobody catches: running out of memory (a line or a
// table too large for the memory the program may take) is a stop with a
// message; anything else ends the program as before, by abort.
void end_by_exception() {
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
      discard_outputs();
      std::fflush(stdout);
      std::fprintf(stderr, "%s: out of memory\n", program_name().c_str());
      std::_Exit(1);
    } catch (...) {
    }
  }
  discard_outputs();
  std::abort();
}

// A standard stream that is closed at the start gets a stand-in of its own,
// so that no file the program opens takes its number: standard input reads
// as empty, and a write to standard output fails and is reported.
void hold_standard_streams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int stand_in = open("/dev/null", O_RDONLY);
    if (stand_in >= 0 && stand_in != fd) {
      dup2(stand_in, fd);
      close(stand_in);
    }
  }
}

}  // namespace

void start_program(std::string_view name) {
  set_program_name(name);
  hold_standard_streams();
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
#endif
  std::signal(SIGPIPE, SIG_IGN);  // a write to a pipe without a reader then fails with EPIPE
  std::set_terminate(end_by_exception);
  hold_outputs_until_end();
  std::atexit(end_at_exit);
}

void stop(int status) {
  if (status != 0) {
    discard_outputs();
  } else if (!run_ended()) {
    end_successful_run();
  }
  run_ended() = true;
  std::fflush(nullptr);
  std::exit(status);
}

void complain(std::string_view message) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %.*s\n", program_name().c_str(), static_cast<int>(message.size()),
               message.data());
}

void fatal(std::string_view message) {
  complain(message);
  stop(1);
}

void pause(std::string_view text) {
  if (!text.empty()) screen().line(text);
  screen().flush();
  if (!isatty(STDIN_FILENO)) return;
  screen().line("PAUSE - press Enter to continue");
  screen().flush();
  int c;
  while ((c = std::fgetc(stdin)) != EOF && c != '\n') {
  }
}

}  // namespace plat
