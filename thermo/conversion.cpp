/*
 * Turns a composition into mole fractions and alloy terms, and a carbon fraction back into wt%.
 * omega overwrites its vector in stages: molar amounts, solute-to-iron ratios, normalised
 * fractions, then the interaction polynomials evaluated at those fractions. mftowgt leaves its
 * vector alone but reads it as wt%, so it needs the composition as it was before omega converted
 * it.
 */
#include "thermo/conversion.hpp"

#include <cmath>

#include "thermo/constants.hpp"
#include "thermo/powers.hpp"

namespace thermo {

namespace {

// a0 + a1 x + ... + a_degree x^degree, summed from the constant up.
double interaction(const InteractionPolynomial& p, double x) {
  const double xp[7] = {1.0, x, pow2(x), pow3(x), pow4(x), pow5(x), pow6(x)};
  double sum = p.a[0];
  // Coefficients above degree are not read, as with the two trailing zeros of the V row.
  for (int k = 1; k <= p.degree; ++k) sum = sum + p.a[k] * xp[k];
  return sum;
}

}  // namespace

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
  // Each imol other than 1 converts from wt%; a vector already converted must come with 1, or its
  // fractions are divided by the atomic weights again.
  if (imol != 1) {
    double solutes = 0.0;
    for (int i = C; i <= V; ++i) solutes = solutes + c[i];
    c[Fe] = 100.0 - solutes;
    for (int i = 0; i < n_elements; ++i) c[i] = c[i] / atomic_weight[i];
  }
  double b1 = 0.0;
  for (int i = 0; i < n_elements; ++i) b1 = b1 + c[i];

  // Solute atoms per iron atom, taken before the normalisation.
  std::array<double, n_elements> y{};
  for (int i = Si; i <= V; ++i) y[i] = c[i] / c[Fe];

  for (int i = 0; i < n_elements; ++i) c[i] = c[i] / b1;
  // Only xbar is cut; c[C] keeps its full value. A fraction of 0.01876 gives 0.0187, and one below
  // 0.0001 gives 0.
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
  // Without substitutional solute the weighted mean below would be 0/0.
  if (b2 == 0.0) {
    w = 8054.0;
  } else {
    // Mean of the solutes' polynomials weighted by atoms per iron atom: a trace of Si alone gives
    // about 4.187 · 2013.03 = 8428.6 J/mol.
    w = joule_per_calorie * b3 / b2;
  }
}

void mftowgt(const Composition& c, double x, double& wt) {
  // atomic weights of the main element order C, Si, Mn, Ni, Mo, Cr, V, Fe
  constexpr double aw[n_elements] = {12.011, 28.0855, 54.938, 58.71, 95.94, 51.996, 50.94, 55.847};
  double pct[n_elements];
  for (int k = C; k <= V; ++k) pct[k] = c[k];
  pct[Fe] = 100.0 - (c[C] + c[Si] + c[Mn] + c[Ni] + c[Mo] + c[Cr] + c[V]);
  double n[n_elements];
  double total = 0.0;
  for (int k = C; k <= Fe; ++k) {
    n[k] = pct[k] / aw[k];
    total = total + n[k];
  }
  double xm[n_elements];
  for (int k = C; k <= Fe; ++k) xm[k] = n[k] / total;
  // iron takes up the change of carbon
  xm[Fe] = xm[Fe] + xm[C] - x;
  // Must follow the iron line, which still needs the old carbon fraction; together the two keep
  // the sum of the fractions at 1.
  xm[C] = x;
  double mass = 0.0;
  double m[n_elements];
  for (int k = C; k <= Fe; ++k) {
    m[k] = xm[k] * aw[k];
    mass = mass + m[k];
  }
  wt = 100.0 * m[C] / mass;
}

}  // namespace thermo
