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
