// Neighbour rows of a field around one grid column, with the values across
// multi-block joints taken through the joint maps. Every joint rule names a
// cell (a, b, k) whose (a, b) depends on the column only, so one row pointer
// per neighbour serves all levels k of the column.
#pragma once

#include "store/model.h"

struct ColumnRows {
  double *own;          // f[i][j]
  const double *im1;    // f[i-1][j]
  const double *ip1;    // f[i+1][j]
  const double *jm1;    // f[i][j-1]
  const double *jp1;    // f[i][j+1]
  const double *im2;    // f[i-2][j]
  const double *ip2;    // f[i+2][j]
  const double *jm2;    // f[i][j-2]
  const double *jp2;    // f[i][j+2]
};

// How the i-1 and i-2 neighbours of a joint cross-section are read.
enum class JointPair {
  table,     // f[i-1] from the cell's own map first (solvers, block correction)
  residual,  // the map of cross-section i-1 decides first (the residual)
};

// Rows of `fld` around column (i, j). With joints = false every neighbour is
// the plain one; with joints = true the joint rules replace f[i-1], f[i-2],
// f[j-1], f[j-2], f[j+1] and f[j+2] where the maps say so. f[i+1], f[i+2] and
// the vertical neighbours are always plain.
inline ColumnRows columnRows(double ***fld, int i, int j, bool joints,
                             JointPair pair = JointPair::table) {
  ColumnRows r{fld[i][j],     fld[i - 1][j], fld[i + 1][j], fld[i][j - 1], fld[i][j + 1],
               fld[i - 2][j], fld[i + 2][j], fld[i][j - 2], fld[i][j + 2]};
  if (!joints) return r;

  const int n = Pi1MultiBlock[i][j][0];
  const int prevMain = Pi1MultiBlock[i - 1][j][0];
  if (pair == JointPair::residual && prevMain != 0) {
    r.im2 = fld[prevMain][Pi1MultiBlock[i - 1][j][1]];
  } else if (n != 0) {
    r.im1 = fld[n][Pi1MultiBlock[i][j][1]];
    r.im2 = fld[n][Pi1MultiBlock[i][j][2]];
  } else if (prevMain != 0) {
    r.im2 = fld[prevMain][Pi1MultiBlock[i - 1][j][1]];
  }

  const int c1 = Pj1MultiBlock[i][0], q1 = Pj1MultiBlock[i][1];
  const int c2 = Pj2MultiBlock[i][0], q2 = Pj2MultiBlock[i][1];
  if (c1 != 0) {
    if (j == 2) {
      r.jm1 = fld[c1][q1];
      r.jm2 = fld[c1 + 1][q1];
    } else if (j == 3) {
      r.jm2 = fld[c1][q1];
    }
  }
  if (c2 != 0) {
    if (j == ynumber) {
      r.jp1 = fld[c2][q2];
      r.jp2 = fld[c2 + 1][q2];
    } else if (j == ynumber - 1) {
      r.jp2 = fld[c2][q2];
    }
  }
  return r;
}

// The joint cell (c, q) of a side block attached across the bank of
// main-block cell (i, j): Pj1MultiBlock at j = 2, Pj2MultiBlock at
// j = ynumber; c = 0 when there is none.
struct BankJoint {
  int c, q;
};
inline BankJoint bankJointCell(int i, int j) {
  if (j == 2) return {Pj1MultiBlock[i][0], Pj1MultiBlock[i][1]};
  if (j == ynumber) return {Pj2MultiBlock[i][0], Pj2MultiBlock[i][1]};
  return {0, 0};
}

// Cross-section c of a side block's joint path, read no further than the
// ghost line xnumber + 1: a joint on the last cross-section leaves a side
// block one cell long, whose cells behind the joint cell are the ghost line.
inline int jointSection(int c) { return c <= xnumber + 1 ? c : xnumber + 1; }

// Flat offset of (i, j, 0) in the [xnumber+2][ynumber+2][znumber+2] arrays.
inline long cellOffset(int i, int j) {
  return (static_cast<long>(i) * (ynumber + 2) + j) * (znumber + 2);
}

// True when the second-order upwind terms of the current equation take part.
inline bool secondOrderActive() { return sou[Equation] != 0 && aee != nullptr; }
