// Pearlite model: spacings, the two growth rates and the whole call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "kinetics/pearlite.hpp"
#include "thermo/composition.hpp"
#include "thermo/conversion.hpp"

namespace {

using namespace kinetics::pearlite;

// The twenty outputs of one call.
using Outputs = PearlResult;

// Calls pearl for the contents c (wt%, pearlite element order) at ti (deg C).
void call(PearlState& st, Outputs& o, const Slots& c, double ti, int isample = 1, int jpearl = 1) {
  pearl(st, {c, ti, isample, 1, jpearl}, o);
}

bool all_finite(const Outputs& o) {
  for (double v :
       {o.px1gc, o.px2gc, o.px1cg, o.px2cg, o.px1ga, o.px2ga, o.px1ag, o.px2ag, o.vel1, o.x1gc,
        o.x2gc,  o.x1cg,  o.x2cg,  o.x1ga,  o.x2ga,  o.x1ag,  o.x2ag,  o.vel2,  o.sc,   o.s}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// 0.8 C, 0.3 Si, 1.0 Mn (wt%), the worked steel.
const Slots steel = {0.8, 0.3, 1.0, 0, 0, 0, 0, 0};

TEST(Rates, WorkedValues) {
  EXPECT_NEAR(vd(0.0548317, 0.0277411, 0.00031792, 2.564012e-6, 1e-8, 1.048273e-5), 9.9286e-4,
              1e-8);
  const double mn = vbd(923.0, 0.0349174, 0.0034124, 2.564012e-6, 0.0098456, 1.048273e-5, Mn);
  EXPECT_NEAR(mn, 2.7816e-4, 1e-8);
  // kdd = 1.15258e-16 cm^3/s for Mn at 923 K
  const double sa = 7.0 * 1.048273e-5 / 8.0;
  const double scem = 1.048273e-5 / 8.0;
  const double shape =
      12.0 / (sa * scem) * (0.0349174 - 0.0034124) / 0.0098456 * (1.0 - 2.564012e-6 / 1.048273e-5);
  const double kdd = mn / shape;
  EXPECT_NEAR(kdd, 1.15258e-16, 1e-21);
  // only Mn and Cr diffuse in the boundary
  for (int j : {Si, Ni, Mo, Cu}) {
    EXPECT_EQ(vbd(923.0, 0.0349174, 0.0034124, 2.564012e-6, 0.0098456, 1.048273e-5, j), 0.0) << j;
  }
  const double cr = vbd(923.0, 0.0349174, 0.0034124, 2.564012e-6, 0.0098456, 1.048273e-5, Cr);
  EXPECT_NEAR(cr / mn,
              2.455e-9 * std::exp(-138516.0 / (8.314 * 923.0)) /
                  (1.126e-8 * std::exp(-141178.0 / (8.314 * 923.0))),
              1e-12);
}

// The whole call at 650 deg C for the worked steel. The mean diffusivity and
// vel1 are those of 300 samples spaced (c1 - c2)/299; the other values are
// the model's worked ones.
TEST(Pearl, WholeCallAt650) {
  PearlState st{};
  Outputs o{};
  call(st, o, steel, 650.0);
  EXPECT_EQ(st.im, Mn);
  EXPECT_EQ(st.t, 923.0);
  struct Stated {
    const char* what;
    double value, stated, unit;
  };
  const Stated table[] = {
      {"w", st.w, 8390.82, 0.01},
      {"px1ga", o.px1ga, 0.0548317, 1e-7},
      {"px2ga", o.px2ga, 0.0097118, 1e-7},
      {"px1ag", o.px1ag, 0.00031792, 1e-8},
      {"px2ag", o.px2ag, 0.0102719, 1e-7},
      {"px1gc", o.px1gc, 0.0277411, 1e-7},
      {"px2gc", o.px2gc, 0.0099901, 1e-7},
      {"px1cg", o.px1cg, 0.25, 0.0},
      {"px2cg", o.px2cg, 0.0102752, 1e-7},
      {"sc", o.sc, 2.564012e-6, 1e-12},
      {"s", o.s, 1.048273e-5, 1e-11},
      {"m", st.m, 0.0412864, 1e-7},
      {"d", st.d, 2.996325e-9, 1e-15},
      {"vel1", o.vel1, 2.974924e-4, 1e-10},
      {"activ", st.activ, 0.0484590, 1e-7},
      {"x2ganp", st.x2ganp, 0.0517727, 1e-7},
      {"x2trans ferrite", st.x2transga, -0.0503120, 1e-7},
      {"x1ga", o.x1ga, 0.0396464, 1e-7},
      {"x2ga", o.x2ga, 0.0349174, 1e-7},
      {"x1ag", o.x1ag, 0.00059552, 1e-8},
      {"x2ag", o.x2ag, 0.0062645, 1e-7},
      {"x2gcnp", st.x2gcnp, 0.0034124, 1e-7},
      {"x2trans cementite", st.x2transgc, -0.0596628, 1e-7},
      {"x1gc", o.x1gc, 0.0272852, 1e-7},
      {"x2gc", o.x2gc, 0.0034124, 1e-7},
      {"x1cg", o.x1cg, 0.25, 0.0},
      {"x2cg", o.x2cg, 0.0098456, 1e-7},
      {"vel2", o.vel2, 2.78165e-4, 1e-9},
  };
  for (const Stated& s : table) EXPECT_NEAR(s.value, s.stated, s.unit) << s.what;
  // the ferrite corner is partitioned, the cementite corner is not
  EXPECT_GT(st.eqga.passes, 0);
  EXPECT_EQ(st.eqgc.passes, 0);
  // x2cg is three quarters of the metal-sublattice fraction
  EXPECT_DOUBLE_EQ(o.x2cg, 0.75 * (4.0 / 3.0) * st.trans.xmol[Mn]);
}

TEST(Pearl, SwitchesIsampleAndJpearl) {
  PearlState st{};
  Outputs o{};
  call(st, o, steel, 650.0);
  const Outputs first = o;

  // isample 0: no output and no record changes
  PearlState before = st;
  Outputs same = o;
  call(st, same, {0.2, 0, 2.0, 0, 0, 0, 0, 0}, 500.0, 0);
  EXPECT_EQ(std::memcmp(&same, &first, sizeof same), 0);
  EXPECT_EQ(st.trans.xmol, before.trans.xmol);
  EXPECT_EQ(st.trans.wpct, before.trans.wpct);
  EXPECT_EQ(st.trans.ufe, before.trans.ufe);
  EXPECT_EQ(st.hill.gpara, before.hill.gpara);
  EXPECT_EQ(st.hill.epsg[C], before.hill.epsg[C]);
  EXPECT_EQ(st.im, before.im);
  EXPECT_EQ(st.t, before.t);
  EXPECT_EQ(st.w, before.w);
  EXPECT_EQ(st.d, before.d);

  // jpearl 0: both rates 0, the corners and spacings still computed
  Outputs z{};
  call(st, z, steel, 650.0, 1, 0);
  EXPECT_EQ(z.vel1, 0.0);
  EXPECT_EQ(z.vel2, 0.0);
  Outputs expect = first;
  expect.vel1 = 0.0;
  expect.vel2 = 0.0;
  EXPECT_EQ(std::memcmp(&z, &expect, sizeof z), 0);
}

TEST(Pearl, SpacingsAroundTheZeroDivisor) {
  PearlState st{};
  Outputs o{};
  // at 650 deg C with 1.0 Mn and nothing in slot 5
  call(st, o, {0.8, 0, 1.0, 0, 0, 0, 0, 0}, 650.0);
  EXPECT_NEAR(o.sc, 2.564012e-6, 1e-12);
  EXPECT_NEAR(o.s, 1.048273e-5, 1e-11);
  // 726.85 deg C is 1000 K with the offset 273.15: sc divides by zero
  call(st, o, {0.8, 0, 1.0, 0, 0, 0, 0, 0}, 726.85);
  EXPECT_TRUE(std::isinf(o.sc));
  // above it sc is negative, so 1 - sc/s exceeds 1 while s stays positive
  // (0.1 Mn keeps s positive up to about 730 deg C)
  call(st, o, {0.8, 0, 0.1, 0, 0, 0, 0, 0}, 728.0);
  EXPECT_LT(o.sc, 0.0);
  EXPECT_GT(o.s, 0.0);
  EXPECT_GT(1.0 - o.sc / o.s, 1.0);
  EXPECT_DOUBLE_EQ(o.s, 1e-4 / (127.351 - 0.17368 * 728.0 - 4.9195 * 0.1));
  EXPECT_DOUBLE_EQ(o.vel1, vd(o.px1ga, o.px1gc, o.px1ag, o.sc, st.d, o.s));
}

// Slot 5 counts as Cr everywhere but in the interaction energy, which reads
// it as Mo; slot 7 (Cu) is treated whatever slots 2 to 6 hold.
TEST(Pearl, SlotsFiveToSeven) {
  PearlState st{};
  Outputs o{};
  call(st, o, {0.8, 0.3, 1.0, 0, 0.5, 0, 0, 0}, 650.0);
  EXPECT_EQ(st.im, Cr);
  EXPECT_NEAR(st.trans.xmol[Cr],
              0.5 / 52.0 / (0.8 / 12.0115 + 0.3 / 28.09 + 1.0 / 54.94 + 0.5 / 52.0 + 97.4 / 55.84),
              1e-15);
  thermo::Composition c = {0.8, 0.3, 1.0, 0.0, 0.5, 0.0, 0.0, 0.0};  // 0.5 Mo
  double w = 0.0, xbar = 0.0, t10 = 0.0, t20 = 0.0;
  thermo::omega(c, w, xbar, t10, t20, 0);
  EXPECT_EQ(st.w, w);
  EXPECT_DOUBLE_EQ(o.s, 1e-4 / (127.351 - 0.17368 * 650.0 - 4.9195 * 1.0 + 1.7868 * 0.5));
  EXPECT_GT(o.vel2, 0.0);  // Cr diffuses in the boundary

  call(st, o, {0.8, 0.3, 1.0, 0.5, 0.8, 0.3, 0.2, 0}, 650.0);
  EXPECT_EQ(st.im, Cu);
  EXPECT_EQ(o.vel2, 0.0);
}

// The documented cases without a zero end promptly and pearl goes on.
TEST(Pearl, SolversWithoutZeroDoNotHoldTheCall) {
  PearlState st{};
  Outputs o{};
  // 0.8 C, 0.3 Si: the partitioned ferrite corner has no zero at 923 K
  call(st, o, {0.8, 0.3, 0, 0, 0, 0, 0, 0}, 650.0);
  EXPECT_EQ(st.eqga.end, SearchEnd::bound);
  EXPECT_EQ(st.eqga.passes, max_passes);
  EXPECT_TRUE(all_finite(o));
  // 1.0 wt% in slot 5 at 773 K: the no-partition ferrite corner fails
  call(st, o, {0.8, 0.3, 1.0, 0, 1.0, 0, 0, 0}, 500.0);
  EXPECT_EQ(st.npga.end, SearchEnd::not_a_number);
  EXPECT_NE(st.peqga.end, SearchEnd::bound);
  EXPECT_TRUE(std::isfinite(o.px1gc));
  EXPECT_TRUE(std::isfinite(o.vel1));
}

// A steel without solute runs on a manganese trace: its corners join those
// of 0.001 wt% Mn, while the growth rate by carbon diffusion does not, for
// the interaction energy is 8054 J/mol without solute and about 8424 J/mol
// with any.
TEST(Pearl, SteelWithoutSolute) {
  for (double ti : {450.0, 550.0, 650.0, 700.0}) {
    PearlState plain{};
    Outputs p{};
    call(plain, p, {0.8, 0, 0, 0, 0, 0, 0, 0}, ti);
    EXPECT_TRUE(all_finite(p)) << ti;
    EXPECT_EQ(plain.im, Mn);
    EXPECT_EQ(plain.w, 8054.0);
    for (const Search& s : {plain.peqga, plain.peqgc, plain.npga, plain.npgc}) {
      EXPECT_EQ(s.end, SearchEnd::converged) << ti;
    }

    PearlState trace{};
    Outputs t{};
    call(trace, t, {0.8, 0, 0.001, 0, 0, 0, 0, 0}, ti);
    EXPECT_NEAR(trace.w, 8424.5, 0.1);
    // carbon corners agree; solute corners are of the order of the solute
    const double carbon_p[] = {p.px1gc, p.px1ga, p.px1ag, p.x1gc, p.x1ga, p.x1ag};
    const double carbon_t[] = {t.px1gc, t.px1ga, t.px1ag, t.x1gc, t.x1ga, t.x1ag};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(carbon_p[k], carbon_t[k], 5e-5) << ti << " " << k;
    for (double v : {p.px2gc, p.px2cg, p.px2ga, p.px2ag, p.x2gc, p.x2cg, p.x2ga, p.x2ag, t.px2gc,
                     t.px2cg, t.px2ga, t.px2ag, t.x2gc, t.x2cg, t.x2ga, t.x2ag}) {
      EXPECT_LT(std::abs(v), 1e-3) << ti;
    }
    // the spacing reads the steel's own Mn: none here
    EXPECT_DOUBLE_EQ(p.s, 1e-4 / (127.351 - 0.17368 * ti));
    EXPECT_GT(std::abs(p.vel1 / t.vel1 - 1.0), 0.005) << ti;
  }
}

}  // namespace
