// The output files of a run. A run either ends with status 0 and every file
// it wrote holds its new text, or it stops and leaves every file of its
// directory byte for byte as it was.
//
// Each output file is written to a temporary file beside it
// ("<name>.new-XXXXXX"), which takes the file's place by a rename only at
// the end of a run that succeeds; a stop, and a signal that ends the
// program, remove the temporary files. A file replaced keeps its
// permissions; a new one gets those the umask gives. A name that is a
// symbolic link is followed: the file it leads to is replaced and the link
// stays. An output that is not a regular file (a device such as /dev/null,
// a named pipe) is written as the program goes, as standard output is. An
// existing file that the user may write, in a directory where no file can
// be made, keeps the run's text in memory and has it written into it at the
// end.
//
// Outside a run (no start_program: routines of a program called in-process
// by the tests or the benchmark) an output takes its place at its close.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace plat {

// From here on outputs wait for the end of the run to take their places,
// and the signals that end a program remove the temporary files first.
void hold_outputs_until_end();

// Opens the output file `name` for writing from its start and returns its
// stream; `slot` receives the output's place in the run's table. An output
// that cannot be written (a directory, a file the user may not write, a
// directory in which no file can be made) ends the run.
std::FILE* open_output(const char* name, int& slot);

// Closes the stream of an output, ending the run on a failed write; outside
// a run the output then takes its place.
void close_output(int slot);

// "cannot write <name>: <reason>", and the run ends with status 1.
[[noreturn]] void write_failed(std::string_view name, int err);

// The end of a run that succeeds: closes every output still open and moves
// every output into its place. False, with the error line (without the
// program name) in `failure`, when a write or a move fails; the outputs not
// yet moved are then still temporary files.
bool put_outputs_in_place(std::string& failure);

// Removes every temporary file of the run. Safe within a signal handler.
void discard_outputs();

}  // namespace plat
