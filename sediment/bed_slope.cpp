// Bed-slope factor on the critical shear stress of every column.
#include <algorithm>
#include <cmath>

#include "sediment/bed_concentration.h"
#include "sediment/sediment_constants.h"
#include "store/model.h"

void bedslope_corr() {
  const double tanRepose = std::tan(kReposeAngle);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      // Bed slope angle from the vertical part of the bed-face normal; a
      // normal a rounding step above 1 counts as vertical.
      const double nz = std::clamp(m_vec_z[i][j][1][2], -1.0, 1.0);
      const double alpha = std::acos(nz);
      const double r = std::min(std::tan(alpha) / tanRepose, 0.9);
      bedslope_correction[i][j] = std::cos(alpha) * std::sqrt(1.0 - r * r);
    }
  for (int j = 2; j <= ynumber; ++j) {
    bedslope_correction[1][j] = 1.0;
    bedslope_correction[xnumber + 1][j] = 1.0;
  }
}
