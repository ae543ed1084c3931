// Point and line solvers against dense solutions of hand-made systems.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "flow3d/block_correction.h"
#include "flow3d/gauss_seidel.h"
#include "flow3d/tdma.h"
#include "store/model.h"
#include "tests/flow3d/system_support.h"
#include "tests/support/fixture.h"

namespace {

class Solvers : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    allocate(6, 5, 4, false);
  }
  void TearDown() override {
    FreeArrays();
    for (int &s : sou) s = 0;
    MBNo = 0;
    InTempDir::TearDown();
  }
  // Allocates the store for an x by y by z grid; with `second` the
  // second-neighbour arrays too. f is its own block throughout.
  void allocate(int x, int y, int z, bool second) {
    plainStore(x, y, z, 1);
    FlagUnderflow = 0;
    sou[5] = second ? 1 : 0;
    ASSERT_EQ(qzalloc(), 0);
    Equation = 5;
    GaussIter = 10;
  }
};

TEST_F(Solvers, PointSolverConvergesToTheDenseSolution) {
  randomSystem(1, false);
  randomField(2);
  const std::vector<double> exact = denseSolution(false, false);
  GaussIter = 200;
  WaterGaussSeidel();
  EXPECT_LT(maxDifference(innerValues(), exact), 1e-12);
}

TEST_F(Solvers, LineSolverConvergesToTheDenseSolution) {
  randomSystem(3, false);
  randomField(4);
  const std::vector<double> exact = denseSolution(false, false);
  for (int n = 0; n < 60; ++n) WaterTDMA();
  EXPECT_LT(maxDifference(innerValues(), exact), 1e-12);
}

TEST_F(Solvers, LineSolverWithSecondOrderTermsConvergesToThe13PointSolution) {
  allocate(6, 6, 5, true);
  randomSystem(5, true);
  randomField(6);
  const std::vector<double> exact = denseSolution(false, true);
  for (int n = 0; n < 80; ++n) WaterTDMA();
  EXPECT_LT(maxDifference(innerValues(), exact), 1e-12);
}

TEST_F(Solvers, SecondOrderSwitchWithoutItsArraysSolvesThe7PointSystem) {
  ASSERT_EQ(aee, nullptr);
  Equation = 7;
  sou[7] = 1;
  randomSystem(7, false);
  randomField(8);
  const std::vector<double> exact = denseSolution(false, false);
  for (int n = 0; n < 60; ++n) WaterTDMA();
  EXPECT_LT(maxDifference(innerValues(), exact), 1e-12);
}

// Main block i = 2..5, a side block i = 6..8 on the bank j = 2 whose joint
// cross-section 6 meets main columns 3..5.
TEST_F(Solvers, BothSolversSolveTheSystemAcrossJoints) {
  allocate(8, 4, 4, false);
  setJointMaps(5, 3);
  randomSystem(9, false);
  randomField(10);
  const std::vector<double> exact = denseSolution(true, false);
  // The joint couplings change the answer: the plain system has another one.
  EXPECT_GT(maxDifference(denseSolution(false, false), exact), 1e-3);

  GaussIter = 200;
  WaterGaussSeidel();
  EXPECT_LT(maxDifference(innerValues(), exact), 1e-12);

  randomField(10);
  for (int n = 0; n < 60; ++n) WaterTDMA();
  EXPECT_LT(maxDifference(innerValues(), exact), 1e-12);

  // The block correction leaves a solved field as it is.
  const std::vector<double> solved = innerValues();
  BlockCorrection();
  EXPECT_LT(maxDifference(innerValues(), solved), 1e-13);
}

TEST_F(Solvers, LineSolverWithJointsAndSecondOrderTerms) {
  allocate(8, 5, 4, true);
  setJointMaps(5, 3);
  randomSystem(11, true);
  randomField(12);
  const std::vector<double> exact = denseSolution(true, true);
  for (int n = 0; n < 100; ++n) WaterTDMA();
  EXPECT_LT(maxDifference(innerValues(), exact), 1e-12);
}

// Only the i-couplings: every i-line is one tridiagonal system, solved in
// the first family of one call; the other families then change nothing.
TEST_F(Solvers, LineSolverSolvesADecoupledLineExactly) {
  allocate(12, 4, 4, false);
  randomSystem(13, false);
  for (double ***a : {as, an, wab, wat})
    for (int i = 0; i < xnumber + 2; ++i)
      for (int j = 0; j < ynumber + 2; ++j)
        for (int k = 0; k < znumber + 2; ++k) a[i][j][k] = 0.0;
  randomField(14);
  const std::vector<double> exact = denseSolution(false, false);
  WaterTDMA();
  EXPECT_LT(maxDifference(innerValues(), exact), 1e-14);
}

TEST_F(Solvers, ZeroPassesLeaveTheFieldUnchanged) {
  randomSystem(15, false);
  randomField(16);
  const std::vector<double> before = innerValues();
  GaussIter = 0;
  WaterGaussSeidel();
  EXPECT_EQ(innerValues(), before);
}

// One pass of the point solver against the sweep written out literally:
// forward i, j, k rising, then backward, each new value used at once.
TEST_F(Solvers, PointSolverSweepsForwardThenBackward) {
  randomSystem(17, false);
  randomField(18);
  std::vector<double> ref((xnumber + 3) * (ynumber + 3) * (znumber + 3));
  auto at = [&](int i, int j, int k) -> double & {
    return ref[(i * (ynumber + 3) + j) * (znumber + 3) + k];
  };
  for (int i = 0; i < xnumber + 3; ++i)
    for (int j = 0; j < ynumber + 3; ++j)
      for (int k = 0; k < znumber + 3; ++k) at(i, j, k) = f[i][j][k];
  auto cell = [&](int i, int j, int k) {
    at(i, j, k) = (ae[i][j][k] * at(i - 1, j, k) + aw[i][j][k] * at(i + 1, j, k) +
                   an[i][j][k] * at(i, j + 1, k) + as[i][j][k] * at(i, j - 1, k) +
                   wat[i][j][k] * at(i, j, k + 1) + wab[i][j][k] * at(i, j, k - 1) +
                   source[i][j][k]) *
                  iAp[i][j][k];
  };
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) cell(i, j, k);
  for (int i = xnumber; i >= 2; --i)
    for (int j = ynumber; j >= 2; --j)
      for (int k = znumber; k >= 2; --k) cell(i, j, k);
  GaussIter = 1;
  WaterGaussSeidel();
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) ASSERT_NEAR(f[i][j][k], at(i, j, k), 1e-14);
}

// Uncoupled cells (only wap = 1 and source) take the value of their source.
TEST_F(Solvers, ClippingSetsOnlyValuesBelow1em30ToZeroOnSingleBlocks) {
  for (double ***a : {ae, aw, as, an, wab, wat})
    for (int i = 0; i < xnumber + 2; ++i)
      for (int j = 0; j < ynumber + 2; ++j)
        for (int k = 0; k < znumber + 2; ++k) a[i][j][k] = 0.0;
  const double values[] = {5e-31, -9.99e-31, 1e-30, -1e-30, 2e-30, 0.25};
  auto fill = [&] {
    int n = 0;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k, ++n) {
          wap[i][j][k] = iAp[i][j][k] = 1.0;
          source[i][j][k] = values[n % 6];
        }
  };
  auto check = [&](bool clipped) {
    int n = 0;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k, ++n) {
          const double v = values[n % 6];
          ASSERT_EQ(f[i][j][k], clipped && std::fabs(v) < 1e-30 ? 0.0 : v) << n;
        }
  };
  fill();
  FlagUnderflow = 1;
  GaussIter = 1;
  WaterGaussSeidel();
  check(true);

  // With joints nothing is clipped.
  setJointMaps(3, 2);
  for (int q = 2; q <= ynumber; ++q) Pi1MultiBlock[4][q][0] = 0;
  for (int i = 0; i < xnumber + 2; ++i) Pj1MultiBlock[i][0] = 0;
  WaterGaussSeidel();
  check(false);
}

// A cell taken out (1e30 in wap) ends near 0, a cell held (1e30 in wap and
// 1e30 times the value in source) near its value, in both solvers.
TEST_F(Solvers, TakenOutAndHeldCells) {
  for (int solver = 0; solver < 2; ++solver) {
    randomSystem(19, false);
    randomField(20);
    wap[3][3][3] += 1e30;
    wap[5][4][2] += 1e30;
    source[5][4][2] += 1e30 * 7.5;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) iAp[i][j][k] = 1.0 / wap[i][j][k];
    const std::vector<double> exact = denseSolution(false, false);
    for (int n = 0; n < 60; ++n) solver == 0 ? WaterGaussSeidel() : WaterTDMA();
    EXPECT_NEAR(f[3][3][3], 0.0, 1e-25);
    EXPECT_NEAR(f[5][4][2], 7.5, 1e-12);
    EXPECT_LT(maxDifference(innerValues(), exact), 1e-12) << "solver " << solver;
  }
}

// The same start gives the same bits: nothing depends on timing or on the
// order of a reduction.
TEST_F(Solvers, IdenticalRunsGiveIdenticalBits) {
  allocate(8, 5, 4, true);
  setJointMaps(5, 3);
  auto run = [] {
    randomSystem(21, true);
    randomField(22);
    GaussIter = 3;
    for (int pass = 0; pass < 2; ++pass) {
      BlockCorrection();
      WaterGaussSeidel();
      WaterTDMA();
    }
    return innerValues();
  };
  const std::vector<double> first = run();
  const std::vector<double> second = run();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(double)), 0);
}

}  // namespace
