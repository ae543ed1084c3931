/*
 * Lays node coordinates into the global grid arrays, for one straight channel or for two blocks
 * sharing one i range. buildChannel allocates first, then fills the nodes, and only then runs
 * metric and smetric on them.
 */
#include "tests/support/channel.h"

#include <gtest/gtest.h>

#include "flow3d/metric.h"
#include "flow3d/smetric.h"
#include "store/model.h"

void fillChannelNodes(const ChannelShape &s) {
  const int x = xnumber, y = ynumber, z = znumber;
  // Percent of the depth: six levels give 0, 20, ... 100, hence the factor 0.01 below. Each
  // direction needs at least two lines, or the spacing divides by zero.
  for (int k = 1; k <= z; ++k) zdistrib[k] = 100.0 * (k - 1) / (z - 1);
  const double dx = s.length / (x - 1), dy = s.width / (y - 1);
  for (int i = 1; i <= x; ++i) {
    for (int j = 1; j <= y; ++j) {
      xval[i][j] = (i - 1) * dx;
      yval[i][j] = (j - 1) * dy;
      const double bed = s.bedInlet - s.slope * xval[i][j];
      for (int k = 1; k <= z; ++k) {
        zval[i][j][k] = bed + s.depth * zdistrib[k] * 0.01;
        Xc[i][j][k] = xval[i][j];
        Yc[i][j][k] = yval[i][j];
      }
      zval[i][j][0] = bed;
      Surfaces[0][i][j] = bed;
      Surfaces[1][i][j] = 0.0;
      Surfaces[2][i][j] = 0.0;
      Surfaces[3][i][j] = bed - 10000.0;
    }
  }
}

bool buildChannel(const ChannelShape &s) {
  if (qzalloc() != 0) {
    ADD_FAILURE() << "qzalloc failed";
    return false;
  }
  fillChannelNodes(s);
  metric();
  smetric();
  return true;
}

void fillSideBlockNodes(int m, bool bankTwo) {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      if (i <= m) {
        xval[i][j] = i - 1;
        yval[i][j] = j - 1;
      } else if (bankTwo) {
        xval[i][j] = j - 1;
        yval[i][j] = -(i - m);
      } else {
        // j runs against x here so that i and j keep the turning sense of the main block; with
        // ynumber 4 the first side node is (3, 4).
        xval[i][j] = ynumber - j;
        yval[i][j] = (ynumber - 1) + (i - m);
      }
      for (int k = 0; k <= znumber; ++k) zval[i][j][k] = k <= 1 ? 0.0 : 0.5 * (k - 1);
      Surfaces[3][i][j] = -10000.0;
    }
}
