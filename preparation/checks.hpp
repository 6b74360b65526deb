// What the preparation program refuses before it writes anything: a
// composition line that holds no number, contents outside the kinetics
// program's ranges, a grain size, interfacial energy or cooling rate that is
// not finite and positive, a thermal history with a line of fewer than two
// numbers, a value that is not finite, a temperature outside absolute zero
// to the boiling point of iron or a time that falls, a steel whose Ae3, Bs
// and Ms do not fall in that order or lie below absolute zero, and a value to
// be written that is not finite. Each refusal names the file and line, the
// value and the reason, and ends the run with status 1; inpvornak.dat and
// hermes.dat are left as they were.
#pragma once

#include "chainfiles/hermes.hpp"
#include "chainfiles/inpvornak.hpp"
#include "platform/textio.hpp"
#include "preparation/prepare.hpp"

namespace preparation {

// The temperatures a thermal history may hold, deg C: from absolute zero
// (thermo::absolute_zero_celsius) to the boiling point of iron.
inline constexpr double iron_boiling_celsius = 2862.0;

// Content k (thermo::C to thermo::V, wt%) as just read from compos.dat: the
// line must hold a number (not only a null value).
void check_content(const plat::Input& compos, int k, double x);

// The grain size (m) as just read from grainsz.dat.
void check_grain_size(const plat::Input& grainsz, double x);

// The interfacial energy (J/m2) and the cooling rate (deg C/s) as just typed.
void check_interface(const plat::Input& console, double x);
void check_typed_rate(const plat::Input& console, double x);

// The point (newtime, newtemp) just read from temper.dat, both numbers from
// one line, after the one on line prevline at prevtime (none when prevline
// is 0).
void check_point(const PrepareState& st, const plat::Input& temper);

// Ae3, Bs and Ms (deg C): the model predicts only a steel with Ae3 > Bs > Ms,
// none of them below absolute zero.
void check_transformation_order(const PrepareState& st);

// The upper and lower cooling rates that the run writes, from the history.
void check_history_rates(const PrepareState& st);

// Every value that the run is about to write to inpvornak.dat and
// hermes.dat must be finite.
void check_written(const chainfiles::InpVornak& a, const chainfiles::Hermes& h);

}  // namespace preparation
