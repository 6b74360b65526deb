#include "thermo/ironenergy.hpp"

#include <cmath>

#include "thermo/constants.hpp"
#include "thermo/powers.hpp"

namespace thermo {

double energy(double T, double t10, double t20) {
  const double t7 = T - 100.0 * t20;
  const double f = galga(t7);
  return 141.0 * joule_per_calorie * t10 - f;
}

double galga(double T) {
  // Lower bound of each range (K) and its coefficients c0..c4 (cal/mol).
  struct Range {
    double from;
    double c[5];
  };
  static constexpr Range ranges[12] = {
      {-HUGE_VAL, {1313.2885, 0.013141025, -0.002580128186, 0, 0}},
      {356, {1122.4052, 3.542835682, -0.022496774, 4.326701963e-05, -3.072096339e-08}},
      {428, {-17031.057, 144.8353906, -0.428166357, 0.000550871582, -2.633397102e-07}},
      {634, {1302.2482, 0.522110231, -0.005980360202, 6.659625695e-06, -2.473169175e-09}},
      {740, {-64489.093, 309.5104796, -0.547164618, 0.0004255071973, -1.233061536e-07}},
      {860, {1301505.5, -5763.825, 9.571875, -0.0070625, 1.953125e-06}},
      {927, {58257.237, -222.9275965, 0.322821329, -0.0002089186484, 5.084325376e-08}},
      {1080, {140434.48, -470.4834516, 0.591517384, -0.0003306547594, 6.93139101e-08}},
      {1240, {15744.376, -44.75440789, 0.047873355, -2.286184211e-05, 4.111842105e-09}},
      {1502, {-5863.74, 11.47433313, -0.00755, 1.6666666e-06, 0}},
      {1616, {329724.1, -821.1649405, 0.766426516, -0.0003177724674, 4.938936812e-08}},
      {1680, {3327118.6, -7657.409945, 6.607976863, -0.002534098538, 3.643939352e-07}},
  };
  // The first range whose upper bound lies above T; a T that compares with
  // nothing (not a number) falls through to the last.
  int k = 0;
  while (k < 11 && !(T < ranges[k + 1].from)) ++k;
  const double* c = ranges[k].c;
  const double g = c[0] + c[1] * T + c[2] * pow2(T) + c[3] * pow3(T) + c[4] * pow4(T);
  return g * r_gas_iron_table / r_gas_iron_table_calorie;
}

}  // namespace thermo
