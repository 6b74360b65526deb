// Texts held in memory as the platform layer's channels: a free-format
// reader over a given text, and an output channel that collects what is
// written to it, for the routines that read or write a file or the screen.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/textio.hpp"

namespace test_support {

// A free-format reader over a text held in memory, under the name its
// messages give it; as standard input where is_stdin says so (its end is
// then "end of input"), and as typed by a person at a terminal where
// interactive says so.
class TextInput {
 public:
  TextInput(std::string text, const char* name, bool is_stdin = false, bool interactive = false)
      : buf_(std::move(text)),
        f_(fmemopen(buf_.data(), buf_.size(), "r")),
        in_(f_, name, is_stdin, interactive) {}
  ~TextInput() {
    in_.close();
    std::fclose(f_);
  }
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;

  plat::Input& in() { return in_; }

 private:
  std::string buf_;
  std::FILE* f_;
  plat::Input in_;
};

// An output channel that collects its text in memory.
class TextOutput {
 public:
  TextOutput() : f_(open_memstream(&ptr_, &size_)), out_(f_) {}
  ~TextOutput() {
    std::fclose(f_);
    std::free(ptr_);
  }
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  plat::Output& out() { return out_; }
  std::string text() {
    std::fflush(f_);
    return std::string(ptr_, size_);
  }

 private:
  char* ptr_ = nullptr;
  size_t size_ = 0;
  std::FILE* f_;
  plat::Output out_;
};

// The text that a writer writes to an output channel.
template <class F>
std::string text_of(F write) {
  TextOutput t;
  write(t.out());
  return t.text();
}

}  // namespace test_support
