// The run of each of the chain's programs: its name at the head of every
// error line, its start, its stop with an exit status, its error lines, and
// the console pause that holds the run until the operator resumes it.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Name used at the head of every error line ("vornak3: ...").
void set_program_name(std::string_view name);
const std::string& program_name();

// The start of every program: its name for the error lines; a write past a
// limit on the size of files, or to a pipe whose reader has gone, then
// fails (and is reported) instead of ending the program by a signal; a
// program that runs out of memory stops with a message; and the output
// files wait for the end of the run to take their places
// (platform/outputs.hpp).
void start_program(std::string_view name);

// Ends the run with the given exit status. With status 0, standard output
// must first take everything written to it, and then every output file
// takes its place; a failure of either ends the run with status 1 and one
// message. With any other status every output file is left as it was and
// the temporary files are removed. A program that returns from main ends as
// with status 0.
[[noreturn]] void stop(int status);

// Writes "<program>: <message>" on standard error as one line.
void complain(std::string_view message);

// Writes "<program>: <message>" on standard error and stops with status 1.
[[noreturn]] void fatal(std::string_view message);

// The console pause: writes the text (when not empty) as one line of
// standard output; then, only when standard input is a terminal, asks the
// operator to press Enter and waits for one line. With an answer file, a
// pipe or no input it goes on at once and consumes nothing.
void pause(std::string_view text = {});

}  // namespace plat
