/*
 * Turns numbers into fixed-width or free-format text, parses free-format text back into numbers,
 * and moves both through streams whose failures end the run. On the way out, the edit routines pad
 * each field, a record or list gathers the text, and one raw write passes it to the stream. On the
 * way in, a read pulls whole lines into a buffer, cuts fields out of it and hands each to the
 * parser for its target's kind. The reader keeps the line numbers and the last bad field of that
 * read, from which its error messages are later built.
 */
#include "platform/textio.hpp"

#include "platform/checks.hpp"
#include "platform/outputs.hpp"
#include "platform/program.hpp"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace plat {

// ---------------------------------------------------------------------------
// Edit descriptors

namespace {

std::string stars(int w) { return std::string(w > 0 ? w : 0, '*'); }

// The body right-aligned in w columns, or whole after a blank when it is wider.
std::string right(const std::string& body, int w) {
  // A body of exactly w characters gets no blank: "123" in 3 columns stays "123", while "1234"
  // becomes " 1234". Returning here also keeps the unsigned subtraction below from wrapping round.
  if (static_cast<int>(body.size()) > w) return " " + body;
  return std::string(w - body.size(), ' ') + body;
}

// NaN and infinities in a numeric field; true when v is one of them.
bool non_finite(double v, int w, std::string& out) {
  if (std::isnan(v)) {
    out = right("NaN", w);
    return true;
  }
  if (std::isinf(v)) {
    out = right(v < 0 ? "-Inf" : "Inf", w);
    return true;
  }
  return false;
}

// Ew.d and Dw.d: mantissa 0.ddd with d digits, exponent of sign and two
// digits after the letter, or of sign and three digits without the letter.
std::string edit_exp(double v, int w, int d, char letter) {
  std::string out;
  // Must come before the conversion, whose text for these values has no digits or exponent to take
  // apart.
  if (non_finite(v, w, out)) return out;
  // With d below 1 the precision d - 1 would be negative, which printf treats as not given, and
  // six decimals would come out.
  if (d < 1) return stars(w);
  bool neg = std::signbit(v);  // a negative zero keeps its sign too
  double a = std::fabs(v);
  std::string digits;
  int ex = 0;
  if (a == 0.0) {
    digits.assign(d, '0');
  } else {
    // d significant digits of a correctly rounded conversion: x.xxxxe+XX
    char buf[64];
    // One digit stands before the point, so d - 1 follow it: 1234.0 with d = 3 gives "1.23e+03",
    // and the digits kept are "123".
    std::snprintf(buf, sizeof buf, "%.*e", d - 1, a);
    const char* p = buf;
    digits.push_back(*p++);
    // With d = 1 the text has no point, as in "1e+03".
    if (*p == '.') ++p;
    while (*p && *p != 'e') digits.push_back(*p++);
    // Moving the point to the left of the first digit raises the exponent by one: "1.23e+03"
    // becomes 0.123 with exponent 4.
    if (*p == 'e') ex = std::atoi(p + 1) + 1;
  }
  std::string expo;
  int aex = ex < 0 ? -ex : ex;
  char eb[16];
  // Both forms take four characters, so the width does not depend on the exponent: 1234.0 ends in
  // "E+04", while 1e99, written as 0.1 times 10 to the 100, ends in "+100". normalise_real reads
  // back either form.
  if (aex <= 99) {
    std::snprintf(eb, sizeof eb, "%c%c%02d", letter, ex < 0 ? '-' : '+', aex);
  } else if (aex <= 999) {
    std::snprintf(eb, sizeof eb, "%c%03d", ex < 0 ? '-' : '+', aex);
  } else {
    return stars(w);
  }
  expo = eb;
  std::string sign = neg ? "-" : "";
  const std::string body = sign + "0." + digits + expo;
  // the zero before the point is optional where it alone does not fit
  const std::string shorter = sign + "." + digits + expo;
  // For -0.5 with d = 2 the full body "-0.50E+00" has 9 characters and the shorter one 8. A width
  // of 8 takes the shorter; a width of 7 holds neither, so the full body goes out after a blank.
  if (static_cast<int>(body.size()) > w && static_cast<int>(shorter.size()) <= w) return right(shorter, w);
  return right(body, w);
}

}  // namespace

std::string edit_x(int n) { return std::string(n > 0 ? n : 0, ' '); }

std::string edit_i(long long v, int w) { return right(std::to_string(v), w); }

std::string edit_f(double v, int w, int d) {
  std::string out;
  if (non_finite(v, w, out)) return out;
  // The upper bound protects the buffer below: the largest double has 309 digits before the point,
  // which with the point and 60 decimals makes 370 characters of the 400.
  if (d < 0 || d > 60) return stars(w);
  bool neg = std::signbit(v);  // a negative zero keeps its sign too
  double a = std::fabs(v);
  // Rounded to d decimals by the C library (to nearest from the binary value).
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", d, a);
  std::string num = buf;
  // The C library leaves out the point when there are no decimals; adding it writes 12 as "12.".
  if (d == 0) num += '.';
  std::string sign = neg ? "-" : "";
  const std::string body = sign + num;
  // The test on d keeps a zero written as "0." from shrinking to a bare point. With w = 4 and d =
  // 2, -0.25 is one character too wide and becomes "-.25".
  if (static_cast<int>(body.size()) > w && d > 0 && num[0] == '0') {
    // the zero before the point is optional where it alone does not fit
    const std::string shorter = sign + num.substr(1);
    if (static_cast<int>(shorter.size()) <= w) return right(shorter, w);
  }
  return right(body, w);
}

std::string edit_e(double v, int w, int d) { return edit_exp(v, w, d, 'E'); }
std::string edit_d(double v, int w, int d) { return edit_exp(v, w, d, 'D'); }

// ---------------------------------------------------------------------------
// Free-format output

std::string list_double(double v) {
  // normalise_real accepts these spellings, with or without a sign, so a written NaN or infinity
  // can be read again.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::string list_single(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
  char buf[64];
  // Widening a float to double is exact, so the nine digits are those of the single-precision
  // value itself.
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

List& List::d(double v) {
  sep();
  s_ += list_double(v);
  return *this;
}
List& List::s(float v) {
  sep();
  s_ += list_single(v);
  return *this;
}
List& List::i(long long v) {
  sep();
  s_ += std::to_string(v);
  return *this;
}
List& List::a(std::string_view text) {
  sep();
  s_.append(text);
  return *this;
}

// ---------------------------------------------------------------------------
// Output channels

Output::~Output() { close(); }

void Output::open(const char* name) {
  // An output still open from an earlier call is closed first, while slot_ still refers to it.
  close();
  f_ = open_output(name, slot_);
  owned_ = true;
  name_ = name;
}

void Output::close() {
  if (!owned_) return;
  // The slot is copied and the members are reset before the close, so a second close(), the
  // destructor's included, returns at once. A stream handed to the constructor is not owned and
  // stays open.
  const int slot = slot_;
  f_ = nullptr;
  owned_ = false;
  slot_ = -1;
  close_output(slot);
}

void Output::raw(std::string_view text) {
  // Text for a channel without a stream, as before open() or after the close of an owned file, is
  // dropped without an error.
  if (f_ == nullptr) return;
  // Cleared so that the reason reported belongs to this write and not to an earlier call.
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), f_) != text.size()) write_failed(name_, errno);
}

void Output::put(const Record& r) {
  raw(r.text());
  raw("\n");
}
void Output::put(const List& r) {
  raw(r.text());
  raw("\n");
}
void Output::line(std::string_view text) {
  raw(text);
  raw("\n");
}
void Output::empty_lines(int n) {
  for (int k = 0; k < n; ++k) raw("\n");
}
void Output::flush() {
  if (f_ == nullptr) return;
  errno = 0;
  // Earlier writes may have reached only the stream's buffer, so their failure can first show
  // here.
  if (std::fflush(f_) != 0) write_failed(name_, errno);
}

Output& screen() {
  // Built at the first call and shared from then on. It does not own stdout, so its destruction
  // leaves the stream open.
  static Output out(stdout, "standard output");
  return out;
}
Output& errors() {
  static Output out(stderr, "standard error");
  return out;
}

// ---------------------------------------------------------------------------
// Free-format fields

namespace {

// The carriage return counts as a blank, so lines that end in CR LF read like those that end in LF
// alone.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
// A slash ends a field even without a blank: "3/4" read into two integers sets the first to 3, and
// the slash then ends the read with the second unchanged.
bool ends_field(char c) { return is_blank(c) || c == ',' || c == '/'; }

// Only a is lowered, so b must be given in lower case.
bool ieq(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    char x = a[k];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (x != b[k]) return false;
  }
  return true;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Rewrites a Fortran real field into C's form: D or E (either case) as the
// exponent letter, or an exponent of sign and digits without a letter.
// Returns false when the field is not a real number.
bool normalise_real(std::string_view f, std::string& out) {
  out.clear();
  size_t k = 0;
  if (k < f.size() && (f[k] == '+' || f[k] == '-')) out.push_back(f[k++]);
  std::string_view rest = f.substr(k);
  // These words are matched here, after the optional sign, because the digit scan below would
  // refuse them. Other forms that strtod takes, such as hexadecimal, do not get through.
  if (ieq(rest, "nan") || ieq(rest, "inf") || ieq(rest, "infinity")) {
    out.append(rest);
    return true;
  }
  size_t ndig = 0;
  while (k < f.size() && is_digit(f[k])) {
    out.push_back(f[k++]);
    ++ndig;
  }
  if (k < f.size() && f[k] == '.') {
    out.push_back(f[k++]);
    while (k < f.size() && is_digit(f[k])) {
      out.push_back(f[k++]);
      ++ndig;
    }
  }
  // Digits on either side of the point suffice: "5." and ".5" pass, a lone sign or point does not.
  if (ndig == 0) return false;
  if (k == f.size()) return true;
  char c = f[k];
  if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
    ++k;
  } else if (c != '+' && c != '-') {
    return false;
  }
  // One letter serves all the forms: "1.5D+03" becomes "1.5e+03", and "2.5-3" becomes "2.5e-3".
  out.push_back('e');
  if (k < f.size() && (f[k] == '+' || f[k] == '-')) out.push_back(f[k++]);
  size_t nexp = 0;
  while (k < f.size() && is_digit(f[k])) {
    out.push_back(f[k++]);
    ++nexp;
  }
  // An exponent without digits ("1e") or with text after it ("1e5x") is refused.
  return nexp > 0 && k == f.size();
}

}  // namespace

bool parse_real(std::string_view field, double& x) {
  std::string s;
  if (!normalise_real(field, s)) return false;
  errno = 0;
  char* end = nullptr;
  double r = std::strtod(s.c_str(), &end);
  // x is assigned only after the whole text has converted, so a refused field leaves the variable
  // as it was.
  if (end != s.c_str() + s.size()) return false;
  x = r;  // an overflow gives an infinity, an underflow a subnormal or zero
  return true;
}

bool parse_single(std::string_view field, float& x) {
  std::string s;
  if (!normalise_real(field, s)) return false;
  char* end = nullptr;
  // Converted straight to single precision; going through a double could round twice.
  float r = std::strtof(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return false;
  x = r;
  return true;
}

bool parse_integer(std::string_view field, int& n) {
  size_t k = 0;
  bool neg = false;
  if (k < field.size() && (field[k] == '+' || field[k] == '-')) neg = field[k++] == '-';
  if (k == field.size()) return false;
  long long acc = 0;
  for (; k < field.size(); ++k) {
    if (!is_digit(field[k])) return false;
    acc = acc * 10 + (field[k] - '0');
    // The bound is one above the largest int so that "-2147483648" gets through; the same digits
    // without the minus are refused after the loop. Testing at each digit also keeps acc from
    // overflowing on a long field.
    if (acc > 2147483648LL) return false;
  }
  if (neg) acc = -acc;
  if (acc > 2147483647LL || acc < -2147483648LL) return false;
  n = static_cast<int>(acc);
  return true;
}

// ---------------------------------------------------------------------------
// Free-format reader

Input::Input()
    : f_(stdin),
      owned_(false),
      is_stdin_(true),
      interactive_(isatty(STDIN_FILENO) != 0),
      name_("standard input") {}

Input::Input(const char* name) : owned_(true), is_stdin_(false), name_(name) {
  f_ = std::fopen(name, "r");
  // a missing file is read as an empty one, and left missing
  if (f_ == nullptr && errno != ENOENT) {
    fatal(std::string("cannot open ") + name + ": " + std::strerror(errno));
  }
}

Input::Input(std::FILE* f, std::string_view name, bool is_stdin, bool interactive)
    : f_(f), owned_(false), is_stdin_(is_stdin), interactive_(interactive), name_(name) {}

Input::~Input() { close(); }

void Input::close() {
  if (f_ != nullptr && owned_) std::fclose(f_);
  // A stream that is not owned stays usable after close(); an owned one reads as ended.
  if (owned_) f_ = nullptr;
  owned_ = false;
}

bool Input::next_line() {
  if (f_ == nullptr) return false;
  if (is_stdin_) std::fflush(stdout);  // prompts are on the screen before the answer is read
  line_.clear();
  int c;
  bool any = false;
  errno = 0;
  while ((c = std::fgetc(f_)) != EOF) {
    any = true;
    if (c == '\n') break;
    // Tested before the character is stored, so a line of exactly max_line_length characters is
    // accepted. The message adds one because line_no_ counts only completed lines.
    if (line_.size() == max_line_length) {
      fatal(name_ + ", line " + std::to_string(line_no_ + 1) + ": the line is too long to read (more than " +
            std::to_string(max_line_length) + " characters)");
    }
    line_.push_back(static_cast<char>(c));
  }
  if (c == EOF && std::ferror(f_) != 0) {
    fatal("cannot read " + name_ + ": " + (errno != 0 ? std::strerror(errno) : "read error"));
  }
  // Tells an empty line, which counts, from the end of the input. A last line without a newline
  // counts too.
  if (!any) return false;
  ++line_no_;
  return true;
}

ReadEnd Input::read(std::initializer_list<Target> targets) {
  // Cleared first so that value_line() and value_taken() speak only of this read, even if it ends
  // at once.
  for (int& l : value_lines_) l = 0;
  for (bool& t : taken_) t = false;
  if (!next_line()) return ReadEnd::end_of_input;
  size_t pos = 0;
  // true while the separator after the last value has not yet met its comma
  bool sep_open = false;
  int k = -1;
  for (const Target& t : targets) {
    ++k;
    for (;;) {
      while (pos < line_.size() && is_blank(line_[pos])) ++pos;
      if (pos >= line_.size()) {
        if (!next_line()) return ReadEnd::end_of_input;
        pos = 0;
        continue;
      }
      char ch = line_[pos];
      // Noted before the field is parsed, so a null value or a bad field has its line as well.
      // get_finite_if_any relies on this to tell an end after the last record from an end within
      // one. Targets past max_targets are read but not tracked.
      if (ch != '/' && k < max_targets) value_lines_[k] = line_no_;
      if (ch == ',') {
        ++pos;
        // A comma met while the last separator is open only completes it: with "1" on one line and
        // ",3" on the next, the second target gets 3. In "1,,3" the first comma was already taken
        // with the 1, so the second one marks a null value.
        if (sep_open) {
          sep_open = false;
          continue;
        }
        break;  // a null value: the variable keeps its value
      }
      if (ch == '/') return ReadEnd::ok;  // the read ends; later variables keep their values
      size_t start = pos;
      while (pos < line_.size() && !ends_field(line_[pos])) ++pos;
      std::string_view field(line_.data() + start, pos - start);
      bool good = false;
      switch (t.kind) {
        case Target::Kind::real: good = parse_real(field, *static_cast<double*>(t.p)); break;
        case Target::Kind::single: good = parse_single(field, *static_cast<float*>(t.p)); break;
        case Target::Kind::integer: good = parse_integer(field, *static_cast<int*>(t.p)); break;
      }
      if (!good) {
        // Copied, because the field is a view into line_, which the next line overwrites.
        bad_token_ = std::string(field);
        bad_line_ = line_no_;
        bad_kind_ = t.kind;
        return ReadEnd::bad_field;
      }
      if (k < max_targets) taken_[k] = true;
      while (pos < line_.size() && is_blank(line_[pos])) ++pos;
      if (pos < line_.size() && line_[pos] == ',') {
        ++pos;
        sep_open = false;
      } else {
        sep_open = true;
      }
      break;
    }
  }
  return ReadEnd::ok;
}

void Input::get(std::initializer_list<Target> targets) {
  ReadEnd r = read(targets);
  if (r != ReadEnd::ok) fail(r);
}

void Input::get_finite(std::initializer_list<Target> targets) {
  if (!get_finite_if_any(targets)) fail(ReadEnd::end_of_input);
}

bool Input::get_finite_if_any(std::initializer_list<Target> targets) {
  const ReadEnd r = read(targets);
  // no value of the read was reached: the file has ended after its records
  if (r == ReadEnd::end_of_input && value_line(0) == 0) return false;
  if (r != ReadEnd::ok) fail(r);
  int k = 0;
  for (const Target& t : targets) {
    // An integer target leaves x at zero, which passes the finiteness test.
    double x = 0.0;
    if (t.kind == Target::Kind::real) x = *static_cast<double*>(t.p);
    if (t.kind == Target::Kind::single) x = *static_cast<float*>(t.p);
    require_finite(read_at(*this, value_line(k)), "the value", x, "");
    ++k;
  }
  return true;
}

ReadEnd Input::get_or_bad(std::initializer_list<Target> targets) {
  ReadEnd r = read(targets);
  // Only a bad field is handed back, so that the caller can deal with it; the end of the input
  // does not return.
  if (r == ReadEnd::end_of_input) fail(r);
  return r;
}

// An index outside the tracked range gives 0, the same answer as for a target that was not
// reached.
int Input::value_line(int k) const { return k >= 0 && k < max_targets ? value_lines_[k] : 0; }

bool Input::value_taken(int k) const { return k >= 0 && k < max_targets && taken_[k]; }

std::string quoted_field(std::string_view field) {
  constexpr size_t shown = 40;
  static const char hex[] = "0123456789ABCDEF";
  std::string q = "'";
  for (size_t k = 0; k < field.size() && k < shown; ++k) {
    // As an unsigned byte, a character above 0x7F cannot give a negative index into hex: 0xE9
    // splits into 14 and 9 and is shown as \xE9.
    const unsigned char b = static_cast<unsigned char>(field[k]);
    if (b >= 0x20 && b < 0x7F) {
      q.push_back(static_cast<char>(b));
    } else {
      q += "\\x";
      q.push_back(hex[b >> 4]);
      q.push_back(hex[b & 0xF]);
    }
  }
  if (field.size() > shown) q += "...";
  return q + "'";
}

std::string Input::message(ReadEnd how, std::string_view what) const {
  std::string m;
  if (how == ReadEnd::bad_field) {
    m = name_ + ", line " + std::to_string(bad_line_) + ": ";
    if (!what.empty()) m += std::string(what) + " ";
    m += quoted_field(bad_token_) + " is not " +
         (bad_kind_ == Target::Kind::integer ? "an integer" : "a number");
  } else if (how == ReadEnd::end_of_input) {
    if (is_stdin_) {
      m = name_ + ": end of input at line " + std::to_string(line_no_ + 1);
    } else if (line_no_ == 0) {
      m = name_ + ": end of file at line 1 (the file is empty or missing)";
    } else {
      m = name_ + ": end of file at line " + std::to_string(line_no_ + 1);
    }
  } else {
    return name_ + ": read succeeded";
  }
  if (!context_.empty()) m += ", " + context_;
  return m;
}

void Input::fail(ReadEnd how, std::string_view what) const { fatal(message(how, what)); }

}  // namespace plat
