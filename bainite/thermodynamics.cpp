/*
 * Binds the shared thermo routines to this stage's tolerances, gas constants and form of the
 * energy sum. baintt converts the composition once; then at each grid temperature the carbon
 * activities from cg and afeg enter the gmaax search, whose result becomes a driving force and
 * then a shear time. bsms works only from the alloy terms handed to it.
 */
#include "bainite/thermodynamics.hpp"

#include <cmath>

#include "thermo/conversion.hpp"
#include "thermo/nopartition.hpp"
#include "thermo/report.hpp"

namespace bainite {

double cg(double x, double T, double w, double R) { return thermo::cg_formula(x, T, w, R); }

void axto(double h, double s, double h1, double s1, double& x, double T, double w, double w1,
          double f, double aj, double aj1, double e) {
  int n = 0;
  thermo::axto(h, s, h1, s1, x, T, w, w1, f, aj, aj1, e, n);
}

thermo::SearchEnd gmaax(double& a1, double a, double w1, double f, double r, double T, double& x,
                        double afe, double h1, double s1, double& balance, long& passes) {
  return thermo::gmaax(a1, a, w1, f, r, T, x, afe, h1, s1, balance, passes, nucleus_rules);
}

int baintt(GridTable& ktemp, GridTable& sheart, const thermo::Composition& c,
           thermo::Composition& ac, int jt, int jthigh, int jtlow, double& t10, double& t20,
           double& w, double& w1) {
  const double r = thermo::r_gas_quasichemical;
  w1 = thermo::w1_ferrite;
  ac = thermo::Composition{};
  // Slots outside C to V stay zero from the reset above, whatever c holds there.
  for (int k = thermo::C; k <= thermo::V; ++k) ac[k] = c[k];
  double xbar = 0.0;  // not used
  thermo::omega(ac, w, xbar, t10, t20, 0);

  int passes = 0;
  // Both ends count: 700 to 770 K by 20 gives 70 / 20 + 1 = 4 points, the last at 760. A step of
  // zero or less, or an empty range, leaves no passes and avoids the division.
  if (jt > 0 && jthigh >= jtlow) passes = (jthigh - jtlow) / jt + 1;
  // Keeps the writes inside both tables; the points cut off are the hottest.
  if (passes > grid_room) passes = grid_room;
  int j = 0;
  for (int jdum = jtlow; j < passes; jdum += jt) {
    const double T = jdum;
    ktemp[j] = T;
    // the steel library's terms with this stage's energy
    const thermo::TemperatureTerms terms =
        thermo::temperature_terms(T, w, w1, t10, t20, r, thermo::TermsOf::steel, energy_sum);
    const double h1 = terms.h1, s1 = terms.s1, f = terms.f, aj = terms.aj;
    const double a = cg(ac[thermo::C], T, w, r);
    const double afe = thermo::afeg(ac[thermo::C], aj);
    double a1 = 0.0, x = 0.0, balance = 0.0;
    long n = 0;
    const thermo::SearchEnd end = gmaax(a1, a, w1, f, r, T, x, afe, h1, s1, balance, n);
    // The way the search ended goes along, since balance replaces the tangent result when the
    // bound was met.
    const double gmax = thermo::nucleus_gmax(end, r, T, a1, a, balance);
    double difft = 0.0;  // the reconstructive C-curve, not used
    thermo::tttt(T, gmax, sheart[j], difft);
    ++j;
  }
  return j;
}

thermo::BsmsEnd bsms(double t10, double t20, double w, double w1, int itlow, int ithigh, int it,
                     double& bs, double& ms, double xbar, double& xtosl, double& xtocn,
                     double& xtosl2, double& xtocn2, int jp, int /*jstep*/) {
  const thermo::BsmsVariant v{thermo::r_gas_quasichemical, energy_sum, jp, bsms_room};
  // Fresh zeroed tables for each call, so no scan sees an earlier one's values.
  thermo::BsmsWork work{};
  return thermo::qev_steel_bsms(t10, t20, w, w1, itlow, ithigh, it, bs, ms, xbar, xtosl, xtocn,
                                xtosl2, xtocn2, thermo::r_gas_bainite_bsms, v, work);
}

}  // namespace bainite
