// NoMovePoints (iFast, jFast, 1..FastNo): nodes the generators keep in place.
#pragma once

#include "store/parameters.h"

// The whole list is scanned (at most 199 entries).
inline bool isNoMovePoint(int i, int j) {
  for (int n = 1; n <= FastNo; ++n)
    if (iFast[n] == i && jFast[n] == j) return true;
  return false;
}
