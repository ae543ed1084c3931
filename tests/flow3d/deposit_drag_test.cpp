// The drag of deposits that bury the lowest grid levels (transient sediment
// computation), with and without the velocity of the previous time step.
#include <gtest/gtest.h>

#include <cmath>

#include "flow3d/flow_assembly.h"
#include "store/model.h"
#include "tests/support/flow_channel.h"

namespace {

class DepositDrag : public FlowChannel {};

// Column (4, 3) of 10 m x 2 m in 1 m of water, its bed 0.25 m above the
// lowest level: each cell gets 2 x 45300 (|U| + 0.001) armap h / ks (0.25/1)^5,
// U the mean of the previous and the current velocity; without a previous
// field (a time step up to 1e-8 s has none) the current one.
TEST_F(DepositDrag, BuriedCellsWithAndWithoutThePreviousStep) {
  channel(11, 6, 5);
  startFields();
  for (int i = 3; i <= 4; ++i)
    for (int j = 2; j <= 3; ++j) zval[i][j][0] = zval[i][j][1] + 0.25;
  fillField(xvel, 0.8);
  fillField(yvel, 0.4);
  const double r5 = std::pow(0.25 / (2.0 * m_dist_z[4][3][0]), 5);
  for (double ***old : {static_cast<double ***>(nullptr), yvel}) {
    SCOPED_TRACE(old == nullptr);
    fillCells(wap, 0.0);
    addDepositDrag(xvel, old);
    const double U = old == nullptr ? 0.8 : 0.6;
    for (int k = 2; k <= znumber; ++k) {
      const double d = 2.0 * 45300.0 * (U + 0.001) * m_armap[4][3] * m_dist_z[4][3][k] / 0.05;
      EXPECT_NEAR(wap[4][3][k], d * r5, 1e-9 * d) << k;
      EXPECT_EQ(wap[6][3][k], 0.0);  // not buried
    }
  }
}

}  // namespace
