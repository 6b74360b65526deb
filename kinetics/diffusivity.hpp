// Diffusion coefficient of carbon in austenite from the quasi-chemical model,
// at one carbon content and as a mean over a carbon interval, with the
// composite Simpson rule that takes the mean and its error message.
#pragma once

#include <span>

namespace kinetics {

// Diffusivity D (cm^2/s) of carbon in austenite of carbon mole fraction x at
// t (K), w the carbon-carbon interaction energy (J/mol). Not guarded: x >= 1
// or t = 0 give values that are not finite.
void diffus(double& D, double x, double t, double w);

// Points back to the value that repairs a negative diffusivity.
inline constexpr int repair_back = 5;

// The repair of a negative diffusivity at point i (from 0) of a grid d, where
// the activity model fails at high carbon: the point and the four before it
// take the value of the point five places back; among the first five
// points, where there is none, the points up to i take the first
// non-negative value before point i, or 0 when there is none. Returns the
// value taken. Which points are repaired, and what follows them, is the
// caller's: the interface's grid repairs every negative point once the grid
// is filled, the plate tip's only its first and gives every later point the
// same value.
double repair_negative(std::span<double> d, int i);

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
