// inpvornak.dat: the kinetics program's answers, written by the preparation
// program and read by vornak3 (or vornak2) on standard input as the answers
// to its questions, one a line in the order it asks them: the seven contents
// (lines 1 to 7, answered to the composition dialogue), the thirteen answers
// of vornak_questions (lines 8 to 20), then those of the cooling mode's
// questions (lines 21 and 22 under natural cooling, line 21 otherwise).
// Free format: a real in double or in single precision, an integer as an
// integer.
#pragma once

#include <span>

#include "chainfiles/common.hpp"
#include "platform/textio.hpp"

namespace chainfiles {

inline constexpr const char* inpvornak_file = "inpvornak.dat";

// A real answer and the precision it is written in: double (17 significant
// digits) or single (9), so that it reads back exactly in its precision. A
// real in single precision holds a single-precision value.
enum class Precision { double_precision, single_precision };
struct Real {
  double value = 0.0;
  Precision precision = Precision::double_precision;
};
inline constexpr Real in_double(double v) { return {v, Precision::double_precision}; }
inline constexpr Real in_single(float v) { return {v, Precision::single_precision}; }

struct InpVornak {
  Contents c{};       // wt%
  Real timestep;      // s, the first step's length
  int steps = 0;      // steps at most
  Real interfacial;   // J/m2, austenite-ferrite interfacial energy
  Real activation;    // kJ/mol, activation energy for the transfer of atoms
  Real shapegb;       // shape factor of boundary nucleation
  Real grain;         // m, prior austenite grain size
  Real frac;          // fraction of effective boundary sites
  Real shapeinc;      // shape factor of nucleation on an inclusion
  Real diamean;       // m, mean inclusion diameter
  Real vincfrac;      // total volume fraction of inclusions
  Real actfracinc;    // fraction of effective inclusions
  int ith = 0;        // analytic comparison, 0 for none
  int iheat = 0;      // cooling: 1 natural, 2 linear, 3 isothermal
  Real heat_input;    // kJ/m, total heat input of natural cooling
  Real interpass;     // degC, interpass temperature of natural cooling
  Real linear_rate;   // degC/min, linear cooling rate
  Real isothermal;    // degC, isothermal temperature
};

// The kinetics program's answers after the composition.
enum class VornakAnswer {
  timestep, steps, interfacial, activation, shapegb, grain, frac, shapeinc, diamean, vincfrac,
  actfracinc, ith, iheat, heat_input, interpass, linear_rate, isothermal
};

// A question of the kinetics program: the answer it asks for, its prompt
// (written after one blank), and the answer's place in InpVornak: a real or
// an integer.
struct VornakQuestion {
  VornakAnswer answer;
  const char* prompt;
  Real InpVornak::*real;
  int InpVornak::*integer;
};

// Lines 8 to 20, in the order asked and written.
inline constexpr VornakQuestion vornak_questions[] = {
    {VornakAnswer::timestep, "Initial time step (s) ?", &InpVornak::timestep, nullptr},
    {VornakAnswer::steps, "Maximum number of iterations allowed ?", nullptr, &InpVornak::steps},
    {VornakAnswer::interfacial, "Austenite-ferrite interfacial energy (J/m**2) ?",
     &InpVornak::interfacial, nullptr},
    {VornakAnswer::activation, "Activation energy for transfer of atoms (J/mole) ?",
     &InpVornak::activation, nullptr},
    {VornakAnswer::shapegb, "Recon. shape factor - boundary nucleation ?", &InpVornak::shapegb,
     nullptr},
    {VornakAnswer::grain, "Equiaxed prior austenite grain size (m) ?", &InpVornak::grain, nullptr},
    {VornakAnswer::frac, "Fraction of effective boundary sites ?", &InpVornak::frac, nullptr},
    {VornakAnswer::shapeinc, "Recon. shape factor - nucleation on an inclusion ?",
     &InpVornak::shapeinc, nullptr},
    {VornakAnswer::diamean, "Mean inclusion diameter (m) ?", &InpVornak::diamean, nullptr},
    {VornakAnswer::vincfrac, "Total volume fraction of inclusions ?", &InpVornak::vincfrac,
     nullptr},
    {VornakAnswer::actfracinc, "Fraction of effective inclusions ?", &InpVornak::actfracinc,
     nullptr},
    {VornakAnswer::ith, "Analytical comparison - advanced use (0=NO) ?", nullptr, &InpVornak::ith},
    {VornakAnswer::iheat, "Cooling (1=natural, 2=linear ,3=isothermal) ?", nullptr,
     &InpVornak::iheat},
};

// The questions of the cooling mode iheat, from line 21: natural cooling
// (1) two, linear (2) and isothermal (3) one; none for another mode.
std::span<const VornakQuestion> cooling_questions(int iheat);

// The contents, the thirteen answers and those of the cooling mode `iheat`
// (none for a mode other than 1, 2 or 3), one a line.
void write_inpvornak(plat::Output& out, const InpVornak& a);

// The whole file as written: one free-format read a line without exits (a
// failure ends the run with a message naming the input and the line), each
// real read in the precision that `a` holds for it, which must be the
// writer's. A null value leaves its member as it stands. (The kinetics
// program reads every real answer in double precision, and the contents
// through its composition dialogue.)
void read_inpvornak(plat::Input& in, InpVornak& a);

}  // namespace chainfiles
