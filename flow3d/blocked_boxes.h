// The blocked boxes (OutBlock) that every routine may use: the records within
// the table, with ranges inside grid lines 1..size+1 so that a box and the
// faces next to it index inside the arrays. The start-up logs the others.
#pragma once

#include <iterator>

#include "store/model.h"

// Records 1..outBlockCount() of OutBlock, never past the table's end.
inline int outBlockCount() {
  constexpr int slots = static_cast<int>(std::size(OutBlock));
  return OutBlockNo < slots ? OutBlockNo : slots - 1;
}

inline bool rangeInGrid(int lo, int hi, int size) {
  return lo >= 1 && hi >= 1 && lo <= size + 1 && hi <= size + 1;
}

inline bool outBlockInGrid(const OutBlockRecord &b) {
  return rangeInGrid(b.i1, b.i2, xnumber) && rangeInGrid(b.j1, b.j2, ynumber) &&
         rangeInGrid(b.k1, b.k2, znumber);
}

// Calls body(i, j, k) for every cell of every usable blocked box.
template <class Body>
inline void forEachBlockedCell(Body body) {
  for (int n = 1; n <= outBlockCount(); ++n) {
    const OutBlockRecord &b = OutBlock[n];
    if (!outBlockInGrid(b)) continue;
    for (int i = b.i1; i <= b.i2; ++i)
      for (int j = b.j1; j <= b.j2; ++j)
        for (int k = b.k1; k <= b.k2; ++k) body(i, j, k);
  }
}

// No water passes the six faces of cell (i, j, k).
inline void zeroCellFluxes(int i, int j, int k) {
  flow1[i - 1][j][k] = flow1[i][j][k] = 0.0;
  flow2[i][j - 1][k] = flow2[i][j][k] = 0.0;
  flow3[i][j][k - 1] = flow3[i][j][k] = 0.0;
}
