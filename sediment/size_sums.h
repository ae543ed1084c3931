// The sum over the sizes in conc[0] and the flush of vanishing
// concentrations, over the inner cells (i, j, k from 2).
#pragma once

#include "store/model.h"

// conc[0] = the sum of conc[1..lnumber] in every inner cell.
inline void sumOfSizes() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      double *sum = conc[0][i][j];
      for (int k = 2; k <= znumber; ++k) sum[k] = 0.0;
      for (int l = 1; l <= lnumber; ++l) {
        const double *c = conc[l][i][j];
        for (int k = 2; k <= znumber; ++k) sum[k] += c[k];
      }
    }
}

// Inner concentrations of size l below 1e-30 become 0.
inline void flushSmall(int l) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      double *c = conc[l][i][j];
      for (int k = 2; k <= znumber; ++k)
        if (c[k] < 1e-30) c[k] = 0.0;
    }
}
