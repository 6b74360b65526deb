// Lengthening rate of a Widmanstätten ferrite plate: a paraboloidal tip whose
// constant velocity is set by carbon diffusion in the austenite ahead of it.
#pragma once

#include <array>

#include "kinetics/trivedi.hpp"

namespace kinetics {

// Points of the carbon grid over which progc averages the diffusivity.
inline constexpr int plate_grid_points = 1000;

// What one call of progc worked with: the grid, the diffusivity at each of
// its first n points (cm^2/s, after the negative-value repair), the tip
// quantities and the Peclet search. Only the first n grid entries are set.
struct PlateTip {
  std::array<double, plate_grid_points> carb;  // carbon mole fractions
  std::array<double, plate_grid_points> dif;   // diffusivities, cm^2/s
  int n = 0;                // grid points taken
  int first_negative = 0;   // 1-based point of the first negative diffusivity, 0 for none
  double repair = 0.0;      // the value that replaced it and every later point
  double xalpha = 0.0;      // carbon mole fraction of ferrite
  double radius = 0.0;      // critical tip radius, m
  double xmaxr = 0.0;       // carbon of austenite at the actual tip
  double ans = 0.0;         // mean diffusivity handed to vel4, m^2/s after it
  TrivediSearch search;
};

// Tip velocity vmax (m/s) at trantemp (degC) for the carbon xmaxwid of
// austenite at a flat Widmanstätten interface and the carbon cmolres of the
// residual austenite (mole fractions); wdiff is the C-C interaction energy
// of the diffusivities, w that of the activity slope of the capillarity term
// (J/mol). A bulk carbon at the tip carbon (no carbon range) gives a mean
// diffusivity of 0 and so no lengthening.
void progc(double& vmax, double trantemp, double xmaxwid, double wdiff, double w, double cmolres);
void progc(double& vmax, double trantemp, double xmaxwid, double wdiff, double w, double cmolres,
           PlateTip& tip);

// Critical tip radius (m) and the carbon xmaxr of austenite at the actual
// tip, whose radius follows the fit of r/rc against the supersaturation.
void rrad(double& radius, double xmaxwid, double xalpha, double cmolres, double t, double R,
          double& xmaxr, double w);

// Tip velocity 2 D p / r from the mean diffusivity ans (cm^2/s, turned into
// m^2/s in place) and the Peclet number of Trivedi's equation; a bulk carbon
// not above the ferrite carbon takes the supersaturation 0.99.
void vel4(double& vmax, double& ans, double radius, double xmaxwid, double cmolres, double xalpha);
void vel4(double& vmax, double& ans, double radius, double xmaxwid, double cmolres, double xalpha,
          TrivediSearch& search);

// Trapezoid integral of y over x through the first n points; 0 for n = 1,
// result unchanged for n <= 0.
void trape(const double* x, const double* y, double& result, int n);

// Tip radius in units of the critical radius at the supersaturation omega:
// log10(r/rc) = 2.026 - 1.917 om - 0.8953 om^2 + 3.67 om^3 - 2.519 om^4.
double tip_radius_ratio(double omega);

}  // namespace kinetics
