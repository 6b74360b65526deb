#include "handover/zelk.hpp"

#include <string>
#include <string_view>

#include "chainfiles/hermes.hpp"
#include "chainfiles/outpellow3.hpp"
#include "chainfiles/zelk1.hpp"
#include "chainfiles/zelk2.hpp"
#include "handover/austenite.hpp"
#include "platform/checks.hpp"
#include "platform/program.hpp"
#include "thermo/constants.hpp"

namespace handover {

void write_zelk_header(plat::Output& out) {
  out.put(plat::Record()
              .x(4).a("Time /s")
              .x(1).a("Temperature /C")
              .x(4).a("Vaus")
              .x(4).a("Vferr")
              .x(3).a("Vpearl")
              .x(2).a("Vbain")
              .x(3).a("Vmart")
              .x(3).a("Vtot"));
}

void write_zelk_row(plat::Output& out, const ZelkState& s) {
  const std::array<double, 8>& z = s.zelkt;
  out.put(plat::Record()
              .f(z[zcol::time], 9, 2)
              .x(4).f(z[zcol::temp], 7, 1)
              .x(8).f(z[zcol::vaus], 7, 4)
              .x(1).f(z[zcol::vferr], 7, 4)
              .x(1).f(z[zcol::vpearl], 7, 4)
              .x(1).f(z[zcol::vbain], 7, 4)
              .x(1).f(z[zcol::vmart], 7, 4)
              .x(1).f(z[zcol::vtot], 7, 4));
}

namespace {

// Reads the next record of zelk1.tmp into `tarray`, a null value keeping
// what its cell holds; false for the end record.
bool read_zelk1(plat::Input& zelk1, std::array<double, 10>& t) {
  chainfiles::Zelk1Record r{t[zin::time],   t[zin::temp],   t[zin::valloy], t[zin::vwid],
                            t[zin::vpearl], t[zin::vtotal], t[zin::carb]};
  chainfiles::read_zelk1_record(zelk1, r);
  t[zin::time] = r.time;
  t[zin::temp] = r.temp;
  t[zin::valloy] = r.valloy;
  t[zin::vwid] = r.vwid;
  t[zin::vpearl] = r.vpearl;
  t[zin::vtotal] = r.vtotal;
  t[zin::carb] = r.carb;
  return !chainfiles::is_zelk1_end(r);
}

// Reads the next record of zelk2.tmp into `tarray`, a null value keeping
// what its cell holds, and the line of its Ms; false, with `tarray` as it
// stands, when the file holds no further record.
bool read_zelk2(plat::Input& zelk2, std::array<double, 10>& t, int& ms_line) {
  chainfiles::Zelk2Record r{t[zin::volb22], t[zin::scheil], t[zin::ms], t[zin::bs]};
  if (!chainfiles::read_zelk2_record_if_any(zelk2, r)) return false;
  t[zin::volb22] = r.volb22;
  t[zin::scheil] = r.scheil;
  t[zin::ms] = r.ms;
  t[zin::bs] = r.bs;
  if (zelk2.value_line(zin::ms) > 0) ms_line = zelk2.value_line(zin::ms);
  return true;
}

// A row's temperature below absolute zero is not a temperature: it ends
// the run, naming where it was read ("<what> <value> C lies below absolute
// zero").
void require_above_absolute_zero(const std::string& where, std::string_view what, double temp) {
  if (!(temp < thermo::absolute_zero_celsius)) return;
  plat::fatal(where + ": " + std::string(what) + " " + plat::value_text(temp) + " C lies below absolute zero, " +
              plat::value_text(thermo::absolute_zero_celsius) + " C");
}

// A bainite row stands at its step's Ms. (The bainite stage ends its carbon
// enrichment at an Ms below 30 degC, so only its last record, which gives
// no bainite row, can carry one below absolute zero.)
void require_bainite_ms(const plat::Input& zelk2, int line, double ms) {
  require_above_absolute_zero(plat::read_at(zelk2, line), "the martensite-start temperature of a bainite step",
                              ms);
}

// Reads the bainite stage's result into `tarray`, a null value keeping what
// its cell holds.
void read_result(plat::Input& outpellow3, std::array<double, 10>& t) {
  chainfiles::OutPellow3 o{t[zin::vprior], t[zin::avolb], t[zin::vmart2], t[zin::vaust2]};
  chainfiles::read_outpellow3(outpellow3, o);
  t[zin::vprior] = o.vprior;
  t[zin::avolb] = o.vbain;
  t[zin::vmart2] = o.vmart;
  t[zin::vaust2] = o.vraus;
}

// True when the history written so far already lies below a step's Ms (the
// ferrite stage ended on its own martensite test): the row at that Ms then
// takes no time and keeps the temperature, so that the history neither runs
// back in time nor warms up.
bool already_below(const ZelkState& s, double ms) {
  return s.rows > 0 && s.zelkt[zcol::temp] < ms;
}

// The history's times never fall: a step's time must not lie before the
// time of the row before it.
void require_later(const plat::Input& zelk1, const ZelkState& s, double time) {
  if (s.rows == 0 || !(time < s.zelkt[zcol::time])) return;
  plat::fatal(plat::read_at(zelk1, zelk1.value_line(zin::time)) + ": the time " + plat::value_text(time) +
              " s lies before the time " + plat::value_text(s.zelkt[zcol::time]) + " s of the step before");
}

// Writes the row and counts it.
void put_row(plat::Output& out, ZelkState& s) {
  write_zelk_row(out, s);
  ++s.rows;
}

// A lever-rule fraction held within [0, 1].
double within_unit(double v) {
  if (v < 0.0) return 0.0;
  if (v > 1.0) return 1.0;
  return v;
}

// Austenite as what the five phases leave of the specimen, and the total.
// The ferrite-stage fractions come from the history's four decimals and the
// bainite from the bainite stage's full digits, so what is left can fall
// below 0 by that rounding; the austenite is then none.
void remaining_austenite(std::array<double, 8>& z) {
  z[zcol::vaus] = 1.0 - (z[zcol::vferr] + z[zcol::vpearl] + z[zcol::vbain] + z[zcol::vmart]);
  if (z[zcol::vaus] < 0.0) z[zcol::vaus] = 0.0;
  z[zcol::vtot] = z[zcol::vaus] + z[zcol::vferr] + z[zcol::vpearl] + z[zcol::vbain] + z[zcol::vmart];
}

// The total of the five phases of the row.
void row_total(std::array<double, 8>& z) {
  z[zcol::vtot] = z[zcol::vaus] + z[zcol::vferr] + z[zcol::vpearl] + z[zcol::vbain] + z[zcol::vmart];
}

}  // namespace

void ferrite_rows(plat::Input& zelk1, plat::Output& out, ZelkState& s) {
  std::array<double, 10>& t = s.tarray;
  std::array<double, 8>& z = s.zelkt;
  while (read_zelk1(zelk1, t)) {
    require_later(zelk1, s, t[zin::time]);
    require_above_absolute_zero(plat::read_at(zelk1, zelk1.value_line(zin::temp)), "the step temperature",
                                t[zin::temp]);
    t[zin::vferr] = t[zin::valloy] + t[zin::vwid];
    t[zin::vaus] = 1.0 - (t[zin::vpearl] + t[zin::vferr]);
    negative_austenite_rule(t[zin::vferr], t[zin::vpearl], t[zin::vaus]);
    z[zcol::time] = t[zin::time];
    z[zcol::temp] = t[zin::temp];
    z[zcol::vaus] = t[zin::vaus];
    z[zcol::vferr] = t[zin::vferr];
    z[zcol::vpearl] = t[zin::vpearl];
    z[zcol::vbain] = 0.0;
    z[zcol::vmart] = 0.0;
    z[zcol::vtot] = t[zin::vaus] + t[zin::vferr] + t[zin::vpearl];
    put_row(out, s);
  }
  s.other1 = 1.0 - z[zcol::vpearl];
  s.vaus1 = z[zcol::vaus];
}

void read_hermes_rate(plat::Input& hermes, ZelkState& s) {
  // a null value keeps what stands
  chainfiles::Hermes h;
  h.ms = s.tms;
  h.ratedo = s.rate;
  chainfiles::read_hermes(hermes, h, {.ms = true, .ratedo = true});
  s.tms = h.ms;
  s.rate = h.ratedo;
  // the bainite and martensite rows are reached at this rate: none, or a
  // heating, gives times that are infinite or fall
  plat::require_positive(chainfiles::at_line(chainfiles::hermes_file, chainfiles::hermes_ratedo_line),
                         "the lower cooling rate", s.rate, "C/s");
}

void bainite_row(plat::Output& out, ZelkState& s) {
  const std::array<double, 10>& t = s.tarray;
  std::array<double, 8>& z = s.zelkt;
  const bool below = already_below(s, t[zin::ms]);
  if (!below) z[zcol::time] = z[zcol::time] + (z[zcol::temp] - t[zin::ms]) / s.rate;
  // each step's bainite replaces the one before; the lever-rule fraction
  // is one of the austenite that the ferrite stage left
  z[zcol::vbain] = within_unit(t[zin::volb22]) * s.vaus1;
  remaining_austenite(z);
  if (!below) z[zcol::temp] = t[zin::ms];
  put_row(out, s);
}

void bainite_rows(plat::Input& zelk2, plat::Input& outpellow3, plat::Output& out, ZelkState& s) {
  std::array<double, 10>& t = s.tarray;
  int line = 0;
  // a file without a record ends the run at its end
  if (!read_zelk2(zelk2, t, line)) zelk2.fail(plat::ReadEnd::end_of_input);
  // The bainite stage writes its steps up to and including the one at which
  // it stopped, so the last record ends the bainite rows and every record
  // before it is one, whatever its sum reads: a sum written with two digits
  // reads 1.0 anywhere from 0.995 to below 1.05.
  std::array<double, 10> next = t;
  int next_line = line;
  while (read_zelk2(zelk2, next, next_line)) {
    require_bainite_ms(zelk2, line, t[zin::ms]);
    bainite_row(out, s);
    t = next;
    line = next_line;
  }
  // A last sum above 1: the bainite stage went through all its steps
  // without stopping, and the history has no record to end its bainite.
  if (t[zin::scheil] > 1.0) {
    require_bainite_ms(zelk2, line, t[zin::ms]);
    bainite_row(out, s);
    zelk2.fail(plat::ReadEnd::end_of_input);
  }
  martensite_rows(outpellow3, out, s);
}

namespace {

// The temperature of the first martensite row, 1 % above Ms (degC): 1.01 Ms
// for an Ms above 0 degC, where it has always stood; for an Ms at or below
// 0 degC, where 1.01 Ms would lie below Ms, 1 % above on the absolute
// scale, 1.01 (Ms + 273.15) - 273.15.
double above_ms(double ms) {
  if (ms > 0.0) return 1.01 * ms;
  return 1.01 * (ms - thermo::absolute_zero_celsius) + thermo::absolute_zero_celsius;
}

// The temperature of the second martensite row, 1 % below the first's:
// 0.99 of it where it and Ms lie above 0 degC, else 1 % below on the
// absolute scale, so that the row never warms and lies below Ms.
double below_first(double temp, double ms) {
  if (ms > 0.0 && temp > 0.0) return 0.99 * temp;
  return 0.99 * (temp - thermo::absolute_zero_celsius) + thermo::absolute_zero_celsius;
}

// The whole elapsed time stretched by 1 % (not the last interval); a time
// that stands before the start of the history (one without ferrite-stage
// rows) is stretched towards it, so that it does not fall.
double stretched(double time) { return time < 0.0 ? 0.99 * time : 1.01 * time; }

// The fractions of the bainite stage's result, of the whole specimen.
void final_fractions(ZelkState& s) {
  const std::array<double, 10>& t = s.tarray;
  std::array<double, 8>& z = s.zelkt;
  z[zcol::vbain] = s.other1 * t[zin::avolb];
  z[zcol::vmart] = s.other1 * t[zin::vmart2];
  z[zcol::vaus] = s.other1 * t[zin::vaust2];
  row_total(z);
}

}  // namespace

void martensite_rows(plat::Input& outpellow3, plat::Output& out, ZelkState& s) {
  std::array<double, 10>& t = s.tarray;
  std::array<double, 8>& z = s.zelkt;
  const double ms = t[zin::ms];
  if (!(ms > thermo::absolute_zero_celsius)) {
    // Martensite would start only below absolute zero, that is never: the
    // austenite that bainite leaves is retained to the end of the cooling,
    // and one row at 25 degC (or where the history already lies, at or
    // below 25 degC) gives the bainite stage's result.
    read_result(outpellow3, t);
    final_fractions(s);
    closing_point(s);
    put_row(out, s);
    return;
  }
  // A history that already lies less than 1 % above Ms, or below it, keeps
  // its time and temperature in the first row, so that it does not warm.
  const double first = above_ms(ms);
  if (!(s.rows > 0 && z[zcol::temp] < first)) {
    z[zcol::time] = z[zcol::time] + 0.99 * (z[zcol::temp] - ms) / s.rate;
    z[zcol::temp] = first;
  }
  read_result(outpellow3, t);
  z[zcol::vbain] = s.other1 * t[zin::avolb];
  remaining_austenite(z);
  put_row(out, s);
  z[zcol::time] = stretched(z[zcol::time]);
  z[zcol::temp] = below_first(z[zcol::temp], ms);
  final_fractions(s);
  put_row(out, s);
}

void closing_point(ZelkState& s) {
  std::array<double, 8>& z = s.zelkt;
  if (z[zcol::temp] <= 25.0) return;
  z[zcol::time] = z[zcol::time] + (z[zcol::temp] - 25.0) / s.rate;
  z[zcol::temp] = 25.0;
}

void closing_row(plat::Output& out, ZelkState& s) {
  // a history already at or below 25 degC has reached its end
  if (s.zelkt[zcol::temp] <= 25.0) return;
  closing_point(s);
  put_row(out, s);
}

void zelk(ZelkState& s) {
  plat::Input zelk1(chainfiles::zelk1_file);
  plat::Input zelk2(chainfiles::zelk2_file);
  plat::Input hermes(chainfiles::hermes_file);
  plat::Input outpellow3(chainfiles::outpellow3_file);
  plat::Output out;
  out.open("zelkphse.dat");
  write_zelk_header(out);
  ferrite_rows(zelk1, out, s);
  read_hermes_rate(hermes, s);
  bainite_rows(zelk2, outpellow3, out, s);
  closing_row(out, s);
  out.close();
  outpellow3.close();
  hermes.close();
  zelk2.close();
  zelk1.close();
}

}  // namespace handover
