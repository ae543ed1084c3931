// Line-by-line TDMA. Each line's tridiagonal part couples the cells along it;
// the other first neighbours (and, with second-order upwind, all six second
// neighbours) go to the right-hand side with their current values. Lines are
// solved forwards and then backwards over the other index, the backward pass
// starting one line short of the last. On a joint cross-section the i-lines
// are cut: its i-1 neighbour across the joint is read like the other
// off-line neighbours.
#include "flow3d/tdma.h"

#include "flow3d/joint_rows.h"
#include "store/model.h"

namespace {

// Keeps the pivots of the recurrence away from zero.
constexpr double kPivotShift = 1e-20;

struct Setup {
  bool joints;
  bool second;
};

// Right-hand side of cell (i, j, k) without the two neighbours on the line.
enum class Line { I, J, K };

template <Line L>
double rhs(const Setup &s, const ColumnRows &r, int i, int j, int k) {
  double b = source[i][j][k];
  if constexpr (L != Line::J) b += an[i][j][k] * r.jp1[k] + as[i][j][k] * r.jm1[k];
  if constexpr (L != Line::I) b += aw[i][j][k] * r.ip1[k] + ae[i][j][k] * r.im1[k];
  if constexpr (L != Line::K) b += wat[i][j][k] * r.own[k + 1] + wab[i][j][k] * r.own[k - 1];
  if (s.second)
    b += aee[i][j][k] * r.im2[k] + aww[i][j][k] * r.ip2[k] + ass[i][j][k] * r.jm2[k] +
         ann[i][j][k] * r.jp2[k] + abb[i][j][k] * r.own[k - 2] + att[i][j][k] * r.own[k + 2];
  return b;
}

// Forward elimination of one cell m of a line; b is its right-hand side.
inline void eliminate(int m, double aM, double aP, double ap, double b) {
  const double d = (ap - aM * pt[m - 1]) + kPivotShift;
  pt[m] = aP / d;
  qt[m] = (aM * qt[m - 1] + b) / d;
}

// i-line at (j, k): the line runs along i, start and end values plain.
void lineI(const Setup &s, int j, int k) {
  const int n = xnumber;
  pt[1] = 0.0;
  qt[1] = f[1][j][k];
  for (int i = 2; i <= n; ++i) {
    const ColumnRows r = columnRows(f, i, j, s.joints);
    double b = rhs<Line::I>(s, r, i, j, k);
    double aM = ae[i][j][k];
    // A joint cross-section's i-1 neighbour is the main-block bank cell, not
    // the cell before it on the line: the line is cut there and that
    // neighbour goes to the right-hand side.
    if (s.joints && Pi1MultiBlock[i][j][0] != 0) {
      b += aM * r.im1[k];
      aM = 0.0;
    }
    eliminate(i, aM, aw[i][j][k], wap[i][j][k], b);
  }
  double next = f[n + 1][j][k];
  for (int i = n; i >= 2; --i) next = f[i][j][k] = next * pt[i] + qt[i];
}

// j-line at (i, k): the values beyond both ends follow the joint rules.
void lineJ(const Setup &s, int i, int k) {
  const int n = ynumber;
  pt[1] = 0.0;
  qt[1] = columnRows(f, i, 2, s.joints).jm1[k];
  for (int j = 2; j <= n; ++j)
    eliminate(j, as[i][j][k], an[i][j][k], wap[i][j][k],
              rhs<Line::J>(s, columnRows(f, i, j, s.joints), i, j, k));
  double next = columnRows(f, i, n, s.joints).jp1[k];
  for (int j = n; j >= 2; --j) next = f[i][j][k] = next * pt[j] + qt[j];
}

// k-line of column (i, j).
void lineK(const Setup &s, int i, int j) {
  const int n = znumber;
  const ColumnRows r = columnRows(f, i, j, s.joints);
  pt[1] = 0.0;
  qt[1] = r.own[1];
  for (int k = 2; k <= n; ++k)
    eliminate(k, wab[i][j][k], wat[i][j][k], wap[i][j][k], rhs<Line::K>(s, r, i, j, k));
  double next = r.own[n + 1];
  for (int k = n; k >= 2; --k) next = r.own[k] = next * pt[k] + qt[k];
}

}  // namespace

int WaterTDMA() {
  // The line solver takes the second-order terms only for sou 1.
  const Setup s{MBNo != 0, sou[Equation] == 1 && aee != nullptr};
  const int nx = xnumber, ny = ynumber, nz = znumber;
  for (int k = 2; k <= nz; ++k) {
    for (int j = 2; j <= ny; ++j) lineI(s, j, k);
    for (int j = ny - 1; j >= 2; --j) lineI(s, j, k);
  }
  for (int k = 2; k <= nz; ++k) {
    for (int i = 2; i <= nx; ++i) lineJ(s, i, k);
    for (int i = nx - 1; i >= 2; --i) lineJ(s, i, k);
  }
  for (int i = 2; i <= nx; ++i) {
    for (int j = 2; j <= ny; ++j) lineK(s, i, j);
    for (int j = ny - 1; j >= 2; --j) lineK(s, i, j);
  }
  return 0;
}
