// The depth-averaged model on the plan grid of columns: every value sits in
// the slot k = 0 of the store's three-dimensional arrays. Flat offsets of
// (i, j, 0) for the two array shapes, the inner-column loop and the column
// geometry the equations share.
#pragma once

#include "flow3d/blocked_boxes.h"
#include "store/model.h"

// Offset of (i, j, 0) from &a[0][0][0] in the cell arrays [X][Y][Z]
// (coefficients, fluxes, pressure, geometry).
inline long columnCell(int i, int j) {
  return (static_cast<long>(i) * (ynumber + 2) + j) * (znumber + 2);
}

// Offset of (i, j, 0) in the transported fields [X+1][Y+1][Z+1] (velocities,
// k, epsilon, the p' block).
inline long columnField(int i, int j) {
  return (static_cast<long>(i) * (ynumber + 3) + j) * (znumber + 3);
}

// Calls body(i, j) for the inner columns, i = 2..xnumber outer.
template <class Body>
inline void forInnerColumns(Body body) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) body(i, j);
}

// Water volume of column (i, j): depth 2 m_dist_z[..][0] times the plan area, m3.
inline double columnVolume(int i, int j) { return 2.0 * m_dist_z[i][j][0] * m_armap[i][j]; }

// Mean of level k of the four corner nodes of column (i, j), m.
inline double cornerMean(int i, int j, int k) {
  return 0.25 * (zval[i][j][k] + zval[i][j - 1][k] + zval[i - 1][j][k] + zval[i - 1][j - 1][k]);
}

// A column is wet while its bed (k = 0) lies no higher than its lowest grid
// level (k = 1); a bed above it buries the column.
inline bool wetColumn(int i, int j) { return cornerMean(i, j, 0) < cornerMean(i, j, 1) + 1e-6; }

// The joint piece of an IO record (side above 10): its joint b, or 0 when the
// record is no joint piece or names a joint that does not exist.
inline int jointOfRecord(const IORecord &r) {
  const int b = r.side - 10;
  return r.side > 10 && b >= 1 && b <= MBNo ? b : 0;
}

// The rows a1..a2 of a joint piece kept within 2..ynumber.
inline int firstRow(const IORecord &r) { return r.a1 > 2 ? r.a1 : 2; }
inline int lastRow(const IORecord &r) { return r.a2 < ynumber ? r.a2 : ynumber; }

// Calls body(i, j) for the columns of every usable blocked box (the start-up
// refuses the others).
template <class Body>
inline void forBoxColumns(Body body) {
  for (int n = 1; n <= outBlockCount(); ++n) {
    const OutBlockRecord &b = OutBlock[n];
    if (!outBlockInGrid(b)) continue;
    for (int i = b.i1; i <= b.i2; ++i)
      for (int j = b.j1; j <= b.j2; ++j) body(i, j);
  }
}

// No water passes the four faces of column (i, j).
inline void closeColumn(int i, int j) {
  flow1[i - 1][j][0] = flow1[i][j][0] = 0.0;
  flow2[i][j - 1][0] = flow2[i][j][0] = 0.0;
}

// Walls (flags at the bed-cell level k = 2) cut the neighbour coefficients
// across them.
inline void cutWallCoefficients() {
  forInnerColumns([](int i, int j) {
    const int wi = WallI[i][j][2], wj = WallJ[i][j][2];
    if (wi == 1) ae[i][j][0] = 0.0;
    if (wi == -1) aw[i][j][0] = 0.0;
    if (wj == 1) as[i][j][0] = 0.0;
    if (wj == -1) an[i][j][0] = 0.0;
  });
}
