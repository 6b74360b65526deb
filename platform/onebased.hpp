// A table whose elements are numbered from 1, as the model numbers its time
// steps, nucleation cohorts, boundary planes and grid points: element k of a
// table of N is table[k], k = 1 to N.
//
// A build with PLAT_CHECKED_TABLES (the Debug build type) stops the program
// with a message at an element number outside 1 to N; every other build takes
// the element as it is, at no cost.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace plat {

// The stop of a checked build at element k of a table of 1 to n.
[[noreturn]] inline void table_element_fault(int k, int n) {
  std::fprintf(stderr, "element %d asked of a table of elements 1 to %d\n", k, n);
  std::abort();
}

// N elements of type T numbered 1 to N. An aggregate like std::array: a
// table declared with {} (or in a value-initialised state) starts at zero.
template <class T, int N>
struct OneBased {
  static_assert(N > 0, "a table holds at least one element");

  std::array<T, N> v;  // element k in v[k - 1]; read and write through operator[]

  T& operator[](int k) {
    check(k);
    return v[k - 1];
  }
  const T& operator[](int k) const {
    check(k);
    return v[k - 1];
  }

  static constexpr int size() { return N; }

  // Elements 1 to N in order.
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  T* begin() { return v.data(); }
  T* end() { return v.data() + N; }
  const T* begin() const { return v.data(); }
  const T* end() const { return v.data() + N; }

  static void check([[maybe_unused]] int k) {
#ifdef PLAT_CHECKED_TABLES
    if (k < 1 || k > N) table_element_fault(k, N);
#endif
  }
};

}  // namespace plat
