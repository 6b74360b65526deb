/*
 * Prints a steel's thermodynamic table by temperature and derives the Widmanstätten, bainite and
 * martensite start temperatures from it. torv46 converts the composition, then solves each row and
 * stores its columns in arrays. After the loop analy fits a line to the FTO column and wstine
 * scans the FPRO column. Rows depend on earlier ones, because the T0 searches start from the last
 * answers and the FTO column reacts to the value before it, so they must be computed in rising
 * temperature.
 */
#include "thermo/report.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "platform/textio.hpp"
#include "thermo/activity.hpp"
#include "thermo/constants.hpp"
#include "thermo/conversion.hpp"
#include "thermo/nopartition.hpp"
#include "thermo/powers.hpp"

namespace thermo {

namespace {

void rule(plat::Output& out) { out.line(std::string(111, '-')); }

void composition_line(plat::Output& out, const Composition& c) {
  out.put(plat::Record()
              .a("    C=").f(c[C], 8, 4)
              .a("   SI=").f(c[Si], 8, 4)
              .a("   MN=").f(c[Mn], 8, 4)
              .a("   NI=").f(c[Ni], 8, 4)
              .a("   MO=").f(c[Mo], 8, 4)
              .a("   CR=").f(c[Cr], 8, 4)
              .a("    V=").f(c[V], 8, 4));
}

void banner(plat::Output& out) {
  out.empty_lines(5);
  rule(out);
  out.empty_lines(2);
  out.put(plat::Record().x(32).a("PREDICTED ALLOY THERMODYNAMICS & TTT DIAGRAM"));
  out.empty_lines(1);
  out.put(plat::Record().x(45).a("AS TORV46"));
  out.empty_lines(1);
  out.put(plat::Record().x(44).a("BY QRTL VELMARSH"));
  out.empty_lines(1);
  out.put(plat::Record().x(41).a("UNIVERSITY OF TELLMARK"));
  out.empty_lines(2);
  rule(out);
}

// The titles stand over the fields that torv46 writes for a row, so the widths here and there must
// change together.
void heads(plat::Output& out) {
  out.put(plat::Record()
              .x(2).a("FPRO").x(3).a("FPROA").x(2).a("GMAX").x(4).a("CTEMP").x(1).a("XNUCLEUS")
              .x(2).a("FSON").x(5).a("XEQ").x(6).a("XEQ50").x(2).a("FTO").x(5).a("XTO")
              .x(6).a("XTO400").x(4).a("SHEART").x(5).a("DIFFT"));
}

}  // namespace

// The need is -1086.9 J/mol without carbon and about -1282 J/mol at the cap of 0.0594.
double martensite_need(double x) {
  return -1086.9 + 2941.8 * x - 960160.0 * pow2(x) + 25382000.0 * pow3(x) -
         184880000.0 * pow4(x);
}

void torv46(Composition& c, double& ws, double& bs, double& ms, double& t10, double& t20,
            double& w, std::array<double, 40>& stctemp, std::array<double, 40>& stxeq,
            std::array<double, 40>& stxeq2) {
  plat::Output& out = plat::screen();
  const double r = r_gas_quasichemical;
  const double w1 = w1_ferrite;
  const double h = h_austenite;
  const double s = s_austenite;

  banner(out);
  out.line("    ALLOY COMPOSITION IN WT % :");
  composition_line(out, c);

  double xbar = 0.0;
  // omega rewrites c in place, so the wt% line has to be printed before this call and x1 read
  // after it.
  omega(c, w, xbar, t10, t20, 0);

  out.line("    ALLOY COMPOSITION IN MOLE FRACTION :");
  composition_line(out, c);
  rule(out);
  heads(out);

  const double x1 = c[C];
  double xeq = 0.2;
  double xeq2 = 0.15;
  double xto = 0.07;
  double xto400 = 0.06;
  const double strain = 50.0;  // energy stored in the ferrite, J/mol
  const double xa = 0.001;     // carbon mole fraction of the trial nucleus of FSON
  // The negative start makes the first row compute FTO; from then on this holds the value of the
  // row before.
  double fto = -1.0;
  int j8 = 0;    // row counter, raised as a row begins
  int rows = 0;  // rows written

  std::array<double, 40> dt4{}, ddfto{}, dfpro{};

  for (int kelvin = report_first_kelvin; kelvin <= report_last_kelvin;
       kelvin += report_step_kelvin) {
    const double T = kelvin;
    j8 = j8 + 1;
    // The last row's answer is the next start. The small increment also gives a positive start
    // again after a search that ended at 0.
    xto = xto + 0.0001;
    xto400 = xto400 + 0.0001;

    const double ctemp = T - kelvin_offset;
    const auto [h1, s1, f, aj, aj1] = temperature_terms(T, w, w1, t10, t20, r, TermsOf::alloy);

    paraeq_carbon(xeq, T, f, aj, 0.0, r);
    paraeq_carbon(xeq2, T, f, aj, strain, r);
    const double aeq = cg(xeq, T, w, r);
    const double afeq = afeg(xeq, aj);

    // The table ends where paraequilibrium carbon nears the steel's.
    if (xeq < x1 + 0.0004) break;

    const double a = cg(x1, T, w, r);
    const double afe = afeg(x1, aj);
    const double fson = r * T * (xa * (aeq - a) + (1.0 - xa) * (afeq - afe));
    const double fpro = r * T * (x1 * (aeq - a) + (1.0 - x1) * (afeq - afe));
    // The lever rule turns the driving force per mole of steel into one per mole of ferrite: xeq =
    // 0.05 and x1 = 0.02 give a factor of 0.049/0.03 = 1.63. The break above keeps the divisor
    // from reaching zero.
    const double fproa = fpro * (xeq - xa) / (xeq - x1);

    double a1 = 0.0, x = 0.0, balance = 0.0;
    long passes = 0;
    const SearchEnd nucleus = gmaax(a1, a, w1, f, r, T, x, afe, h1, s1, balance, passes);
    const double gmax = nucleus_gmax(nucleus, r, T, a1, a, balance);

    // FTO while it is negative; its first non-negative value once, then 0.
    if (fto < 0.0) {
      fto = fto1(h, s, x1, T, w, w1, h1, s1, f, aj, aj1);
    } else {
      fto = 0.0;
    }

    int n = 0;
    axto(h, s, h1, s1, xto, T, w, w1, f, aj, aj1, 0.0, n);
    axto(h, s, h1, s1, xto400, T, w, w1, f, aj, aj1, t0_stored_energy, n);

    double sheart = 0.0, difft = 0.0;
    tttt(T, gmax, sheart, difft);

    out.put(plat::Record()
                .x(1).f(fpro, 7, 0).f(fproa, 7, 0).f(gmax, 7, 0).f(ctemp, 6, 0).d(x, 10, 2)
                .f(fson, 8, 0).f(xeq, 9, 4).f(xeq2, 9, 4).f(fto, 7, 0).f(xto, 8, 4)
                .x(1).f(xto400, 8, 4).x(1).d(sheart, 11, 2).d(difft, 11, 2));

    // There are at most 36 rows, so the slot stays inside the arrays of 40.
    const int slot = j8 - 1;
    stctemp[slot] = ctemp;
    stxeq[slot] = xeq;
    stxeq2[slot] = xeq2;
    dt4[slot] = ctemp;
    ddfto[slot] = fto;
    dfpro[slot] = fpro;
    // Set only once a row is complete, since j8 already counts a row that the break abandons.
    rows = j8;
  }

  const int k = rows;
  rule(out);

  double konst = 0.0, slope = 0.0, corr = 0.0;
  // The rows left out are the hottest ones: of 36 rows the first 26 are fitted, 473 to 973 K.
  analy(k, report_fit_skip, konst, slope, corr, dt4.data(), ddfto.data(), 0);
  // Solves the fitted line for temperature, in deg C because dt4 holds deg C. With konst = -3000
  // and slope = 4, a need of -400 gives 650.
  bs = (bs_driving_force - konst) / slope;

  double ws1 = 0.0;
  wstine(dfpro, ws, ws1, k);

  const double xms = x1 > ms_carbon_cap ? ms_carbon_cap : x1;
  ms = (martensite_need(xms) - konst) / slope;

  // With fewer than two rows inside the fit there is no line.
  if (k - report_fit_skip < 2) {
    bs = std::numeric_limits<double>::quiet_NaN();
    ms = std::numeric_limits<double>::quiet_NaN();
  }

  out.put(plat::Record().a("   WIDMANSTATTEN START TEMPERATURES ").f(ws1, 7, 0).a(" & ").f(ws, 7, 0));
  // Bs becomes the lower of the two limits. A bs that is not a number fails the comparison and is
  // printed by the other branch.
  if (ws < bs) {
    bs = ws;
    out.put(plat::Record().a("   NUCLEATION LIMITED BAINITE START TEMPERATURE           ").f(bs, 7, 0).a(" C"));
  } else {
    out.put(plat::Record().a("   GROWTH LIMITED BAINITE START TEMPERATURE").f(bs, 7, 0).a(" C"));
  }
  out.put(plat::Record().a("   MARTENSITE START TEMPERATURE").f(ms, 7, 0).a(" C"));
  rule(out);
}

void tttt(double T, double gmax, double& sheart, double& difft) {
  const double R = r_gas_quasichemical;
  // Logarithms carry the powers: doubling the magnitude of gmax divides sheart by 32 and difft by
  // 16. A gmax of zero gives an infinite time.
  sheart = std::exp(243200.0 / (R * T) - 135.0 + 20.0 * std::log(T) - 5.0 * std::log(std::fabs(gmax)));
  difft = std::exp(603100.0 / (R * T) - 190.5 + 20.0 * std::log(T) - 4.0 * std::log(std::fabs(gmax)));
}

double wsfun(double T) { return 3.251745029 * (T - kelvin_offset) - 2183.014; }

void wstine(const std::array<double, 40>& dfpro, double& ws, double& ws1, int n) {
  int j = 0;  // latched at the first qualifying row with FPRO at or above GN
  for (int i = 1; i <= n; ++i) {
    // The temperature is rebuilt from the row number, so dfpro must hold every row from the first,
    // without gaps.
    const int ktemp = report_first_kelvin + report_step_kelvin * (i - 1);
    const double gn = wsfun(ktemp);
    const double fpro = dfpro[i - 1];
    // Negated so that an FPRO that is not a number is skipped too.
    if (!(fpro <= ws_driving_force)) continue;
    // Tested before the latch is set, so a row with FPRO equal to GN still sets ws1. If four
    // qualifying rows from 473 K lie below, below, above and below GN, ws1 stays at 493 K while ws
    // moves on to 533 K, both stored in deg C.
    if (fpro <= gn && j == 0) ws1 = ktemp - kelvin_offset_whole;
    if (fpro >= gn) j = 1;
    if (fpro <= gn) ws = ktemp - kelvin_offset_whole;
  }
}

void analy(int n, int nskip, double& konst, double& slope, double& corr, const double* x,
           const double* y, int iprint) {
  const int m = n - nskip;
  double ax = 0.0, ay = 0.0, axy = 0.0, ax2 = 0.0, ay2 = 0.0;
  for (int i = 0; i < m; ++i) {
    ax = ax + x[i];
    ay = ay + y[i];
    axy = axy + x[i] * y[i];
    ax2 = ax2 + pow2(x[i]);
    ay2 = ay2 + pow2(y[i]);
  }
  // Closed form of the normal equations; the divisor vanishes when all x are equal. The points
  // (200, -1000) and (220, -900) give a divisor of 400, konst = -2000 and slope = 5.
  konst = (ay * ax2 - ax * axy) / (m * ax2 - pow2(ax));
  slope = (m * axy - ax * ay) / (m * ax2 - pow2(ax));
  corr = (m * axy - ax * ay) / std::sqrt((m * ax2 - pow2(ax)) * (m * ay2 - pow2(ay)));
  if (iprint == 1) {
    plat::screen().put(plat::Record()
                           .a("   INTERCEPT=").d(konst, 12, 4)
                           .a("    SLOPE=").d(slope, 10, 3)
                           .a("    CORRELATION=").f(corr, 8, 4)
                           .i(iprint, 10));
  }
}

}  // namespace thermo
