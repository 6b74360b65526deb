#include "kinetics/diffusivity.hpp"

#include <array>
#include <cmath>

#include "kinetics/constants.hpp"
#include "platform/textio.hpp"
#include "thermo/activity.hpp"
#include "thermo/constants.hpp"

namespace kinetics {

namespace {

constexpr double boltz = boltzmann_diffusivity;  // J/K
constexpr double planck = planck_diffusivity;    // J s
constexpr double rgas = thermo::r_gas_quasichemical;  // handed to the activity routines
constexpr int z = 12;                  // coordination number of the interstitial sites
constexpr int dqses_tag = 20523;       // routine number shown by wier
constexpr int quiet = -12345;          // entering indicator that silences wier

}  // namespace

void diffus(double& D, double x, double t, double w) {
  // carbon atoms per iron atom
  double theta = x / (1.0 - x);
  // activity of carbon and its slope with respect to theta
  double a = std::exp(thermo::cg(x, t, w, rgas));
  double da = thermo::dcg(x, t, w, rgas) * a / ((1.0 + theta) * (1.0 + theta));
  double sigma = 1.0 - std::exp(-w / (rgas * t));
  double psi = a * (1.0 + z * (1.0 + theta) /
                              (1.0 - (1 + z / 2) * theta +
                               (z / 2) * (1 + z / 2) * (1.0 - sigma) * (theta * theta))) +
               (1.0 + theta) * da;
  D = boltz * t / planck * std::exp(-21230.0 / t) * std::exp(-31.84) * psi;
}

double repair_negative(std::span<double> d, int i) {
  double v = 0.0;
  if (i >= repair_back) {
    v = d[i - repair_back];
  } else {
    for (int k = 0; k < i; ++k) {
      if (d[k] >= 0.0) {
        v = d[k];
        break;
      }
    }
  }
  const int from = i - (repair_back - 1) > 0 ? i - (repair_back - 1) : 0;
  for (int k = from; k <= i; ++k) d[k] = v;
  return v;
}

double diff(double t, double c1, double c2, double w) {
  std::array<double, diff_samples> carb;
  std::array<double, diff_samples> d;
  double xincr = (c1 - c2) / (diff_samples - 1);
  for (int i = 0; i < diff_samples; ++i) {
    carb[i] = c2 + xincr * i;
    diffus(d[i], carb[i], t, w);
  }
  // Simpson's rule never meets the silencing code here, so every
  // indicator it raises is reported.
  int error = 0;
  double ans = 0.0;
  dqses(xincr, d.data(), diff_samples, ans, error);
  if (c1 == c2) return d[0];
  return ans / (c1 - c2);
}

void dqses(double step, const double* samples, int count, double& integral, int& indicator) {
  auto y = [samples](int k) { return samples[k - 1]; };  // y(1..count)
  int entering = indicator;
  indicator = 0;
  if (count <= 0) {
    indicator = 1000;
  } else {
    integral = 0.0;
    if (step == 0.0) {
      indicator = 10;
    } else if (count == 1) {
      return;
    } else if (count == 2) {
      integral = step / 2.0 * (y(1) + y(2));
      return;
    } else {
      // The sum is kept without the factor h/3; an even count takes its
      // first interval by the four-point formula (h/24)(9, 19, -5, 1).
      double sum = 0.0;
      int j = 1;
      if (count % 2 == 0) {
        sum = 1.125 * y(1) + 2.375 * y(2) - 0.625 * y(3) + 0.125 * y(4);
        j = 2;
      }
      sum = sum + y(j);
      for (int k = j + 1; k < count; ++k) sum = sum + ((k - j) % 2 == 1 ? 4.0 : 2.0) * y(k);
      sum = sum + y(count);
      integral = step / 3.0 * sum;
      return;
    }
  }
  if (entering != quiet) wier(indicator, dqses_tag);
}

void wier(int indicator, int tag) {
  plat::Output& out = plat::errors();
  out.empty_lines(2);
  out.put(plat::Record()
              .a(" ***** XQV")
              .i(tag, 5)
              .a(" RAISED ERROR INDICATOR TO ")
              .i(indicator, 4)
              .a(" *****"));
  out.empty_lines(3);
}

}  // namespace kinetics
