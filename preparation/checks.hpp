// What the preparation program refuses before it writes anything: contents
// outside the kinetics program's ranges, a grain size, interfacial energy or
// cooling rate that is not finite and positive, a thermal history with a
// value that is not finite or a time that falls, and a steel whose Ae3, Bs
// and Ms do not fall in that order. Each refusal names the file and line, the
// value and the reason, and ends the run with status 1; inpvornak.dat and
// hermes.dat are left as they were.
#pragma once

#include "platform/textio.hpp"
#include "preparation/prepare.hpp"

namespace preparation {

// Content k (thermo::C to thermo::V, wt%) as just read from compos.dat.
void check_content(const plat::Input& compos, int k, double x);

// The grain size (m) as just read from grainsz.dat.
void check_grain_size(const plat::Input& grainsz, double x);

// The interfacial energy (J/m2) and the cooling rate (deg C/s) as just typed.
void check_interface(const plat::Input& console, double x);
void check_typed_rate(const plat::Input& console, double x);

// The point (newtime, newtemp) just read from temper.dat, after the one on
// line prevline at prevtime (none when prevline is 0).
void check_point(const PrepareState& st, const plat::Input& temper);

// Ae3, Bs and Ms (deg C): the model predicts only a steel with Ae3 > Bs > Ms.
void check_transformation_order(const PrepareState& st);

// The upper and lower cooling rates that the run writes, from the history.
void check_history_rates(const PrepareState& st);

}  // namespace preparation
