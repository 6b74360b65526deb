#include "bainite/thermodynamics.hpp"

#include <cmath>
#include <limits>

#include "thermo/nopartition.hpp"
#include "thermo/omega.hpp"
#include "thermo/powers.hpp"
#include "thermo/report.hpp"

namespace bainite {

using thermo::pow2, thermo::pow3, thermo::pow4;

void ferrite_carbon_terms(double T, double& h1, double& s1) {
  if (T < 1000.0) {
    h1 = 111918.0;
    s1 = 51.44;
  } else {
    h1 = 105525.0;
    s1 = 45.34521;
  }
}

double energy(double T, double t10, double t20) {
  const double t7 = T - 100.0 * t20;
  double f;  // cal/mol
  if (t7 < 300.0) {
    f = 1.38 * t7 - 1499.0;
  } else if (t7 < 700.0) {
    f = 1.65786 * t7 - 1581.0;
  } else if (t7 < 940.0) {
    f = 1.30089 * t7 - 1331.0;
  } else {
    // also a t7 that is not a number
    const double u = t7 - 1140.0;
    f = -8.88909 + 0.26557 * u - 0.00104923 * pow2(u) + 2.70013e-6 * pow3(u) - 3.58434e-9 * pow4(u);
  }
  return (141.0 * t10 + f) * 4.187;
}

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
  const double r = r_gas;
  w1 = w1_ferrite;
  ac = thermo::Composition{};
  for (int k = thermo::C; k <= thermo::V; ++k) ac[k] = c[k];
  double xbar = 0.0;  // not used
  thermo::omega(ac, w, xbar, t10, t20, 0);

  int passes = 0;
  if (jt > 0 && jthigh >= jtlow) passes = (jthigh - jtlow) / jt + 1;
  if (passes > grid_room) passes = grid_room;
  int j = 0;
  for (int jdum = jtlow; j < passes; jdum += jt) {
    const double T = jdum;
    ktemp[j] = T;
    double h1, s1;
    ferrite_carbon_terms(T, h1, s1);
    const double f = energy(T, t10, t20);
    const double aj = 1.0 - std::exp(-w / (r * T));
    const double a = cg(ac[thermo::C], T, w, r);
    const double afe = thermo::afeg(ac[thermo::C], aj);
    double a1 = 0.0, x = 0.0, balance = 0.0;
    long n = 0;
    const thermo::SearchEnd end = gmaax(a1, a, w1, f, r, T, x, afe, h1, s1, balance, n);
    const double gmax = thermo::nucleus_gmax(end, r, T, a1, a, balance);
    double difft = 0.0;  // the reconstructive C-curve, not used
    thermo::tttt(T, gmax, sheart[j], difft);
    ++j;
  }
  return j;
}

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
// Largest magnitude of a temperature (K) that is truncated to a whole kelvin.
constexpr double whole_kelvin_limit = 1.0e9;

// FTO at Bs, and the stored energy of the T0' carbon (J/mol).
constexpr double bs_driving_force = -400.0;
constexpr double t0_stored_energy = 400.0;
// Upper limit of the carbon mole fraction in the martensite-start quartic.
constexpr double ms_carbon_cap = 0.0594;
// First guess of the T0 and T0' carbon.
constexpr double t0_start = 0.07;

// The value truncated towards zero, when it is a number of reasonable size.
bool whole_kelvin(double v, int& i) {
  if (!(std::fabs(v) < whole_kelvin_limit)) return false;  // also not a number
  i = static_cast<int>(std::trunc(v));
  return true;
}

// Working tables of one call.
struct BsmsWork {
  double fto[bsms_room];     // FTO of each grid point, J/mol
  double dctemp[bsms_room];  // temperature of each grid point or T0 row, deg C
  double xxto[bsms_room];    // T0 carbon of each row
  double yxto[bsms_room];    // T0' carbon of each row
  double vxto[bsms_window], wxto[bsms_window], ectemp[bsms_window];  // the window rows
};

// One pass: FTO at xbar on jtl..jth K by jt K, its line against deg C, and
// Bs and Ms from the line. A grid that would leave the tables stops there.
void bsms_pass(BsmsWork& k, double t10, double t20, double w, double w1, int jtl, int jth, int jt,
               double xbar, int jp, double& bs, double& ms) {
  const double h = thermo::h_austenite, s = thermo::s_austenite;
  int n = 0;
  for (int it = jtl; it <= jth && n < bsms_room; it += jt) {
    const double T = it;
    double h1, s1;
    ferrite_carbon_terms(T, h1, s1);
    const double f = energy(T, t10, t20);
    const double aj = 1.0 - std::exp(-w / (r_bsms * T));
    const double aj1 = 1.0 - std::exp(-w1 / (r_bsms * T));
    k.fto[n] = thermo::fto1(h, s, xbar, T, w, w1, h1, s1, f, aj, aj1);
    k.dctemp[n] = it - 273;
    ++n;
  }
  double konst, slope, corr;
  thermo::analy(n, 0, konst, slope, corr, k.dctemp, k.fto, jp);
  bs = (bs_driving_force - konst) / slope;
  const double x = xbar > ms_carbon_cap ? ms_carbon_cap : xbar;
  ms = (thermo::martensite_need(x) - konst) / slope;
}

}  // namespace

BsmsEnd bsms(double t10, double t20, double w, double w1, int itlow, int ithigh, int it, double& bs,
             double& ms, double xbar, double& xtosl, double& xtocn, double& xtosl2, double& xtocn2,
             int jp, int /*jstep*/) {
  BsmsWork k{};
  xtosl = xtocn = xtosl2 = xtocn2 = not_a_number;
  if (it <= 0) {
    bs = ms = not_a_number;
    return BsmsEnd::no_second_grid;
  }

  bsms_pass(k, t10, t20, w, w1, itlow, ithigh, it, xbar, jp, bs, ms);
  // The second pass ends at the last multiple of 20 deg C at or below the
  // first Bs, plus 20 deg C, and has at least five steps.
  int i;
  if (!whole_kelvin(bs / 20.0, i)) return BsmsEnd::no_second_grid;
  int upper = 20 * i + 293;
  if ((upper - itlow) / it < 5) upper = itlow + 5 * it;
  bsms_pass(k, t10, t20, w, w1, itlow, upper, it, xbar, jp, bs, ms);

  // T0 and T0' carbon, each search from the row before.
  const double h = thermo::h_austenite, s = thermo::s_austenite;
  double bxto = t0_start, cxto = t0_start;
  int n = 0;
  for (int kt = 313; kt <= 893; kt += 20) {
    const double T = kt;
    double h1, s1;
    ferrite_carbon_terms(T, h1, s1);
    const double f = energy(T, t10, t20);
    const double aj = 1.0 - std::exp(-w / (r_bsms * T));
    const double aj1 = 1.0 - std::exp(-w1 / (r_bsms * T));
    k.dctemp[n] = kt - 273;
    axto(h, s, h1, s1, bxto, T, w, w1, f, aj, aj1, 0.0);
    axto(h, s, h1, s1, cxto, T, w, w1, f, aj, aj1, t0_stored_energy);
    k.xxto[n] = bxto;
    k.yxto[n] = cxto;
    ++n;
    if (cxto == 0.0) break;  // the row with the zero is kept
  }

  // The rows of about Bs - 80 to Bs + 60 deg C.
  int lo, hi;
  if (!whole_kelvin(bs + 193.0, lo) || !whole_kelvin(bs + 333.0, hi)) return BsmsEnd::no_window;
  int m = 0;
  for (int row = 0; row < n && m < bsms_window; ++row) {
    const double tk = k.dctemp[row] + 273.0;
    if (lo <= tk && tk <= hi) {
      k.vxto[m] = k.xxto[row];
      k.wxto[m] = k.yxto[row];
      k.ectemp[m] = k.dctemp[row];
      ++m;
    }
  }
  double corr;
  thermo::analy(m, 0, xtocn, xtosl, corr, k.ectemp, k.vxto, jp);
  thermo::analy(m, 0, xtocn2, xtosl2, corr, k.ectemp, k.wxto, jp);
  return m < 2 ? BsmsEnd::short_window : BsmsEnd::ok;
}

}  // namespace bainite
