// Residual norm and its large-residual report; block correction plane sums.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "flow3d/block_correction.h"
#include "flow3d/residual.h"
#include "store/model.h"
#include "tests/flow3d/system_support.h"
#include "tests/support/fixture.h"

namespace {

class Equations : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    plainStore(5, 4, 4, 1);
    FlagUnderflow = 0;
    ASSERT_EQ(qzalloc(), 0);
    Equation = 5;
    NormResidual[5] = 2.0;
    NormResidual[4] = 2.0;
    InputErrorLimit = 1e9;
    Iter = 7;
    std::remove("boogie");
  }
  void TearDown() override {
    FreeArrays();
    MBNo = 0;
    InTempDir::TearDown();
  }
  // Defect of the 7-point equation of an inner cell, plain neighbours.
  static double defect(int i, int j, int k) {
    return ae[i][j][k] * f[i - 1][j][k] + aw[i][j][k] * f[i + 1][j][k] +
           as[i][j][k] * f[i][j - 1][k] + an[i][j][k] * f[i][j + 1][k] +
           wab[i][j][k] * f[i][j][k - 1] + wat[i][j][k] * f[i][j][k + 1] + source[i][j][k] -
           wap[i][j][k] * f[i][j][k];
  }
};

TEST_F(Equations, ResidualSumsTheActiveCellsOverTheNorm) {
  randomSystem(1, false);
  randomField(2);
  wap[3][3][3] = 1e15;  // taken out: not summed
  double sum = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k)
        if (wap[i][j][k] < 1e15) sum += std::fabs(defect(i, j, k));
  Residual();
  EXPECT_NEAR(MaxResidual[5], sum / 2.0, 1e-14);
  EXPECT_EQ(readFile("boogie"), "");
}

TEST_F(Equations, PressureCorrectionResidualIsTheImbalanceOfEveryCell) {
  Equation = 4;
  randomSystem(3, false);
  wap[3][2][4] = 1e30;  // counted all the same
  double sum = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) sum += std::fabs(source[i][j][k]);
  Residual();
  EXPECT_NEAR(MaxResidual[4], sum / 2.0, 1e-14);
}

// Limit L = InputErrorLimit * norm / (5 * 4 * 4 grid lines).
TEST_F(Equations, LargeResidualsAreReportedAboveTheLimitOnly) {
  for (double ***a : {ae, aw, as, an, wab, wat, source}) {
    for (int i = 0; i < xnumber + 2; ++i)
      for (int j = 0; j < ynumber + 2; ++j)
        for (int k = 0; k < znumber + 2; ++k) a[i][j][k] = 0.0;
  }
  for (int i = 0; i < xnumber + 2; ++i)
    for (int j = 0; j < ynumber + 2; ++j)
      for (int k = 0; k < znumber + 2; ++k) wap[i][j][k] = 1.0;
  randomField(4);
  for (int i = 0; i < xnumber + 3; ++i)
    for (int j = 0; j < ynumber + 3; ++j)
      for (int k = 0; k < znumber + 3; ++k) f[i][j][k] = 0.0;
  InputErrorLimit = 40.0;  // L = 40 * 2 / 80 = 1
  f[3][2][4] = 1.0;        // residual exactly L: not reported
  f[4][3][2] = -1.5;       // reported
  flow1[4][3][2] = 1.0;
  flow2[4][3][2] = 2.0;
  flow3[4][3][2] = 3.0;
  xvel[4][3][2] = 0.5;
  Residual();
  EXPECT_EQ(readFile("boogie"),
            "Iter: 7, Large residual for f(4,3,2,5) : 1.500000e+00\n"
            "f = -1.500000e+00, source = 0.000000e+00, wap = 1.000000e+00\n"
            "flow3 = 3.000000e+00, flow2 = 2.000000e+00, flow1 = 1.000000e+00\n"
            "xvel = 5.000000e-01, yvel = 0.000000e+00, zvel = 0.000000e+00\n");
  EXPECT_NEAR(MaxResidual[5], 2.5 / 2.0, 1e-15);

  // With joints the first line carries no iteration number.
  std::remove("boogie");
  setJointMaps(3, 2);
  for (int q = 2; q <= ynumber; ++q) Pi1MultiBlock[4][q][0] = 0;
  for (int i = 0; i < xnumber + 2; ++i) Pj1MultiBlock[i][0] = 0;
  Residual();
  EXPECT_EQ(readFile("boogie").substr(0, 45), "Large residual for f(4,3,2,5) : 1.500000e+00\n");

  // The pressure correction reports two lines per cell, from |source|.
  std::remove("boogie");
  MBNo = 0;
  Equation = 4;
  source[2][2][2] = -3.0;
  Residual();
  EXPECT_EQ(readFile("boogie"),
            "Large residual for f(2,2,2,4)\n"
            "f = 0.000000e+00, source = -3.000000e+00, wap = 1.000000e+00\n");
}

TEST_F(Equations, UnsetNormStopsAfterTheReportsWithAFailureCode) {
  randomSystem(5, false);
  randomField(6);
  NormResidual[5] = 0.0;
  EXPECT_EXIT(Residual(), exitsWith(kExitInternal), "");
  const std::string log = readFile("boogie");
  // A zero norm makes the limit 0: every cell is reported first.
  EXPECT_NE(log.find("Iter: 7, Large residual for f(2,2,2,5)"), std::string::npos);
  const std::string tail = "Error residual not set\n";
  ASSERT_GE(log.size(), tail.size());
  EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
}

TEST_F(Equations, ResidualWithoutTheLogEndsTheProcess) {
  blockLog();
  randomSystem(5, false);
  EXPECT_EXIT(Residual(), exitsWith(-1), "");
}

// Sum of the cell residuals of the active cells of i-plane p.
double planeResidual(int p) {
  double s = 0.0;
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k)
      if (wap[p][j][k] < 1e15)
        s += ae[p][j][k] * f[p - 1][j][k] + aw[p][j][k] * f[p + 1][j][k] +
             as[p][j][k] * f[p][j - 1][k] + an[p][j][k] * f[p][j + 1][k] +
             wab[p][j][k] * f[p][j][k - 1] + wat[p][j][k] * f[p][j][k + 1] + source[p][j][k] -
             wap[p][j][k] * f[p][j][k];
  return s;
}

// The plain 7-point correction ends with the i-planes: afterwards every
// i-plane's equations hold in sum, with inactive cells and a plane without
// any active cell among them.
TEST_F(Equations, BlockCorrectionBalancesEveryPlaneOfTheLastFamily) {
  resetStore(9, 6, 5, 1);
  ASSERT_EQ(qzalloc(), 0);
  randomSystem(7, false, 1.02);
  randomField(8);
  wap[3][4][3] += 1e30;
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) wap[6][j][k] += 1e30;
  const double before6 = f[6][3][3];
  double worst = 0.0;
  for (int p = 2; p <= xnumber; ++p) worst = std::fmax(worst, std::fabs(planeResidual(p)));
  ASSERT_GT(worst, 1.0);
  BlockCorrection();
  for (int p = 2; p <= xnumber; ++p) EXPECT_NEAR(planeResidual(p), 0.0, 1e-12) << "plane " << p;
  // Its inactive cells still take the corrections of their planes.
  EXPECT_NE(f[6][3][3], before6);
}

TEST_F(Equations, BlockCorrectionLeavesEpsilonAlone) {
  Equation = 6;
  randomSystem(9, false);
  randomField(10);
  const std::vector<double> before = innerValues();
  BlockCorrection();
  EXPECT_EQ(innerValues(), before);
}

}  // namespace
