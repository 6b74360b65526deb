// The state of the ferrite/austenite interface and of the remaining austenite
// at the step temperature, and what the growth of the three phases follows
// from: interface and ferrite carbon, the lever rule, a diffusivity averaged
// over the carbon range ahead of the interface, parabolic growth constants,
// driving forces, the displacive-start tests, the Widmanstätten and pearlite
// carbon limits and the martensite start of the remaining austenite.
#include <cmath>

#include "kinetics/diffusivity.hpp"
#include "kinetics/stepphysics.hpp"
#include "kinetics/vornak.hpp"
#include "thermo/activity.hpp"
#include "thermo/nopartition.hpp"
#include "thermo/omega.hpp"
#include "thermo/powers.hpp"
#include "thermo/report.hpp"

namespace kinetics {

namespace {

constexpr int grid_intervals = grid_points - 1;  // icarbon
constexpr int repair_back = 5;  // points back to the value that repairs a negative diffusivity
constexpr double widmste = -50.0;   // J/mol, driving force Widmanstätten ferrite needs
constexpr double bainste = -400.0;  // J/mol, driving force bainite needs
constexpr double xms_cap = 0.0594;  // carbon mole fraction above which Ms no longer falls

// The diffusivity (m^2/s) at each point of the carbon grid from the
// interface carbon cxyy (point 1) to the remaining austenite's cinf (point
// 51), weight fractions, with the steel's Si, Mn and Ni and no Mo, Cr or V.
// A negative value flattens itself and the four before it to the value five
// points back; among the first five points, where there is none, the points
// up to it take the first non-negative value of the grid before it, or 0
// when there is none.
void diffusivity_grid(RunState& st) {
  using namespace thermo;
  double cint = (st.cxyy - st.cinf) / static_cast<double>(grid_intervals);
  for (int k = 1; k <= grid_points; ++k) {
    double xk = st.cxyy - cint * (k - 1);
    st.bc = Composition{100.0 * xk, st.c[Si], st.c[Mn], st.c[Ni], 0.0, 0.0, 0.0, 0.0};
    double xbar = 0.0, t10 = 0.0, t20 = 0.0;
    omega(st.bc, st.wdiff, xbar, t10, t20, 0);
    if (k == 1) st.cstartmol = st.bc[C];
    if (k == grid_points) st.cendmol = st.bc[C];
    double d = 0.0;
    diffus(d, st.bc[C], st.abstemp, st.wdiff);
    st.dif[k] = d * 1e-4;
  }
  for (int k = 1; k <= grid_points; ++k) {
    if (!(st.dif[k] < 0.0)) continue;
    if (k > repair_back) {
      double d = st.dif[k - repair_back];
      for (int j = k - repair_back + 1; j <= k; ++j) st.dif[j] = d;
    } else {
      double d = 0.0;
      for (int j = 1; j < k; ++j) {
        if (st.dif[j] >= 0.0) {
          d = st.dif[j];
          break;
        }
      }
      for (int m = 1; m <= k; ++m) st.dif[m] = d;
    }
  }
}

}  // namespace

bool interface_and_driving_forces(RunState& st) {
  using namespace thermo;
  const int i2 = st.i2;
  double wt = 0.0;

  // interface carbon of austenite and carbon of ferrite, weight fractions
  interpol(st.stxeq, st.stctemp, st.trantemp, st.xeq);
  mftowgt(st.c, st.xeq, wt);
  st.cxyy = wt / 100.0;
  mftowgt(st.c, xalph(st.abstemp), wt);
  st.cxyx = wt / 100.0;
  st.peqvolfracferr = (st.cxyy - st.cbar) / (st.cxyy - st.cxyx);
  if (i2 == 1) st.cinf = st.cbar;

  // mean diffusivity over the grid: the rectangle rule over its carbon span
  // (mole fractions) divided by the span; an empty span takes the one value
  diffusivity_grid(st);
  st.cintmol = (st.cstartmol - st.cendmol) / static_cast<double>(grid_intervals);
  double sum = 0.0;
  for (int k = 1; k <= grid_intervals; ++k) sum = sum + st.dif[k] * st.cintmol;
  if (st.cstartmol == st.cendmol) {
    st.diffusy[i2] = st.dif[1];
  } else {
    st.diffusy[i2] = sum / (st.cstartmol - st.cendmol);
  }

  // Parabolic growth constants, three- and one-dimensional. They need
  // austenite below the interface carbon and above that of ferrite; any
  // other carbon grows nothing.
  if (st.cinf >= st.cxyy || st.cinf <= st.cxyx) {
    st.para3[i2] = 0.0;
    st.para1[i2] = 0.0;
  } else {
    st.para3[i2] = std::sqrt(2.0 * (st.cinf - st.cxyy) / (st.cxyx - st.cinf));
    st.para1[i2] =
        std::sqrt(pow2(st.cinf - st.cxyy) / ((st.cxyx - st.cxyy) * (st.cxyx - st.cinf)));
  }

  // the remaining austenite with all the steel's solutes, and its driving forces
  st.dc = Composition{st.cinf * 100.0, st.c[Si], st.c[Mn], st.c[Ni], st.c[Mo], st.c[Cr], st.c[V],
                      0.0};
  omega(st.dc, st.w, st.xbar, st.t10, st.t20, 0);
  ag(st.dc, st.w, st.t10, st.t20, st.abstemp, st.gmax[i2], st.fpro);

  // free-energy change without partition, never positive
  {
    double w1 = w1_ferrite;
    double h = h_austenite;
    double s = s_austenite;
    double h1 = 0.0, s1 = 0.0;
    ferrite_carbon_terms(st.abstemp, h1, s1);
    double f = energy(st.abstemp, st.t10, st.t20);
    double aj = 1.0 - std::exp(-st.w / (st.gasc * st.abstemp));
    double aj1 = 1.0 - std::exp(-w1 / (st.gasc * st.abstemp));
    st.fto = fto1(h, s, st.dc[C], st.abstemp, st.w, w1, h1, s1, f, aj, aj1);
    if (st.fto > 0.0) st.fto = 0.0;
  }

  dispstart(st.wtickn, widmste, st.abstemp, st.gmax[i2], st.fpro);
  dispstart(st.btickn, bainste, st.abstemp, st.gmax[i2], st.fto);
  if (st.wtickn == 1.0) st.widgo = 1.0;
  if (st.btickn == 1.0) {
    plat::Output& screen = plat::screen();
    screen.put(plat::List().a("WARNING BAINITE FORMATION IS POSSIBLE"));
    screen.put(plat::List().a("THIS IS NOT ALLOWED FOR IN THIS MODEL"));
    screen.put(plat::List().a("Pellowan3 is taking over"));
    st.timestop = 1;
  }

  // Widmanstätten plates grow while the austenite lies below the
  // paraequilibrium carbon with 50 J/mol stored
  if (st.widgo == 1.0) {
    interpol(st.stxeq2, st.stctemp, st.trantemp, st.xmaxwid);
    mftowgt(st.c, st.xmaxwid, wt);
    st.cxmaxwid = wt / 100.0;
    st.wtickg = st.cinf < st.cxmaxwid ? 1.0 : 0.0;
  }

  // Pearlite: the steel's Mo goes in the model's Cr slot and its Cr in the
  // Mo slot on purpose, and no V; the model reads them in its own order.
  pearlite::PearlInput asked{};
  asked.c[pearlite::C] = st.cinf * 100.0;
  asked.c[pearlite::Si] = st.c[Si];
  asked.c[pearlite::Mn] = st.c[Mn];
  asked.c[pearlite::Ni] = st.c[Ni];
  asked.c[pearlite::Cr] = st.c[Mo];
  asked.c[pearlite::Mo] = st.c[Cr];
  asked.c[pearlite::Cu] = 0.0;
  asked.ti = st.trantemp;
  asked.isample = 1;
  asked.ipara = 1;
  asked.jpearl = 1;
  pearlite::PearlResult& p = st.pearlres;
  pearlite::pearl(st.pearlst, asked, p);
  st.vel = 0.01 * p.vel1;
  mftowgt(st.c, p.px1gc, wt);
  st.cxminpear = wt / 100.0;
  if (st.cinf >= 0.93 * st.cxminpear) st.iflagpearlsoon = st.iflagpearlsoon + 1;
  st.pearltick = st.cinf >= st.cxminpear ? 1.0 : 0.0;

  // martensite start of the remaining austenite: the free-energy change
  // that martensite needs at its carbon (J/mol)
  st.xms = st.dc[C] > xms_cap ? xms_cap : st.dc[C];
  st.martenste = martensite_need(st.xms);
  if (st.fto < st.martenste) {
    st.mtick = 1.0;
    plat::screen().put(plat::List().a("BELOW MS TEMPERATURE OF RESIDUAL AUSTENITE"));
    return true;
  }
  st.mtick = 0.0;
  return false;
}

}  // namespace kinetics
