// Sums over the cells of a water column, and over the columns, that several
// sediment routines need.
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

// Water volume of the inner cells, m3.
inline double geometryVolume() {
  double v = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) v += 2.0 * halfDepth(i, j) * m_armap[i][j];
  return v;
}

// The bed volume that BedMove makes over the inner columns, m3.
inline double bedMoveVolume() {
  double v = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) v += BedMove[i][j] * m_armap[i][j];
  return v;
}
