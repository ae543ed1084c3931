// Face mass fluxes on the test channel: uniform flow, pressures that must and
// must not produce a Rhie-Chow term, continuity after the boundary step, joints,
// walls and blocked boxes.
#include <cmath>

#include "flow3d/boundary.h"
#include "flow3d/waterflow.h"
#include "tests/flow3d/system_support.h"
#include "tests/support/flow_channel.h"

namespace {

class Waterflow : public FlowChannel {
 protected:
  // 7 m x 5 m x 1 m on 1 m x 1 m x 0.25 m cells (inner cells 2..8, 2..6, 2..5).
  void smallChannel(double slope = 0.0) {
    ChannelShape s;
    s.length = 7.0;
    s.width = 5.0;
    s.depth = 1.0;
    s.slope = slope;
    channel(8, 6, 5, s);
  }
  // Expected flux of a uniform velocity (u, v, w) through every face.
  void expectUniformFluxes(double u, double v, double w, double tol) {
    const int X = xnumber, Y = ynumber, Z = znumber;
    for (int i = 1; i <= X; ++i)
      for (int j = 2; j <= Y; ++j)
        for (int k = 2; k <= Z; ++k)
          ASSERT_NEAR(flow1[i][j][k],
                      1000.0 * m_ar_x[i][j][k] * (u * m_vec_x[i][j][0] + v * m_vec_x[i][j][1]), tol)
              << "flow1 " << i << " " << j << " " << k;
    for (int i = 2; i <= X; ++i)
      for (int j = 1; j <= Y; ++j)
        for (int k = 2; k <= Z; ++k)
          ASSERT_NEAR(flow2[i][j][k],
                      1000.0 * m_ar_y[i][j][k] * (u * m_vec_y[i][j][0] + v * m_vec_y[i][j][1]), tol)
              << "flow2 " << i << " " << j << " " << k;
    for (int i = 2; i <= X; ++i)
      for (int j = 2; j <= Y; ++j)
        for (int k = 1; k <= Z; ++k) {
          const double *n = m_vec_z[i][j][k];
          ASSERT_NEAR(flow3[i][j][k], 1000.0 * m_ar_z[i][j][k] * (u * n[0] + v * n[1] + w * n[2]),
                      tol)
              << "flow3 " << i << " " << j << " " << k;
        }
  }
};

TEST_F(Waterflow, UniformVelocityAndZeroPressureGiveAreaTimesNormalVelocity) {
  smallChannel(0.02);  // sloping bed: tilted horizontal faces
  fillField(xvel, [](int, int, int) { return 0.7; });
  fillField(yvel, [](int, int, int) { return 0.3; });
  fillField(zvel, [](int, int, int) { return 0.1; });
  fillCells(invAP, [](int i, int j, int k) { return 0.001 * (1 + (i * 7 + j * 3 + k) % 5); });
  waterflow();
  expectUniformFluxes(0.7, 0.3, 0.1, 1e-10);
}

TEST_F(Waterflow, PressureLinearInTheIndexAddsNoRhieChowTerm) {
  smallChannel();
  RelaxRhieChow = 1.0;
  fillField(xvel, [](int, int, int) { return 0.7; });
  fillField(yvel, [](int, int, int) { return 0.3; });
  fillCells(Pres, [](int i, int j, int k) { return 3000.0 * i - 2000.0 * j + 5000.0 * k; });
  fillCells(invAP, [](int i, int j, int k) { return 0.001 * (1 + (i * 7 + j * 3 + k) % 5); });
  // One-sided differences next to walls inside the domain and before a joint
  // cross-section must also be exact for a linear pressure. The walls sit on
  // faces whose flux they zero; those faces are restored by hand below.
  WallI[4][3][3] = 1;
  WallJ[5][4][3] = -1;
  WallK[3][3][4] = 1;
  ISkjotMB[6] = 1;
  waterflow();
  flow1[3][3][3] = 1000.0 * m_ar_x[3][3][3] * 0.7;
  flow2[5][4][3] = 1000.0 * m_ar_y[5][4][3] * 0.3;
  flow3[3][3][3] = 0.0;
  expectUniformFluxes(0.7, 0.3, 0.0, 1e-9);
}

// Before a joint cross-section, a face whose low cell is the first of its line
// or has a wall below it has no usable third cell on either side: its flux must
// not depend on the pressure of the side-block cell behind the joint.
TEST_F(Waterflow, FaceBeforeAJointIgnoresTheSideBlockPressure) {
  struct Case {
    int low;   // low cell of the face; its high cell is the last before the joint
    bool wall; // wall on the low face of the low cell
  };
  for (const Case c : {Case{2, false}, Case{4, true}}) {
    smallChannel();
    RelaxRhieChow = 1.0;
    fillField(xvel, [](int, int, int) { return 0.7; });
    fillCells(invAP, [](int, int, int) { return 0.002; });
    fillCells(Pres, [](int i, int j, int k) { return 100.0 * ((i * 5 + j * 3 + k) % 7); });
    ISkjotMB[c.low + 1] = 1;
    if (c.wall) WallI[c.low][3][3] = 1;
    m_dist_x[c.low + 1][3][3] = 0.25;  // unequal weights: on equal ones the HH terms cancel
    waterflow();
    const double before = flow1[c.low][3][3];
    Pres[c.low + 2][3][3] += 5000.0;
    waterflow();
    EXPECT_DOUBLE_EQ(flow1[c.low][3][3], before) << c.low;
    EXPECT_NEAR(before, 1000.0 * m_ar_x[c.low][3][3] * 0.7, 1e-9) << c.low;  // no damping term
  }
}

// A checkerboard pressure of +-100 Pa with the velocity at rest: on a regular
// face both cell differences vanish and the term is 1000 |R| A^2 (c/relax) 2 P_L.
TEST_F(Waterflow, CheckerboardPressureGivesTheDampingTermWithEitherCoefficient) {
  struct Case {
    double relaxRhieChow;
    double iFlux, kFlux;  // at face (3,3,3)|(4,3,3) and (3,3,3)|(3,3,4), kg/s
  };
  // A = 0.25 m2 (i-face) and 1 m2 (k-face), c = 0.002 (invAP) or 0.004
  // (invFlow), relaxVelocity 0.8, P_L = -100 Pa.
  const Case cases[] = {{0.5, -15.625, -250.0}, {-0.5, -31.25, -500.0}, {0.0, 0.0, 0.0}};
  for (const Case &c : cases) {
    RelaxRhieChow = c.relaxRhieChow;
    smallChannel();
    fillCells(Pres, [](int i, int j, int k) { return (i + j + k) % 2 == 0 ? 100.0 : -100.0; });
    fillCells(invAP, [](int, int, int) { return 0.002; });
    if (invFlow != nullptr) fillCells(invFlow, [](int, int, int) { return 0.004; });
    waterflow();
    EXPECT_NEAR(flow1[3][3][3], c.iFlux, 1e-9) << c.relaxRhieChow;
    EXPECT_NEAR(flow3[3][3][3], c.kFlux, 1e-9) << c.relaxRhieChow;
    EXPECT_NEAR(flow2[3][3][3], c.iFlux, 1e-9) << c.relaxRhieChow;
  }
}

// The flat channel, 10 m3/s in through the inlet ghost cells, 1 m/s inside,
// hydrostatic pressure: both ends carry 10000 kg/s and every cell balances.
TEST_F(Waterflow, UniformChannelFlowBalancesCellByCellAfterTheBoundaryStep) {
  channel(11, 6, 5);
  RelaxRhieChow = 1.0;
  fillField(xvel, [](int i, int, int) { return i <= xnumber ? 1.0 : 0.0; });  // outlet ghost 0
  fillField(kinen, [](int, int, int) { return 1e-3; });
  fillField(epsilon, [](int, int, int) { return 1e-4; });
  fillCells(Pres, [](int, int, int k) { return 9810.0 * (1.0 - 0.25 * (k - 1.5)); });
  fillCells(invAP, [](int i, int j, int k) { return 1e-3 * (1 + (i + 2 * j + 3 * k) % 4); });
  boundary();
  waterflow();

  const int X = xnumber, Y = ynumber, Z = znumber;
  double in = 0.0, out = 0.0;
  for (int j = 2; j <= Y; ++j)
    for (int k = 2; k <= Z; ++k) {
      in += flow1[1][j][k];
      out += flow1[X][j][k];
    }
  EXPECT_NEAR(in, 10000.0, 1e-8);
  EXPECT_NEAR(out, 10000.0, 1e-8);
  for (int i = 2; i <= X; ++i)
    for (int j = 2; j <= Y; ++j)
      for (int k = 2; k <= Z; ++k) {
        const double net = flow1[i][j][k] - flow1[i - 1][j][k] + flow2[i][j][k] -
                           flow2[i][j - 1][k] + flow3[i][j][k] - flow3[i][j][k - 1];
        ASSERT_NEAR(net, 0.0, 1e-9) << i << " " << j << " " << k;
      }
  for (int i = 2; i <= X; ++i)
    for (int j = 2; j <= Y; ++j) EXPECT_NEAR(flow3[i][j][Z], 0.0, 1e-12);  // surface closed
}

// Joint faces take their neighbours from the joint path; a checkerboard along
// the path gives the same damping term as on a regular face, which a plain
// neighbour (pressure 0) would spoil.
TEST_F(Waterflow, JointFacesFollowTheJointPath) {
  MBNo = 1;
  MBSkjot[1] = 5;
  ChannelShape s;
  s.length = 8.0;
  s.width = 5.0;
  channel(9, 6, 5, s);
  Pj1MultiBlock[3][0] = 6;  // side-block cell (6, 2) joined to bank j = 2 of column 3
  Pj1MultiBlock[3][1] = 2;
  fillCells(invAP, [](int, int, int) { return 0.002; });
  // path (7,2) (6,2) | (3,2) (3,3) (3,4), and (8,2) behind (7,2)
  for (int k = 0; k <= znumber + 1; ++k) {
    Pres[8][2][k] = -100.0;
    Pres[7][2][k] = 100.0;
    Pres[6][2][k] = -100.0;
    Pres[3][2][k] = 100.0;
    Pres[3][3][k] = -100.0;
    Pres[3][4][k] = 100.0;
  }
  waterflow();
  // 1000 * 0.5 * 0.25^2 * (0.002 / 0.8) * (+-200)
  for (int k = 2; k <= znumber; ++k) {
    EXPECT_NEAR(flow2[3][1][k], -15.625, 1e-9) << k;  // (6,2) -> (3,2)
    EXPECT_NEAR(flow2[3][2][k], 15.625, 1e-9) << k;   // (3,2) -> (3,3)
    EXPECT_NEAR(flow1[6][2][k], -15.625, 1e-9) << k;  // (6,2) -> (7,2)
  }
}

TEST_F(Waterflow, JointFixedFluxWallsBlockedBoxesAndClosedSurface) {
  MBNo = 1;
  MBSkjot[1] = 4;
  smallChannel();
  FlagTFS = 1;
  fillField(xvel, [](int, int, int) { return 1.0; });
  fillField(zvel, [](int, int, int) { return 0.2; });
  for (int j = 0; j <= ynumber + 1; ++j)
    for (int k = 0; k <= znumber + 1; ++k) MBFlow[1][0][j][k] = 7.0;
  WallI[4][3][3] = -1;  // wall on the joint face of cell (4,3,3)
  OutBlockNo = 1;
  OutBlock[1] = {0, 4, 4, 5, 5, 2, 2};
  waterflow();
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) {
      const bool wall = j == 3 && k == 3, blocked = j == 5 && k == 2;
      EXPECT_DOUBLE_EQ(flow1[4][j][k], wall || blocked ? 0.0 : 7.0) << j << " " << k;
    }
  // the blocked cell (4,5,2) has all six faces closed
  EXPECT_EQ(flow1[3][5][2], 0.0);
  EXPECT_EQ(flow2[4][4][2], 0.0);
  EXPECT_EQ(flow2[4][5][2], 0.0);
  EXPECT_EQ(flow3[4][5][1], 0.0);
  EXPECT_EQ(flow3[4][5][2], 0.0);
  EXPECT_NE(flow3[4][4][2], 0.0);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) EXPECT_EQ(flow3[i][j][znumber], 0.0);
}

// A joint on the last cross-section (MBSkjot = xnumber - 1): the side block is
// one cell long and its cell behind the joint cell is the ghost line, which
// also stands in for the cell after that (as in the depth-averaged fluxes).
TEST_F(Waterflow, JointOnTheLastCrossSectionReadsTheGhostLineBehindIt) {
  MBNo = 1;
  ChannelShape s;
  s.length = 8.0;
  s.width = 5.0;
  channel(9, 6, 5, s);
  setJointMaps(8, 2);  // side-block cells (9, q) joined to bank j = 2 of columns q
  fillCells(invAP, [](int, int, int) { return 0.002; });
  for (int q = 2; q <= ynumber; ++q)
    for (int k = 0; k <= znumber + 1; ++k) {
      Pres[q][2][k] = 100.0;   // bank cell before the joint cell
      Pres[9][q][k] = -100.0;  // joint cell
      Pres[10][q][k] = 100.0;  // ghost line behind it
    }
  waterflow();
  // velocity 0: only the damping term, 1000 (0.5/0.8) A^2 d ((1-w) gH - (pH - pL)),
  // gL = 0.5 (p(10) - p(q,2)) = 0 and gH = 0.5 (p(ghost) - p(9)) = 100 Pa
  for (int q = 2; q <= ynumber; ++q)
    for (int k = 2; k <= znumber; ++k) {
      const double dL = m_dist_x[9][q][k], dH = m_dist_x[10][q][k], A = m_ar_x[9][q][k];
      const double w = dH / (dL + dH);
      const double expected = 1000.0 * 0.625 * A * A * 0.002 * ((1.0 - w) * 100.0 - 200.0);
      EXPECT_NEAR(flow1[9][q][k], expected, 1e-9) << q << " " << k;
    }
}

}  // namespace
