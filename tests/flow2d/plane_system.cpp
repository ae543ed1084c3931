/*
 * Sets up a linear system in the store's coefficient arrays and solves it densely, as a reference
 * for the values a sweep solver leaves in f. The draw fills the coefficients and f; the dense
 * solution then reads f only outside the inner columns, so the inner starting values do not affect
 * it. Both result vectors follow the numbering of unknown(), so they compare entry by entry.
 */
#include "tests/flow2d/plane_system.h"

#include <random>

#include "store/model.h"
#include "tests/flow3d/system_support.h"

namespace {

struct Column {
  int i, j;
};

bool inner(Column c) { return c.i >= 2 && c.i <= xnumber && c.j >= 2 && c.j <= ynumber; }
// With ynumber = 6 a cross-section holds 5 unknowns, so (3, 2) gets index 5, right after (2, 6).
int unknown(Column c) { return (c.i - 2) * (ynumber - 1) + (c.j - 2); }

// The column whose value the equation of (i, j) reads for offset (di, dj).
Column neighbour(int i, int j, int di, int dj, bool joints) {
  // A map entry of 0 means no joint there, and the plain neighbour is used.
  if (joints) {
    const int *pi = Pi1MultiBlock[i][j];
    if (di == -1 && pi[0] != 0) return {pi[0], pi[1]};
    if (dj == -1 && j == 2 && Pj1MultiBlock[i][0] != 0)
      return {Pj1MultiBlock[i][0], Pj1MultiBlock[i][1]};
    if (dj == 1 && j == ynumber && Pj2MultiBlock[i][0] != 0)
      return {Pj2MultiBlock[i][0], Pj2MultiBlock[i][1]};
  }
  return {i + di, j + dj};
}

}  // namespace

void randomPlaneSystem(unsigned draw, double dominance) {
  std::mt19937 rng(draw);
  std::uniform_real_distribution<double> u(0.1, 1.0), v(-1.0, 1.0);
  for (int i = 0; i < xnumber + 2; ++i)
    for (int j = 0; j < ynumber + 2; ++j) {
      double sum = 0.0;
      for (double ***a : {ae, aw, as, an}) sum += a[i][j][0] = u(rng);
      // A dominance above 1 makes wap exceed the neighbour sum, so the matrix is regular and point
      // sweeps converge.
      wap[i][j][0] = dominance * sum;
      iAp[i][j][0] = 1.0 / wap[i][j][0];
      source[i][j][0] = u(rng) - 0.55;
    }
  for (int i = 0; i < xnumber + 3; ++i)
    for (int j = 0; j < ynumber + 3; ++j) f[i][j][0] = v(rng);
}

std::vector<double> densePlaneSolution(bool joints) {
  const int n = (xnumber - 1) * (ynumber - 1);
  std::vector<double> m(static_cast<size_t>(n) * n, 0.0), b(n, 0.0);
  struct Term {
    double ***a;
    int di, dj;
  };
  // ae belongs to the i - 1 neighbour and aw to i + 1.
  const Term terms[] = {{ae, -1, 0}, {aw, 1, 0}, {as, 0, -1}, {an, 0, 1}};
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const int row = unknown({i, j});
      m[static_cast<size_t>(row) * n + row] += wap[i][j][0];
      b[row] += source[i][j][0];
      // Unknown neighbours go into the matrix with a minus sign, known ones to the right-hand
      // side: for (2, 2), ae multiplies f[1][2][0] and is added to b.
      for (const Term &t : terms) {
        const Column c = neighbour(i, j, t.di, t.dj, joints);
        if (inner(c))
          m[static_cast<size_t>(row) * n + unknown(c)] -= t.a[i][j][0];
        else
          b[row] += t.a[i][j][0] * f[c.i][c.j][0];
      }
    }
  return solveDense(std::move(m), std::move(b));
}

std::vector<double> planeValues() {
  std::vector<double> v;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) v.push_back(f[i][j][0]);
  return v;
}
