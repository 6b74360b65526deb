// Runs a piece of the kinetics program with standard input from /dev/null,
// so that its pauses go on at once, and returns what it wrote on standard
// output and on the channel the program never opens (standard error).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/textio.hpp"

struct Console {
  std::string out;
  std::string err;
};

template <class F>
Console run_unattended(F&& f) {
  EXPECT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
  Console c;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  f();
  plat::screen().flush();
  plat::errors().flush();
  c.err = testing::internal::GetCapturedStderr();
  c.out = testing::internal::GetCapturedStdout();
  return c;
}
