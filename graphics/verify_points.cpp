/*
 * Finds the four cells around a measured profile and averages a field over them by inverse
 * distance; interpolated needs cells that verifyCells has marked usable, since otherwise no
 * weights are set.
 */
#include "graphics/verify_points.h"

#include <cmath>

#include "store/model.h"

namespace graphics {

VerifyCells verifyCells(int p) {
  VerifyCells c;
  const double x = VerifyXY[p][0], y = VerifyXY[p][1];
  double nearest = 10000.0;  // m
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j) {
      const double d = std::hypot(xval[i][j] - x, yval[i][j] - y);
      if (d < nearest) {
        nearest = d;
        c.id = i;
        c.jd = j;
      }
    }
  // A profile without points is not drawn (it has no means either).
  c.usable = c.id > 1 && c.id < xnumber && c.jd > 1 && c.jd < ynumber && NoVerifyValues[p] > 0;
  if (!c.usable) return c;
  for (int n = 0; n < 4; ++n) {
    // The usable test keeps id + 1 and jd + 1 within the grid.
    const int i = c.id + n / 2, j = c.jd + n % 2;  // (id, jd), (id, jd+1), (id+1, jd), (id+1, jd+1)
    c.ci[n] = i;
    c.cj[n] = j;
    const double xm = (xval[i - 1][j - 1] + xval[i - 1][j] + xval[i][j - 1] + xval[i][j]) / 4.0;
    const double ym = (yval[i - 1][j - 1] + yval[i - 1][j] + yval[i][j - 1] + yval[i][j]) / 4.0;
    // The small term limits the weight of a point lying on a cell centre to 1e6.
    c.w[n] = 1.0 / (std::hypot(xm - x, ym - y) + 1e-6);
  }
  return c;
}

// Weights 1, 0.5, 0.25 and 0.25 with values 2, 4, 0 and 0 give 4 / 2 = 2.
double interpolated(double ***a, const VerifyCells &cells, int k) {
  double sum = 0.0, weights = 0.0;
  for (int n = 0; n < 4; ++n) {
    sum += cells.w[n] * a[cells.ci[n]][cells.cj[n]][k];
    weights += cells.w[n];
  }
  return sum / weights;
}

}  // namespace graphics
