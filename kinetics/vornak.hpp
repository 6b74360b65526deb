// The kinetics program: allotriomorphic ferrite, Widmanstätten ferrite and
// pearlite forming together from austenite on cooling (natural cooling of a
// weld, linear cooling or an isothermal hold), each nucleated at grain
// boundaries and at inclusions. Its answers come from standard input; it
// writes the per-step table GBINCSIM.DAT, the history zelk1.tmp, the
// ferrite-stage result outvornak.dat and a table on the screen.
//
// All working values of the run live in one state, zero at the start, that
// carries from step to step: counters, latched flags, the carbon of the
// remaining austenite, the real fractions, the per-step arrays, the pearlite
// model's records and the bookkeeping of the simultaneous transformation.
#pragma once

#include <array>
#include <iterator>
#include <string>

#include "kinetics/pearlite.hpp"
#include "kinetics/simtrans.hpp"
#include "platform/onebased.hpp"
#include "platform/textio.hpp"
#include "thermo/composition.hpp"

namespace kinetics {

// The two builds of the program: vornak2 never opens the history zelk1.tmp.
enum class Variant { vornak3, vornak2 };

// Steps the per-step arrays (and the bookkeeping's cohort tables) hold.
inline constexpr int max_steps = 4001;

// One per-step array: element i belongs to step i, i = 1 to max_steps.
using StepArray = plat::OneBased<double, max_steps>;

// Rows of the thermodynamic report's temperature tables.
using ReportTable = std::array<double, 40>;

// Points of the carbon grid between the interface and the remaining
// austenite over which the diffusivity is averaged.
inline constexpr int grid_points = 51;

// The run state of the kinetics program. Value-initialise it (all zero) and
// keep it for the whole run.
struct RunState {
  // Answers: initial step (s), step limit, interfacial energy (J/m^2), the
  // activation energy per atom (J) and as answered (kJ/mol), boundary shape
  // factor, grain size (m), fraction of effective boundary sites, inclusion
  // shape factor, mean inclusion diameter (m), inclusion volume fraction,
  // fraction of effective inclusions, analytic selector, cooling mode, heat
  // input (kJ/m), interpass temperature (degC), linear cooling rate (degC/min
  // as answered, degC/s once converted) and isothermal temperature (degC).
  double timestepinitial;
  int inosteps;
  double ufafenergy, qq, qmol, shapegb, mli, frac, shapeinc, diamean, vincfrac, actfracinc;
  int ith, iheat;
  double hetin, tempintp, coolrate, tempisothermal;

  // Constants of the model, set before the dialogue.
  double aver, pi, gasc, bolt, plan, na, densteel, arwid, ar, arpearl, voltot, totcarbferr,
      modnucpearl;

  // The steel as answered (wt%, never converted), the copies that the
  // thermodynamic report and the paraequilibrium Ae3 convert, the grid point
  // and the remaining austenite (mole fractions after conversion).
  thermo::Composition c, newec, ec, bc, dc;

  // Thermodynamic report: Ws, Bs, Ms (degC), the tables of temperature
  // (degC) and paraequilibrium carbon of austenite (mole fractions) without
  // and with 50 J/mol stored; alloy terms of the remaining austenite.
  double ws, bs, ms;
  ReportTable stctemp, stxeq, stxeq2;
  double w, t10, t20, xbar;

  // Fixed before the loop: table top and bottom, paraequilibrium Ae3 and the
  // start of cooling (degC), boundary area per volume (1/m), the steel's
  // carbon (weight fraction), natural-cooling constants.
  double maxphtempc, stoptemp, pae3, starttemp, obound, cbar, c1, c2, heffic, heatin;

  // The step: number, length, start and end time (s), temperatures at the
  // start and end of the step (degC), step temperature (degC and K).
  int i2;
  double dtime, pretime, time, highstep, lowstep, highstep2, lowstep2, trantemp, abstemp;

  // Carbon of the remaining austenite (weight fraction, and wt% for the rows).
  double cinf, carb;

  // Real fractions from boundaries and inclusions, their totals, the
  // transformed fraction (and in percent), the martensite-step fraction, the
  // analytic comparison's fraction and the lever-rule stop.
  double vareal, vwidreal, vpearlreal, varealinc, vwidrealinc, vpearlrealinc;
  double vtotferrite, percentrans, vtotareal, vtotwidreal, vtotpearlreal, vmartretaus, theory,
      stopreac;

  // Latches and counter (integers), flags of the step (exactly 0.0 or 1.0).
  int timestop, ifinish, iflagpearlsoon;
  double wtickn, btickn, widgo, wtickg, pearltick, mtick;

  // Interface and remaining austenite: interface carbon (mole and weight
  // fraction), ferrite carbon, lever-rule ferrite fraction, the diffusivity
  // grid (m^2/s) with its carbon span, the driving forces (J/mol), the
  // Widmanstätten and pearlite carbon limits, the pearlite growth rate (m/s),
  // the martensite test.
  double xeq, cxyy, cxyx, peqvolfracferr;
  plat::OneBased<double, grid_points> dif;
  double wdiff, cstartmol, cendmol, cintmol;
  double fpro, fto, xmaxwid, cxmaxwid, vel, cxminpear, xms, martenste;

  // Outputs of the pearlite model: paraequilibrium and local-equilibrium
  // corners (mole fractions), the two rates (cm/s) and the spacings (cm).
  pearlite::PearlResult pearlres;

  // Nucleation: barriers (J), inclusion counts and surface (1/m^3, 1/m),
  // boundary sites (1/m^2), exponents, critical nucleus and incubation,
  // plate-tip velocity (m/s) and the remaining austenite's carbon for it.
  double aebhomog, aebgb, aebinc, noinc1vol, rincsites1vol, totincarea1vol, gbsites1area;
  double etgb, etinc, rcrit, volcrit, volfefer, ncritvol, onarea, difrateatint, timenucinc,
      adjust, vmax, cmolres;

  // Analytic comparison: boundary extended fraction, inclusion exponent and
  // the trapezoid sum.
  double valphaext, newval, sum;

  // Per-step arrays, element i2 written in step i2: growth constants, mean
  // diffusivity (m^2/s), driving forces (J/mol, J/m^3), growth rates (m/s),
  // nucleation rates handed to the bookkeeping and the model's own rates.
  StepArray para1, para3, diffusy, gmax, gmaxinc, gmax1vol, grwid, grpearl;
  StepArray via, viwid, vipearl, viinca, viincwid, viincpearl;
  StepArray riagbss, rivincss, riapearlgbss, rivpearlincss;
  StepArray widiareass, widivolss, widinciareass, widincivolss;

  // The pearlite model's records and the simultaneous-transformation
  // bookkeeping, each kept for the run.
  pearlite::PearlState pearlst;
  SimTrans sim;
};

// The kinetics program, reading its answers from `in`, its bookkeeping
// summing the boundary planes in the given order (both give the same bits;
// the build's default unless told otherwise).
// Returns at the normal end; a bad cooling mode or an answer the model
// cannot run with stops the program with a non-zero status.
void vornak(Variant variant, plat::Input& in, SimOrder order = default_sim_order);

// Temperature (degC) at the end of a step of length dtime (s) of natural
// weld cooling from highstep towards the interpass temperature tempintp:
// the exact solution of dT/dt = -(c1/heatin)(T - tempintp)^c2 over the step.
double flowstep(double highstep, double dtime, double heatin, double c1, double c2,
                double tempintp);

// Linear interpolation in a report table: result = the ordinate at x on the
// first interval of consecutive rows whose abscissas bracket x (both ends
// included) and differ; left as it was when no interval brackets x.
void interpol(const ReportTable& ordinate, const ReportTable& abscissa, double x, double& result);

// The constants the program sets before its dialogue: the number after the
// banner title, pi, the gas, Boltzmann's and Planck's constants, Avogadro's
// number, the density of steel, the aspect ratios, the total volume, the
// ferrite's carbon and the pearlite to ferrite nucleation ratio.
void set_constants(RunState& st);

// Length of step i2 (s), 4 % longer than the step before, and 25 times
// shorter while the pearlite counter stands at 1; its start and end time.
void step_length(RunState& st);

// The step temperature (degC, and K in abstemp) by the cooling mode: the mean
// of the temperatures at the start and the end of the step in natural and
// linear cooling, the hold temperature in an isothermal hold.
void step_temperature(RunState& st);

// How a step of the ferrite stage ended when its result cannot be carried
// further: its extended growth would have transformed more than the
// austenite left, the carbon of the remaining austenite came out impossible,
// or its fractions are not numbers. `value` is the transformed total or the
// carbon (wt%) that the step would have given.
struct EarlyEnd {
  enum class Why { none, total_past_one, carbon_out_of_range, not_a_number };
  Why why = Why::none;
  double value = 0.0;
};

// Highest carbon (weight fraction, 2.0 wt%) that the remaining austenite can
// hold within the model; a mass balance beyond it, below 0 or not a number
// ends the ferrite stage.
inline constexpr double cinf_highest = 0.02;

// The finish tests of the step (the martensite start, a transformed fraction
// of 0.998, 0.998 of the lever-rule fraction without pearlite); in a step
// that does not finish, the carbon of the remaining austenite by mass
// balance and the analytic comparison's theory. A mass-balance carbon that
// is not a number, below 0 or above 2.0 wt% finishes the step instead, with
// the carbon of the step before; the result then says so. In the analytic
// comparison, which sets the carbon back to the steel's in every step, only
// a carbon that is not a number does.
EarlyEnd finish_tests(RunState& st);

// What a step's rows and the ferrite-stage result are written from: the time
// and step temperature, the six real fractions and their totals, the
// martensite-step fraction, the remaining austenite's carbon and the theory.
// step_fields lists them in that order; the first ten must be finite.
inline constexpr double RunState::*step_fields[] = {
    &RunState::time,          &RunState::trantemp,      &RunState::vareal,
    &RunState::vwidreal,      &RunState::vpearlreal,    &RunState::varealinc,
    &RunState::vwidrealinc,   &RunState::vpearlrealinc, &RunState::vtotferrite,
    &RunState::percentrans,   &RunState::vtotareal,     &RunState::vtotwidreal,
    &RunState::vtotpearlreal, &RunState::vmartretaus,   &RunState::cinf,
    &RunState::carb,          &RunState::theory};
inline constexpr int finite_fields = 10;
using StepValues = std::array<double, std::size(step_fields)>;
StepValues step_values(const RunState& st);
void restore_step_values(RunState& st, const StepValues& v);

// True when the step's time, temperature and real fractions are all finite.
bool step_is_finite(const RunState& st);

// A step whose extended increments would transform more than the austenite
// left (a total past 1): the increments of the six real fractions over
// `before`, the previous step's values, are scaled by one common factor so
// that the total is 1 (to the last bit at most, never above it, and never
// leaving the ferrite and pearlite above 1 together), the split between the
// phases in the step kept; the totals follow.
void scale_to_austenite(RunState& st, const StepValues& before);

// What follows the bookkeeping in a step, given the values of the step
// before: a step whose values are not all finite is reported as such and
// left for the caller to drop (nothing else is done); a total past 1 is
// scaled to the austenite left; then the finish tests and the mass balance.
// Returns how the step ended early, if it did.
EarlyEnd settle_step(RunState& st, const StepValues& before);

// A temperature (degC) for a message line with the given decimals and unit:
// "508.9 C", "612.34 degC".
std::string celsius(double t, int decimals = 1, const char* unit = "C");

// The screen line that says why the ferrite stage ended early at step i2.
std::string early_end_line(const RunState& st, const EarlyEnd& end);

// Raises the step's ferrite fractions, their totals and its growth constants,
// diffusivity, boundary rates and growth rates to at least 1e-100, the
// floor below which the model takes nothing to have formed; the pearlite
// fractions and a value that is not a number are left as they are.
void floor_step(RunState& st);

// The step's interface compositions, mean diffusivity, growth constants,
// driving forces, displacive-start tests, Widmanstätten and pearlite carbon
// limits and the martensite-start test of the remaining austenite, at the
// step temperature. Sets mtick; returns true when the remaining austenite is
// below its martensite start, when the step transforms no further.
bool interface_and_driving_forces(RunState& st);

// The step's nucleation rates at boundaries and inclusions and the rate and
// growth arrays that the bookkeeping takes, at element i2.
void nucleation_rates(RunState& st);

// True when the selector ith (1 to 6) turns the analytic comparison on.
bool comparison_on(int ith);

// Analytic comparison, selector ith 1 to 6 (any other value: nothing): the
// chosen reaction alone with step 1's rate and growth constants, the others
// set to 0, and the austenite's carbon back to the steel's.
void analytic_reset(RunState& st);

// The closed-form fraction of the chosen reaction at the end of the step,
// into theory.
void analytic_theory(RunState& st);

// Covered fraction of a boundary plane at the reduced distance x from the
// boundary: allotriomorphs thickening parabolically (funcparab: rate i per
// m^2 and s, aspect ratio eta, constant alpha, diffusivity d in m^2/s),
// plates lengthening linearly (funcplate) and pearlite discs growing
// linearly (funclindisc), g in m/s, all at time t (s).
double funcparab(double x, double i, double eta, double alpha, double d, double t);
double funcplate(double x, double eta, double i, double g, double t);
double funclindisc(double x, double eta, double i, double g, double t);

// The outputs: GBINCSIM.DAT's header and rows, the seven-value record of
// zelk1.tmp and the screen, its end record, outvornak.dat, and the screen's
// banner, heads and closing.
void write_gbincsim_header(plat::Output& out);
void write_gbincsim_row(plat::Output& out, const RunState& st);
plat::Record history_record(const RunState& st);
plat::Record history_end_record();
void write_outvornak(const RunState& st);
void write_banner(plat::Output& out, double aver);
void write_heads(plat::Output& out);
void write_closing(plat::Output& out);

}  // namespace kinetics
