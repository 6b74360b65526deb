#include "platform/program.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// At the program's end: what standard output still holds must reach it.
void check_standard_output() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    const char* why = errno != 0 ? std::strerror(errno) : "write error";
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", program_name().c_str(), why);
    std::_Exit(1);
  }
}

}  // namespace

void start_program(std::string_view name) {
  set_program_name(name);
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
#endif
  std::atexit(check_standard_output);
}

void stop(int status) {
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
