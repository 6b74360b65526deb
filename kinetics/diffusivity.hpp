// Diffusion coefficient of carbon in austenite from the quasi-chemical model,
// at one carbon content and as a mean over a carbon interval, with the
// composite Simpson rule that takes the mean and its error message.
#pragma once

namespace kinetics {

// Diffusivity D (cm^2/s) of carbon in austenite of carbon mole fraction x at
// t (K), w the carbon-carbon interaction energy (J/mol). Not guarded: x >= 1
// or t = 0 give values that are not finite.
void diffus(double& D, double x, double t, double w);

// Mean diffusivity (cm^2/s) over the carbon interval between c2 and c1 (mole
// fractions, either may be the larger): 300 equally spaced samples from c2
// to c1 integrated by dqses and divided by c1 - c2. An empty interval
// (c1 = c2) still writes the quadrature's zero-spacing message and gives the
// diffusivity at that carbon.
double diff(double t, double c1, double c2, double w);

// Number of samples of diff.
inline constexpr int diff_samples = 300;

// Integral of the first count samples, spaced step apart, by Simpson's rule
// (a four-point first interval when count is even; the trapezoid for two
// samples; 0 for one). Error codes in indicator: 1000 for count <= 0
// (integral unchanged), 10 for a zero step (integral 0), each reported by
// wier unless indicator entered as -12345; 0 otherwise.
void dqses(double step, const double* samples, int count, double& integral, int& indicator);

// Writes the error-indicator message of routine tag on the channel the
// program never opens (standard error).
void wier(int indicator, int tag);

}  // namespace kinetics
