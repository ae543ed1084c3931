// Residual, block correction and point solver of the depth-averaged
// equations on hand-made five-point systems at k = 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "flow2d/block_correction2d.h"
#include "flow2d/gauss_seidel2d.h"
#include "flow2d/residual2d.h"
#include "store/model.h"
#include "tests/flow2d/plane_system.h"
#include "tests/flow3d/system_support.h"
#include "tests/support/fixture.h"

namespace {

class Solvers2D : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    plainStore(7, 6, 4, 1);
    FlagUnderflow = 0;
    ASSERT_EQ(qzalloc(), 0);
    std::remove("boogie");
    Equation = 5;
    GaussIter = 10;
    InputErrorLimit = 1e9;
    Iter = 7;
    for (double &n : NormResidual) n = 1.0;
  }
  void TearDown() override {
    FreeArrays();
    MBNo = 0;
    for (double &n : NormResidual) n = 0.0;  // the start-up never sets slot 0
    InTempDir::TearDown();
  }
  // The defect of column (i, j), neighbours plain.
  static double defect(int i, int j) {
    return ae[i][j][0] * f[i - 1][j][0] + aw[i][j][0] * f[i + 1][j][0] +
           as[i][j][0] * f[i][j - 1][0] + an[i][j][0] * f[i][j + 1][0] + source[i][j][0] -
           wap[i][j][0] * f[i][j][0];
  }
  // Sum of the defects of the active columns of cross-section i.
  static double sectionDefect(int i) {
    double s = 0.0;
    for (int j = 2; j <= ynumber; ++j)
      if (wap[i][j][0] < 1e15) s += defect(i, j);
    return s;
  }
};

TEST_F(Solvers2D, ResidualSumsTheActiveColumnsOverTheNorm) {
  randomPlaneSystem(1);
  wap[3][4][0] += 1e30;  // taken out
  NormResidual[5] = 4.0;
  double sum = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      if (!(i == 3 && j == 4)) sum += std::fabs(defect(i, j));
  Residual2D();
  EXPECT_NEAR(MaxResidual[5], sum / 4.0, 1e-12);
  EXPECT_EQ(readFile("boogie"), "");  // the default limit reports nothing

  // The pressure correction counts the mass defect of every inner column.
  Equation = 4;
  sum = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) sum += std::fabs(source[i][j][0]);
  Residual2D();
  EXPECT_NEAR(MaxResidual[4], sum / 1.0, 1e-12);
}

// A limit of 0 (F 38 0) reports every column with a non-zero residual: three
// lines each on a single block, four with joints.
TEST_F(Solvers2D, ZeroLimitReportsEveryColumnInItsFormat) {
  InputErrorLimit = 0.0;
  randomPlaneSystem(2);
  Residual2D();
  const std::string log = readFile("boogie");
  char expected[400];
  std::snprintf(expected, sizeof expected,
                "Iter: 7, Large residual for f(2,2,0,5) : %le\n"
                "f = %e, source = %e, wap = %e\n"
                "xvel = %e, yvel = %e\n"
                "Iter: 7, Large residual for f(2,3,0,5) : ",
                std::fabs(defect(2, 2)), f[2][2][0], source[2][2][0], wap[2][2][0],
                xvel[2][2][0], yvel[2][2][0]);
  EXPECT_EQ(log.substr(0, std::string(expected).size()), expected);
  size_t lines = 0;
  for (char c : log) lines += c == '\n';
  EXPECT_EQ(lines, 3u * (xnumber - 1) * (ynumber - 1));

  std::remove("boogie");
  setJointMaps(4, 2);
  Residual2D();
  const std::string joint = readFile("boogie");
  EXPECT_EQ(joint.rfind("Large residual for f(2,2,0,5) : ", 0), 0u);
  EXPECT_NE(joint.find("\nflow2 = "), std::string::npos);
  lines = 0;
  for (char c : joint) lines += c == '\n';
  EXPECT_EQ(lines, 4u * (xnumber - 1) * (ynumber - 1));
}

TEST_F(Solvers2D, UnsetNormEndsWithAFailureCodeAfterItsLine) {
  randomPlaneSystem(3);
  NormResidual[5] = 0.0;
  EXPECT_EXIT(Residual2D(), exitsWith(kExitInternal), "");
  const std::string log = readFile("boogie");
  const std::string tail = "Error residual not set\n";
  ASSERT_GE(log.size(), tail.size());
  EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
}

// Without the log the residual is still that of this call.
TEST_F(Solvers2D, ResidualWithoutTheLogIsStillComputed) {
  randomPlaneSystem(4);
  MaxResidual[5] = -1.0;
  blockLog();
  Residual2D();
  EXPECT_GT(MaxResidual[5], 0.0);
  EXPECT_STREQ(mc_message, "cannot open file 'boogie' ");
}

// After the correction every cross-section's equations hold in sum; a
// cross-section without active columns gets nothing, whatever its residual.
TEST_F(Solvers2D, BlockCorrectionBalancesEveryCrossSection) {
  randomPlaneSystem(5, 1.02);
  wap[3][4][0] += 1e30;
  for (int j = 2; j <= ynumber; ++j) wap[6][j][0] += 1e30;
  double worst = 0.0;
  for (int i = 2; i <= xnumber; ++i) worst = std::fmax(worst, std::fabs(sectionDefect(i)));
  ASSERT_GT(worst, 0.5);
  const double inactive = f[6][3][0];
  BlockCorrection2D();
  for (int i = 2; i <= xnumber; ++i) {
    if (i == 6) continue;
    EXPECT_NEAR(sectionDefect(i), 0.0, 1e-12) << "cross-section " << i;
  }
  EXPECT_EQ(f[6][3][0], inactive);
}

TEST_F(Solvers2D, BlockCorrectionLeavesASolvedSystemAndEpsilonAlone) {
  randomPlaneSystem(6);
  const std::vector<double> exact = densePlaneSolution(false);
  int n = 0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) f[i][j][0] = exact[n++];
  BlockCorrection2D();
  EXPECT_LT(maxDifference(planeValues(), exact), 1e-12);

  randomPlaneSystem(7);
  Equation = 6;
  const std::vector<double> before = planeValues();
  BlockCorrection2D();
  EXPECT_EQ(planeValues(), before);
}

// A Poisson system (every neighbour 1, wap 4) and random systems on one
// block and across a joint.
TEST_F(Solvers2D, PointSolverConvergesToTheDenseSolution) {
  randomPlaneSystem(8);
  for (int i = 0; i < xnumber + 2; ++i)
    for (int j = 0; j < ynumber + 2; ++j) {
      ae[i][j][0] = aw[i][j][0] = as[i][j][0] = an[i][j][0] = 1.0;
      wap[i][j][0] = 4.0;
      iAp[i][j][0] = 0.25;
    }
  std::vector<double> exact = densePlaneSolution(false);
  GaussIter = 300;
  WaterGaussSeidel2D();
  EXPECT_LT(maxDifference(planeValues(), exact), 1e-10);

  for (bool joints : {false, true}) {
    MBNo = 0;
    if (joints) setJointMaps(4, 2);
    randomPlaneSystem(9);
    exact = densePlaneSolution(joints);
    GaussIter = 200;
    WaterGaussSeidel2D();
    EXPECT_LT(maxDifference(planeValues(), exact), 1e-10) << "joints " << joints;
  }
}

TEST_F(Solvers2D, ZeroPassesChangeNothing) {
  randomPlaneSystem(10);
  const std::vector<double> before = planeValues();
  GaussIter = 0;
  WaterGaussSeidel2D();
  EXPECT_EQ(planeValues(), before);
}

// Values below 1e-30 are stored as 0 on a single block only.
TEST_F(Solvers2D, UnderflowClippingOnSingleBlocksOnly) {
  for (bool joints : {false, true}) {
    MBNo = 0;
    if (joints) setJointMaps(4, 2);
    randomPlaneSystem(11);
    for (int i = 0; i < xnumber + 2; ++i)
      for (int j = 0; j < ynumber + 2; ++j) source[i][j][0] *= 1e-33;
    for (int i = 0; i < xnumber + 3; ++i)
      for (int j = 0; j < ynumber + 3; ++j) f[i][j][0] *= 1e-33;
    FlagUnderflow = 1;
    GaussIter = 1;
    WaterGaussSeidel2D();
    int zeros = 0;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) zeros += f[i][j][0] == 0.0;
    if (joints)
      EXPECT_EQ(zeros, 0);
    else
      EXPECT_EQ(zeros, (xnumber - 1) * (ynumber - 1));
  }
}

}  // namespace
