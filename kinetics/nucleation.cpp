// Nucleation rates of the step: classical nucleation of allotriomorphic
// ferrite at grain boundaries (per m^2 of boundary) and at inclusions (per
// m^3), damped by an incubation factor; pearlite as a fixed fraction of
// them; Widmanstätten ferrite at both sites; and the rate and growth arrays
// that the bookkeeping takes.
#include <cmath>
#include <limits>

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

void nucleation_rates(RunState& st) {
  using thermo::pow2, thermo::pow3;
  const int i2 = st.i2;
  const double sigma = st.ufafenergy;
  const double kt = st.bolt * st.abstemp;

  // driving force per volume of ferrite: J/mol -> J per iron atom -> J/m^3
  st.gmax1vol[i2] = (st.gmax[i2] / st.na) * st.densteel / iron_atom_mass;
  const double g = st.gmax1vol[i2];

  // barriers of the homogeneous, boundary and inclusion nucleus (J)
  st.aebhomog = (16.0 * st.pi / 3.0) * pow3(sigma) / pow2(g);
  st.aebgb = st.shapegb * st.aebhomog;
  st.aebinc = st.shapeinc * st.aebhomog;

  // inclusions per m^3, effective sites and their surface per m^3; the
  // sphere factor is formed in single precision
  const float sphere = (4.0f / 3.0f) * 3.141593f;
  st.noinc1vol = st.vincfrac / (sphere * pow3(st.diamean / 2.0));
  st.rincsites1vol = st.noinc1vol * st.actfracinc;
  st.totincarea1vol = st.noinc1vol * 4.0 * 3.141593 * pow2(st.diamean / 2.0);

  // boundary sites per m^2
  st.gbsites1area = st.frac / pow2(ferrite_lattice);

  // steady rates with the attempt frequency kT/h
  st.etgb = -(st.aebgb + st.qq) / kt;
  st.etinc = -(st.aebinc + st.qq) / kt;
  st.rivincss[i2] =
      st.etinc >= exponent_floor ? st.rincsites1vol * (kt / st.plan) * std::exp(st.etinc) : 0.0;
  st.riagbss[i2] =
      st.etgb >= exponent_floor ? st.gbsites1area * (kt / st.plan) * std::exp(st.etgb) : 0.0;

  // incubation: the atoms of the critical nucleus gathered through the
  // sites of its surface
  st.rcrit = -2.0 * sigma / g;
  st.volcrit = 4.0 * st.pi * pow3(st.rcrit) / 3.0;
  st.volfefer = pow3(ferrite_lattice) / 2.0;
  st.ncritvol = st.volcrit / st.volfefer;
  st.onarea = 4.0 * st.pi * pow2(st.rcrit) / pow2(ferrite_lattice);
  st.difrateatint =
      (kt / st.plan) * st.onarea * std::exp(-1000.0 * st.qmol / (st.gasc * st.abstemp));
  // Without a driving force the nucleus is infinite and nothing nucleates:
  // an endless incubation, so that the damping is 0 and not undefined.
  if (g == 0.0) {
    st.timenucinc = std::numeric_limits<double>::infinity();
  } else {
    st.timenucinc = pow2(st.ncritvol) / (4.0 * st.difrateatint);
  }
  st.adjust = std::exp(-st.timenucinc / st.time);
  st.riagbss[i2] = st.riagbss[i2] * st.adjust;
  st.rivincss[i2] = st.rivincss[i2] * st.adjust;

  // Widmanstätten ferrite at boundaries (the mean intercept is the grain
  // size) and at inclusions, without incubation
  wsnucrate(st.widiareass[i2], st.widivolss[i2], st.obound, st.abstemp, st.gmax[i2]);
  st.gmaxinc[i2] = st.gmax[i2];
  if (st.rincsites1vol == 0.0) {
    st.widinciareass[i2] = 0.0;
    st.widincivolss[i2] = 0.0;
  } else {
    wsnucrate(st.widinciareass[i2], st.widincivolss[i2], st.totincarea1vol, st.abstemp,
              st.gmaxinc[i2]);
  }

  // the rates the bookkeeping takes, switched by the step's flags
  st.via[i2] = st.riagbss[i2];
  st.riapearlgbss[i2] = st.pearltick == 1.0 ? st.modnucpearl * st.riagbss[i2] : 0.0;
  st.vipearl[i2] = st.riapearlgbss[i2];
  st.viwid[i2] = st.wtickn == 0.0 ? 0.0 : st.widiareass[i2];
  st.viinca[i2] = st.rivincss[i2];
  st.rivpearlincss[i2] = st.pearltick == 1.0 ? st.modnucpearl * st.rivincss[i2] : 0.0;
  st.viincpearl[i2] = st.rivpearlincss[i2];
  st.viincwid[i2] = st.wtickn == 0.0 ? 0.0 : st.widincivolss[i2];
  st.grpearl[i2] = st.pearltick == 1.0 ? st.vel : 0.0;

  // plate lengthening below the Widmanstätten carbon limit
  if (st.wtickg == 0.0) {
    st.grwid[i2] = 0.0;
  } else if (st.wtickg == 1.0) {
    st.wdiff = st.w;
    st.cmolres = st.dc[thermo::C];
    progc(st.vmax, st.trantemp, st.xmaxwid, st.wdiff, st.w, st.cmolres);
    if (st.vmax < 0.0) {
      if (std::fabs(st.vmax) > trivedi_tolerance) {
        plat::screen().put(plat::List().a("ERROR - TRIVEDI"));
        plat::pause();
      } else {
        st.vmax = 0.0;
      }
    }
    st.grwid[i2] = st.vmax;
  }
}

}  // namespace kinetics
