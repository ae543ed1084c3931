// The depth-averaged pressure-correction equation and the SIMPLE corrections
// on a 7 x 6 column channel with random fluxes and momentum coefficients.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "flow2d/gauss_seidel2d.h"
#include "flow2d/pressure_correction2d.h"
#include "flow2d/simple_corrections2d.h"
#include "store/model.h"
#include "tests/flow3d/system_support.h"
#include "tests/support/flow_channel.h"

namespace {

class Correction2D : public FlowChannel {
 protected:
  void SetUp() override {
    FlowChannel::SetUp();
    FlagFlowDirCor = 0;
    relaxPressure = 0.8;
    simple = 'Y';
  }
  void TearDown() override {
    simple = 'Y';
    FlowChannel::TearDown();
  }
  // Random d-coefficients and inner fluxes; 50 kg/s in and out at the ends.
  void build(bool joints = false) {
    channel(8, 7, 4, {.length = 7.0, .width = 6.0, .depth = 2.0});
    if (joints) setJointMaps(5, 2);  // joint rows 2..7 beside main columns 2..7
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> d(2e-4, 1e-3), q(-100.0, 100.0);
    fillCells(flow1, 0.0);
    fillCells(flow2, 0.0);
    for (int i = 0; i < xnumber + 2; ++i)
      for (int j = 0; j < ynumber + 2; ++j) {
        invAP[i][j][0] = d(rng);
        if (invAPC != nullptr) invAPC[i][j][0] = 2.5 * d(rng);
        kblok[i][j] = 1;
      }
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        if (i < xnumber) flow1[i][j][0] = q(rng);
        if (j < ynumber) flow2[i][j][0] = q(rng);
      }
    for (int j = 2; j <= ynumber; ++j) flow1[1][j][0] = flow1[xnumber][j][0] = 50.0;
    if (joints) {
      for (int j = 2; j <= ynumber; ++j) flow1[MBSkjot[1]][j][0] = 0.0;  // fixed by the joint
      for (int i = 2; i <= xnumber; ++i)
        flow2[i][1][0] = Pj1MultiBlock[i][0] != 0 ? q(rng) : 0.0;
    }
    fillCells(Pres, 0.0);
  }
  // The driver's steps: the equation, wap, p' = 0, iAp, the sweeps.
  static void solve(int passes = 3000) {
    Equation = 4;
    pressure_correction2D();
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        wap[i][j][0] = ae[i][j][0] + aw[i][j][0] + as[i][j][0] + an[i][j][0];
        iAp[i][j][0] = 1.0 / wap[i][j][0];
      }
    fillField(f, 0.0);
    GaussIter = passes;
    WaterGaussSeidel2D();
  }
  // Net inflow of column (i, j), kg/s; a joint cell's low face is the bank
  // face of its main-block column.
  static double imbalance(int i, int j) {
    double in = flow1[i - 1][j][0];
    if (MBNo > 0 && Pi1MultiBlock[i][j][0] != 0) in = -flow2[Pi1MultiBlock[i][j][0]][1][0];
    return in - flow1[i][j][0] + flow2[i][j - 1][0] - flow2[i][j][0];
  }
  static double worstImbalance() {
    double w = 0.0;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) w = maxMagnitude(w, imbalance(i, j));
    return w;
  }
};

TEST_F(Correction2D, SimpleRestoresContinuity) {
  build();
  ASSERT_GT(worstImbalance(), 10.0);
  solve();
  EXPECT_NEAR(source[3][3][0], imbalance(3, 3), 1e-9);  // the defect it removes
  SimpleCorrections2D();
  EXPECT_LT(worstImbalance(), 1e-9);
  // The pressure moved by relaxPressure p'.
  EXPECT_NEAR(Pres[4][4][0], 0.8 * f[4][4][0], 1e-12);
}

// SIMPLEC builds and corrects with the same coefficient, invAPC: the
// corrected fluxes balance. Without invAPC both fall back to invAP.
TEST_F(Correction2D, SimplecUsesOneCoefficientForEquationAndCorrection) {
  simple = 'N';
  build();
  ASSERT_NE(invAPC, nullptr);
  solve();
  SimpleCorrections2D();
  EXPECT_LT(worstImbalance(), 1e-9);

  // Assembling with invAP and correcting with invAPC would not balance.
  build();
  simple = 'Y';
  solve();
  simple = 'N';
  SimpleCorrections2D();
  EXPECT_GT(worstImbalance(), 1.0);
}

TEST_F(Correction2D, SimplecWithoutItsArrayFallsBackToSimple) {
  build();  // simple 'Y': invAPC not allocated
  ASSERT_EQ(invAPC, nullptr);
  solve();
  SimpleCorrections2D();
  const double simpleFlux = flow1[3][3][0], simpleU = xvel[3][3][0];
  build();
  simple = 'N';
  solve();
  SimpleCorrections2D();
  EXPECT_EQ(flow1[3][3][0], simpleFlux);
  EXPECT_EQ(xvel[3][3][0], simpleU);
  EXPECT_LT(worstImbalance(), 1e-9);
}

TEST_F(Correction2D, JointsRestoreContinuityWithTheFaceBeforeTheJointFixed) {
  build(true);
  ASSERT_GT(worstImbalance(), 10.0);
  solve(6000);
  for (int j = 2; j <= ynumber; ++j) EXPECT_EQ(aw[MBSkjot[1]][j][0], 0.0);
  // The joint cell's defect counts the bank face in place of its low face.
  const int c = Pj1MultiBlock[3][0], a = Pj1MultiBlock[3][1];
  EXPECT_NEAR(source[c][a][0], imbalance(c, a), 1e-9);
  SimpleCorrections2D();
  EXPECT_LT(worstImbalance(), 1e-9);
  for (int j = 2; j <= ynumber; ++j) EXPECT_EQ(flow1[MBSkjot[1]][j][0], 0.0);
}

// A column whose bed lies above its lowest grid level keeps the fluxes of
// its high faces and its velocity; its pressure is corrected.
TEST_F(Correction2D, BuriedColumnKeepsItsFluxesAndVelocity) {
  build();
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) zval[i][j][0] = zval[i][j][1] - 1.0;
  for (int i = 3; i <= 4; ++i)
    for (int j = 2; j <= 3; ++j) zval[i][j][0] += 1.5;  // corners of column (4, 3)
  solve();
  const double high1 = flow1[4][3][0], high2 = flow2[4][3][0], low1 = flow1[3][3][0];
  const double u = xvel[4][3][0], v = yvel[4][3][0], u5 = xvel[5][3][0];
  SimpleCorrections2D();
  EXPECT_EQ(flow1[4][3][0], high1);
  EXPECT_EQ(flow2[4][3][0], high2);
  EXPECT_NE(flow1[3][3][0], low1);  // the low face belongs to a wet column
  EXPECT_EQ(xvel[4][3][0], u);
  EXPECT_EQ(yvel[4][3][0], v);
  EXPECT_NE(xvel[5][3][0], u5);
  EXPECT_NE(f[4][3][0], 0.0);
  EXPECT_NEAR(Pres[4][3][0], 0.8 * f[4][3][0], 1e-12);
}

// A column that water leaves on all four sides has its high-i flux turned
// round, with a log line; never on grids with joints.
TEST_F(Correction2D, OutflowOnAllFourFacesIsTurnedRound) {
  FlagFlowDirCor = 1;
  for (bool joints : {false, true}) {
    build(joints);
    fillField(f, 0.0);  // no correction otherwise
    fillCells(flow1, 50.0);
    fillCells(flow2, 1.0);
    flow1[4][5][0] = 5.0;
    flow1[3][5][0] = -5.0;
    flow2[4][5][0] = 2.0;
    flow2[4][4][0] = -3.0;
    std::remove("boogie");
    SimpleCorrections2D();
    if (joints) {
      EXPECT_EQ(flow1[4][5][0], 5.0);
      EXPECT_EQ(readFile("boogie"), "");
    } else {
      EXPECT_EQ(flow1[4][5][0], -5.0);
      EXPECT_EQ(readFile("boogie"), "Warning, corrected direction of flow1(4,5,0) = -5.000000\n");
    }
    MBNo = 0;
  }
}

TEST_F(Correction2D, BlockedColumnsEndWithoutFlow) {
  build();
  OutBlockNo = 1;
  OutBlock[1] = {};
  OutBlock[1].i1 = OutBlock[1].i2 = 4;
  OutBlock[1].j1 = 3;
  OutBlock[1].j2 = 4;
  OutBlock[1].k1 = 1;
  OutBlock[1].k2 = znumber;
  FlagTFS = 1;
  kblok[6][5] = 0;
  fillField(xvel, 1.0);
  solve();
  SimpleCorrections2D();
  for (int j = 3; j <= 4; ++j) {
    EXPECT_EQ(flow1[3][j][0], 0.0);
    EXPECT_EQ(flow1[4][j][0], 0.0);
    EXPECT_EQ(xvel[4][j][0], 0.0);
  }
  EXPECT_EQ(flow2[4][2][0], 0.0);
  EXPECT_EQ(flow2[4][4][0], 0.0);
  EXPECT_EQ(flow1[5][5][0], 0.0);
  EXPECT_EQ(flow2[6][5][0], 0.0);
  FlagTFS = 0;
}

// Without the log the corrections are made all the same.
TEST_F(Correction2D, CorrectionsWithoutTheLogAreStillMade) {
  build();
  solve();
  const double p = f[4][4][0];
  blockLog();
  pressure_correction2D();
  SimpleCorrections2D();
  EXPECT_LT(worstImbalance(), 1e-9);
  EXPECT_NEAR(Pres[4][4][0], 0.8 * p, 1e-12);
  EXPECT_STREQ(mc_message, "cannot open file 'boogie' ");
}

}  // namespace
