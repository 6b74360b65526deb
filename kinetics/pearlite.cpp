#include "kinetics/pearlite.hpp"

#include <cmath>

#include "kinetics/diffusivity.hpp"
#include "thermo/constants.hpp"

namespace kinetics::pearlite {

double vd(double c1, double c2, double c3, double sc, double d, double s) {
  const double a = 0.72;
  const double sa = 7.0 * s / 8.0;  // ferrite share of the spacing
  const double scem = s / 8.0;      // cementite share of the spacing
  const double ccem = cementite_carbon;
  return (d / a) * (s * s) / (sa * scem) * (c1 - c2) / (ccem - c3) * (1.0 / s) * (1.0 - sc / s);
}

double vbd(double t, double c1, double c2, double sc, double cb, double s, int im) {
  const double r = thermo::r_gas_pearlite;
  // boundary-diffusion pre-factors (cm^3/s) and activation energies (J/mol)
  // of Mn and Cr; no other solute diffuses in this model
  Slots ck{};
  Slots q{};
  ck[Mn] = 1.126e-8;
  ck[Cr] = 2.455e-9;
  q[Mn] = 141178.0;
  q[Cr] = 138516.0;
  const double sa = 7.0 * s / 8.0;
  const double scem = s / 8.0;
  const double kdd = ck[im] * std::exp(-q[im] / (r * t));
  return 12.0 * kdd / (sa * scem) * (c1 - c2) / cb * (1.0 - sc / s);
}

void pearl(PearlState& st, const PearlInput& in, PearlResult& r) {
  if (in.isample < 1) return;
  st.ctemp = in.ti;
  st.t = st.ctemp + thermo::kelvin_offset;
  const double t = st.t;
  Slots& x = st.x;
  Slots& y = st.y;
  const Trans& tr = st.trans;
  const Hill& h = st.hill;

  // records of the austenite; the interaction energy is that of the steel as
  // it is, without the trace that a steel without solute carries in the
  // records
  const Slots steel = {in.c[C], in.c[Si], in.c[Mn], in.c[Ni], in.c[Cr], in.c[Mo], in.c[Cu], 0.0};
  fill_trans(steel, st.trans, st.im);
  const int im = st.im;
  pearlomega(steel, st.w);
  fill_hill(t, st.hill);

  // paraequilibrium corners
  st.peqga = peqga0(t, x, y, im, h, tr);
  r.px1ga = x[C];
  r.px2ga = x[im];
  r.px1ag = y[C];
  r.px2ag = y[im];
  st.peqgc = peqgc0(t, x, y, im, h, tr);
  r.px1gc = x[C];
  r.px2gc = x[im];
  r.px1cg = cementite_carbon;
  r.px2cg = y[im];

  // critical spacing from the undercooling below 1000 K (taken with 273.15, not 273.0),
  // and the actual spacing, whose inverse in 1/um is linear in the
  // temperature and in the steel's Mn and Cr contents (wt%; the trace of a
  // steel without solute does not count here)
  r.sc = (600.0 * 2.0 * 1000.0) / 6.09e9 /
         (1000.0 - (st.ctemp + thermo::kelvin_offset_ae3_spacing));
  r.s = 1e-4 / (127.351 - 0.17368 * st.ctemp - 4.9195 * steel[Mn] + 1.7868 * steel[Cr]);

  // carbon diffusivity about the mean of the two austenite corners
  st.m = (r.px1ga + r.px1gc) / 2.0;
  st.d = diff(t, st.m, 1.001 * st.m, st.w);
  r.vel1 = in.jpearl == 1 ? vd(r.px1ga, r.px1gc, r.px1ag, r.sc, st.d, r.s) : 0.0;

  const double e11 = h.epsg[C][C];
  const double e1j = h.epsg[C][im];
  st.activ = acg0(t, tr.xmol[C], tr.xmol[im], e11, e1j);

  // austenite/ferrite local equilibrium: without partitioning while its
  // austenite solute lies below that of the bulk carbon activity
  st.npga = npga0(t, x, y, im, h, tr);
  st.x1ganp = x[C];
  st.x2ganp = x[im];
  st.x1agnp = y[C];
  st.x2agnp = y[im];
  st.x2transga = x2ac0(t, st.x1ganp, st.activ, e11, e1j);
  st.eqga = {SearchEnd::converged, 0};
  if (st.x2ganp < st.x2transga) {
    r.x1ga = st.x1ganp;
    r.x2ga = st.x2ganp;
    r.x1ag = st.x1agnp;
    r.x2ag = st.x2agnp;
  } else {
    st.eqga = eqga0(t, x, y, st.activ, im, h, tr);
    r.x1ga = x[C];
    r.x2ga = x[im];
    r.x1ag = y[C];
    r.x2ag = y[im];
  }

  // austenite/cementite local equilibrium: without partitioning while its
  // austenite solute lies above that of the bulk carbon activity
  st.npgc = npgc0(t, x, y, im, h, tr);
  st.x1gcnp = x[C];
  st.x2gcnp = x[im];
  st.x1cgnp = cementite_carbon;
  st.x2cgnp = y[im];
  st.x2transgc = x2ac0(t, st.x1gcnp, st.activ, e11, e1j);
  st.eqgc = {SearchEnd::converged, 0};
  if (st.x2gcnp > st.x2transgc) {
    r.x1gc = st.x1gcnp;
    r.x2gc = st.x2gcnp;
    r.x1cg = cementite_carbon;
    r.x2cg = st.x2cgnp;
  } else {
    st.eqgc = eqgc0(t, x, y, st.activ, im, h, tr);
    r.x1gc = x[C];
    r.x2gc = x[im];
    r.x1cg = cementite_carbon;
    r.x2cg = y[im];
  }

  r.vel2 = in.jpearl == 1 ? vbd(t, r.x2ga, r.x2gc, r.sc, tr.xmol[im], r.s, im) : 0.0;
}

}  // namespace kinetics::pearlite
