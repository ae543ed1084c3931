// Assembly terms of the depth-averaged driver on the 100 m x 10 m x 1 m
// channel (11 x 6 grid lines: 10 m x 2 m columns).
#include <gtest/gtest.h>

#include <cmath>

#include "flow2d/assembly2d.h"
#include "store/model.h"
#include "tests/support/flow_channel.h"

namespace {

class Assembly2D : public FlowChannel {};

// Deposits 0.25 m above the lowest grid level of column (4, 3) in 1 m of
// water: drag 45300 (|U| + 0.001) / ks V 0.25^5, U the mean of the previous
// and the current velocity, or the current one without a previous field.
TEST_F(Assembly2D, BuriedBedDragWithAndWithoutThePreviousStep) {
  channel(11, 6, 5);
  startFields();
  for (int i = 3; i <= 4; ++i)
    for (int j = 2; j <= 3; ++j) zval[i][j][0] = zval[i][j][1] + 0.25;
  fillField(xvel, 0.8);
  clearColumnEquation();
  addBuriedBedDrag(xvel, nullptr);
  const double V = 2.0 * m_dist_z[4][3][0] * m_armap[4][3];
  const double r5 = std::pow(0.25 / (2.0 * m_dist_z[4][3][0]), 5);
  EXPECT_NEAR(wap[4][3][0], 45300.0 * 0.801 / 0.05 * V * r5, 1e-9);
  EXPECT_EQ(wap[6][3][0], 0.0);  // not buried
  // Neighbours sharing two raised corners are buried by half as much.
  EXPECT_NEAR(wap[5][3][0], 45300.0 * 0.801 / 0.05 * V * r5 / 32.0, 1e-9);

  fillField(yvel, 0.4);  // stands for the previous step here
  clearColumnEquation();
  addBuriedBedDrag(xvel, yvel);
  EXPECT_NEAR(wap[4][3][0], 45300.0 * 0.601 / 0.05 * V * r5, 1e-9);
}

}  // namespace
