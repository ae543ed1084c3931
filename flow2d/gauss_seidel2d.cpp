// WaterGaussSeidel2D. On a single block the coefficient arrays and f are
// walked through flat offsets of the slot k = 0; with joints the neighbour
// rows come from the joint maps.
#include "flow2d/gauss_seidel2d.h"

#include <cmath>

#include "flow2d/columns.h"
#include "flow3d/joint_rows.h"

namespace {

constexpr double kUnderflow = 1e-30;

template <bool kClip>
void singleBlockPasses() {
  const double *cE = &ae[0][0][0], *cW = &aw[0][0][0], *cS = &as[0][0][0], *cN = &an[0][0][0],
               *src = &source[0][0][0], *inv = &iAp[0][0][0];
  double *phi = &f[0][0][0];
  // The field f is one slot larger than the coefficient arrays in j and k, so one offset cannot
  // serve both. With ynumber = 3 and znumber = 2, column (2,2) is at o = 48 but q = 70, and di =
  // 30 leads to q = 100, column (3,2).
  const long di = static_cast<long>(ynumber + 3) * (znumber + 3), dj = znumber + 3;
  const int X = xnumber, Y = ynumber;
  auto update = [&](int i, int j) {
    const long o = columnCell(i, j), q = columnField(i, j);
    // aw pairs with column i + 1 and ae with i - 1. iAp must already hold 1/wap of this equation.
    double v = (cS[o] * phi[q - dj] + cN[o] * phi[q + dj] + cW[o] * phi[q + di] +
                cE[o] * phi[q - di] + src[o]) *
               inv[o];
    // A NaN fails the comparison and stays in the field.
    if constexpr (kClip) v = std::fabs(v) < kUnderflow ? 0.0 : v;
    phi[q] = v;
  };
  for (int pass = 0; pass < GaussIter; ++pass) {
    for (int i = 2; i <= X; ++i)
      for (int j = 2; j <= Y; ++j) update(i, j);
    // The reverse order carries high-index values down through the whole block within one sweep.
    for (int i = X; i >= 2; --i)
      for (int j = Y; j >= 2; --j) update(i, j);
  }
}

void jointPasses() {
  auto update = [](int i, int j) {
    const ColumnRows r = columnRows(f, i, j, true);
    // Written in place, so later columns of the sweep already use the new value.
    r.own[0] = (as[i][j][0] * r.jm1[0] + an[i][j][0] * r.jp1[0] + aw[i][j][0] * r.ip1[0] +
                ae[i][j][0] * r.im1[0] + source[i][j][0]) *
               iAp[i][j][0];
  };
  for (int pass = 0; pass < GaussIter; ++pass) {
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) update(i, j);
    for (int i = xnumber; i >= 2; --i)
      for (int j = ynumber; j >= 2; --j) update(i, j);
  }
}

}  // namespace

void WaterGaussSeidel2D() {
  // With joints FlagUnderflow has no effect.
  if (MBNo != 0)
    jointPasses();
  else if (FlagUnderflow != 0)
    singleBlockPasses<true>();
  else
    singleBlockPasses<false>();
}
