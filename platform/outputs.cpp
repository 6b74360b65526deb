#include "platform/outputs.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/program.hpp"

namespace plat {

namespace {

constexpr int max_outputs = 16;     // output files of one run
constexpr int max_link_hops = 40;   // symbolic links followed from one name
constexpr char temporary_suffix[] = ".new-XXXXXX";

// How the text of an output reaches its file.
enum class Way {
  temporary_file,  // a temporary file beside it, renamed at the end
  in_memory,       // no file can be made beside it: held in memory, written into it at the end
  as_it_goes,      // not a regular file (a device, a pipe): written as the program goes
};

// One output file of the run. Only `held` and `temp` are read by a signal
// handler; `temp` is complete before `held` is set.
struct Pending {
  volatile std::sig_atomic_t held;  // temp names a file that a stop removes
  char temp[PATH_MAX];              // the temporary file (absolute path)
  std::string target;               // the file it replaces (absolute path)
  std::string name;                 // the name the program gave, for messages
  std::FILE* f;                     // open while the program writes
  Way way;
  char* text;                       // the text held in memory, and its length
  std::size_t length;
  bool in_use;
};

struct RunOutputs {
  Pending slot[max_outputs];
  bool held_until_end;
};

RunOutputs& run_outputs() {
  static RunOutputs r{};
  return r;
}

[[noreturn]] void open_failed(std::string_view name, int err) {
  fatal("cannot open " + std::string(name) + " for writing: " + std::strerror(err));
}

std::string failed_write(std::string_view name, int err) {
  return "cannot write " + std::string(name) + ": " + (err != 0 ? std::strerror(err) : "write error");
}

// The directory part of a path with its closing slash; empty for a bare name.
std::string directory_of(const std::string& p) {
  const std::string::size_type k = p.rfind('/');
  return k == std::string::npos ? std::string() : p.substr(0, k + 1);
}

// The path from the root, so that a later change of the working directory
// (the tests' in-process runs) does not move the file.
std::string absolute(const std::string& p) {
  if (!p.empty() && p[0] == '/') return p;
  char cwd[PATH_MAX];
  if (getcwd(cwd, sizeof cwd) == nullptr) return p;
  return std::string(cwd) + "/" + p;
}

// The file that a write to `name` reaches: the end of its chain of symbolic
// links, with its status when it exists. 0, or the errno of the failure.
int follow_links(const std::string& name, std::string& target, struct stat& st, bool& exists) {
  std::string p = name;
  for (int hop = 0; hop <= max_link_hops; ++hop) {
    if (lstat(p.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      exists = false;
      target = p;
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      exists = true;
      target = p;
      return 0;
    }
    char link[PATH_MAX];
    const ssize_t n = readlink(p.c_str(), link, sizeof link);
    if (n < 0) return errno;
    if (n == static_cast<ssize_t>(sizeof link)) return ENAMETOOLONG;
    const std::string to(link, static_cast<std::size_t>(n));
    p = to[0] == '/' ? to : directory_of(p) + to;
  }
  return ELOOP;
}

// Flushes the stream of an output to its file and closes it; false, with
// the errno of the failure (0 when the library gave none), when that fails.
// The temporary file is on the disk before it may take the file's place.
bool close_stream(Pending& p, int& err) {
  std::FILE* f = p.f;
  p.f = nullptr;
  err = 0;
  if (f == nullptr) return true;
  errno = 0;
  bool ok = std::fflush(f) == 0 && std::ferror(f) == 0;
  if (!ok) err = errno;
  if (ok && p.way == Way::temporary_file && fsync(fileno(f)) != 0) {
    ok = false;
    err = errno;
  }
  errno = 0;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  return ok;
}

// The text held in memory is written into its file from the start.
bool write_held_text(Pending& p, int& err) {
  err = 0;
  const int fd = open(p.target.c_str(), O_WRONLY | O_TRUNC);
  bool ok = fd >= 0;
  for (std::size_t done = 0; ok && done < p.length;) {
    const ssize_t n = write(fd, p.text + done, p.length - done);
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  if (ok && fsync(fd) != 0) ok = false;
  if (!ok) err = errno;
  if (fd >= 0 && close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  std::free(p.text);
  p.text = nullptr;
  p.length = 0;
  return ok;
}

// The new text takes the place of the file's: the temporary file is renamed
// over it, or the text held in memory is written into it.
bool place(Pending& p, int& err) {
  err = 0;
  if (p.way == Way::in_memory) return write_held_text(p, err);
  if (p.way == Way::as_it_goes || p.held == 0) return true;
  if (std::rename(p.temp, p.target.c_str()) != 0) {
    err = errno;
    return false;
  }
  p.held = 0;
  return true;
}

// The temporary file gets the permissions of the file it replaces, and its
// owner and group where the user may give them; a new file gets those the
// umask leaves of rw-rw-rw-, as a file made by a plain open would. Where
// the file system takes none of them, the file keeps what it has.
void keep_permissions(int fd, bool exists, const struct stat& st) {
  int ignored = 0;
  if (exists) {
    if (st.st_uid != geteuid() || st.st_gid != getegid()) ignored = fchown(fd, st.st_uid, st.st_gid);
    ignored = fchmod(fd, st.st_mode & 07777);
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    ignored = fchmod(fd, 0666 & ~mask);
  }
  (void)ignored;
}

void free_slot(Pending& p) {
  p.held = 0;
  p.in_use = false;
  p.way = Way::temporary_file;
  std::free(p.text);
  p.text = nullptr;
  p.length = 0;
  p.f = nullptr;
  p.target.clear();
  p.name.clear();
}

// A signal that ends the program: the temporary files go first, then the
// signal takes its usual course (the handler was reset on entry).
extern "C" void end_by_signal(int sig) {
  discard_outputs();
  std::raise(sig);
}

}  // namespace

void hold_outputs_until_end() {
  RunOutputs& r = run_outputs();
  r.held_until_end = true;
  struct sigaction a {};
  a.sa_handler = end_by_signal;
  sigfillset(&a.sa_mask);
  a.sa_flags = SA_RESETHAND;
  // signals a shell may have set to be ignored (nohup, a background job) stay ignored
  for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXCPU}) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &a, nullptr);
  }
  for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) sigaction(sig, &a, nullptr);
}

std::FILE* open_output(const char* name, int& slot) {
  RunOutputs& r = run_outputs();
  slot = -1;
  for (int k = 0; k < max_outputs && slot < 0; ++k) {
    if (!r.slot[k].in_use) slot = k;
  }
  if (slot < 0) fatal(std::string("cannot open ") + name + " for writing: too many output files");

  std::string target;
  struct stat st {};
  bool exists = false;
  int err = follow_links(name, target, st, exists);
  if (err == 0 && exists && S_ISDIR(st.st_mode)) err = EISDIR;
  // an existing file the user may not write is refused as a plain write to it would be
  if (err == 0 && exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) err = errno;
  if (err != 0) open_failed(name, err);

  Pending& p = r.slot[slot];
  if (exists && !S_ISREG(st.st_mode)) {
    std::FILE* f = std::fopen(name, "w");
    if (f == nullptr) open_failed(name, errno);
    p.in_use = true;
    p.way = Way::as_it_goes;
    p.name = name;
    p.f = f;
    return f;
  }

  target = absolute(target);
  const std::string temp = target + temporary_suffix;
  if (temp.size() >= sizeof p.temp) open_failed(name, ENAMETOOLONG);
  // no signal between the making of the temporary file and its entry in the table
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  std::memcpy(p.temp, temp.c_str(), temp.size() + 1);
  const int fd = mkstemp(p.temp);
  const int made = errno;
  if (fd >= 0) {
    p.held = 1;
    p.in_use = true;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  p.name = name;
  p.target = target;
  if (fd < 0 && made == EACCES && exists) {
    // a file the user may write in a directory where no file can be made
    p.f = open_memstream(&p.text, &p.length);
    if (p.f == nullptr) open_failed(name, errno);
    p.in_use = true;
    p.way = Way::in_memory;
    return p.f;
  }
  if (fd < 0) open_failed(name, made);
  p.way = Way::temporary_file;

  keep_permissions(fd, exists, st);
  p.f = fdopen(fd, "w");
  if (p.f == nullptr) {
    const int e = errno;
    close(fd);
    open_failed(name, e);
  }
  return p.f;
}

void close_output(int slot) {
  RunOutputs& r = run_outputs();
  if (slot < 0 || slot >= max_outputs) return;
  Pending& p = r.slot[slot];
  if (!p.in_use || p.f == nullptr) return;  // closed already at the end of the run
  int err = 0;
  if (!close_stream(p, err)) write_failed(p.name, err);
  if (r.held_until_end) return;
  if (!place(p, err)) write_failed(p.name, err);
  free_slot(p);
}

void write_failed(std::string_view name, int err) { fatal(failed_write(name, err)); }

bool put_outputs_in_place(std::string& failure) {
  RunOutputs& r = run_outputs();
  // From here no signal interrupts the end: the run ends right after.
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, nullptr);
  int err = 0;
  for (Pending& p : r.slot) {
    if (p.in_use && !close_stream(p, err)) {
      failure = failed_write(p.name, err);
      return false;
    }
  }
  // the texts held in memory first: a write into a file is the move that
  // may fail, and the renames after it leave the others as they were
  for (Way way : {Way::in_memory, Way::temporary_file}) {
    for (Pending& p : r.slot) {
      if (p.in_use && p.way == way && !place(p, err)) {
        failure = failed_write(p.name, err);
        return false;
      }
    }
  }
  for (Pending& p : r.slot) {
    if (p.in_use) free_slot(p);
  }
  return true;
}

void discard_outputs() {
  RunOutputs& r = run_outputs();
  for (Pending& p : r.slot) {
    if (p.held != 0) {
      unlink(p.temp);
      p.held = 0;
    }
  }
}

}  // namespace plat
