// Integer powers by one fixed sequence of multiplications, x^n = x^(n-1)·x,
// used by every formula of the model so that a power rounds the same way
// wherever it is taken. No pow(): its rounding differs from this sequence.
#pragma once

namespace thermo {

inline double pow2(double x) { return x * x; }
inline double pow3(double x) { return pow2(x) * x; }
inline double pow4(double x) { return pow3(x) * x; }
inline double pow5(double x) { return pow4(x) * x; }
inline double pow6(double x) { return pow5(x) * x; }
inline double pow10(double x) { return pow6(x) * x * x * x * x; }

}  // namespace thermo
