// Plot coordinates from computed doubles.
#pragma once

#include <cmath>

namespace platform {

// Coordinates are held within +-1e8 units (a million inches): sums of a few
// of them stay within int, and an infinite or huge value cannot make the
// truncation undefined.
constexpr double kPlotLimit = 1e8;

// Truncation toward zero after clamping; NaN gives 0.
inline int plotInt(double value) {
  if (!(value == value)) return 0;
  if (value > kPlotLimit) value = kPlotLimit;
  if (value < -kPlotLimit) value = -kPlotLimit;
  return static_cast<int>(value);
}

}  // namespace platform
