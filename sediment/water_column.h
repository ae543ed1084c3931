// Sums over the cells of a water column that several sediment routines need.
#pragma once

#include "store/model.h"

// Sum of the half cell heights m_dist_z[i][j][2..znumber]: half the water
// depth of column (i, j), m.
inline double halfDepth(int i, int j) {
  const double *d = m_dist_z[i][j];
  double h = 0.0;
  for (int k = 2; k <= znumber; ++k) h += d[k];
  return h;
}
