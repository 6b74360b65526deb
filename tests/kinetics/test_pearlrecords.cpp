// Pearlite model's composition and thermodynamic records, its iron free
// energy and its composition conversion.
#include <gtest/gtest.h>

#include <cmath>

#include "kinetics/pearlrecords.hpp"

namespace {

using namespace kinetics::pearlite;

// 0.8 C, 0.3 Si, 1.0 Mn (wt%), the model's worked steel.
const Slots steel = {0.8, 0.3, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0};

struct Stated {
  const char* what;
  double value;
  double stated;
  double unit;  // one unit of the last stated digit
};

void expect_stated(const Stated& s) { EXPECT_NEAR(s.value, s.stated, s.unit) << s.what; }

// Each bound belongs to the range above it.
TEST(Pearlenergy, RangesAndBounds) {
  struct Case {
    double t, stated, unit;
  };
  const Case cases[] = {
      {300.0, -4537.21, 0.01},  {299.9, -4543.47, 0.01}, {921.0, -560.78, 0.01},
      {920.9, -556.9145, 1e-4}, {1000.0, -338.10, 0.01}, {999.9, -318.52, 0.01},
      {700.0, -1760.12, 0.01},  {1100.0, -90.68, 0.01},  {1184.0, 0.60, 0.01},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(pearlenergy(c.t, 0.0, 0.0), c.stated, c.unit) << "t = " << c.t;
  }
}

TEST(Pearlenergy, AlloyTermsShiftTheTemperatureAndAdd) {
  // t20 = 0.5 takes the pure-iron value 50 K lower; t10 = 1 adds 141 cal/mol
  EXPECT_EQ(pearlenergy(1000.0, 0.0, 0.5), pearlenergy(950.0, 0.0, 0.0));
  EXPECT_NEAR(pearlenergy(1000.0, 1.0, 0.0) - pearlenergy(1000.0, 0.0, 0.0), 141.0 * 4.187, 1e-9);
}

TEST(FillTrans, WorkedSteel) {
  Trans tr{};
  int im = 0;
  fill_trans(steel, tr, im);
  const Stated table[] = {
      {"xmol C", tr.xmol[C], 0.0360267, 1e-7},   {"xmol Si", tr.xmol[Si], 0.0057770, 1e-7},
      {"xmol Mn", tr.xmol[Mn], 0.0098456, 1e-7}, {"xmol Fe", tr.xmol[Fe], 0.9483507, 1e-7},
      {"wpct Fe", tr.wpct[Fe], 97.9, 1e-12},     {"ufe Si", tr.ufe[Si], 0.0060916, 1e-7},
      {"ufe Mn", tr.ufe[Mn], 0.0103818, 1e-7},
  };
  for (const Stated& s : table) expect_stated(s);
  EXPECT_EQ(im, Mn);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(tr.wpct[i], steel[i]);
  EXPECT_EQ(tr.xmol[Ni], 0.0);
}

TEST(FillTrans, HighestSolutePresentIsTreated) {
  struct Case {
    const char* what;
    Slots c;
    int im;
  };
  const Case cases[] = {
      {"Si and Mn", {0.4, 0.3, 1.0, 0, 0, 0, 0, 0}, Mn},
      {"Cu with every other solute", {0.4, 0.3, 1.0, 0.5, 0.8, 0.3, 0.2, 0}, Cu},
      {"Cu alone", {0.4, 0, 0, 0, 0, 0, 0.2, 0}, Cu},
      {"Ni below a Cr content", {0.4, 0, 0, 1.0, 0.5, 0, 0, 0}, Cr},
      {"Mo above Cr", {0.4, 0, 0, 0, 0.5, 0.2, 0, 0}, Mo},
  };
  for (const Case& c : cases) {
    Trans tr{};
    int im = 0;
    fill_trans(c.c, tr, im);
    EXPECT_EQ(im, c.im) << c.what;
  }
}

// Without solute the records carry a trace of manganese, so that the
// solvers have one to treat.
TEST(FillTrans, SteelWithoutSoluteCarriesManganeseTrace) {
  Trans tr{};
  int im = Cu;
  fill_trans({0.8, 0, 0, 0, 0, 0, 0, 0}, tr, im);
  EXPECT_EQ(im, Mn);
  EXPECT_EQ(tr.wpct[Mn], trace_solute);
  EXPECT_GT(tr.xmol[Mn], 0.0);
  const double at = 0.8 / 12.0115 + trace_solute / 54.94 + (99.2 - trace_solute) / 55.84;
  EXPECT_NEAR(tr.xmol[Mn], trace_solute / 54.94 / at, 1e-18);
  EXPECT_NEAR(tr.xmol[C], 0.8 / 12.0115 / at, 1e-15);
  EXPECT_GT(tr.ufe[Mn], 0.0);
  // the trace keeps the start of the no-partition cementite solver (0.99
  // times the solute fraction) clear of its difference step 1e-6
  EXPECT_GT(0.99 * tr.xmol[Mn], 4e-6);
}

TEST(Conv, MoleFractionsBackToWeightPercent) {
  Slots wt = {0.4, 0.3, 1.0, 0.5, 0.8, 0.3, 0.2, 0.0};
  Slots x{};
  conv(1, wt, x);
  EXPECT_NEAR(wt[Fe], 96.5, 1e-12);
  double sum = 0.0;
  for (double xi : x) sum += xi;
  EXPECT_NEAR(sum, 1.0, 1e-15);
  Slots back{};
  x[Fe] = -1.0;  // mode 0 sets the iron balance itself
  conv(0, back, x);
  for (int i = 0; i < n_slots; ++i) EXPECT_NEAR(back[i], wt[i], 1e-12) << i;
}

// Slot 5 is read as Mo and slot 6 as Cr by the interaction energy.
TEST(Pearlomega, SlotsReadInTheMainOrder) {
  struct Case {
    const char* what;
    Slots wt;
    double stated, unit;
  };
  const Case cases[] = {
      {"1 wt% in slot 5", {0.4, 0, 0, 0, 1.0, 0, 0, 0}, 8325.82, 0.01},
      {"1 wt% in slot 6", {0.4, 0, 0, 0, 0, 1.0, 0, 0}, 8030.67, 0.01},
      {"no solute", {0.4, 0, 0, 0, 0, 0, 0, 0}, 8054.0, 0.0},
      {"worked steel", steel, 8390.82, 0.01},
  };
  for (const Case& c : cases) {
    double w = 0.0;
    const Slots before = c.wt;
    pearlomega(c.wt, w);
    EXPECT_NEAR(w, c.stated, c.unit) << c.what;
    EXPECT_EQ(c.wt, before) << c.what;
  }
}

TEST(FillHill, WorkedSteelAt923K) {
  Hill h{};
  fill_hill(923.0, h);
  const Stated table[] = {
      {"gcem", h.gcem, -8744.78, 0.01},
      {"gpara C", h.gpara[C], -43581.76, 0.01},
      {"gpara Fe", h.gpara[Fe], 554.64, 0.01},
      {"epsg C C", h.epsg[C][C], 9.65330, 1e-5},
      {"epsg C Mn", h.epsg[C][Mn], -5.21235, 1e-5},
      {"epsg Mn Mn", h.epsg[Mn][Mn], 2.21575, 1e-5},
      {"kcem Mn", h.kcem[Mn], -5667.52, 0.01},
      {"epsa Mn Mn", h.epsa[Mn][Mn], 3.61110, 1e-5},
      {"pcem Mn", h.pcem[Mn], -14507.60, 0.01},
      {"gpart C", h.gpart[C], -35150.07, 0.01},
      {"gpart Mn", h.gpart[Mn], -11614.80, 0.01},
  };
  for (const Stated& s : table) expect_stated(s);
  // the auxiliary values: dg = 9474.595, sfg = 3.422548
  EXPECT_NEAR(h.pcem[Si], 28535.0 - 9474.595, 1e-3);
  EXPECT_NEAR(h.gpart[Mn] - (4.086 * 923.0 - 20520.0), 1500.0 * 3.422548, 1e-3);
}

TEST(FillHill, EntriesWithoutValueStayZero) {
  Hill h{};
  h.gpart[Si] = 7.0;
  h.epsa[C][Mn] = 7.0;
  h.epsg[Si][Mn] = 7.0;
  fill_hill(923.0, h);
  for (int j : {Si, Ni, Mo, Cu, Fe}) EXPECT_EQ(h.gpart[j], 0.0) << j;
  for (int j = Si; j <= Cu; ++j) EXPECT_EQ(h.epsa[C][j], 0.0) << j;
  EXPECT_EQ(h.epsg[Si][Mn], 0.0);
  for (int j : {Si, Ni, Mo, Cu}) EXPECT_EQ(h.kcem[j], 0.0) << j;
}

}  // namespace
