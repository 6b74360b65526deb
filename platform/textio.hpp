// Text input and output of the chain's programs: fixed-format records built
// from edit descriptors, free-format (list-directed) records, a free-format
// reader over a named file or standard input, and output channels. A file
// that cannot be opened, read or written (a directory in place of an input
// file, a line too long to hold) ends the run with a message naming it
// (status 1).
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

// ---------------------------------------------------------------------------
// Edit descriptors, each rendering one field of a fixed-format record,
// right-aligned in its w columns. A value that does not fit its width is
// written whole with a blank before it, so that the field grows and a
// free-format reader still takes it as one number, apart from its
// neighbours. NaN and infinities are written as "NaN", "Inf" and "-Inf".

std::string edit_i(long long v, int w);          // Iw
std::string edit_f(double v, int w, int d);      // Fw.d
std::string edit_e(double v, int w, int d);      // Ew.d
std::string edit_d(double v, int w, int d);      // Dw.d
std::string edit_x(int n);                       // nX

// A fixed-format record, built item by item. slash() ends a record inside
// the format (a "/" of the format), so one Record may span several lines.
// A record that a free-format reader reads back and whose format leaves no
// blank between its fields is built apart(): a value field that fills its
// width exactly then gets a blank before it, where it would otherwise run
// into the field before it (an F5.0 of -164. after a D10.2).
class Record {
 public:
  Record& apart() { apart_ = true; return *this; }
  Record& a(std::string_view text) { s_.append(text); return *this; }
  Record& x(int n) { s_.append(edit_x(n)); return *this; }
  Record& i(long long v, int w) { return field(edit_i(v, w)); }
  Record& f(double v, int w, int d) { return field(edit_f(v, w, d)); }
  Record& e(double v, int w, int d) { return field(edit_e(v, w, d)); }
  Record& d(double v, int w, int d) { return field(edit_d(v, w, d)); }
  Record& slash() { s_.push_back('\n'); return *this; }
  const std::string& text() const { return s_; }

 private:
  Record& field(const std::string& text) {
    const bool joins = !s_.empty() && s_.back() != ' ' && s_.back() != '\n';
    if (apart_ && joins && !text.empty() && text.front() != ' ') s_.push_back(' ');
    s_.append(text);
    return *this;
  }
  std::string s_;
  bool apart_ = false;
};

// A free-format (list-directed) record: one leading blank, values separated
// by blanks, texts at their full length. Doubles carry 17 significant digits
// and single-precision values 9, so that both read back exactly.
class List {
 public:
  List& d(double v);
  List& s(float v);
  List& i(long long v);
  List& a(std::string_view text);
  const std::string& text() const { return s_; }

 private:
  void sep() { s_.push_back(' '); }
  std::string s_;
};

// Free-format text of one double and one single-precision value.
std::string list_double(double v);
std::string list_single(float v);

// ---------------------------------------------------------------------------
// Output channels

// A write, a flush or a close that fails ends the run with a message naming
// the file (status 1).
class Output {
 public:
  Output() = default;
  explicit Output(std::FILE* f, std::string_view name = "output") : f_(f), name_(name) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output();

  // Opens a file of the working directory by its fixed name, to be written
  // from its start. The text goes to a temporary file that takes the file's
  // place when the run ends with status 0 (platform/outputs.hpp): a run
  // that stops leaves the file as it was, and creates none.
  void open(const char* name);
  void close();
  bool is_open() const { return f_ != nullptr; }

  void put(const Record& r);           // the record and its newline
  void put(const List& r);             // the record and its newline
  void line(std::string_view text);    // one literal line
  void empty_lines(int n);             // n empty records
  void flush();

 private:
  void raw(std::string_view text);
  std::FILE* f_ = nullptr;
  bool owned_ = false;
  int slot_ = -1;  // the output's place in the run's table of output files
  std::string name_;
};

Output& screen();   // standard output
Output& errors();   // standard error: the channel the program never opens

// ---------------------------------------------------------------------------
// Free-format reader

enum class ReadEnd { ok, bad_field, end_of_input };

// One variable of a free-format read.
struct Target {
  enum class Kind { real, single, integer };
  Kind kind;
  void* p;
};
inline Target v(double& x) { return {Target::Kind::real, &x}; }
inline Target v(float& x) { return {Target::Kind::single, &x}; }
inline Target v(int& x) { return {Target::Kind::integer, &x}; }

class Input {
 public:
  // Reads standard input; it is interactive when it is a terminal.
  Input();
  // Opens a file of the working directory by its fixed name; a missing file
  // reads as an empty one (its first read finds the end of the file) and is
  // not created. A file that cannot be read (a directory) ends the run at
  // its first read, with a message naming it.
  explicit Input(const char* name);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input();
  // Reads an already open stream under a given name (tests, pipes); as a
  // person typing at a terminal where `interactive` says so.
  Input(std::FILE* f, std::string_view name, bool is_stdin, bool interactive = false);

  // One free-format read: starts on a new line and fills the targets in
  // order, passing over empty lines and running across lines; the rest of
  // the line of the last value is dropped. A null value (two separators, or a
  // slash ending the read) leaves its variable as it was. A read of no
  // targets uses up exactly one line. On a bad field the rest of its line is
  // dropped too. Variables before the failing one keep what was read.
  ReadEnd read(std::initializer_list<Target> targets);

  // A read without an error exit and without an end-of-file exit: any
  // failure ends the program with a message naming the file and line.
  void get(std::initializer_list<Target> targets);
  // A read like get() whose real values must also be finite: a value that
  // is not a number or an infinity ends the program with a message naming
  // the file and line.
  void get_finite(std::initializer_list<Target> targets);
  // A read like get_finite() that returns false, with its targets as they
  // stood, when the file holds no further value (nothing but empty lines is
  // left): for files that end after their last record. An end among the
  // values of the read is fatal, as in get().
  bool get_finite_if_any(std::initializer_list<Target> targets);
  // A read with an error exit but no end-of-file exit.
  ReadEnd get_or_bad(std::initializer_list<Target> targets);
  // A read of no values (skips one line); the end of the file is fatal.
  void skip() { get({}); }

  // The error line of a failed read, without the program name; `what`
  // names the answer that a bad field was read for ("silicon"). The context
  // follows, when one is set.
  std::string message(ReadEnd how, std::string_view what = {}) const;
  [[noreturn]] void fail(ReadEnd how, std::string_view what = {}) const;

  // True when a person answers at a terminal, who can be asked again; false
  // for a file or a pipe, whose lines are read as they stand.
  bool interactive() const { return interactive_; }

  // What the reading was doing, appended to the message of every failed
  // read after a comma ("while carbon (line 4) was asked again: ..."); an
  // empty text sets none.
  void set_context(std::string text) { context_ = std::move(text); }
  const std::string& context() const { return context_; }

  // The field and the line of the last bad field.
  const std::string& bad_field() const { return bad_token_; }
  int bad_line() const { return bad_line_; }

  int line_number() const { return line_no_; }
  // The line on which target k (from 0) of the last read was taken, 0 when
  // the read ended before it.
  int value_line(int k) const;
  // True when target k of the last read received a value: false for a null
  // value and for a read that ended before it.
  bool value_taken(int k) const;
  const std::string& name() const { return name_; }
  void close();

  // Targets of one read that value_line follows.
  static constexpr int max_targets = 8;
  // The longest line read (characters before its end): a longer one, such
  // as the endless line of a device, ends the run with a message naming the
  // file and line instead of filling the memory.
  static constexpr std::size_t max_line_length = 1048576;

 private:
  bool next_line();
  std::FILE* f_ = nullptr;
  bool owned_ = false;
  bool is_stdin_ = false;
  bool interactive_ = false;
  std::string name_;
  std::string context_;
  std::string line_;
  int line_no_ = 0;
  int bad_line_ = 0;
  std::string bad_token_;
  Target::Kind bad_kind_ = Target::Kind::real;
  int value_lines_[max_targets] = {};
  bool taken_[max_targets] = {};
};

// An input field quoted for a message: at most its first 40 characters
// (then "..."), every byte that is not printable ASCII shown as \xNN.
std::string quoted_field(std::string_view field);

// Parses one free-format field; true when the whole field is a value of the kind.
bool parse_real(std::string_view field, double& x);
bool parse_single(std::string_view field, float& x);
bool parse_integer(std::string_view field, int& n);

}  // namespace plat
