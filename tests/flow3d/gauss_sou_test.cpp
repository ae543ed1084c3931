// The 13-point point solver against the dense solution of small, diagonally
// dominant systems, on a single block and with joints read through the maps.
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "flow3d/gauss_sou.h"
#include "tests/support/flow_channel.h"

namespace {

using Cell = std::array<int, 3>;

// Neighbour cells of (i, j, k) in the order of the twelve coefficients
// ae, aw, as, an, wab, wat, aee, aww, ass, ann, abb, att, by the joint table.
std::array<Cell, 12> neighbours(int i, int j, int k) {
  Cell w1{i - 1, j, k}, w2{i - 2, j, k}, s1{i, j - 1, k}, s2{i, j - 2, k}, n1{i, j + 1, k},
      n2{i, j + 2, k};
  if (MBNo != 0) {
    const int *before = Pi1MultiBlock[i - 1][j], *self = Pi1MultiBlock[i][j];
    if (before[0] != 0) {
      w2 = {before[0], before[1], k};
    } else if (self[0] != 0) {
      w1 = {self[0], self[1], k};
      w2 = {self[0], self[2], k};
    }
    const int c1 = Pj1MultiBlock[i][0], a1 = Pj1MultiBlock[i][1];
    if (c1 != 0 && j == 2) s1 = {c1, a1, k}, s2 = {c1 + 1, a1, k};
    if (c1 != 0 && j == 3) s1 = {i, 2, k}, s2 = {c1, a1, k};
    const int c2 = Pj2MultiBlock[i][0], a2 = Pj2MultiBlock[i][1];
    if (c2 != 0 && j == ynumber) n1 = {c2, a2, k}, n2 = {c2 + 1, a2, k};
    if (c2 != 0 && j == ynumber - 1) n1 = {i, ynumber, k}, n2 = {c2, a2, k};
  }
  return {w1, Cell{i + 1, j, k}, s1, n1, Cell{i, j, k - 1}, Cell{i, j, k + 1},
          w2, Cell{i + 2, j, k}, s2, n2, Cell{i, j, k - 2}, Cell{i, j, k + 2}};
}

class GaussSOU : public FlowChannel {
 protected:
  void SetUp() override {
    FlowChannel::SetUp();
    sou[1] = 1;  // second-order upwind momentum: the second-neighbour arrays exist
  }
  void allocate(int x, int y, int z) {
    resetStore(x, y, z);
    ASSERT_EQ(qzalloc(), 0);
  }
  // Random diagonally dominant coefficients and random boundary values.
  void randomSystem(unsigned draw) {
    std::mt19937 gen(draw);
    std::uniform_real_distribution<double> first(0.1, 1.0), second(-0.3, 0.0), any(-1.0, 1.0);
    double ***a[12] = {ae, aw, as, an, wab, wat, aee, aww, ass, ann, abb, att};
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) {
          double sum = 0.0;
          for (int c = 0; c < 12; ++c) {
            a[c][i][j][k] = c < 6 ? first(gen) : second(gen);
            sum += std::fabs(a[c][i][j][k]);
          }
          wap[i][j][k] = 1.3 * sum;
          source[i][j][k] = any(gen);
        }
    fillField(f, [&](int, int, int) { return any(gen); });
  }
  static bool inner(const Cell &c) {
    return c[0] >= 2 && c[0] <= xnumber && c[1] >= 2 && c[1] <= ynumber && c[2] >= 2 &&
           c[2] <= znumber;
  }
  // Dense Gaussian elimination of the system as the joint table reads it.
  std::map<Cell, double> denseSolution() {
    std::map<Cell, int> index;
    std::vector<Cell> cells;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) {
          index[{i, j, k}] = static_cast<int>(cells.size());
          cells.push_back({i, j, k});
        }
    const int n = static_cast<int>(cells.size());
    std::vector<std::vector<double>> m(n, std::vector<double>(n + 1, 0.0));
    double ***a[12] = {ae, aw, as, an, wab, wat, aee, aww, ass, ann, abb, att};
    for (int r = 0; r < n; ++r) {
      const auto [i, j, k] = cells[r];
      m[r][r] += wap[i][j][k];
      m[r][n] = source[i][j][k];
      const auto nb = neighbours(i, j, k);
      for (int c = 0; c < 12; ++c) {
        const double coef = a[c][i][j][k];
        if (inner(nb[c]))
          m[r][index[nb[c]]] -= coef;
        else
          m[r][n] += coef * f[nb[c][0]][nb[c][1]][nb[c][2]];
      }
    }
    for (int p = 0; p < n; ++p) {
      int best = p;
      for (int r = p + 1; r < n; ++r)
        if (std::fabs(m[r][p]) > std::fabs(m[best][p])) best = r;
      std::swap(m[p], m[best]);
      for (int r = p + 1; r < n; ++r) {
        const double q = m[r][p] / m[p][p];
        for (int c = p; c <= n; ++c) m[r][c] -= q * m[p][c];
      }
    }
    std::vector<double> x(n);
    for (int r = n - 1; r >= 0; --r) {
      double s = m[r][n];
      for (int c = r + 1; c < n; ++c) s -= m[r][c] * x[c];
      x[r] = s / m[r][r];
    }
    std::map<Cell, double> out;
    for (int r = 0; r < n; ++r) out[cells[r]] = x[r];
    return out;
  }
  void expectConverged() {
    const auto exact = denseSolution();
    for (int call = 0; call < 8; ++call) WaterGaussSOU();
    for (const auto &[c, x] : exact) ASSERT_NEAR(f[c[0]][c[1]][c[2]], x, 1e-11) << c[0] << " " << c[1] << " " << c[2];
  }
};

TEST_F(GaussSOU, ConvergesToTheDenseSolutionOnASingleBlock) {
  allocate(5, 6, 5);
  randomSystem(7);
  const double ghost = f[0][3][3];
  expectConverged();
  EXPECT_EQ(f[0][3][3], ghost);  // boundary values are only read
}

TEST_F(GaussSOU, ConvergesToTheDenseSolutionWithJointNeighbours) {
  MBNo = 1;
  MBSkjot[1] = 6;
  allocate(10, 6, 4);
  for (int q = 2; q <= ynumber; ++q) {  // joint cross-section 7 on bank j = 2 of columns 2..6
    Pi1MultiBlock[7][q][0] = q;
    Pi1MultiBlock[7][q][1] = 2;
    Pi1MultiBlock[7][q][2] = 3;
    Pj1MultiBlock[q][0] = 7;
    Pj1MultiBlock[q][1] = q;
  }
  for (int q = 3; q <= 5; ++q) {  // and side cells read across the bank j = ynumber
    Pj2MultiBlock[q][0] = 9;
    Pj2MultiBlock[q][1] = q;
  }
  randomSystem(11);
  expectConverged();
}

}  // namespace
