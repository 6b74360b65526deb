/*
 * Adapts the shared alloy thermodynamics routines to the steel library's conventions by fixing the
 * options they are called with. Only the iron free-energy change is computed here; the other
 * functions forward their arguments. Results come back through reference parameters or return
 * values, and the one object kept between calls is a constant interaction table.
 */
#include "thermo/steel.hpp"

#include "thermo/activity.hpp"
#include "thermo/constants.hpp"
#include "thermo/conversion.hpp"
#include "thermo/nopartition.hpp"
#include "thermo/powers.hpp"
#include "thermo/report.hpp"

namespace thermo {

namespace {

// The kinetics program's interaction polynomials with the fourth-power
// coefficient of manganese taken as +2011900 cal/mol.
const InteractionTable& steel_interaction_table() {
  // Built on the first call and reused afterwards. The change goes into a local copy, so other
  // users of interaction_table keep its own coefficient.
  static const InteractionTable table = [] {
    InteractionTable t = interaction_table;
    t[Mn - Si].a[4] = 2011900.0;
    return t;
  }();
  return table;
}

}  // namespace

void qev_steel_omega(Composition& c, double& w, double& xbar, double& t10, double& t20, int imol) {
  omega(c, w, xbar, t10, t20, imol, steel_interaction_table());
}

double qev_steel_energy(double T, double t10, double t20, QuarticSum sum) {
  const double t7 = T - 100.0 * t20;
  // The quartic is centred on t7 = 1140, where f is just its constant term, -8.88909 cal/mol.
  const double t8 = t7 - 1140.0;
  double f;  // cal/mol
  // For T = 1000 and t20 = 1, t7 is 900, so the third line gives f = 1.30089·900 - 1331 = -160.199
  // cal/mol.
  if (t7 < 300.0) {
    f = 1.38 * t7 - 1499.0;
  } else if (t7 < 700.0) {
    f = 1.65786 * t7 - 1581.0;
  } else if (t7 < 940.0) {
    f = 1.30089 * t7 - 1331.0;
  } else {
    // also a t7 that is not a number
    if (sum == QuarticSum::nested) {
      f = -8.88909 + t8 * (0.26557 + t8 * (-0.00104923 + t8 * (2.70013e-6 + t8 * (-3.58434e-9))));
    } else {
      f = -8.88909 + 0.26557 * t8 - 0.00104923 * pow2(t8) + 2.70013e-6 * pow3(t8) -
          3.58434e-9 * pow4(t8);
    }
  }
  // t10 enters in cal/mol too, so the conversion must cover the whole sum.
  return (141.0 * t10 + f) * joule_per_calorie;
}

void qev_steel_ferrite_terms(double T, double& h1, double& s1) {
  ferrite_carbon_terms(T, h1, s1, At1000K::upper_pair);
}

double qev_steel_afeg(double x, double aj) {
  return afeg(x, aj, IronLogForm::six_logs);
}

double qev_steel_dafeg(double x, double aj) { return dafeg(x, aj); }

double qev_steel_fto1(double h, double s, double x, double T, double w, double w1, double h1,
                      double s1, double f, double aj, double aj1, double R) {
  return fto1(h, s, x, T, w, w1, h1, s1, f, aj, aj1, R);
}

double qev_steel_g91(double x, double T, double w, double w1, double h1, double s1, double f,
                     double h, double s, double aj, double aj1, double R) {
  return g91(x, T, w, w1, h1, s1, f, h, s, aj, aj1, R);
}

void qev_steel_axto(double h, double s, double h1, double s1, double& x, double T, double w,
                    double w1, double f, double aj, double aj1, double e, int jn, int& count,
                    double R) {
  // axto takes count before jn, the reverse of this signature; both are int, so swapping them
  // would still compile.
  axto(h, s, h1, s1, x, T, w, w1, f, aj, aj1, e, count, jn, R);
}

void qev_util_analy(int n, int nskip, double& a, double& b, double& corr, const double* x,
                    const double* y) {
  analy(n, nskip, a, b, corr, x, y, 0);
}

}  // namespace thermo
