// The state of the ferrite/austenite interface and of the remaining austenite
// at the step temperature, and what the growth of the three phases follows
// from: interface and ferrite carbon, the lever rule, a diffusivity averaged
// over the carbon range ahead of the interface, parabolic growth constants,
// driving forces, the displacive-start tests, the Widmanstätten and pearlite
// carbon limits and the martensite start of the remaining austenite.
#include <cmath>
#include <span>

#include "kinetics/diffusivity.hpp"
#include "kinetics/displacive.hpp"
#include "kinetics/vornak.hpp"
#include "thermo/activity.hpp"
#include "thermo/conversion.hpp"
#include "thermo/ferritecarbon.hpp"
#include "thermo/nopartition.hpp"
#include "thermo/powers.hpp"
#include "thermo/report.hpp"

namespace kinetics {

namespace {

constexpr int grid_intervals = grid_points - 1;  // icarbon

// The diffusivity (m^2/s) at each point of the carbon grid from the
// interface carbon cxyy (point 1) to the remaining austenite's cinf (point
// 51), weight fractions, with the steel's Si, Mn and Ni and no Mo, Cr or V.
// Once the grid is filled, every negative value in turn is repaired
// (repair_negative): it flattens itself and the four before it to the value
// five points back; among the first five points, where there is none, the
// points up to it take the first non-negative value of the grid before it,
// or 0 when there is none.
void diffusivity_grid(Interface& ifc, const Step& step, const thermo::Composition& c) {
  using namespace thermo;
  double cint = (ifc.cxyy - step.cinf) / static_cast<double>(grid_intervals);
  for (int k = 1; k <= grid_points; ++k) {
    double xk = ifc.cxyy - cint * (k - 1);
    ifc.bc = Composition{100.0 * xk, c[Si], c[Mn], c[Ni], 0.0, 0.0, 0.0, 0.0};
    double xbar = 0.0, t10 = 0.0, t20 = 0.0;
    omega(ifc.bc, ifc.wdiff, xbar, t10, t20, 0);
    if (k == 1) ifc.cstartmol = ifc.bc[C];
    if (k == grid_points) ifc.cendmol = ifc.bc[C];
    double d = 0.0;
    diffus(d, ifc.bc[C], step.abstemp, ifc.wdiff);
    ifc.dif[k] = d * 1e-4;
  }
  // point k of the grid is element k - 1 of the span
  const std::span<double> grid(ifc.dif.data(), grid_points);
  for (int k = 1; k <= grid_points; ++k) {
    if (ifc.dif[k] < 0.0) repair_negative(grid, k - 1);
  }
}

// The displacive-start test as a flag (dispstart gives 1.0 or 0.0).
bool displacive_start(double threshold, double T, double gmax, double df) {
  double tick = 0.0;
  dispstart(tick, threshold, T, gmax, df);
  return tick == 1.0;
}

}  // namespace

bool interface_and_driving_forces(Interface& ifc, Step& step, StepArrays& arr, Pearlite& pl,
                                  const Answers& ans, const Constants& model, const Report& rep) {
  using namespace thermo;
  const int i2 = step.i2;
  double wt = 0.0;

  // interface carbon of austenite and carbon of ferrite, weight fractions
  interpol(rep.stxeq, rep.stctemp, step.trantemp, ifc.xeq);
  mftowgt(ans.c, ifc.xeq, wt);
  ifc.cxyy = wt / 100.0;
  mftowgt(ans.c, xalph(step.abstemp), wt);
  ifc.cxyx = wt / 100.0;
  ifc.peqvolfracferr = (ifc.cxyy - ans.cbar) / (ifc.cxyy - ifc.cxyx);
  if (i2 == 1) step.cinf = ans.cbar;

  // mean diffusivity over the grid: the rectangle rule over its carbon span
  // (mole fractions) divided by the span; an empty span takes the one value
  diffusivity_grid(ifc, step, ans.c);
  ifc.cintmol = (ifc.cstartmol - ifc.cendmol) / static_cast<double>(grid_intervals);
  double sum = 0.0;
  for (int k = 1; k <= grid_intervals; ++k) sum = sum + ifc.dif[k] * ifc.cintmol;
  if (ifc.cstartmol == ifc.cendmol) {
    arr.diffusy[i2] = ifc.dif[1];
  } else {
    arr.diffusy[i2] = sum / (ifc.cstartmol - ifc.cendmol);
  }

  // Parabolic growth constants, three- and one-dimensional. They need
  // austenite below the interface carbon and above that of ferrite; any
  // other carbon grows nothing.
  if (step.cinf >= ifc.cxyy || step.cinf <= ifc.cxyx) {
    arr.para3[i2] = 0.0;
    arr.para1[i2] = 0.0;
  } else {
    arr.para3[i2] = std::sqrt(2.0 * (step.cinf - ifc.cxyy) / (ifc.cxyx - step.cinf));
    arr.para1[i2] =
        std::sqrt(pow2(step.cinf - ifc.cxyy) / ((ifc.cxyx - ifc.cxyy) * (ifc.cxyx - step.cinf)));
  }

  // the remaining austenite with all the steel's solutes, and its driving forces
  const Composition& c = ans.c;
  ifc.dc = Composition{step.cinf * 100.0, c[Si], c[Mn], c[Ni], c[Mo], c[Cr], c[V], 0.0};
  omega(ifc.dc, ifc.w, ifc.xbar, ifc.t10, ifc.t20, 0);
  ag(ifc.dc, ifc.w, ifc.t10, ifc.t20, step.abstemp, arr.gmax[i2], ifc.fpro);

  // free-energy change without partition, never positive
  {
    // aj and aj1 with the program's own gas constant, FTO with the model's
    const double w1 = w1_ferrite;
    const auto [h1, s1, f, aj, aj1] =
        temperature_terms(step.abstemp, ifc.w, w1, ifc.t10, ifc.t20, model.gasc, TermsOf::alloy);
    ifc.fto = fto1(h_austenite, s_austenite, ifc.dc[C], step.abstemp, ifc.w, w1, h1, s1, f, aj,
                   aj1);
    if (ifc.fto > 0.0) ifc.fto = 0.0;
  }

  // the driving forces that Widmanstätten ferrite and bainite need
  ifc.wtickn = displacive_start(ws_driving_force, step.abstemp, arr.gmax[i2], ifc.fpro);
  ifc.btickn = displacive_start(bs_driving_force, step.abstemp, arr.gmax[i2], ifc.fto);
  if (ifc.wtickn) ifc.widgo = true;
  if (ifc.btickn) {
    plat::Output& screen = plat::screen();
    screen.put(plat::List().a("WARNING BAINITE FORMATION IS POSSIBLE"));
    screen.put(plat::List().a("THIS IS NOT ALLOWED FOR IN THIS MODEL"));
    screen.put(plat::List().a("Pellowan3 is taking over"));
    step.timestop = true;
  }

  // Widmanstätten plates grow while the austenite lies below the
  // paraequilibrium carbon with 50 J/mol stored
  if (ifc.widgo) {
    interpol(rep.stxeq2, rep.stctemp, step.trantemp, ifc.xmaxwid);
    mftowgt(ans.c, ifc.xmaxwid, wt);
    ifc.cxmaxwid = wt / 100.0;
    ifc.wtickg = step.cinf < ifc.cxmaxwid;
  }

  // Pearlite: the steel's Mo goes in the model's Cr slot and its Cr in the
  // Mo slot on purpose, and no V; the model reads them in its own order.
  pearlite::PearlInput asked{};
  asked.c[pearlite::C] = step.cinf * 100.0;
  asked.c[pearlite::Si] = ans.c[Si];
  asked.c[pearlite::Mn] = ans.c[Mn];
  asked.c[pearlite::Ni] = ans.c[Ni];
  asked.c[pearlite::Cr] = ans.c[Mo];
  asked.c[pearlite::Mo] = ans.c[Cr];
  asked.c[pearlite::Cu] = 0.0;
  asked.ti = step.trantemp;
  asked.isample = 1;
  asked.ipara = 1;
  asked.jpearl = 1;
  pearlite::PearlResult& p = pl.result;
  pearlite::pearl(pl.records, asked, p);
  ifc.vel = 0.01 * p.vel1;
  mftowgt(ans.c, p.px1gc, wt);
  ifc.cxminpear = wt / 100.0;
  if (step.cinf >= 0.93 * ifc.cxminpear) step.iflagpearlsoon = step.iflagpearlsoon + 1;
  ifc.pearltick = step.cinf >= ifc.cxminpear;

  // martensite start of the remaining austenite: the free-energy change
  // that martensite needs at its carbon (J/mol)
  ifc.xms = ifc.dc[C] > ms_carbon_cap ? ms_carbon_cap : ifc.dc[C];
  ifc.martenste = martensite_need(ifc.xms);
  if (ifc.fto < ifc.martenste) {
    ifc.mtick = true;
    plat::screen().put(plat::List().a("BELOW MS TEMPERATURE OF RESIDUAL AUSTENITE"));
    return true;
  }
  ifc.mtick = false;
  return false;
}

}  // namespace kinetics
