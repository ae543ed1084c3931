// Test support for the equation solvers: hand-made coefficient systems with
// known solutions, a dense reference solver and a hand-set multi-block map.
#pragma once

#include <vector>

// Random diagonally dominant coefficients on every cell: neighbour
// coefficients in [0.1, 1), wap = dominance times their sum, iAp = 1/wap,
// source in [-0.5, 0.5). With `second` the six second-neighbour coefficients too
// (their arrays must exist).
void randomSystem(unsigned draw, bool second, double dominance = 1.2);

// Random values in [-1, 1) on every cell of f, boundary values included.
void randomField(unsigned draw);

// The solution of the assembled system on the inner cells (i outermost, k
// innermost) by dense elimination, boundary values taken from f. Neighbours
// across joints follow the joint table when `joints`; second neighbours take
// part when `second`.
std::vector<double> denseSolution(bool joints, bool second);

// The solution x of m x = b (m row-major, n by n) by Gaussian elimination
// with partial pivoting.
std::vector<double> solveDense(std::vector<double> m, std::vector<double> b);

struct GridCell {
  int i, j, k;
};

// The cell whose value the equation of (i, j, k) reads for the plan neighbour
// offset (di, dj) (1 or 2 cells in i or j), through the joint maps when `joints`.
GridCell neighbourCell(int i, int j, int k, int di, int dj, bool joints);

// The inner cells of f in the same order.
std::vector<double> innerValues();

// Largest absolute difference of two vectors; NaN when any difference is NaN.
double maxDifference(const std::vector<double> &a, const std::vector<double> &b);

// The larger of a running maximum and |v|. Unlike std::fmax it keeps a NaN, so
// a NaN result cannot pass for a small one.
inline double maxMagnitude(double worst, double v) {
  const double a = v < 0.0 ? -v : v;
  return a > worst || a != a ? a : worst;
}

// One joint: a side block on the bank j = 2 joins after cross-section
// `skjot`; row q of its joint cross-section meets main column q + start - 2.
// Sets MBNo, MBSkjot, MBStart, ISkjotMB and the three maps.
void setJointMaps(int skjot, int start);
