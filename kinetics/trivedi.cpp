/*
 * Searches for the larger of two roots by scanning for sign changes and then refining. The
 * residual is negative at a tiny p because the fitted S2 grows without bound there, so the first
 * positive point of the scan separates the two roots. rootfindvel makes the scan and hands zbrent
 * one bracket on each side of that point. Both evaluate through Residual, which counts calls to
 * functriv; functriv in turn takes its complement from daerfc and daerf.
 */
#include "kinetics/trivedi.hpp"

#include <cmath>

#include "kinetics/constants.hpp"
#include "platform/program.hpp"
#include "platform/textio.hpp"

namespace kinetics {

namespace {

// Scan for the bracket: the points 1e-20 + 1e-5 factor i, i = 1..100, with
// the factor doubled after every pass, until p exceeds the limit.
constexpr double startpec = 1e-20;
constexpr double scan_step = 1e-5;
constexpr int iend = 100;
constexpr double scan_limit = 600.0;

// Brent's method: absolute tolerance, relative precision, iteration bound.
constexpr double ztol = 1e-20;
constexpr double zeps = 3e-9;
constexpr int itmax = 1000;

// Counts the residual evaluations of one search.
struct Residual {
  double omeg;
  double ratio;
  // A reference lets the const call operator count; the counter must outlive the functor.
  int& count;
  double operator()(double& p) const {
    ++count;
    return functriv(p, omeg, ratio);
  }
};

// Root of the residual between a and b by Brent's method (inverse quadratic
// interpolation, secant steps and bisection).
BrentEnd zbrent(const Residual& f, double a, double b, double& root) {
  double fa = f(a);
  double fb = f(b);
  if (fa * fb > 0.0) plat::pause("ROOT MUST BE BRACKETED FOR ZBRENT");
  double c = 0.0, d = 0.0, e = 0.0;
  // Starting with fc equal to fb makes the first iteration copy a into c and set d and e before
  // they are used. If fb is already 0 that branch is skipped, and the fb == 0 test returns b.
  double fc = fb;
  for (int iter = 1; iter <= itmax; ++iter) {
    if (fb * fc > 0.0) {
      c = a;
      fc = fa;
      d = b - a;
      e = d;
    }
    // Keeps b as the best estimate, the one with the smaller residual, with the root between b and
    // c.
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    double tol1 = 2.0 * zeps * std::fabs(b) + 0.5 * ztol;
    double xm = (c - b) / 2.0;
    if (std::fabs(xm) <= tol1 || fb == 0.0) {
      root = b;
      return BrentEnd::converged;
    }
    // Here e is the step before the last. Interpolation is tried only while that step was not tiny
    // and the residual has shrunk; otherwise the interval is halved.
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      double s = fb / fa;
      double p, q;
      if (a == c) {
        p = 2.0 * xm * s;
        q = 1.0 - s;
      } else {
        q = fa / fc;
        double r = fb / fc;
        p = s * (2.0 * xm * q * (q - r) - (b - a) * (r - 1.0));
        q = (q - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0) q = -q;
      p = std::fabs(p);
      double min1 = 3.0 * xm * q - std::fabs(tol1 * q);
      double min2 = std::fabs(e * q);
      // The interpolated step p / q is taken if it stays within about three quarters of the way to
      // c and is under half the step before last; otherwise bisection replaces it.
      if (2.0 * p < (min1 < min2 ? min1 : min2)) {
        e = d;
        d = p / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b;
    fa = fb;
    if (std::fabs(d) > tol1) {
      b = b + d;
    } else {
      // Moves by at least tol1 towards c, so that the iterates cannot stall beside the root.
      b = b + std::copysign(tol1, xm);
    }
    fb = f(b);
  }
  plat::pause("ERROR - EXCEEDING MAXIMUM ITERATIONS !");
  root = b;
  return BrentEnd::iteration_limit;
}

// Cody's coefficients, element 1 first.
constexpr double p[5] = {-0.44422647396874, 10.731707253648, 15.915606197771,
                         374.81624081284, 0.025612422994823};
constexpr double q[3] = {17.903143558843, 124.82892031581, 332.17224470532};
// daerf does not read these in index order: the numerator starts from p1[6] and p1[7], then runs
// p1[0] to p1[5]. Reordering a table breaks its polynomial.
constexpr double p1[8] = {7.2117582508831,  43.162227222057, 152.98928504694,
                          339.32081673434,  451.91895371187, 300.45926102016,
                          -1.3686485738272e-07, 0.56419551747897};
constexpr double q1[7] = {77.000152935229, 277.58544474399, 638.98026446563, 931.35409485061,
                          790.9509253279,  300.45926095698, 12.782727319629};
constexpr double p2[5] = {-0.22695659353969, -0.049473091062325, -0.0029961070770354,
                          -0.022319245973418, -0.27866130860965};
constexpr double q2[4] = {1.0516751070679, 0.19130892610783, 0.010620923052847,
                          1.9873320181714};
constexpr double rsqrtpi = 0.56418958354776;  // 1/sqrt(pi)

}  // namespace

double functriv(double& p, double omeg, double ratio) {
  // At p = 1e-20 the exponent is about 21.19, so S2 is about 1.5e21 while iv is about 1.8e-10.
  double s2 = std::pow(10.0, -0.273767575 - 1.073019925 * std::log10(p));
  if (p > 675.0) p = 675.0;
  double iv = std::sqrt(pi_ivantsov * p) * std::exp(p) * daerfc(std::sqrt(p));
  return omeg - iv * (1.0 + omeg * s2 / ratio);
}

void rootfindvel(double ratio, double omeg, double& peclet) {
  TrivediSearch search;
  rootfindvel(ratio, omeg, peclet, search);
}

void rootfindvel(double ratio, double omeg, double& peclet, TrivediSearch& search) {
  search = TrivediSearch{};
  const Residual f{omeg, ratio, search.evaluations};
  double factor = 1.0;
  for (;;) {
    ++search.passes;
    bool positive = false;
    // Pass 1 covers p up to 1e-3 and each later pass twice as far. Without a bracket, pass 21
    // steps by about 10.49 and crosses 600 at i = 58, p = 608.2, still below the cap in functriv.
    for (int i = 1; i <= iend; ++i) {
      double pe = startpec + scan_step * factor * i;
      double fv = f(pe);
      search.last_p = pe;
      if (fv > 0.0 && !positive) {
        search.pecposit = pe;
        positive = true;
      }
      if (positive && fv < 0.0) {
        search.pecnegagain = pe;
        search.end = TrivediScanEnd::bracketed;
        search.brent[0] = zbrent(f, startpec, search.pecposit, search.allpeclet[0]);
        search.brent[1] = zbrent(f, search.pecposit, search.pecnegagain, search.allpeclet[1]);
        peclet = search.allpeclet[1] > search.allpeclet[0] ? search.allpeclet[1]
                                                           : search.allpeclet[0];
        return;
      }
      // Tested after the signs, so a point just past the limit can still close a bracket.
      if (pe > scan_limit) {
        if (positive) {
          search.end = TrivediScanEnd::no_negative;
          plat::screen().put(plat::List().a("ERROR - BRACKETING TRIVEDI ROOTS !"));
        } else {
          search.end = TrivediScanEnd::no_positive;
          plat::screen().put(plat::List().a("ERROR - TRIVEDI ROOT !"));
        }
        plat::pause();
        peclet = 0.0;
        return;
      }
    }
    factor = factor * 2.0;
  }
}

double daerf(double x) {
  double ax = std::fabs(x);
  double erf;
  if (ax < 1e-8) {
    // Limit of the next branch's quotient as y goes to 0: 374.816 / 332.172 = 1.12838, which is
    // 2/sqrt(pi).
    erf = ax * p[3] / q[2];
  } else if (ax < 0.477) {
    double y = ax * ax;
    erf = ax * ((((p[4] * y + p[0]) * y + p[1]) * y + p[2]) * y + p[3]) /
          (((y + q[0]) * y + q[1]) * y + q[2]);
  } else if (ax <= 4.0) {
    double erfc =
        std::exp(-(ax * ax)) *
        (((((((p1[6] * ax + p1[7]) * ax + p1[0]) * ax + p1[1]) * ax + p1[2]) * ax + p1[3]) * ax +
          p1[4]) * ax + p1[5]) /
        (((((((ax + q1[6]) * ax + q1[0]) * ax + q1[1]) * ax + q1[2]) * ax + q1[3]) * ax + q1[4]) *
             ax + q1[5]);
    erf = 1.0 - erfc;
  } else if (ax < 5.6875) {
    double z = 1.0 / (ax * ax);
    double erfc = (std::exp(-(ax * ax)) / ax) *
                  (rsqrtpi + z * ((((p2[3] * z + p2[4]) * z + p2[0]) * z + p2[1]) * z + p2[2]) /
                                 ((((z + q2[3]) * z + q2[0]) * z + q2[1]) * z + q2[2]));
    erf = 1.0 - erfc;
  } else if (ax >= 5.6875) {
    // The range is tested explicitly because a NaN fails every comparison and must reach the last
    // branch.
    erf = 1.0;
  } else {
    return x;  // not a number
  }
  return x < 0.0 ? -erf : erf;
}

double daerfc(double x) { return 1.0 - daerf(x); }

}  // namespace kinetics
