/*
 * Turns a steel composition into mole fractions and derives from it the alloy terms of the
 * free-energy model. omega works in a fixed order: weights to molar amounts, ratios to iron,
 * normalisation, then the interaction polynomials, which need the normalised fractions. Its t10
 * and t20 go to energy, which shifts the temperature, reads the pure-iron curve of galga there and
 * adds the remaining alloy part.
 */
#include "thermo/omega.hpp"

#include <cmath>

#include "thermo/powers.hpp"

namespace thermo {

namespace {

// Atomic weights (g/mol) in the main element order.
constexpr std::array<double, n_elements> atomic_weight = {12.0115, 28.09, 54.94, 58.71,
                                                          95.94,   52.0,  50.94, 55.84};

// a0 + a1 x + ... + a_degree x^degree, summed from the constant up.
double interaction(const InteractionPolynomial& p, double x) {
  const double xp[7] = {1.0, x, pow2(x), pow3(x), pow4(x), pow5(x), pow6(x)};
  double sum = p.a[0];
  for (int k = 1; k <= p.degree; ++k) sum = sum + p.a[k] * xp[k];
  return sum;
}

}  // namespace

// Rows are found as i - Si, so their order must follow the element slots. The extern declaration
// in the header gives this const its external linkage.
const InteractionTable interaction_table = {{
    {{2013.0341, 763.8167, 45802.87, -280061.63, 3864000, -24233000, 69547000}, 6},        // Si
    {{2012.067, -1764.095, 6287.52, -21647.96, -2011900, 31716000, -138850000}, 6},        // Mn
    {{2006.8017, 2330.2424, -54915.32, 1621600, -24968000, 188380000, -555310000}, 6},     // Ni
    {{2006.834, -2997.314, -37906.61, 1032800, -13306000, 84110000, -208260000}, 6},       // Mo
    {{2012.367, -9224.2655, 33657.8, -566827.83, 8567600, -67482000, 208370000}, 6},       // Cr
    {{2011.9996, -6247.9118, 5411.7566, 250118.1085, -4167600, 0, 0}, 4},                  // V
}};

void omega(Composition& c, double& w, double& xbar, double& t10, double& t20, int imol) {
  omega(c, w, xbar, t10, t20, imol, interaction_table);
}

void omega(Composition& c, double& w, double& xbar, double& t10, double& t20, int imol,
           const InteractionTable& table) {
  double b3 = 0.0;
  if (imol != 1) {
    double solutes = 0.0;
    for (int i = C; i <= V; ++i) solutes = solutes + c[i];
    // Whatever the iron slot held on entry is overwritten: solutes that sum to 5.4 leave 94.6.
    c[Fe] = 100.0 - solutes;
    for (int i = 0; i < n_elements; ++i) c[i] = c[i] / atomic_weight[i];
  }
  double b1 = 0.0;
  for (int i = 0; i < n_elements; ++i) b1 = b1 + c[i];

  // Solute atoms per iron atom, taken before the normalisation.
  std::array<double, n_elements> y{};
  // The iron slot must not be zero here; with imol = 1 the caller has to supply it.
  for (int i = Si; i <= V; ++i) y[i] = c[i] / c[Fe];

  for (int i = 0; i < n_elements; ++i) c[i] = c[i] / b1;
  // For example, 0.01837 becomes 0.0183, not 0.0184.
  xbar = std::trunc(c[C] * 10000.0) / 10000.0;

  double b2 = 0.0;
  t10 = -3.0 * y[Si] + 2.0 * y[Mn] + 12.0 * y[Ni] - 9.0 * y[Mo] - y[Cr] - 12.0 * y[V];
  t20 = -3.0 * y[Si] - 37.5 * y[Mn] - 6.0 * y[Ni] - 26.0 * y[Mo] - 19.0 * y[Cr] - 44.0 * y[V];

  std::array<double, n_elements> p{};
  for (int i = Si; i <= V; ++i) p[i] = interaction(table[i - Si], c[i]);
  for (int i = Si; i <= V; ++i) {
    b3 = b3 + p[i] * y[i];
    b2 = b2 + y[i];
  }
  // The exact test avoids 0/0 in the weighted mean below. w jumps here: a mere trace of silicon
  // alone gives about 4.187 · 2013.03 = 8428.6.
  if (b2 == 0.0) {
    w = 8054.0;
  } else {
    w = 4.187 * b3 / b2;
  }
}

double energy(double T, double t10, double t20) {
  // The t20 coefficients are all negative, so solutes raise t7 above T: 0.03 Mn per iron atom
  // gives t20 = -1.125 and a reading 112.5 K higher.
  const double t7 = T - 100.0 * t20;
  const double f = galga(t7);
  return 141.0 * 4.187 * t10 - f;
}

double galga(double T) {
  // Lower bound of each range (K) and its coefficients c0..c4 (cal/mol).
  struct Range {
    double from;
    double c[5];
  };
  // Bounds must ascend, since the search stops at the first one above T. The bound of the first
  // row is never compared.
  static constexpr Range ranges[12] = {
      {-HUGE_VAL, {1313.2885, 0.013141025, -0.002580128186, 0, 0}},
      {356, {1122.4052, 3.542835682, -0.022496774, 4.326701963e-05, -3.072096339e-08}},
      {428, {-17031.057, 144.8353906, -0.428166357, 0.000550871582, -2.633397102e-07}},
      {634, {1302.2482, 0.522110231, -0.005980360202, 6.659625695e-06, -2.473169175e-09}},
      {740, {-64489.093, 309.5104796, -0.547164618, 0.0004255071973, -1.233061536e-07}},
      {860, {1301505.5, -5763.825, 9.571875, -0.0070625, 1.953125e-06}},
      {927, {58257.237, -222.9275965, 0.322821329, -0.0002089186484, 5.084325376e-08}},
      {1080, {140434.48, -470.4834516, 0.591517384, -0.0003306547594, 6.93139101e-08}},
      {1240, {15744.376, -44.75440789, 0.047873355, -2.286184211e-05, 4.111842105e-09}},
      {1502, {-5863.74, 11.47433313, -0.00755, 1.6666666e-06, 0}},
      {1616, {329724.1, -821.1649405, 0.766426516, -0.0003177724674, 4.938936812e-08}},
      {1680, {3327118.6, -7657.409945, 6.607976863, -0.002534098538, 3.643939352e-07}},
  };
  // The first range whose upper bound lies above T; a T that compares with
  // nothing (not a number) falls through to the last.
  int k = 0;
  while (k < 11 && !(T < ranges[k + 1].from)) ++k;
  const double* c = ranges[k].c;
  // Large terms cancel, so the coefficients need all their digits: at 900 K the biggest term is
  // 7.75 million, yet the sum is 164.56 cal/mol, about 689 J/mol.
  const double g = c[0] + c[1] * T + c[2] * pow2(T) + c[3] * pow3(T) + c[4] * pow4(T);
  return g * 8.314 / 1.9858;
}

}  // namespace thermo
