// The bainite and martensite stage: the austenite that the ferrite stage
// left is enriched in carbon in steps of 0.05 wt%; for each step the
// bainite-start and martensite-start temperatures, a lever-rule bainite
// fraction and the incubation times of the shear C-curve between Ms and Bs
// follow; a Scheil sum of time over incubation time on cooling (and during
// an optional isothermal hold) finds the step at which bainite stops; the
// rest of the austenite gives martensite and retained austenite at 20 deg C
// by two models, and the mixture its hardness.
#pragma once

#include <array>

#include "bainite/thermodynamics.hpp"
#include "platform/onebased.hpp"
#include "platform/textio.hpp"
#include "thermo/composition.hpp"

namespace bainite {

// Carbon-enrichment steps at most, and the steps the per-step records have
// room for.
inline constexpr int jcalc_steps = 50;
inline constexpr int step_room = 100;
// Grid points of the shear C-curve that the Scheil sum uses: 373 .. 853 K.
inline constexpr int grid_used = 25;
// Carbon added at each enrichment step, wt%.
inline constexpr double carbon_step = 0.05;
// A step whose Ms falls below this (deg C) ends the enrichment.
inline constexpr double ms_lowest = 30.0;
// Incubation time given to grid points outside a step's Ms..Bs, s.
inline constexpr double outside_time = 1.0e22;

// A value for each step, step j = 1 to step_room, and the grid of each
// enrichment step, its points numbered from 0.
using StepRecord = plat::OneBased<double, step_room>;
using StepGrid = plat::OneBased<std::array<double, grid_used>, jcalc_steps>;

// Outcomes of the Scheil loop.
enum class ScheilEnd {
  stopped,    // a step's sum stayed below 1: bainite stops at that step
  all_steps,  // every step reached a sum of 1: the last step's fraction and Ms are taken
};

// The run state of the program; one value, zero-initialised, for the run.
// Step j (1 to 50) of the model is element j of the per-step records; the
// grid of each step is numbered from 0 like the C-curve grid (GridTable):
// grid point i (1 to 25, as the hold's ie counts) is element i - 1.
struct Pellow4 {
  // answers
  double tiso;              // isothermal transformation temperature, deg C
  double vprior;            // prior ferrite, fraction of ferrite plus austenite
  double timiso;            // isothermal transformation time, s
  int jnoiso;               // hold flag (1: no hold before continuous cooling)
  double cool;              // cooling rate, deg C/s
  int id;                   // identification number, read and not used
  thermo::Composition c;    // composition, wt%; its carbon is raised step by step

  // constants of the run
  int jcalc, jt, jtlow, jthigh, jnum, jp;
  double tcamb;             // temperature of the martensite calculation, deg C

  // derived values
  double calpha;            // carbon of ferrite at 973 K, wt%
  double cbar;              // carbon as read, wt%
  double crich;             // carbon of the first step's austenite, wt%
  thermo::Composition cc;   // the composition after the enrichment rule, wt%
  thermo::Composition ac;   // mole fractions of the current step
  double t10, t20, w, w1;   // alloy terms of the current step
  double xbar;              // carbon mole fraction of the first step
  GridTable ktemp;          // grid temperatures, K
  GridTable sheart;         // incubation times of the shear C-curve, s

  // per step
  StepRecord mst, bst;                        // Ms and Bs, deg C
  StepRecord volb22;                          // bainite fraction by the T0' lever rule at Bs
  StepRecord dt;                              // the Scheil sum
  plat::OneBased<double, jcalc_steps> dtiso;  // the hold's share of the Scheil sum
  plat::OneBased<int, jcalc_steps> jy;        // 1 when the Scheil sum reached 1
  StepGrid ctemp;                             // grid temperatures, deg C
  StepGrid sheatt;                            // incubation times between Ms and Bs, s
  int steps_done;           // steps that the enrichment loop computed

  // the current step
  double bs, ms;            // deg C
  double xtosl, xtocn;      // T0 carbon line against deg C
  double xtosl2, xtocn2;    // T0' carbon line against deg C
  double bxto, cxto;        // T0 and T0' carbon at Bs
  double volb, volb2;       // lever-rule fractions at T0 and T0'

  // results
  int ie;                   // the hold's grid point (0: no hold counted)
  int ia;                   // the step at which the Scheil loop stopped
  ScheilEnd scheil_end;
  double slope, konst;      // the line through the last two Scheil sums
  double avolb;             // bainite fraction
  double vaust;             // austenite left after bainite
  double vmart, vaustr;     // martensite and retained austenite (first model)
  double vmart2, vaust2;    // the same by Koistinen and Marburger
  double dum2;              // 1 - vprior
  double hv;                // Vickers hardness

  // report files
  plat::Output a_file, b_file, zelk2;
};

// Sets the constants of the run.
void set_constants(Pellow4& st);

// Writes the prompt and reads answer lines 1 and 2 and the composition.
// False when line 1 holds a field that is not a number of its type.
bool read_answers(Pellow4& st, plat::Input& in);

// Carbon of ferrite at 973 K in wt%, and the enrichment of the austenite by
// the prior ferrite in steels of 1.5 wt% silicon or more.
void enrich_by_prior_ferrite(Pellow4& st);

// The enrichment loop: steps of 0.05 wt% carbon until Ms falls below
// 30 deg C or 50 steps are done, each with its Bs, Ms, lever-rule fraction
// and incubation times between Ms and Bs, written on the screen. A first
// step whose Bs does not lie above its Ms ends the run (answers from `in`).
void enrichment_loop(Pellow4& st, const plat::Input& in);

// The isothermal hold's share of each step's Scheil sum.
void hold_rule(Pellow4& st);

// The Scheil sums of the steps until one stays below 1, each written on the
// screen and into zelk2.tmp; then the bainite fraction at a sum of 1.
void scheil_loop(Pellow4& st);
void bainite_fraction(Pellow4& st);

// Martensite and retained austenite at 20 deg C by both models, and every
// fraction scaled to ferrite plus austenite.
void martensite(Pellow4& st);

// The closing reports with the hardness, then outpellow3.dat.
void reports_and_results(Pellow4& st);

// The whole run on the answers of `in`; returns the exit status (0 for a
// normal run, 1 after a malformed first answer line, which writes nothing).
int pellow4(Pellow4& st, plat::Input& in);

}  // namespace bainite
