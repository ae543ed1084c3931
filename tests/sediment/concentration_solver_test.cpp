// The sediment solver against dense solutions of hand-made systems, and the
// work of one call against a block correction plus two hand-written sweeps.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "sediment/concentration_solver.h"
#include "store/model.h"
#include "tests/flow3d/system_support.h"
#include "tests/support/fixture.h"

namespace {

class ConcSolver : public InTempDir {
 protected:
  void TearDown() override {
    FreeArrays();
    MBNo = 0;
    SedimentScheme = 0;
    OutBlockNo = 0;
    FlagTFS = 0;
    InTempDir::TearDown();
  }
  // An x by y by z store with two sizes; size 2 is the one solved.
  void allocate(int x, int y, int z, bool second) {
    plainStore(x, y, z, 2);
    SedimentScheme = second ? 1 : 0;
    ASSERT_EQ(qzalloc(), 0);
    for (int i = 0; i < x + 2; ++i)
      for (int j = 0; j < y + 2; ++j)
        for (int k = 0; k < z + 2; ++k) OBlok[i][j][k] = 1;
    indexl = 2;
    debugging = 'N';
    FlagTFS = 0;
  }

  // Random diagonally dominant coefficients of size 2 on every cell.
  static void randomSystem(unsigned draw, bool second, double dominance = 1.2) {
    std::mt19937 rng(draw);
    std::uniform_real_distribution<double> u(0.1, 1.0);
    for (int i = 0; i < xnumber + 2; ++i)
      for (int j = 0; j < ynumber + 2; ++j)
        for (int k = 0; k < znumber + 2; ++k) {
          double sum = 0.0;
          for (double ***a : {ae, aw, as, an, at[2], ab[2]}) sum += a[i][j][k] = u(rng);
          if (second)
            for (double ***a : {aee, aww, ass, ann, catt[2], cabb[2]})
              sum += a[i][j][k] = 0.5 * u(rng);
          ap[2][i][j][k] = dominance * sum;
          source[i][j][k] = u(rng) - 0.45;
        }
  }

  static void randomConc(unsigned draw) {
    std::mt19937 rng(draw);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < xnumber + 3; ++i)
      for (int j = 0; j < ynumber + 3; ++j)
        for (int k = 0; k < znumber + 3; ++k) conc[2][i][j][k] = u(rng);
  }

  static bool solved(const GridCell &c) {
    return c.i >= 2 && c.i <= xnumber && c.j >= 2 && c.j <= ynumber && c.k >= 3 &&
           c.k <= znumber;
  }
  static int unknown(const GridCell &c) {
    return ((c.i - 2) * (ynumber - 1) + (c.j - 2)) * (znumber - 2) + (c.k - 3);
  }

  // The solution of the system of size 2 on the cells k = 3..znumber, every
  // other value taken from conc as it stands.
  static std::vector<double> dense(bool joints, bool second) {
    const int n = (xnumber - 1) * (ynumber - 1) * (znumber - 2);
    std::vector<double> m(static_cast<size_t>(n) * n, 0.0), b(n, 0.0);
    struct Term {
      double ***a;
      int di, dj, dk;
    };
    std::vector<Term> terms = {{ae, -1, 0, 0},   {aw, 1, 0, 0},   {as, 0, -1, 0},
                               {an, 0, 1, 0},    {ab[2], 0, 0, -1}, {at[2], 0, 0, 1}};
    if (second)
      for (Term t : std::initializer_list<Term>{{aee, -2, 0, 0}, {aww, 2, 0, 0},
                                                {ass, 0, -2, 0}, {ann, 0, 2, 0},
                                                {cabb[2], 0, 0, -2}, {catt[2], 0, 0, 2}})
        terms.push_back(t);
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 3; k <= znumber; ++k) {
          const int row = unknown({i, j, k});
          m[static_cast<size_t>(row) * n + row] += ap[2][i][j][k];
          b[row] += source[i][j][k];
          for (const Term &t : terms) {
            const GridCell c = t.dk != 0 ? GridCell{i, j, k + t.dk}
                                         : neighbourCell(i, j, k, t.di, t.dj, joints);
            const double a = t.a[i][j][k];
            if (solved(c))
              m[static_cast<size_t>(row) * n + unknown(c)] -= a;
            else
              b[row] += a * conc[2][c.i][c.j][c.k];
          }
        }
    return solveDense(std::move(m), std::move(b));
  }

  static std::vector<double> solvedValues() {
    std::vector<double> v;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 3; k <= znumber; ++k) v.push_back(conc[2][i][j][k]);
    return v;
  }

  // One forward and one backward point sweep of size 2 over the solved cells,
  // written out plainly.
  static void handSweeps() {
    auto update = [](int i, int j, int k) {
      double ***c = conc[2];
      const double v = (ae[i][j][k] * c[i - 1][j][k] + aw[i][j][k] * c[i + 1][j][k] +
                        as[i][j][k] * c[i][j - 1][k] + an[i][j][k] * c[i][j + 1][k] +
                        ab[2][i][j][k] * c[i][j][k - 1] + at[2][i][j][k] * c[i][j][k + 1] +
                        source[i][j][k]) /
                       ap[2][i][j][k];
      c[i][j][k] = std::fabs(v) < 1e-100 ? 0.0 : v;
    };
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 3; k <= znumber; ++k) update(i, j, k);
    for (int i = xnumber; i >= 2; --i)
      for (int j = ynumber; j >= 2; --j)
        for (int k = znumber; k >= 3; --k) update(i, j, k);
  }

  static void expectNear(const std::vector<double> &got, const std::vector<double> &expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t n = 0; n < got.size(); ++n) EXPECT_NEAR(got[n], expected[n], 1e-14) << n;
  }

  // Every value outside the solved cells, in a fixed order.
  static std::vector<double> otherValues() {
    std::vector<double> v;
    for (int l = 0; l <= lnumber + 1; ++l)
      for (int i = 0; i < xnumber + 3; ++i)
        for (int j = 0; j < ynumber + 3; ++j)
          for (int k = 0; k < znumber + 3; ++k)
            if (l != 2 || !solved({i, j, k})) v.push_back(conc[l][i][j][k]);
    return v;
  }
};

TEST_F(ConcSolver, EveryBranchConvergesToTheDenseSolution) {
  struct Branch {
    const char *name;
    bool joints, second;
  } branches[] = {{"single block, power law", false, false},
                  {"joints, power law", true, false},
                  {"single block, second order", false, true},
                  {"joints, second order", true, true}};
  for (const Branch &b : branches) {
    SCOPED_TRACE(b.name);
    allocate(8, 6, 5, b.second);
    if (b.joints) setJointMaps(4, 2);
    randomSystem(11, b.second);
    randomConc(12);
    const std::vector<double> exact = dense(b.joints, b.second);
    const std::vector<double> others = otherValues();
    for (int n = 0; n < 300; ++n) sole_gauseid();
    EXPECT_LT(maxDifference(solvedValues(), exact), 1e-12);
    EXPECT_EQ(otherValues(), others);  // bed cells, the cells above the top, ghosts
    MBNo = 0;
    FreeArrays();
  }
}

// One call on a 3 x 3 x 3 block of solved cells is the block correction
// followed by one forward and one backward point sweep.
TEST_F(ConcSolver, OneCallIsABlockCorrectionAndTwoSweeps) {
  allocate(4, 4, 5, false);
  randomSystem(21, false, 1.05);
  randomConc(22);
  blockSedim();
  handSweeps();
  const std::vector<double> expected = solvedValues();
  randomConc(22);
  sole_gauseid();
  expectNear(solvedValues(), expected);
}

// Joint grids, power law: per cross-section one rising-j upward and one
// falling-j downward sweep, i rising, then the same with i falling.
TEST_F(ConcSolver, JointCallSweepsEachCellFourTimes) {
  allocate(8, 6, 5, false);
  setJointMaps(4, 2);
  randomSystem(71, false, 1.05);
  randomConc(72);
  auto value = [](const GridCell &c) { return conc[2][c.i][c.j][c.k]; };
  auto update = [&](int i, int j, int k) {
    const double v =
        (ae[i][j][k] * value(neighbourCell(i, j, k, -1, 0, true)) +
         aw[i][j][k] * value(neighbourCell(i, j, k, 1, 0, true)) +
         as[i][j][k] * value(neighbourCell(i, j, k, 0, -1, true)) +
         an[i][j][k] * value(neighbourCell(i, j, k, 0, 1, true)) +
         ab[2][i][j][k] * conc[2][i][j][k - 1] + at[2][i][j][k] * conc[2][i][j][k + 1] +
         source[i][j][k]) /
        ap[2][i][j][k];
    conc[2][i][j][k] = std::fabs(v) < 1e-100 ? 0.0 : v;
  };
  auto crossSection = [&](int i) {
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 3; k <= znumber; ++k) update(i, j, k);
    for (int j = ynumber; j >= 2; --j)
      for (int k = znumber; k >= 3; --k) update(i, j, k);
  };
  blockSedim();
  for (int i = 2; i <= xnumber; ++i) crossSection(i);
  for (int i = xnumber; i >= 2; --i) crossSection(i);
  const std::vector<double> expected = solvedValues();
  randomConc(72);
  sole_gauseid();
  expectNear(solvedValues(), expected);
}

TEST_F(ConcSolver, BlockCorrectionSolvesASystemThatIsOneDimensionalInI) {
  // Coefficients, sources and values the same over each cross-section and
  // coupled along i only: the j- and k-passes move every plane alike and the
  // i-pass sums the whole system, so one block correction solves it exactly.
  allocate(7, 4, 5, false);
  std::mt19937 rng(31);
  std::uniform_real_distribution<double> u(0.1, 1.0);
  for (int i = 0; i < xnumber + 2; ++i) {
    const double e = u(rng), w = u(rng), src = u(rng) - 0.45, value = u(rng);
    for (int j = 0; j < ynumber + 2; ++j)
      for (int k = 0; k < znumber + 2; ++k) {
        ae[i][j][k] = e;
        aw[i][j][k] = w;
        as[i][j][k] = an[i][j][k] = at[2][i][j][k] = ab[2][i][j][k] = 0.0;
        ap[2][i][j][k] = 1.1 * (e + w);
        source[i][j][k] = src;
        conc[2][i][j][k] = value;
      }
  }
  const std::vector<double> exact = dense(false, false);
  blockSedim();
  EXPECT_LT(maxDifference(solvedValues(), exact), 1e-12);
}

// The single-block correction gathers the three passes in one walk over the
// cells; it gives what three walks give (the joint path, here without joints).
TEST_F(ConcSolver, OneWalkCorrectionEqualsThreeWalks) {
  allocate(7, 6, 6, false);
  randomSystem(81, false, 1.05);
  randomConc(82);
  // Some cells out of the passes: blocked, or held by a huge diagonal.
  OBlok[3][4][4] = OBlok[5][2][3] = 0;
  ap[2][4][5][5] = 1e30;
  blockSedim();
  const std::vector<double> one = solvedValues();
  randomConc(82);
  MBNo = 1;  // joint grid whose maps (all 0 after the allocation) join nothing
  blockSedim();
  expectNear(solvedValues(), one);
  EXPECT_NE(one, (randomConc(82), solvedValues()));
}

TEST_F(ConcSolver, PlanesWithoutActiveCellsGetNoCorrection) {
  allocate(6, 5, 5, false);
  randomSystem(41, false);
  randomConc(42);
  const std::vector<double> before = solvedValues();
  // Every cell taken out, by a huge diagonal or a blocked flag.
  for (int i = 0; i < xnumber + 2; ++i)
    for (int j = 0; j < ynumber + 2; ++j)
      for (int k = 0; k < znumber + 2; ++k) {
        if ((i + j + k) % 2 == 0) ap[2][i][j][k] = 1e30;
        else OBlok[i][j][k] = 0;
      }
  blockSedim();
  EXPECT_EQ(solvedValues(), before);
}

// Starting values that the single-block power-law call clears: the cells of
// the blocked boxes and, with a free-surface option, the blocked columns.
TEST_F(ConcSolver, SingleBlockPowerLawClearsBlockedBoxesAndColumns) {
  allocate(6, 5, 5, false);
  randomSystem(51, false);
  OutBlockNo = 1;
  OutBlock[1] = {0, 3, 3, 3, 3, 2, 3};
  for (int i = 0; i < xnumber + 2; ++i)
    for (int j = 0; j < ynumber + 2; ++j) kblok[i][j] = 1;
  kblok[5][4] = 0;
  FlagTFS = 1;
  randomConc(52);
  blockSedim();
  for (int k = 2; k <= 3; ++k) conc[2][3][3][k] = 0.0;
  for (int k = 3; k <= znumber; ++k) conc[2][5][4][k] = 0.0;
  handSweeps();
  const std::vector<double> expected = solvedValues();

  randomConc(52);
  sole_gauseid();
  expectNear(solvedValues(), expected);
  EXPECT_EQ(conc[2][3][3][2], 0.0);  // a box reaching the bed cell clears it too
  EXPECT_NE(conc[2][3][4][2], 0.0);
}

TEST_F(ConcSolver, SecondOrderMakesNoBlockCorrection) {
  allocate(6, 5, 5, true);
  randomSystem(61, true);
  randomConc(62);
  const std::vector<double> before = solvedValues();
  blockSedim();
  EXPECT_EQ(solvedValues(), before);
}

TEST_F(ConcSolver, NothingHappensWithoutConcentrations) {
  allocate(6, 5, 5, false);
  double ****saved = conc;
  conc = nullptr;
  mc_program[0] = '\0';
  sole_gauseid();
  EXPECT_STREQ(mc_program, "");
  conc = saved;
}

}  // namespace
