#include "thermo/aa3_bsms.hpp"

#include <cmath>
#include <limits>

#include "thermo/steel.hpp"
#include "thermo/activity.hpp"
#include "thermo/constants.hpp"
#include "thermo/nopartition.hpp"
#include "thermo/report.hpp"

namespace thermo {

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// The boundary carbon's paraequilibrium search: the steel library's iron
// activity (qev_steel_afeg, with 6·ln(Q)) and its slope, each times R and T
// in that order.
constexpr ParaeqRules ae3_search{IronLogForm::six_logs, RtProduct::value_first, ae3_max_steps};

// Enthalpy (J/mol) and entropy (J/(mol K)) terms of carbon in austenite.
constexpr double h = h_austenite;
constexpr double s = s_austenite;

// Largest magnitude of a temperature turned into whole kelvin: far beyond any
// grid, and room left for the offsets added to it.
constexpr double whole_kelvin_limit = 1.0e9;

// The value truncated towards zero, when it is a number of reasonable size.
bool whole_kelvin(double v, int& i) {
  if (!(std::fabs(v) < whole_kelvin_limit)) return false;  // also not a number
  i = static_cast<int>(std::trunc(v));
  return true;
}

// The working storage of the Ae3 calculation.
struct Ae3Work {
  Composition c;  // the composition as mole fractions
  double w, xbar, t10, t20;
  double xeq;              // running boundary carbon, mole fraction
  int j8;                  // points stored by the current scan
  double dtq[ae3_table];   // temperature of each point, deg C
  double dxeq[ae3_table];  // boundary carbon of each point, mole fraction
  double aincet, slope;    // the fitted line xeq = aincet + slope·T (deg C)
};

// One Ae3 scan over i1..i2 K by i3 K, from a boundary carbon of 0.1, and the
// Ae3 of its line (deg C) in what the scan did.
Ae3End ae3_scan(Ae3Work& k, double r, int i1, int i2, int i3, Ae3Scan& scan) {
  k.xeq = 0.1;
  k.j8 = 0;
  scan = Ae3Scan{};
  scan.estimate = not_a_number;
  for (int it = i1; it <= i2; it += i3) {
    if (k.j8 == ae3_table) break;  // a grid that would leave the table stops at it
    const double T = it;
    if (scan.visited == 0) scan.first_c = it - kelvin_offset_whole;
    scan.last_c = it - kelvin_offset_whole;
    ++scan.visited;
    const double f = qev_steel_energy(T, k.t10, k.t20);
    const double aj = 1.0 - std::exp(-k.w / (r * T));
    long steps = 0;
    const SearchEnd end = paraeq_carbon(k.xeq, T, f, aj, 0.0, r, ae3_search, steps);
    if (steps > scan.most_steps) scan.most_steps = steps;
    if (end == SearchEnd::not_a_number) return Ae3End::search_not_a_number;
    if (end == SearchEnd::bound) return Ae3End::search_bound;
    if (k.xeq < 0.001) break;
    k.dtq[k.j8] = it - kelvin_offset_whole;
    k.dxeq[k.j8] = k.xeq;
    ++k.j8;
  }
  scan.stored = k.j8;
  double corr;
  qev_util_analy(k.j8, 0, k.aincet, k.slope, corr, k.dtq, k.dxeq);
  scan.estimate = (k.c[C] - k.aincet) / k.slope;
  return k.j8 < 2 ? Ae3End::too_few_points : Ae3End::ok;
}

// One Bs pass over jtl..jth K by jt K: the line of FTO at the carbon x
// against deg C, and Bs and Ms from it.
void bsms_pass(BsmsWork& k, double t10, double t20, double w, double w1, int jtl, int jth, int jt,
               double xbar, double r, const BsmsVariant& v, double& bs, double& ms) {
  const int p = k.pass - 1;
  int n = 0;
  for (int it = jtl; it <= jth; it += jt) {
    if (n == v.room) break;  // a grid that would leave the table stops at it
    const double T = it;
    const auto [h1, s1, f, aj, aj1] =
        temperature_terms(T, w, w1, t10, t20, r, TermsOf::steel, v.energy_sum);
    k.fto[n] = qev_steel_fto1(h, s, xbar, T, w, w1, h1, s1, f, aj, aj1, v.r_fto);
    k.dctemp[n] = it - kelvin_offset_whole;
    ++n;
  }
  k.points[p] = n;
  k.upper[p] = jth;
  double corr;
  analy(n, 0, k.cnst, k.slope, corr, k.dctemp, k.fto, v.print);
  bs = (bs_driving_force - k.cnst) / k.slope;
  const double x = xbar > ms_carbon_cap ? ms_carbon_cap : xbar;
  ms = (martensite_need(x) - k.cnst) / k.slope;
  k.bs_pass[p] = bs;
  k.ms_pass[p] = ms;
}

}  // namespace

bool ae3_window(double first, int& i1, int& i2, int& i3) {
  int i;
  if (!whole_kelvin(first, i)) return false;
  i1 = i + 264;
  i2 = i + 282;
  i3 = 3;
  return true;
}

Ae3Outcome qev_steel_aa3(const Composition& c, double& ae3t, double r, int& i1, int& i2,
                         int& i3) {
  Ae3Work k{};
  Ae3Outcome out{};
  ae3t = not_a_number;
  k.c = c;
  qev_steel_omega(k.c, k.w, k.xbar, k.t10, k.t20, 0);

  out.end = ae3_scan(k, r, i1, i2, i3, out.scans[0]);
  if (out.end != Ae3End::ok) return out;
  // exactly one refined scan, whatever the sign of the first estimate
  if (!ae3_window(out.scans[0].estimate, i1, i2, i3)) {
    out.end = Ae3End::no_window;
    return out;
  }
  out.end = ae3_scan(k, r, i1, i2, i3, out.scans[1]);
  if (out.end != Ae3End::ok) return out;
  ae3t = out.scans[1].estimate;
  return out;
}

BsmsEnd qev_steel_bsms(double t10, double t20, double w, double w1, int jtl, int jth, int jt,
                       double& bs, double& ms, double xbar, double& xtosl, double& xtocn,
                       double& xtosl2, double& xtocn2, double r) {
  BsmsWork work{};
  return qev_steel_bsms(t10, t20, w, w1, jtl, jth, jt, bs, ms, xbar, xtosl, xtocn, xtosl2, xtocn2,
                        r, r, work);
}

BsmsEnd qev_steel_bsms(double t10, double t20, double w, double w1, int jtl, int jth, int jt,
                       double& bs, double& ms, double xbar, double& xtosl, double& xtocn,
                       double& xtosl2, double& xtocn2, double r, double r_fto, BsmsWork& work) {
  const BsmsVariant v{r_fto, QuarticSum::nested, 0, bsms_table};
  return qev_steel_bsms(t10, t20, w, w1, jtl, jth, jt, bs, ms, xbar, xtosl, xtocn, xtosl2, xtocn2,
                        r, v, work);
}

BsmsEnd qev_steel_bsms(double t10, double t20, double w, double w1, int jtl, int jth, int jt,
                       double& bs, double& ms, double xbar, double& xtosl, double& xtocn,
                       double& xtosl2, double& xtocn2, double r, const BsmsVariant& v,
                       BsmsWork& work) {
  BsmsWork& k = work;
  k = BsmsWork{};
  xtosl = xtocn = xtosl2 = xtocn2 = not_a_number;
  if (jt <= 0 || v.room < 1 || v.room > bsms_room_max) {  // no grid to scan
    bs = ms = not_a_number;
    return BsmsEnd::no_second_grid;
  }

  k.pass = 1;
  bsms_pass(k, t10, t20, w, w1, jtl, jth, jt, xbar, r, v, bs, ms);
  // The second pass ends at the last multiple of 20 deg C at or below the
  // first Bs, plus 20 deg C, and has at least five steps.
  int i;
  if (!whole_kelvin(bs / 20.0, i)) return BsmsEnd::no_second_grid;
  int upper = 20 * i + 293;
  if ((upper - jtl) / jt < 5) upper = jtl + 5 * jt;
  k.pass = 2;
  bsms_pass(k, t10, t20, w, w1, jtl, upper, jt, xbar, r, v, bs, ms);

  // T0 and T0' carbon, each search from the row before.
  k.bxto = 0.07;
  k.cxto = 0.07;
  int n = 0;
  for (int it = 313; it <= 893; it += 20) {
    const double T = it;
    const auto [h1, s1, f, aj, aj1] =
        temperature_terms(T, w, w1, t10, t20, r, TermsOf::steel, v.energy_sum);
    k.dctemp[n] = it - kelvin_offset_whole;
    int count;
    qev_steel_axto(h, s, h1, s1, k.bxto, T, w, w1, f, aj, aj1, 0.0,
                   axto_max_evaluations, count, v.r_fto);
    qev_steel_axto(h, s, h1, s1, k.cxto, T, w, w1, f, aj, aj1,
                   t0_stored_energy, axto_max_evaluations, count, v.r_fto);
    k.xxto[n] = k.bxto;
    k.yxto[n] = k.cxto;
    ++n;
    if (k.cxto == 0.0) break;  // the row with the zero is kept
  }
  k.t0_rows = n;

  // The rows of about Bs - 80 to Bs + 60 deg C.
  int lo, hi;
  if (!whole_kelvin(bs + 193.0, lo) || !whole_kelvin(bs + 333.0, hi)) return BsmsEnd::no_window;
  int m = 0;
  for (int row = 0; row < n && m < bsms_window; ++row) {
    const double tk = k.dctemp[row] + kelvin_offset;
    if (lo <= tk && tk <= hi) {
      k.vxto[m] = k.xxto[row];
      k.wxto[m] = k.yxto[row];
      k.ectemp[m] = k.dctemp[row];
      ++m;
    }
  }
  k.window_rows = m;
  double corr;
  analy(m, 0, xtocn, xtosl, corr, k.ectemp, k.vxto, v.print);
  analy(m, 0, xtocn2, xtosl2, corr, k.ectemp, k.wxto, v.print);
  return m < 2 ? BsmsEnd::short_window : BsmsEnd::ok;
}

}  // namespace thermo
