// Depth-averaged face fluxes on the 100 m x 10 m x 1 m channel (11 x 6 x 5
// grid lines, 10 m x 2 m columns): continuity of a uniform flow, the
// Rhie-Chow term against a checkerboard pressure, joints, walls and blocks.
#include <cmath>

#include "flow2d/waterflow2d.h"
#include "tests/support/flow_channel.h"

namespace {

constexpr int X = 11, Y = 6;

class Waterflow2D : public FlowChannel {
 protected:
  // Uniform depth-averaged velocity (u, v) in every cell and ghost cell,
  // pressure p(i, j) and the momentum coefficient c in invAP (and invFlow).
  template <class F>
  void flow(double u, double v, F p, double c = 0.01) {
    channel(X, Y, 5);
    for (int i = 0; i <= X + 1; ++i)
      for (int j = 0; j <= Y + 1; ++j) {
        xvel[i][j][0] = u;
        yvel[i][j][0] = v;
        Pres[i][j][0] = p(i, j);
        invAP[i][j][0] = c;
        kblok[i][j] = 1;
        if (invFlow != nullptr) invFlow[i][j][0] = 2.0 * c;
      }
  }
  // Net outflow (kg/s) of column (i, j).
  static double imbalance(int i, int j) {
    return flow1[i][j][0] - flow1[i - 1][j][0] + flow2[i][j][0] - flow2[i][j - 1][0];
  }
};

TEST_F(Waterflow2D, UniformFlowUnderALinearPressureIsContinuous) {
  flow(1.5, 0.2, [](int i, int j) { return 100.0 * i - 40.0 * j; });
  waterflow2D();
  // 1.5 m/s through 2 m2 column faces, 0.2 m/s through 10 m2.
  for (int j = 2; j <= Y; ++j)
    for (int i = 1; i <= X; ++i) EXPECT_NEAR(flow1[i][j][0], 3000.0, 1e-9) << i << " " << j;
  for (int i = 2; i <= X; ++i)
    for (int j = 1; j <= Y; ++j) EXPECT_NEAR(flow2[i][j][0], 2000.0, 1e-9) << i << " " << j;
  for (int i = 2; i <= X; ++i)
    for (int j = 2; j <= Y; ++j) EXPECT_NEAR(imbalance(i, j), 0.0, 1e-9);
}

// P = 10 (-1)^(i+j): the central differences vanish, so an inner face gets
// 1000 |RelaxRhieChow| A2 c / relaxVelocity times the pressure jump 20 Pa
// (the one-sided rows next to the ends differ).
TEST_F(Waterflow2D, CheckerboardPressureIsDampedByTheRhieChowTerm) {
  struct Case {
    double rrc;
    double c;  // coefficient used: invAP, or invFlow (twice as large) when negative
  };
  const Case cases[] = {{0.0, 0.0}, {0.5, 0.01}, {-0.5, 0.02}};
  for (const Case &k : cases) {
    RelaxRhieChow = k.rrc;
    flow(1.0, 0.0, [](int i, int j) { return (i + j) % 2 == 0 ? 10.0 : -10.0; });
    waterflow2D();
    const double sign = (5 + 3) % 2 == 0 ? 1.0 : -1.0;  // P(5, 3) - P(6, 3) = 20 sign
    const double expected = 1000.0 * (2.0 + std::fabs(k.rrc) * 4.0 * k.c / 0.8 * 20.0 * sign);
    EXPECT_NEAR(flow1[5][3][0], expected, 1e-9) << k.rrc;
    EXPECT_NEAR(flow2[5][3][0], 1000.0 * std::fabs(k.rrc) * 100.0 * k.c / 0.8 * 20.0 * sign,
                1e-9)
        << k.rrc;
  }
  RelaxRhieChow = 0.5;
}

// Before a joint the cell behind it belongs to the side block: where the low
// cell needs its one-sided difference too, the face takes no pressure from
// there (a spike of 100 Pa in the side-block cells; unequal cells, so that
// the one-sided differences would not cancel).
TEST_F(Waterflow2D, FaceBeforeAJointReadsNoPressureAcrossIt) {
  flow(1.0, 0.0, [](int i, int j) { return j == 3 && (i == 4 || i == 8) ? 100.0 : 0.0; });
  ISkjotMB[3] = 1;  // face 2: its low cell is the first of the row
  ISkjotMB[7] = 1;  // face 6: its low cell has a wall on its low face
  WallI[6][3][2] = 1;
  m_dist_x[3][3][0] = m_dist_x[7][3][0] = 15.0;
  waterflow2D();
  EXPECT_NEAR(flow1[2][3][0], 2000.0, 1e-9);
  EXPECT_NEAR(flow1[6][3][0], 2000.0, 1e-9);
}

TEST_F(Waterflow2D, WallsBlockedColumnsAndBoxesCarryNothing) {
  flow(1.0, 0.5, [](int, int) { return 0.0; });
  WallI[4][3][2] = 1;   // low i-face of cell (4, 3): flow1[3][3]
  WallI[7][3][2] = -1;  // high i-face of cell (7, 3): flow1[7][3]
  WallJ[5][4][2] = 1;   // flow2[5][3]
  WallJ[6][2][2] = -1;  // flow2[6][2]
  OutBlockNo = 2;
  OutBlock[1] = {0, 9, 9, 5, 5, 2, 5};
  OutBlock[2] = {0, 0, 30, 2, 2, 2, 5};  // outside the grid: ignored
  kblok[3][5] = 0;
  for (int tfs : {0, 1}) {
    FlagTFS = tfs;
    waterflow2D();
    EXPECT_EQ(flow1[3][3][0], 0.0);
    EXPECT_EQ(flow1[7][3][0], 0.0);
    EXPECT_EQ(flow2[5][3][0], 0.0);
    EXPECT_EQ(flow2[6][2][0], 0.0);
    EXPECT_EQ(flow1[8][5][0], 0.0);
    EXPECT_EQ(flow1[9][5][0], 0.0);
    EXPECT_EQ(flow2[9][4][0], 0.0);
    EXPECT_EQ(flow2[9][5][0], 0.0);
    EXPECT_NEAR(flow1[4][2][0], 2000.0, 1e-9);  // the box outside the grid
    // The blocked plan region closes its column in the transient mode only.
    EXPECT_NEAR(flow1[2][5][0], tfs == 0 ? 2000.0 : 0.0, 1e-9) << tfs;
    EXPECT_NEAR(flow2[3][5][0], tfs == 0 ? 5000.0 : 0.0, 1e-9) << tfs;
  }
  FlagTFS = 0;
}

TEST_F(Waterflow2D, JointFacesFromTheJoinedCellAndTheFixedJointFlux) {
  MBNo = 1;
  MBSkjot[1] = 6;
  flow(1.0, 0.5, [](int, int) { return 3.0; });
  for (int j = 2; j <= Y; ++j) MBFlow[1][0][j][0] = 7.0;
  // Column 3 joined on its bank j = 2 to cell (8, 4); column 4 on the bank
  // j = ynumber to cell (11, 4), the last cross-section.
  Pj1MultiBlock[3][0] = 8;
  Pj1MultiBlock[3][1] = 4;
  Pj2MultiBlock[4][0] = X;
  Pj2MultiBlock[4][1] = 4;
  waterflow2D();
  for (int j = 2; j <= Y; ++j) EXPECT_EQ(flow1[6][j][0], 7.0);
  // Uniform pressure: the faces on the joint path carry the interpolated
  // velocity through their own area and normal.
  EXPECT_NEAR(flow2[3][1][0], 5000.0, 1e-9);
  EXPECT_NEAR(flow2[3][2][0], 5000.0, 1e-9);
  EXPECT_NEAR(flow1[8][4][0], 2000.0, 1e-9);
  EXPECT_NEAR(flow2[4][Y][0], 5000.0, 1e-9);
  EXPECT_NEAR(flow1[X][4][0], 2000.0, 1e-9);
  MBNo = 0;
}

}  // namespace
