// Periodic actions of the drivers: n is a multiple of the period p when
// |fmod(n, p)| < 0.001; a period of 0 never matches, a negative one acts as its
// absolute value.
#pragma once

#include <cmath>

inline bool isMultiple(double n, double p) {
  if (p == 0.0) return false;
  return std::fabs(std::fmod(n, p)) < 0.001;
}
