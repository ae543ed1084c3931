// The three-dimensional field rebuilt from the depth-averaged one on the
// 100 m x 10 m x 1 m channel (11 x 6 x 6 grid lines, five 0.2 m levels).
#include "flow2d/profile_rebuild.h"

#include <gtest/gtest.h>

#include <cmath>

#include "store/model.h"
#include "tests/support/flow_channel.h"

namespace {

class Rebuild : public FlowChannel {
 protected:
  void SetUp() override {
    FlowChannel::SetUp();
    channel(11, 6, 6);
    startFields();
    Schmidt = 0.7;
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) {
        xvel[i][j][0] = 0.6;
        yvel[i][j][0] = 0.2;
        gama[i][j][0] = 2.0;
      }
  }
  // Depth average of a level field of column (i, j).
  static double average(double ***a, int i, int j) {
    double s = 0.0;
    for (int k = 2; k <= znumber; ++k) s += a[i][j][k] * 2.0 * m_dist_z[i][j][k];
    return s / (2.0 * m_dist_z[i][j][0]);
  }
};

TEST_F(Rebuild, LogarithmicProfileKeepsTheDepthAverage) {
  rebuildProfile();
  const int i = 5, j = 3;
  EXPECT_NEAR(average(xvel, i, j), 0.6, 1e-12);
  EXPECT_NEAR(average(yvel, i, j), 0.2, 1e-12);
  const double ks = 0.05, H = 1.0;
  const double z2 = m_dist_z[i][j][2];
  double z = z2;
  for (int k = 2; k <= znumber; ++k) {
    EXPECT_NEAR(xvel[i][j][k] / xvel[i][j][2], std::log(30 * z / ks) / std::log(30 * z2 / ks), 1e-12);
    EXPECT_NEAR(kinen[i][j][k] / kinen[i][j][2], (2 * H - z) / (2 * H - z2), 1e-12);
    const double g = z / (H + 1e-10) <= 0.3 ? 2.0 * z * 3.3333 / (H + 1e-10) : 2.0;
    EXPECT_NEAR(gama[i][j][k], g, 1e-9);
    EXPECT_NEAR(diff[i][j][k], 0.001 * gama[i][j][k] / 0.7, 1e-15);
    EXPECT_NEAR(epsilon[i][j][k] * gama[i][j][k] / (90.0 * kinen[i][j][k] * kinen[i][j][k]), 1.0,
                1e-12);
    z += m_dist_z[i][j][k] + m_dist_z[i][j][k + 1];
  }
  // u*^2 = 0.0145118349 U^2 (ks / H)^(1/3); k at the bed cell 0.00333 tau_b.
  const double tau = 1000.0 * 0.0145118349 * 0.4 * std::pow(ks / H, 0.333333);
  EXPECT_NEAR(bedshear[i][j], tau, 1e-9);
  EXPECT_NEAR(kinen[i][j][2], tau * 0.003333333, 1e-12);
  // The ghost sections are uniform.
  for (int k = 2; k <= znumber; ++k) {
    EXPECT_EQ(xvel[1][j][k], 0.6);
    EXPECT_EQ(yvel[xnumber + 1][j][k], 0.2);
  }
}

// Levels below ks/30 carry no velocity instead of a negative one; a column
// whose whole depth lies below it, or at rest, keeps its profile.
TEST_F(Rebuild, LevelsBelowTheRoughnessAndColumnsAtRest) {
  Xks[4][3] = 30.0 * 0.15;  // the bed cell's centre at 0.1 m lies below ks/30
  Xks[6][3] = 100.0;        // every level below ks/30
  xvel[7][3][0] = yvel[7][3][0] = 0.0;
  fillField(kinen, 0.01);
  for (int k = 2; k <= znumber; ++k) xvel[6][3][k] = xvel[7][3][k] = 0.3;
  rebuildProfile();
  EXPECT_EQ(xvel[4][3][2], 0.0);
  EXPECT_GT(xvel[4][3][3], 0.0);
  EXPECT_NEAR(average(xvel, 4, 3), 0.6, 1e-12);
  for (int k = 2; k <= znumber; ++k) {
    EXPECT_EQ(xvel[6][3][k], 0.3) << k;
    EXPECT_EQ(xvel[7][3][k], 0.3) << k;
    EXPECT_EQ(kinen[6][3][k], 0.01) << k;
    EXPECT_FALSE(std::isnan(epsilon[4][3][k]));
  }
}

}  // namespace
