// Simultaneous transformation bookkeeping of allotriomorphic ferrite,
// Widmanstätten ferrite and pearlite, each nucleated at austenite grain
// boundaries and at inclusions.
//
// Every time step books its nuclei as a new cohort and grows all cohorts with
// the step's growth constants. Boundary-nucleated particles are followed on
// planes parallel to the boundary: on each plane the extended section areas of
// the three phases become real areas through one shared untransformed fraction
// of that plane; integrated over the distance from the boundary they give the
// boundary-nucleated volumes. These and the inclusion-nucleated volumes then
// become real volumes through one shared untransformed fraction of the whole
// volume. Lengths in m, times in s, everything per unit volume of steel.
#pragma once

#include <array>

#include "kinetics/constants.hpp"
#include "platform/onebased.hpp"

namespace kinetics {

// Boundary planes at distance y from the grain boundary, in three spacings.
inline constexpr int inosma = 1001;                         // y = 0 to 10 µm
inline constexpr int inomed = 990;                          // to 1 mm
inline constexpr int inolar = 900;                          // to 10 mm
inline constexpr int iyplane = inosma + inomed + inolar;    // 2891 planes
inline constexpr double dysma = 1e-8;                       // m
inline constexpr double dymed = 1e-6;                       // m
inline constexpr double dylar = 1e-5;                       // m
inline constexpr double yend = 0.01;  // m, the last plane: the farthest distance booked

// One nucleation cohort per time step, as many as the kinetics program's
// per-step arrays hold steps.
inline constexpr int max_cohorts = 4001;

// A value for each boundary plane, plane i = 1 to iyplane, and for each
// cohort, cohort n = 1 to max_cohorts.
using PlaneTable = plat::OneBased<double, iyplane>;
using CohortTable = plat::OneBased<double, max_cohorts>;

// The kinetics program raises the fractions it hands back to the bookkeeping
// (and several per-step values) to this floor at the end of every step: below
// it the model takes nothing to have formed. A value that is not a number
// stays as it is.
inline constexpr double fraction_floor = 1e-100;
inline void raise_to_floor(double& x) {
  if (x < fraction_floor) x = fraction_floor;
}

// Order of the plane sums: `fast` takes each cohort's constant terms over
// ranges of planes; `plain` sums cohort by cohort on every plane in turn.
// Both give the same results bit for bit; `plain` is the reference. A build
// with KINETICS_PLAIN_BOOKKEEPING takes the plain order unless told otherwise.
enum class SimOrder { fast, plain };
#ifdef KINETICS_PLAIN_BOOKKEEPING
inline constexpr SimOrder default_sim_order = SimOrder::plain;
#else
inline constexpr SimOrder default_sim_order = SimOrder::fast;
#endif

// Working tables of the fast order; nothing in them carries from one call to
// the next (the cut marks are left cleared).
struct SimTransWork {
  // a run of planes (lo, hi] on which one cohort adds the same term
  struct Range {
    int lo;
    int hi;
    double term;
  };
  CohortTable age{};                                   // s, cohort ages at the step's start
  plat::OneBased<unsigned char, max_cohorts> isnew{};  // 1 for a cohort new in the step
  PlaneTable doexa{};                                  // 1/m, extended area increments by plane
  PlaneTable doexwid{};
  PlaneTable doexpearl{};
  // The runs in the order taken, from 0. A run end is the plane after which
  // a run ends, 0 to iyplane (0: before the first plane); the segments
  // between consecutive run ends are numbered from 0.
  std::array<Range, 2 * max_cohorts> ranges{};
  std::array<unsigned char, iyplane + 1> cut{};  // marks the run ends
  std::array<int, iyplane + 1> rank{};           // run end -> segment number
  std::array<int, iyplane + 2> segend{};         // segment number -> last plane
  std::array<double, iyplane + 2> segsum{};      // cohort sum of each segment
};

// The bookkeeping of one simulation. Zero at construction; the first call
// builds the plane grid.
struct SimTrans {
  // Per plane: distance from the boundary, real areas per unit volume of the
  // three phases, and the same as last saved before an increment.
  PlaneTable y{};
  PlaneTable orea{};
  PlaneTable orewid{};
  PlaneTable orepearl{};
  PlaneTable preorea{};
  PlaneTable preorewid{};
  PlaneTable preorepearl{};

  // Per cohort (cohort n is nucleated in step n): birth time; particles per
  // unit volume nucleated at boundaries and at inclusions; heights (the
  // allotriomorphs' half-thickness, the plate tips' and pearlite fronts'
  // distances from the boundary) now and before the current step; the
  // extended thickness of the boundary layer at birth.
  CohortTable timeofnucl{};
  CohortTable nopartgba{};
  CohortTable nopartgbwid{};
  CohortTable nopartgbpearl{};
  CohortTable nopartinca{};
  CohortTable nopartincwid{};
  CohortTable nopartincpearl{};
  CohortTable qa{};
  CohortTable qwid{};
  CohortTable qpearl{};
  CohortTable preqa{};
  CohortTable preqwid{};
  CohortTable preqpearl{};
  CohortTable extthick{};

  double v = 0.0;          // the unit volume the routine works in, 1.0 from the first call
  double vaext = 0.0;      // boundary-nucleated volume fractions integrated over the planes
  double vwidext = 0.0;
  double vpearlext = 0.0;

  SimOrder order = default_sim_order;
  SimTransWork work{};
};

// The inputs of one step of the bookkeeping, in the order of the model's
// call. Step i2 (1 at the first call, then one more at each call) books
// cohort i2, born at `pretime`, and grows all cohorts over `dtime` with the
// step's rates and growth constants. The aspect ratios and the total volume
// start at the kinetics program's values.
struct SimTransCall {
  int i2 = 0;               // the step, and the cohort it books
  double time = 0.0;        // s, the end of the step; not used
  double pretime = 0.0;     // s, the start of the step
  double dtime = 0.0;       // s, the step length
  double para1 = 0.0;       // one-dimensional thickening constant of allotriomorphs
  double para3 = 0.0;       // three-dimensional one, of allotriomorphs at inclusions
  double diffusy = 0.0;     // m²/s, carbon diffusivity
  double grwid = 0.0;       // m/s, plate lengthening rate
  double grpearl = 0.0;     // m/s, pearlite growth rate
  double ar = aspect_allotriomorph;  // aspect ratios of allotriomorphs, plates and pearlite
  double arwid = aspect_plate;
  double arpearl = aspect_pearlite;
  double viinca = 0.0;      // nucleation rates at inclusions, 1/(m³ s): allotriomorphs,
  double viincwid = 0.0;    // plates,
  double viincpearl = 0.0;  // pearlite
  double via = 0.0;         // the same at boundaries, 1/(m² of boundary s)
  double viwid = 0.0;
  double vipearl = 0.0;
  double voltot = total_volume;  // the total volume, for percentrans only
  double obound = 0.0;      // 1/m, boundary area per unit volume
};

// The results of a step: the six real fractions, which go in as the previous
// call returned them and come back grown, their total `vtotferrite` and the
// same in percent of `voltot`.
struct SimTransResult {
  double percentrans = 0.0;
  double vtotferrite = 0.0;
  double vareal = 0.0;
  double vwidreal = 0.0;
  double vpearlreal = 0.0;
  double varealinc = 0.0;
  double vwidrealinc = 0.0;
  double vpearlrealinc = 0.0;
};

// One time step of the bookkeeping.
//
// A cohort height beyond the last plane writes "YEND TOO SMALL - ERROR !" and
// pauses; the step is completed. A step beyond the cohort tables (i2 outside
// 1 to max_cohorts) is refused with one message line and changes nothing:
// the result is then false.
[[nodiscard]] bool qev_sim_trans(SimTrans& st, const SimTransCall& call, SimTransResult& result);

}  // namespace kinetics
