// Pressure-gradient sources, the pressure-correction equation and the SIMPLE
// corrections on channel grids.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "flow3d/gauss_seidel.h"
#include "flow3d/metric.h"
#include "flow3d/pressure_correction.h"
#include "flow3d/pressure_source.h"
#include "flow3d/simple_corrections.h"
#include "flow3d/smetric.h"
#include "store/model.h"
#include "tests/support/flow_channel.h"
#include "tests/flow3d/system_support.h"
#include "tests/support/channel.h"
#include "tests/support/fixture.h"

namespace {

constexpr double kRhoG = 9810.0;  // water density times g, N/m3

class PressureTest : public FlowChannel {
 protected:
  void SetUp() override {
    FlowChannel::SetUp();
    FlagPresGrad = 1;
    FlagFlowDirCor = 0;
    FlagUnderflow = 0;
    relaxPressure = 0.8;
    GaussIter = 10;
  }
  // A channel of x by y by z grid lines, every cell open; with `skew` the
  // plan grid is sheared so that the i- and j-faces are not aligned with the axes.
  void channel(int x, int y, int z, const ChannelShape &shape, double skew = 0.0) {
    FlowChannel::channel(x, y, z, shape);
    if (skew != 0.0) {
      for (int i = 1; i <= x; ++i)
        for (int j = 1; j <= y; ++j) xval[i][j] += skew * yval[i][j] + 0.1 * skew * j * j;
      metric();
      smetric();
    }
    for (int i = 0; i < x + 2; ++i)
      for (int j = 0; j < y + 2; ++j) {
        kblok[i][j] = 1;
        for (int k = 0; k < z + 2; ++k) OBlok[i][j][k] = 1;
      }
  }
  static void clear(double ***a) {
    fillCells(a, [](int, int, int) { return 0.0; });
  }
  // Centre level of cell (i, j, k) from its eight nodes, m.
  static double centre(int i, int j, int k) {
    double s = 0.0;
    for (int a = i - 1; a <= i; ++a)
      for (int b = j - 1; b <= j; ++b) s += zval[a][b][k - 1] + zval[a][b][k];
    return s / 8.0;
  }
};

// ---- pressure_source -----------------------------------------------------

// Hydrostatic pressure under a level surface at 1 m on a level, sheared grid:
// every cell of a level has one pressure, so no variant may push water
// sideways, while the vertical force is the weight of the water.
TEST_F(PressureTest, HydrostaticPressureOnALevelGridGivesNoHorizontalForce) {
  channel(7, 6, 5, {.length = 6.0, .width = 5.0, .depth = 1.0}, 0.4);
  std::vector<double> level(znumber + 2);
  for (int k = 2; k <= znumber; ++k) level[k] = centre(3, 3, k);
  level[1] = 2 * level[2] - level[3];
  level[znumber + 1] = 2 * level[znumber] - level[znumber - 1];
  for (int i = 0; i < xnumber + 2; ++i)
    for (int j = 0; j < ynumber + 2; ++j)
      for (int k = 1; k <= znumber + 1; ++k) Pres[i][j][k] = kRhoG * (1.0 - level[k]);
  WallJ[4][ynumber][3] = 1;  // a wall flag at the far bank, read one-sided
  WallK[3][3][3] = -1;

  struct Case {
    int flag, mb;
    double speed;
  };
  for (Case c : {Case{1, 0, 0.0}, Case{7, 0, 0.0}, Case{8, 0, 0.0}, Case{9, 0, 0.0},
                 Case{9, 0, 10.0}, Case{0, 0, 0.0}, Case{11, 0, 0.0}, Case{9, 1, 0.0}}) {
    FlagPresGrad = c.flag;
    if (c.mb) setJointMaps(3, 2);
    for (int i = 0; i < xnumber + 3; ++i)
      for (int j = 0; j < ynumber + 3; ++j)
        for (int k = 0; k < znumber + 3; ++k) xvel[i][j][k] = c.speed;
    for (int eq = 1; eq <= 3; ++eq) {
      clear(source);
      Equation = eq;
      pressure_source();
      double worst = 0.0, total = 0.0;
      for (int i = 2; i <= xnumber; ++i)
        for (int j = 2; j <= ynumber; ++j)
          for (int k = 2; k <= znumber; ++k) {
            worst = maxMagnitude(worst, source[i][j][k]);
            total += source[i][j][k];
          }
      if (eq < 3) {
        EXPECT_LT(worst, 1e-8) << "variant " << c.flag << " joints " << c.mb << " eq " << eq;
      } else {
        // The w force of the whole grid: about the weight of the inner water
        // (the bed and top cells see doubled one-sided differences).
        EXPECT_GT(total, 0.5 * kRhoG * 1.0 * 5.0 * 4.0) << "variant " << c.flag;
      }
    }
    MBNo = 0;
  }
}

// On a sloping grid with a pressure linear in elevation the level-based
// differences vanish where the reference level needs no limiting: variant 9
// at rest (no vertical term in u) and variant 7 (equal cell heights here)
// give no force along the channel, as does variant 1 through its vertical term.
TEST_F(PressureTest, LevelBasedDifferencesFollowTheElevationOnASlopingGrid) {
  channel(8, 5, 6, {.length = 7.0, .width = 4.0, .depth = 2.0, .slope = 0.02});
  for (int i = 0; i < xnumber + 2; ++i)
    for (int j = 0; j < ynumber + 2; ++j)
      for (int k = 2; k <= znumber; ++k)
        Pres[i][j][k] = i >= 1 && j >= 1 && i <= xnumber && j <= ynumber
                            ? -kRhoG * centre(std::max(i, 2), std::max(j, 2), k)
                            : 0.0;
  Equation = 1;
  for (int flag : {9, 7, 1}) {
    FlagPresGrad = flag;
    clear(source);
    pressure_source();
    double worst = 0.0;
    for (int i = 3; i <= xnumber - 1; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 3; k <= znumber - 1; ++k) worst = maxMagnitude(worst, source[i][j][k]);
    EXPECT_LT(worst, 1e-8) << flag;
  }
  // Variant 7 without its vertical term, along the grid lines at the high end.
  FlagPresGrad = 7;
  clear(source);
  pressure_source();
  EXPECT_GT(std::fabs(source[xnumber][3][3]), 1.0);
}

// Pressure quadratic in j: a second-order one-sided difference from the last
// row would need P[ynumber + 2], outside the array; the doubled first-order
// difference is taken there instead.
TEST_F(PressureTest, OneSidedDifferencesStayInsideTheArrays) {
  channel(5, 5, 4, {.length = 4.0, .width = 4.0, .depth = 3.0});
  for (int i = 0; i < xnumber + 2; ++i)
    for (int j = 0; j < ynumber + 2; ++j)
      for (int k = 0; k < znumber + 2; ++k) Pres[i][j][k] = double(j * j);
  const int j = ynumber;
  WallJ[3][j][3] = 1;
  Equation = 2;
  const double faces = m_ar_y[3][j][3] + m_ar_y[3][j - 1][3];
  for (int flag : {8, 0}) {
    FlagPresGrad = flag;
    clear(source);
    pressure_source();
    EXPECT_NEAR(source[3][j][3], -0.25 * 2.0 * (2 * j + 1) * faces, 1e-9) << flag;
    // One row lower the second-order form applies: 4P[j+1] - 3P[j] - P[j+2] = 4j.
    WallJ[3][j - 1][3] = 1;
    clear(source);
    pressure_source();
    const double lower = m_ar_y[3][j - 1][3] + m_ar_y[3][j - 2][3];
    EXPECT_NEAR(source[3][j - 1][3], -0.25 * 4.0 * (j - 1) * lower, 1e-9) << flag;
    WallJ[3][j - 1][3] = 0;
  }
}

TEST_F(PressureTest, OtherVariantNumbersShareOneForm) {
  channel(6, 5, 5, {.length = 5.0, .width = 4.0, .depth = 2.0}, 0.3);
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> u(0.0, 100.0);
  for (int i = 0; i < xnumber + 2; ++i)
    for (int j = 0; j < ynumber + 2; ++j)
      for (int k = 0; k < znumber + 2; ++k) Pres[i][j][k] = u(rng);
  Equation = 2;
  auto run = [&](int flag) {
    FlagPresGrad = flag;
    clear(source);
    pressure_source();
    std::vector<double> v;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) v.push_back(source[i][j][k]);
    return v;
  };
  const std::vector<double> other = run(0);
  EXPECT_EQ(run(2), other);
  EXPECT_EQ(run(11), other);
  EXPECT_NE(run(1), other);
}

TEST_F(PressureTest, UnhandledEquationEndsWithAFailureCodeAndALogLine) {
  channel(5, 5, 4, {});
  Equation = 4;
  EXPECT_EXIT(pressure_source(), exitsWith(kExitInternal), "");
  const std::string line = "Error, no pressure source for equation 4\n";
  const std::string log = readFile("boogie");
  ASSERT_GE(log.size(), line.size());
  EXPECT_EQ(log.substr(log.size() - line.size()), line);
}

// ---- pressure_correction and SimpleCorrections ---------------------------

class Correction : public PressureTest {
 protected:
  // A 1 m cube grid of 5 x 4 x 3 cells with random d-coefficients and a
  // random flux field that satisfies no continuity, whose boundary fluxes
  // (in at i = 1, out at i = xnumber) balance.
  void SetUp() override {
    PressureTest::SetUp();
  }
  void build(bool joints = false) {
    if (joints) MBNo = 1;  // before the allocation: the joint arrays exist
    const int x = joints ? 8 : 6;
    channel(x, 5, 4, {.length = x - 1.0, .width = 4.0, .depth = 3.0});
    if (joints) setJointMaps(5, 2);  // joint rows 2..5 meet main columns 2..5
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> d(2e-4, 1e-3), q(-100.0, 100.0);
    for (int i = 0; i < xnumber + 2; ++i)
      for (int j = 0; j < ynumber + 2; ++j)
        for (int k = 0; k < znumber + 2; ++k) {
          invAP[i][j][k] = d(rng);
          if (invAPC != nullptr) invAPC[i][j][k] = 2.5 * d(rng);
          flow1[i][j][k] = flow2[i][j][k] = flow3[i][j][k] = 0.0;
        }
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) {
          if (i < xnumber) flow1[i][j][k] = q(rng);
          if (j < ynumber) flow2[i][j][k] = q(rng);
          if (k < znumber) flow3[i][j][k] = q(rng);
        }
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) flow1[1][j][k] = flow1[xnumber][j][k] = 50.0;
    if (joints) {
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) flow1[MBSkjot[1]][j][k] = 0.0;  // fixed by the joint
      for (int i = 2; i <= xnumber; ++i)
        for (int k = 2; k <= znumber; ++k)
          flow2[i][1][k] = Pj1MultiBlock[i][0] != 0 ? q(rng) : 0.0;
      // The side block's own bank j = 1 carries nothing.
    }
  }
  // The driver's steps around the solve: wap, p' = 0, iAp, the sweeps.
  void solve(int passes = 2000) {
    Equation = 4;
    pressure_correction();
    if (FlagTFS == 1)
      for (int i = 2; i <= xnumber; ++i)
        for (int j = 2; j <= ynumber; ++j) wat[i][j][znumber - 1] = 0.0;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k)
          wap[i][j][k] = ae[i][j][k] + aw[i][j][k] + as[i][j][k] + an[i][j][k] +
                         wat[i][j][k] + wab[i][j][k];
    if (FlagTFS == 1)
      for (int i = 2; i <= xnumber; ++i)
        for (int j = 2; j <= ynumber; ++j) {
          wap[i][j][znumber] = 1e30;
          source[i][j][znumber] = 0.0;
        }
    for (int i = 0; i < xnumber + 3; ++i)
      for (int j = 0; j < ynumber + 3; ++j)
        for (int k = 0; k < znumber + 3; ++k) f[i][j][k] = 0.0;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) iAp[i][j][k] = 1.0 / wap[i][j][k];
    GaussIter = passes;
    WaterGaussSeidel();
  }
  // Net inflow of cell (i, j, k) from the current fluxes, kg/s; a joint
  // cell's i-1 face is the bank face of its main column, its flux positive
  // from the joint cell into the main block.
  static double imbalance(int i, int j, int k) {
    double in = flow1[i - 1][j][k];
    if (MBNo > 0 && Pi1MultiBlock[i][j][0] != 0) in = -flow2[Pi1MultiBlock[i][j][0]][1][k];
    return in - flow1[i][j][k] + flow2[i][j - 1][k] - flow2[i][j][k] + flow3[i][j][k - 1] -
           flow3[i][j][k];
  }
  static double worstImbalance(int kLast) {
    double w = 0.0;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= kLast; ++k) w = maxMagnitude(w, imbalance(i, j, k));
    return w;
  }
};

TEST_F(Correction, SimpleRestoresContinuity) {
  build();
  ASSERT_GT(worstImbalance(znumber), 10.0);
  solve();
  // source holds the imbalance the corrections removed.
  EXPECT_NEAR(source[3][3][3], imbalance(3, 3, 3), 1e-9);
  SimpleCorrections();
  EXPECT_LT(worstImbalance(znumber), 1e-9);
}

// SIMPLEC corrects with 1/(wap - sum of neighbours). Building the p'
// equation with 1/wap instead (simple 'Y' for the assembly only) leaves the
// corrected fluxes out of balance; one coefficient for both restores it.
TEST_F(Correction, SimplecUsesOneCoefficientForEquationAndCorrection) {
  simple = 'N';
  build();
  ASSERT_NE(invAPC, nullptr);
  solve();
  SimpleCorrections();
  EXPECT_LT(worstImbalance(znumber), 1e-9);

  build();
  simple = 'Y';
  solve();
  simple = 'N';
  SimpleCorrections();
  EXPECT_GT(worstImbalance(znumber), 1.0);
}

TEST_F(Correction, JointsRestoreContinuityWithTheFaceBeforeTheJointFixed) {
  build(true);
  ASSERT_GT(worstImbalance(znumber), 10.0);
  solve(4000);
  for (int j = 2; j <= ynumber; ++j) EXPECT_EQ(aw[MBSkjot[1]][j][3], 0.0);
  SimpleCorrections();
  EXPECT_LT(worstImbalance(znumber), 1e-9);
  for (int j = 2; j <= ynumber; ++j) EXPECT_EQ(flow1[MBSkjot[1]][j][3], 0.0);
}

// Transient free surface: the top layer keeps its fluxes and velocities,
// p' = 0 there, and its pressure follows from the layer below.
TEST_F(Correction, TransientSurfaceLeavesTheTopLayerToTheSurface) {
  FlagTFS = 1;
  build();
  const int top = znumber;
  // No exchange with the top layer, so the layers below balance in sum.
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) flow3[i][j][top - 1] = 0.0;
  const double topFlux1 = flow1[3][3][top], topFlux2 = flow2[3][3][top];
  const double between = flow3[3][3][top - 1];
  xvel[3][3][top] = 0.7;
  Pres[3][3][top - 1] = 5000.0;
  solve();
  EXPECT_EQ(zvel[3][3][0], -(flow1[3][3][top] - flow1[2][3][top] + flow2[3][3][top] -
                             flow2[3][2][top] + flow3[3][3][top] - flow3[3][3][top - 1]));
  SimpleCorrections();
  EXPECT_EQ(flow1[3][3][top], topFlux1);
  EXPECT_EQ(flow2[3][3][top], topFlux2);
  EXPECT_EQ(flow3[3][3][top - 1], between);
  EXPECT_EQ(xvel[3][3][top], 0.7);
  EXPECT_LT(worstImbalance(top - 1), 1e-9);
  const double *h = m_dist_z[3][3];
  EXPECT_DOUBLE_EQ(Pres[3][3][top], Pres[3][3][top - 1] * h[top] / (2 * h[top] + h[top - 1]));
}

TEST_F(Correction, OutflowOnAllSixFacesIsTurnedRound) {
  build();
  FlagFlowDirCor = 1;
  for (int i = 0; i < xnumber + 3; ++i)
    for (int j = 0; j < ynumber + 3; ++j)
      for (int k = 0; k < znumber + 3; ++k) f[i][j][k] = 0.0;
  // Only cell (3, 3, 3) loses water on every face.
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) flow1[i][j][k] = 1.0;
  flow1[3][3][3] = 2.5;
  flow1[2][3][3] = -1.0;
  flow2[3][3][3] = 1.0;
  flow2[3][2][3] = -1.0;
  flow3[3][3][3] = 1.0;
  flow3[3][3][2] = 0.0;
  SimpleCorrections();
  EXPECT_EQ(flow1[3][3][3], -2.5);
  EXPECT_EQ(readFile("boogie").find("Warning"),
            readFile("boogie").rfind("Warning, corrected direction of flow1(3,3,3) = -2.500000\n"));
  EXPECT_NE(readFile("boogie").find("Warning, corrected direction of flow1(3,3,3) = -2.500000\n"),
            std::string::npos);
}

TEST_F(Correction, BlockedBoxEndsWithoutFlow) {
  build();
  OutBlockNo = 1;
  OutBlock[1] = {0, 3, 4, 3, 3, 2, 3};
  solve();
  SimpleCorrections();
  for (int i = 3; i <= 4; ++i)
    for (int k = 2; k <= 3; ++k) {
      EXPECT_EQ(xvel[i][3][k], 0.0);
      EXPECT_EQ(flow1[i - 1][3][k], 0.0);
      EXPECT_EQ(flow1[i][3][k], 0.0);
      EXPECT_EQ(flow2[i][2][k], 0.0);
      EXPECT_EQ(flow3[i][3][k], 0.0);
      EXPECT_EQ(flow3[i][3][k - 1], 0.0);
    }
}

// The uncorrected field would read as a success: without the log the
// process ends instead.
TEST_F(Correction, CorrectionsWithoutTheLogEndTheProcess) {
  build();
  blockLog();
  EXPECT_EXIT(SimpleCorrections(), exitsWith(kExitFile), "");
}

}  // namespace
