// The kinetics program: allotriomorphic ferrite, Widmanstätten ferrite and
// pearlite forming together from austenite on cooling (natural cooling of a
// weld, linear cooling or an isothermal hold), each nucleated at grain
// boundaries and at inclusions. Its answers come from standard input; it
// writes the per-step table GBINCSIM.DAT, the history zelk1.tmp, the
// ferrite-stage result outvornak.dat and a table on the screen.
//
// All working values of the run live in one state, zero at the start, that
// carries from step to step, in parts: the answers, the model's constants,
// the thermodynamic report, the step, the interface and driving forces,
// nucleation, the analytic comparison, the per-step arrays, the pearlite
// model's records and the bookkeeping of the simultaneous transformation.
// Each routine of the step takes the parts it writes, then those it reads.
#pragma once

#include <array>
#include <iterator>
#include <string>

#include "chainfiles/zelk1.hpp"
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

// The answers of the dialogue in the units they are asked in (two of them
// converted in place), and what the model takes from them before the first
// step.
struct Answers {
  thermo::Composition c;   // the steel, wt%, never converted
  double timestepinitial;  // s, the first step's length before its growth
  int inosteps;            // steps at most
  double ufafenergy;       // J/m^2, austenite-ferrite interfacial energy
  double qmol;             // kJ/mol, activation energy of the transfer of atoms
  double qq;               // the same per atom, J (answered in kJ/mol)
  double shapegb;          // shape factor of the boundary nucleus
  double mli;              // m, prior austenite grain size
  double frac;             // fraction of the boundary sites that nucleate
  double shapeinc;         // shape factor of the inclusion nucleus
  double diamean;          // m, mean inclusion diameter
  double vincfrac;         // volume fraction of inclusions
  double actfracinc;       // fraction of the inclusions that nucleate
  int ith;                 // analytic comparison: 1 to 6 a reaction alone, otherwise none
  int iheat;               // cooling: 1 natural (a weld), 2 linear, 3 isothermal
  double hetin;            // kJ/m, heat input of natural cooling
  double tempintp;         // degC, interpass temperature of natural cooling
  double coolrate;         // linear cooling rate, degC/min as answered, degC/s once converted
  double tempisothermal;   // degC, hold temperature

  // fixed from them before the first step
  double obound;  // 1/m, grain boundary area per unit volume, 2 / mli
  double cbar;    // the steel's carbon, weight fraction
  double c1, c2;  // constants of the natural-cooling law
  double heffic;  // arc efficiency of natural cooling
  double heatin;  // the effective heat input of the cooling law
};

// The model's constants, set before the dialogue.
struct Constants {
  double aver;         // the number after the banner's title
  double pi;           // pi of the kinetics program, pi_kinetics
  double gasc;         // J/(mol K), gas constant of the kinetics program
  double bolt;         // J/K, Boltzmann's constant
  double plan;         // J s, Planck's constant
  double na;           // 1/mol, Avogadro's number
  double densteel;     // kg/m^3, density of steel
  double arwid;        // aspect ratio of Widmanstätten plates
  double ar;           // aspect ratio of allotriomorphs
  double arpearl;      // aspect ratio of pearlite nodules
  double voltot;       // the total volume the fractions are of
  double modnucpearl;  // pearlite nucleation rate over the ferrite rate at the same sites
};

// The thermodynamic report of the steel and what the run takes from it.
struct Report {
  thermo::Composition newec;    // the report's copy of the steel (mole fractions after it)
  double ws, bs, ms;            // degC, Widmanstätten, bainite and martensite start
  ReportTable stctemp;          // degC, the table's temperatures
  ReportTable stxeq;            // paraequilibrium carbon of austenite, mole fraction
  ReportTable stxeq2;           // the same with 50 J/mol stored in the ferrite
  double w, t10, t20, xbar;     // alloy terms of the steel: C-C energy (J/mol), the two
                                // iron terms and the carbon mole fraction
  double maxphtempc, stoptemp;  // degC, the table's top and bottom
  thermo::Composition ec;       // the paraequilibrium Ae3's copy of the steel
  double pae3;                  // degC, paraequilibrium Ae3; 0 when there is none
  double starttemp;             // degC, start of cooling: the lower of pae3 and the top
};

// The step: its number, clock and temperatures, how the run is to end, and
// what the step leaves for the rows and the ferrite-stage result: the real
// fractions and the carbon of the remaining austenite.
struct Step {
  int i2;                      // the step, from 1
  double dtime;                // s, its length
  double pretime, time;        // s, its start and end, from the start of cooling
  double highstep, lowstep;    // degC, start and end temperature in natural cooling
  double highstep2, lowstep2;  // degC, the same in linear cooling
  double trantemp;             // degC, the step temperature
  double abstemp;              // K, the same

  int iflagpearlsoon;  // steps at which the austenite's carbon lay near pearlite's;
                       // while it stands at 1 the steps are 25 times shorter
  bool timestop;       // set once bainite could form: the run ends after the step
  bool ifinish;        // set once a finish test holds: the run ends after the step

  // real fractions of allotriomorphic and Widmanstätten ferrite and pearlite
  // from boundaries and from inclusions
  double vareal, vwidreal, vpearlreal, varealinc, vwidrealinc, vpearlrealinc;
  double vtotferrite;    // all six together
  double percentrans;    // the same in percent of voltot
  double vtotareal, vtotwidreal, vtotpearlreal;  // each phase from both sites
  double vmartretaus;    // the transformed fraction when the austenite reaches its Ms
  double theory;         // the analytic comparison's fraction
  double cinf;           // carbon of the remaining austenite, weight fraction
  double carb;           // the same in wt%, for the rows
  double totcarbferr;    // carbon held by the ferrite, weight fraction; 0 until the first balance
  double stopreac;       // 0.998 of the lever-rule ferrite fraction
};

// The interface and the remaining austenite at the step temperature, and the
// driving forces and tests that the growth of the three phases follows.
struct Interface {
  double xeq;             // interface carbon of austenite, mole fraction
  double cxyy;            // the same, weight fraction
  double cxyx;            // carbon of ferrite, weight fraction
  double peqvolfracferr;  // lever-rule ferrite fraction

  // the carbon grid between the interface and the remaining austenite
  thermo::Composition bc;                   // a grid point's composition
  plat::OneBased<double, grid_points> dif;  // m^2/s, diffusivity at each point, 1 at the interface
  double wdiff;                             // J/mol, C-C energy of a grid point
  double cstartmol, cendmol, cintmol;       // the grid's ends and spacing, mole fractions

  thermo::Composition dc;    // the remaining austenite (mole fractions after conversion)
  double w, t10, t20, xbar;  // its alloy terms, as those of the report
  double fpro;               // J/mol, driving force of paraequilibrium ferrite
  double fto;                // J/mol, free-energy change without partition

  bool wtickn;       // Widmanstätten ferrite nucleates in the step
  bool btickn;       // bainite could form at the step temperature
  bool widgo;        // set from the first step with wtickn on: plates may lengthen
  bool wtickg;       // the plates lengthen in the step
  double xmaxwid;    // carbon limit of Widmanstätten growth, mole fraction
  double cxmaxwid;   // the same, weight fraction
  double vel;        // m/s, pearlite growth rate
  double cxminpear;  // carbon from which pearlite grows, weight fraction
  bool pearltick;    // pearlite nucleates and grows in the step
  double xms;        // carbon of the martensite test, mole fraction
  double martenste;  // J/mol, free-energy change that martensite needs
  bool mtick;        // the remaining austenite is below its martensite start
};

// Nucleation at grain boundaries and at inclusions in the step.
struct Nucleation {
  double aebhomog, aebgb, aebinc;  // J, barriers of the homogeneous, boundary and inclusion nucleus
  double noinc1vol;                // 1/m^3, inclusions per volume
  double rincsites1vol;            // 1/m^3, the inclusions that nucleate
  double totincarea1vol;           // 1/m, inclusion surface per volume
  double gbsites1area;             // 1/m^2, boundary sites per area
  double etgb, etinc;              // exponents of the boundary and inclusion rates
  double rcrit;                    // m, critical nucleus radius
  double volcrit;                  // m^3, its volume
  double volfefer;                 // m^3, volume of an iron atom of ferrite
  double ncritvol;                 // atoms in the critical nucleus
  double onarea;                   // sites on its surface
  double difrateatint;             // 1/s, rate at which atoms join it
  double timenucinc;               // s, incubation time
  double adjust;                   // damping of the rates by the incubation
  double vmax;                     // m/s, plate-tip velocity
  double cmolres;                  // carbon of the remaining austenite for it, mole fraction
};

// The analytic comparison's working values.
struct Analytic {
  double valphaext;  // extended fraction of the boundary layer
  double newval;     // exponent of the inclusion cases
  double sum;        // the plane integral
};

// The per-step arrays, element i2 written in step i2.
struct StepArrays {
  StepArray para1, para3;   // one- and three-dimensional parabolic growth constants
  StepArray diffusy;        // m^2/s, mean carbon diffusivity
  StepArray gmax, gmaxinc;  // J/mol, nucleation driving force at boundaries and inclusions
  StepArray gmax1vol;       // J/m^3, the same per volume of ferrite
  StepArray grwid;          // m/s, plate lengthening rate
  StepArray grpearl;        // m/s, pearlite growth rate
  // nucleation rates that the bookkeeping takes: allotriomorphs, plates and
  // pearlite at boundaries (1/(m^2 s)) and at inclusions (1/(m^3 s))
  StepArray via, viwid, vipearl, viinca, viincwid, viincpearl;
  // the model's own rates: allotriomorphs at boundaries and inclusions,
  // pearlite at both, Widmanstätten ferrite per boundary area and volume and
  // per inclusion area and volume
  StepArray riagbss, rivincss, riapearlgbss, rivpearlincss;
  StepArray widiareass, widivolss, widinciareass, widincivolss;
};

// The pearlite model's records, kept for the run, and its answers in the step.
struct Pearlite {
  pearlite::PearlState records;
  pearlite::PearlResult result;
};

// The run state of the kinetics program, in its parts. Value-initialise it
// (all zero) and keep it for the whole run.
struct RunState {
  Answers answers;
  Constants constants;
  Report report;
  Step step;
  Interface interface;
  Nucleation nucleation;
  Analytic analytic;
  StepArrays arrays;
  Pearlite pearlite;
  SimTrans sim;  // the simultaneous-transformation bookkeeping
};

// The kinetics program, reading its answers from `in` in the order of the
// answer file inpvornak.dat (chainfiles/inpvornak.hpp), its bookkeeping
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
// number, the density of steel, the aspect ratios, the total volume and the
// pearlite to ferrite nucleation ratio.
void set_constants(Constants& model);

// Length of step i2 (s), 4 % longer than the step before, and 25 times
// shorter while the pearlite counter stands at 1; its start and end time.
void step_length(Step& step, const Answers& ans);

// The step temperature (degC, and K in abstemp) by the cooling mode: the mean
// of the temperatures at the start and the end of the step in natural and
// linear cooling, the hold temperature in an isothermal hold.
void step_temperature(Step& step, const Answers& ans, const Report& rep);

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
EarlyEnd finish_tests(Step& step, Analytic& cmp, const Answers& ans, const Constants& model,
                      const Interface& ifc, const StepArrays& arr);

// What a step's rows and the ferrite-stage result are written from: the time
// and step temperature, the six real fractions and their totals, the
// martensite-step fraction, the remaining austenite's carbon and the theory.
// step_fields lists them in that order; the first ten must be finite.
inline constexpr double Step::*step_fields[] = {
    &Step::time,          &Step::trantemp,      &Step::vareal,        &Step::vwidreal,
    &Step::vpearlreal,    &Step::varealinc,     &Step::vwidrealinc,   &Step::vpearlrealinc,
    &Step::vtotferrite,   &Step::percentrans,   &Step::vtotareal,     &Step::vtotwidreal,
    &Step::vtotpearlreal, &Step::vmartretaus,   &Step::cinf,          &Step::carb,
    &Step::theory};
inline constexpr int finite_fields = 10;
using StepValues = std::array<double, std::size(step_fields)>;
StepValues step_values(const Step& step);
void restore_step_values(Step& step, const StepValues& v);

// True when the step's time, temperature and real fractions are all finite.
bool step_is_finite(const Step& step);

// A step whose extended increments would transform more than the austenite
// left (a total past 1): the increments of the six real fractions over
// `before`, the previous step's values, are scaled by one common factor so
// that the total is 1 (to the last bit at most, never above it, and never
// leaving the ferrite and pearlite above 1 together), the split between the
// phases in the step kept; the totals follow.
void scale_to_austenite(Step& step, const Constants& model, const StepValues& before);

// What follows the bookkeeping in a step, given the values of the step
// before: a step whose values are not all finite is reported as such and
// left for the caller to drop (nothing else is done); a total past 1 is
// scaled to the austenite left; then the finish tests and the mass balance.
// Returns how the step ended early, if it did.
EarlyEnd settle_step(Step& step, Analytic& cmp, const Answers& ans, const Constants& model,
                     const Interface& ifc, const StepArrays& arr, const StepValues& before);

// A temperature (degC) for a message line with the given decimals and unit:
// "508.9 C", "612.34 degC".
std::string celsius(double t, int decimals = 1, const char* unit = "C");

// The screen line that says why the ferrite stage ended early at step i2.
std::string early_end_line(const Step& step, const EarlyEnd& end);

// Raises the step's ferrite fractions, their totals and its growth constants,
// diffusivity, boundary rates and growth rates to at least 1e-100, the
// floor below which the model takes nothing to have formed; the pearlite
// fractions and a value that is not a number are left as they are.
void floor_step(Step& step, StepArrays& arr);

// The step's interface compositions, mean diffusivity, growth constants,
// driving forces, displacive-start tests, Widmanstätten and pearlite carbon
// limits and the martensite-start test of the remaining austenite, at the
// step temperature; the carbon of the remaining austenite is the steel's in
// step 1. Sets mtick; returns true when the remaining austenite is below its
// martensite start, when the step transforms no further.
bool interface_and_driving_forces(Interface& ifc, Step& step, StepArrays& arr, Pearlite& pl,
                                  const Answers& ans, const Constants& model, const Report& rep);

// The step's nucleation rates at boundaries and inclusions and the rate and
// growth arrays that the bookkeeping takes, at element i2.
void nucleation_rates(Nucleation& nuc, StepArrays& arr, const Answers& ans,
                      const Constants& model, const Step& step, const Interface& ifc);

// True when the selector ith (1 to 6) turns the analytic comparison on.
bool comparison_on(int ith);

// Analytic comparison, selector ith 1 to 6 (any other value: nothing): the
// chosen reaction alone with step 1's rate and growth constants, the others
// set to 0, and the austenite's carbon back to the steel's.
void analytic_reset(Step& step, StepArrays& arr, const Answers& ans);

// The closed-form fraction of the chosen reaction at the end of the step,
// into theory.
void analytic_theory(Step& step, Analytic& cmp, const Answers& ans, const Constants& model,
                     const StepArrays& arr);

// Covered fraction of a boundary plane at the reduced distance x from the
// boundary: allotriomorphs thickening parabolically (funcparab: rate i per
// m^2 and s, aspect ratio eta, constant alpha, diffusivity d in m^2/s),
// plates lengthening linearly (funcplate) and pearlite discs growing
// linearly (funclindisc), g in m/s, all at time t (s).
double funcparab(double x, double i, double eta, double alpha, double d, double t);
double funcplate(double x, double eta, double i, double g, double t);
double funclindisc(double x, double eta, double i, double g, double t);

// The outputs: GBINCSIM.DAT's header and rows, the step's record of the
// history zelk1.tmp and the screen table, outvornak.dat, and the screen's
// banner, heads and closing.
void write_gbincsim_header(plat::Output& out);
void write_gbincsim_row(plat::Output& out, const Step& step);
chainfiles::Zelk1Record history_record(const Step& step);
void write_outvornak(const Step& step);
void write_banner(plat::Output& out, double aver);
void write_heads(plat::Output& out);
void write_closing(plat::Output& out);

}  // namespace kinetics
