/*
 * Stretches or squeezes a node column under its fixed top, after the caller has moved z[0].
 */
#include "sediment/column_respacing.h"

#include "store/model.h"

double columnDepthMeasure() {
  const int jm = ynumber / 2 + 1;
  double sum = 0.0;
  for (int i = 2; i <= xnumber; ++i) sum += m_dist_x[i][jm][znumber];
  return sum / xnumber;
}

void respaceColumn(int i, int j, double dmin) {
  double *z = zval[i][j];
  const int top = znumber;
  const double zt = z[top], z1 = z[1];
  double h = zt - z[0];
  // Also catches a bed raised above the top, where h is negative.
  if (h <= dmin) h = dmin;
  const double height = zt - z1;
  if (height > 0.0) {
    // With top 10, z[1] 8 and z[0] 7, r = 1.5 takes a node from 9 to 8.5.
    const double r = h / height;
    for (int k = 1; k < top; ++k) z[k] = zt - (zt - z[k]) * r;
  } else {
    // A column without height has no spacing to keep: space it evenly.
    for (int k = 1; k < top; ++k) z[k] = zt - h * (top - k) / (top - 1);
  }
}
