// Nucleation rates of the step: classical nucleation of allotriomorphic
// ferrite at grain boundaries (per m^2 of boundary) and at inclusions (per
// m^3), damped by an incubation factor; pearlite as a fixed fraction of
// them; Widmanstätten ferrite at both sites; and the rate and growth arrays
// that the bookkeeping takes.
#include <cmath>
#include <limits>

#include "kinetics/constants.hpp"
#include "kinetics/displacive.hpp"
#include "kinetics/platetip.hpp"
#include "kinetics/vornak.hpp"
#include "platform/program.hpp"
#include "thermo/powers.hpp"

namespace kinetics {

namespace {

constexpr double iron_atom_mass = 1.6605e-27 * 55.85;  // kg
constexpr double ferrite_lattice = 2.87e-10;           // m
constexpr double exponent_floor = -610.0;  // below it a rate is taken as exactly 0
constexpr double trivedi_tolerance = 1e-6;  // m/s, a smaller negative tip rate counts as 0

}  // namespace

void nucleation_rates(Nucleation& nuc, StepArrays& arr, const Answers& ans,
                      const Constants& model, const Step& step, const Interface& ifc) {
  using thermo::pow2, thermo::pow3;
  const int i2 = step.i2;
  const double sigma = ans.ufafenergy;
  const double kt = model.bolt * step.abstemp;

  // driving force per volume of ferrite: J/mol -> J per iron atom -> J/m^3
  arr.gmax1vol[i2] = (arr.gmax[i2] / model.na) * model.densteel / iron_atom_mass;
  const double g = arr.gmax1vol[i2];

  // barriers of the homogeneous, boundary and inclusion nucleus (J)
  nuc.aebhomog = (16.0 * model.pi / 3.0) * pow3(sigma) / pow2(g);
  nuc.aebgb = ans.shapegb * nuc.aebhomog;
  nuc.aebinc = ans.shapeinc * nuc.aebhomog;

  // inclusions per m^3, effective sites and their surface per m^3; the
  // sphere factor is formed in single precision
  const float sphere = (4.0f / 3.0f) * pi_inclusion_single;
  nuc.noinc1vol = ans.vincfrac / (sphere * pow3(ans.diamean / 2.0));
  nuc.rincsites1vol = nuc.noinc1vol * ans.actfracinc;
  nuc.totincarea1vol = nuc.noinc1vol * 4.0 * pi_inclusion * pow2(ans.diamean / 2.0);

  // boundary sites per m^2
  nuc.gbsites1area = ans.frac / pow2(ferrite_lattice);

  // steady rates with the attempt frequency kT/h
  nuc.etgb = -(nuc.aebgb + ans.qq) / kt;
  nuc.etinc = -(nuc.aebinc + ans.qq) / kt;
  arr.rivincss[i2] = nuc.etinc >= exponent_floor
                         ? nuc.rincsites1vol * (kt / model.plan) * std::exp(nuc.etinc)
                         : 0.0;
  arr.riagbss[i2] =
      nuc.etgb >= exponent_floor ? nuc.gbsites1area * (kt / model.plan) * std::exp(nuc.etgb) : 0.0;

  // incubation: the atoms of the critical nucleus gathered through the
  // sites of its surface
  nuc.rcrit = -2.0 * sigma / g;
  nuc.volcrit = 4.0 * model.pi * pow3(nuc.rcrit) / 3.0;
  nuc.volfefer = pow3(ferrite_lattice) / 2.0;
  nuc.ncritvol = nuc.volcrit / nuc.volfefer;
  nuc.onarea = 4.0 * model.pi * pow2(nuc.rcrit) / pow2(ferrite_lattice);
  nuc.difrateatint =
      (kt / model.plan) * nuc.onarea * std::exp(-1000.0 * ans.qmol / (model.gasc * step.abstemp));
  // Without a driving force the nucleus is infinite and nothing nucleates:
  // an endless incubation, so that the damping is 0 and not undefined.
  if (g == 0.0) {
    nuc.timenucinc = std::numeric_limits<double>::infinity();
  } else {
    nuc.timenucinc = pow2(nuc.ncritvol) / (4.0 * nuc.difrateatint);
  }
  nuc.adjust = std::exp(-nuc.timenucinc / step.time);
  arr.riagbss[i2] = arr.riagbss[i2] * nuc.adjust;
  arr.rivincss[i2] = arr.rivincss[i2] * nuc.adjust;

  // Widmanstätten ferrite at boundaries (the mean intercept is the grain
  // size) and at inclusions, without incubation
  wsnucrate(arr.widiareass[i2], arr.widivolss[i2], ans.obound, step.abstemp, arr.gmax[i2]);
  arr.gmaxinc[i2] = arr.gmax[i2];
  if (nuc.rincsites1vol == 0.0) {
    arr.widinciareass[i2] = 0.0;
    arr.widincivolss[i2] = 0.0;
  } else {
    wsnucrate(arr.widinciareass[i2], arr.widincivolss[i2], nuc.totincarea1vol, step.abstemp,
              arr.gmaxinc[i2]);
  }

  // the rates the bookkeeping takes, switched by the step's flags
  arr.via[i2] = arr.riagbss[i2];
  arr.riapearlgbss[i2] = ifc.pearltick ? model.modnucpearl * arr.riagbss[i2] : 0.0;
  arr.vipearl[i2] = arr.riapearlgbss[i2];
  arr.viwid[i2] = ifc.wtickn ? arr.widiareass[i2] : 0.0;
  arr.viinca[i2] = arr.rivincss[i2];
  arr.rivpearlincss[i2] = ifc.pearltick ? model.modnucpearl * arr.rivincss[i2] : 0.0;
  arr.viincpearl[i2] = arr.rivpearlincss[i2];
  arr.viincwid[i2] = ifc.wtickn ? arr.widincivolss[i2] : 0.0;
  arr.grpearl[i2] = ifc.pearltick ? ifc.vel : 0.0;

  // plate lengthening below the Widmanstätten carbon limit
  if (!ifc.wtickg) {
    arr.grwid[i2] = 0.0;
  } else {
    // the tip's diffusivities take the C-C energy of the remaining austenite
    nuc.cmolres = ifc.dc[thermo::C];
    progc(nuc.vmax, step.trantemp, ifc.xmaxwid, ifc.w, ifc.w, nuc.cmolres);
    if (nuc.vmax < 0.0) {
      if (std::fabs(nuc.vmax) > trivedi_tolerance) {
        plat::screen().put(plat::List().a("ERROR - TRIVEDI"));
        plat::pause();
      } else {
        nuc.vmax = 0.0;
      }
    }
    arr.grwid[i2] = nuc.vmax;
  }
}

}  // namespace kinetics
