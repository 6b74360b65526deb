// Peclet number of a paraboloidal Widmanstätten plate tip from Trivedi's
// equation with the Ivantsov function and a fitted capillarity function,
// and the error function it needs.
#pragma once

namespace kinetics {

// Residual of Trivedi's equation at the Peclet number p for the carbon
// supersaturation omeg and the tip radius in units of the critical radius:
//   omeg - Iv(p) (1 + omeg S2(p) / ratio),  Iv(p) = sqrt(pi p) e^p erfc(sqrt p),
// with S2 fitted as 10^(-0.273767575 - 1.073019925 log10 p). S2 is taken at
// the entering p; a p above 675 is then replaced by 675 in the caller's
// variable, so that e^p stays finite. The complement is 1 - erf, exactly 0
// from sqrt(p) = 5.6875 on, where the residual is omeg.
double functriv(double& p, double omeg, double ratio);

// How the scan for a bracket of the two roots ended.
enum class TrivediScanEnd {
  bracketed,    // a positive residual and a negative one after it in one pass
  no_positive,  // scan limit reached without a positive residual in the pass
  no_negative,  // scan limit reached after a positive residual, none negative after it
};

// How one Brent refinement ended.
enum class BrentEnd { converged, iteration_limit };

// What one search did: the pass and evaluations of the scan, the bracket,
// both refined roots. The refinement fields are set only after a bracket.
struct TrivediSearch {
  TrivediScanEnd end = TrivediScanEnd::bracketed;
  int passes = 0;             // scan passes run, the last one included
  int evaluations = 0;        // residual evaluations, scan and refinement
  double last_p = 0.0;        // the last scan point evaluated
  double pecposit = 0.0;      // positive point of the bracket
  double pecnegagain = 0.0;   // negative point after it
  double allpeclet[2] = {0.0, 0.0};  // smaller and larger root
  BrentEnd brent[2] = {BrentEnd::converged, BrentEnd::converged};
};

// Larger root of Trivedi's equation, found by a doubling scan from 1e-20
// and two Brent refinements, the smaller root in [1e-20, pecposit] and the
// larger in [pecposit, pecnegagain]. A scan that reaches p > 600 without a
// bracket writes "ERROR - TRIVEDI ROOT !" (no positive residual) or
// "ERROR - BRACKETING TRIVEDI ROOTS !" and pauses; peclet is then 0, so the
// plate does not lengthen.
void rootfindvel(double ratio, double omeg, double& peclet);
void rootfindvel(double ratio, double omeg, double& peclet, TrivediSearch& search);

// Error function by Cody's rational Chebyshev approximations; exactly +-1
// from |x| = 5.6875 on.
double daerf(double x);

// Complementary error function, always 1 - daerf(x): exactly 0 from
// x = 5.6875 on and exactly 2 from x = -5.6875 down.
double daerfc(double x);

}  // namespace kinetics
