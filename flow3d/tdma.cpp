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

// The coefficient arrays through one flat cell offset (all have one shape).
struct Setup {
  bool joints;
  bool second;
  const double *ae, *aw, *as, *an, *wab, *wat, *wap, *src;
  const double *aee = nullptr, *aww = nullptr, *ass = nullptr, *ann = nullptr, *abb = nullptr,
               *att = nullptr;
};

Setup makeSetup() {
  Setup s;
  s.joints = MBNo != 0;
  // The line solver takes the second-order terms only for sou 1.
  s.second = sou[Equation] == 1 && aee != nullptr;
  s.ae = &ae[0][0][0];
  s.aw = &aw[0][0][0];
  s.as = &as[0][0][0];
  s.an = &an[0][0][0];
  s.wab = &wab[0][0][0];
  s.wat = &wat[0][0][0];
  s.wap = &wap[0][0][0];
  s.src = &source[0][0][0];
  if (s.second) {
    s.aee = &aee[0][0][0];
    s.aww = &aww[0][0][0];
    s.ass = &ass[0][0][0];
    s.ann = &ann[0][0][0];
    s.abb = &abb[0][0][0];
    s.att = &att[0][0][0];
  }
  return s;
}

// Right-hand side of the cell at flat offset x, level k, without the two
// neighbours on the line.
enum class Line { I, J, K };

template <Line L>
double rhs(const Setup &s, const ColumnRows &r, long x, int k) {
  double b = s.src[x];
  if constexpr (L != Line::J) b += s.an[x] * r.jp1[k] + s.as[x] * r.jm1[k];
  if constexpr (L != Line::I) b += s.aw[x] * r.ip1[k] + s.ae[x] * r.im1[k];
  if constexpr (L != Line::K) b += s.wat[x] * r.own[k + 1] + s.wab[x] * r.own[k - 1];
  if (s.second)
    b += s.aee[x] * r.im2[k] + s.aww[x] * r.ip2[k] + s.ass[x] * r.jm2[k] + s.ann[x] * r.jp2[k] +
         s.abb[x] * r.own[k - 2] + s.att[x] * r.own[k + 2];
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
  const long step = static_cast<long>(ynumber + 2) * (znumber + 2);
  pt[1] = 0.0;
  qt[1] = f[1][j][k];
  long x = cellOffset(2, j) + k;
  for (int i = 2; i <= n; ++i, x += step) {
    const ColumnRows r = columnRows(f, i, j, s.joints);
    double b = rhs<Line::I>(s, r, x, k);
    double aM = s.ae[x];
    // A joint cross-section's i-1 neighbour is the main-block bank cell, not
    // the cell before it on the line: the line is cut there and that
    // neighbour goes to the right-hand side.
    if (s.joints && Pi1MultiBlock[i][j][0] != 0) {
      b += aM * r.im1[k];
      aM = 0.0;
    }
    eliminate(i, aM, s.aw[x], s.wap[x], b);
  }
  double next = f[n + 1][j][k];
  for (int i = n; i >= 2; --i) next = f[i][j][k] = next * pt[i] + qt[i];
}

// j-line at (i, k): the values beyond both ends follow the joint rules.
void lineJ(const Setup &s, int i, int k) {
  const int n = ynumber;
  const long step = znumber + 2;
  pt[1] = 0.0;
  qt[1] = columnRows(f, i, 2, s.joints).jm1[k];
  long x = cellOffset(i, 2) + k;
  for (int j = 2; j <= n; ++j, x += step)
    eliminate(j, s.as[x], s.an[x], s.wap[x],
              rhs<Line::J>(s, columnRows(f, i, j, s.joints), x, k));
  double next = columnRows(f, i, n, s.joints).jp1[k];
  for (int j = n; j >= 2; --j) next = f[i][j][k] = next * pt[j] + qt[j];
}

// k-line of column (i, j).
void lineK(const Setup &s, int i, int j) {
  const int n = znumber;
  const ColumnRows r = columnRows(f, i, j, s.joints);
  const long o = cellOffset(i, j);
  pt[1] = 0.0;
  qt[1] = r.own[1];
  for (int k = 2; k <= n; ++k)
    eliminate(k, s.wab[o + k], s.wat[o + k], s.wap[o + k], rhs<Line::K>(s, r, o + k, k));
  double next = r.own[n + 1];
  for (int k = n; k >= 2; --k) next = r.own[k] = next * pt[k] + qt[k];
}

}  // namespace

int WaterTDMA() {
  const Setup s = makeSetup();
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
