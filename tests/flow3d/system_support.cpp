/*
 * Fills the global coefficient arrays with a reproducible random system of seven or thirteen
 * points per cell and solves it directly as a dense matrix. The grid sizes come first, then the
 * joint maps, coefficients and f, because denseSolution() reads them all as they stand. Its result
 * has the same cell order as innerValues() reads from f, so maxDifference() can compare the two
 * entry by entry.
 */
#include "tests/flow3d/system_support.h"

#include <cmath>
#include <random>
#include <utility>

#include "store/model.h"

namespace {

using Cell = GridCell;

bool inner(const Cell &c) {
  return c.i >= 2 && c.i <= xnumber && c.j >= 2 && c.j <= ynumber && c.k >= 2 && c.k <= znumber;
}

// Row number of an inner cell, with k running fastest: for ynumber = 6 and znumber = 5, cell (3,
// 2, 2) is row (1 * 5 + 0) * 4 + 0 = 20.
int unknown(const Cell &c) {
  return ((c.i - 2) * (ynumber - 1) + (c.j - 2)) * (znumber - 1) + (c.k - 2);
}

}  // namespace

// Looks the step up in the joint maps, where a zero first entry means no joint; steps that meet
// none stay on the plain grid. It reads row i - 1 of the map, so i must be at least 1.
GridCell neighbourCell(int i, int j, int k, int di, int dj, bool joints) {
  Cell plain{i + di, j + dj, k};
  if (!joints) return plain;
  const int *pi = Pi1MultiBlock[i][j];
  const int *prev = Pi1MultiBlock[i - 1][j];
  const int c1 = Pj1MultiBlock[i][0], q1 = Pj1MultiBlock[i][1];
  const int c2 = Pj2MultiBlock[i][0], q2 = Pj2MultiBlock[i][1];
  if (di == -1 && pi[0] != 0) return {pi[0], pi[1], k};
  if (di == -2 && pi[0] != 0) return {pi[0], pi[2], k};
  // One cell past the joint column, the first step back is ordinary and only the second crosses
  // over.
  if (di == -2 && prev[0] != 0) return {prev[0], prev[1], k};
  if (dj == -1 && j == 2 && c1 != 0) return {c1, q1, k};
  if (dj == 1 && j == ynumber && c2 != 0) return {c2, q2, k};
  if (dj == -2 && j == 2 && c1 != 0) return {c1 + 1, q1, k};
  if (dj == -2 && j == 3 && c1 != 0) return {c1, q1, k};
  if (dj == 2 && j == ynumber && c2 != 0) return {c2 + 1, q2, k};
  if (dj == 2 && j == ynumber - 1 && c2 != 0) return {c2, q2, k};
  return plain;
}

// With dominance above 1 each diagonal exceeds the sum of its positive neighbour coefficients, so
// the matrix is strictly diagonally dominant and has one solution. Without second, the outer six
// arrays keep their old values.
void randomSystem(unsigned draw, bool second, double dominance) {
  std::mt19937 rng(draw);
  std::uniform_real_distribution<double> u(0.1, 1.0);
  for (int i = 0; i < xnumber + 2; ++i)
    for (int j = 0; j < ynumber + 2; ++j)
      for (int k = 0; k < znumber + 2; ++k) {
        double sum = 0.0;
        for (double ***a : {ae, aw, as, an, wab, wat}) sum += a[i][j][k] = u(rng);
        if (second)
          for (double ***a : {aee, aww, ass, ann, abb, att}) sum += a[i][j][k] = 0.5 * u(rng);
        wap[i][j][k] = dominance * sum;
        iAp[i][j][k] = 1.0 / wap[i][j][k];
        // Lies between -0.45 and 0.45, so sources of both signs occur.
        source[i][j][k] = u(rng) - 0.55;
      }
}

// Runs to index xnumber + 2, because a second neighbour of the last inner cell reaches that far.
void randomField(unsigned draw) {
  std::mt19937 rng(draw);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int i = 0; i < xnumber + 3; ++i)
    for (int j = 0; j < ynumber + 3; ++j)
      for (int k = 0; k < znumber + 3; ++k) f[i][j][k] = u(rng);
}

// Takes m row by row and works on its own copies; m must not be singular, since each pivot is a
// divisor.
std::vector<double> solveDense(std::vector<double> m, std::vector<double> b) {
  const int n = static_cast<int>(b.size());
  // Gaussian elimination with partial pivoting.
  for (int col = 0; col < n; ++col) {
    int piv = col;
    for (int r = col + 1; r < n; ++r)
      if (std::fabs(m[static_cast<size_t>(r) * n + col]) >
          std::fabs(m[static_cast<size_t>(piv) * n + col]))
        piv = r;
    for (int c = 0; c < n; ++c)
      std::swap(m[static_cast<size_t>(col) * n + c], m[static_cast<size_t>(piv) * n + c]);
    std::swap(b[col], b[piv]);
    for (int r = col + 1; r < n; ++r) {
      const double q = m[static_cast<size_t>(r) * n + col] / m[static_cast<size_t>(col) * n + col];
      for (int c = col; c < n; ++c)
        m[static_cast<size_t>(r) * n + c] -= q * m[static_cast<size_t>(col) * n + c];
      b[r] -= q * b[col];
    }
  }
  std::vector<double> x(n);
  // Back substitution from the last row, so every x[c] used is already known.
  for (int r = n - 1; r >= 0; --r) {
    double s = b[r];
    for (int c = r + 1; c < n; ++c) s -= m[static_cast<size_t>(r) * n + c] * x[c];
    x[r] = s / m[static_cast<size_t>(r) * n + r];
  }
  return x;
}

std::vector<double> denseSolution(bool joints, bool second) {
  const int n = (xnumber - 1) * (ynumber - 1) * (znumber - 1);
  std::vector<double> m(static_cast<size_t>(n) * n, 0.0), b(n, 0.0);
  struct Term {
    double ***a;
    int di, dj, dk;
  };
  // The signs follow the coefficients' use here: ae multiplies the cell at i - 1 and aw the one at
  // i + 1, likewise as and an along j.
  std::vector<Term> terms = {{ae, -1, 0, 0}, {aw, 1, 0, 0},  {as, 0, -1, 0},
                             {an, 0, 1, 0},  {wab, 0, 0, -1}, {wat, 0, 0, 1}};
  if (second)
    for (Term t : std::initializer_list<Term>{{aee, -2, 0, 0}, {aww, 2, 0, 0}, {ass, 0, -2, 0},
                                              {ann, 0, 2, 0},  {abb, 0, 0, -2}, {att, 0, 0, 2}})
      terms.push_back(t);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        const int row = unknown({i, j, k});
        m[static_cast<size_t>(row) * n + row] += wap[i][j][k];
        b[row] += source[i][j][k];
        for (const Term &t : terms) {
          // Joints redirect steps in i and j only; vertical steps stay in their column.
          Cell c = t.dk != 0 ? Cell{i, j, k + t.dk} : neighbourCell(i, j, k, t.di, t.dj, joints);
          const double a = t.a[i][j][k];
          // Known values outside the inner range move to the right-hand side. Subtracting adds up
          // terms that reach the same cell.
          if (inner(c))
            m[static_cast<size_t>(row) * n + unknown(c)] -= a;
          else
            b[row] += a * f[c.i][c.j][c.k];
        }
      }
  return solveDense(std::move(m), std::move(b));
}

std::vector<double> innerValues() {
  std::vector<double> v;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) v.push_back(f[i][j][k]);
  return v;
}

// Vectors of unequal length start from infinity, so a missing entry cannot pass as agreement.
double maxDifference(const std::vector<double> &a, const std::vector<double> &b) {
  double d = a.size() == b.size() ? 0.0 : INFINITY;
  for (size_t n = 0; n < a.size() && n < b.size(); ++n) d = maxMagnitude(d, a[n] - b[n]);
  return d;
}

// Joins column skjot + 1 to the j = 2 side of the rows from start on, in both directions. For
// skjot = 5 and start = 8, cell (6, 3) gets n = 9: its neighbour at i - 1 is (9, 2), and that
// cell's neighbour at j - 1 is (6, 3).
void setJointMaps(int skjot, int start) {
  MBNo = 1;
  MBSkjot[1] = skjot;
  MBStart[1] = start;
  for (int i = 0; i < xnumber + 2; ++i) {
    ISkjotMB[i] = i == skjot ? 1 : 0;
    Pj1MultiBlock[i][0] = Pj1MultiBlock[i][1] = 0;
    Pj2MultiBlock[i][0] = Pj2MultiBlock[i][1] = 0;
    for (int j = 0; j < ynumber + 2; ++j) Pi1MultiBlock[i][j][0] = Pi1MultiBlock[i][j][1] =
        Pi1MultiBlock[i][j][2] = 0;
  }
  const int c = skjot + 1;
  for (int q = 2; q <= ynumber; ++q) {
    const int n = q + start - 2;
    Pi1MultiBlock[c][q][0] = n;
    Pi1MultiBlock[c][q][1] = 2;
    Pi1MultiBlock[c][q][2] = 3;
    Pj1MultiBlock[n][0] = c;
    Pj1MultiBlock[n][1] = q;
  }
}
