// BlockCorrection2D: the equations of a cross-section's active columns summed
// into one for its correction c_i,
//   B_i c_i = Aw_i c_(i+1) + Ae_i c_(i-1) + R_i,   c_1 = c_(xnumber+1) = 0,
// where B_i keeps wap minus the couplings within the cross-section and R_i
// sums the column residuals; one tridiagonal recurrence in pt and qt.
#include "flow2d/block_correction2d.h"

#include <cmath>

#include "flow2d/columns.h"
#include "flow3d/joint_rows.h"
#include "flow3d/lazy_log.h"

namespace {

constexpr double kInactive = 1e15;    // wap at or above this: column taken out
constexpr double kTinyPivot = 1e-10;  // pivot small against B: cross-section cut off
constexpr double kCutPivot = 1e30;

}  // namespace

void BlockCorrection2D() {
  LazyLog log;  // only opened, as the routine's callers expect; it writes nothing
  log.openNow();
  const int X = xnumber, Y = ynumber;
  const bool joints = MBNo != 0;
  const bool counts = Equation != 6;  // epsilon is fixed by its bed law
  pt[1] = 0.0;
  qt[1] = 0.0;
  for (int i = 2; i <= X; ++i) {
    double B = 0.0, Aw = 0.0, Ae = 0.0, R = 0.0;
    for (int j = 2; counts && j <= Y; ++j) {
      const double ap = wap[i][j][0];
      if (ap >= kInactive) continue;
      double b = ap;
      if (j != Y) b -= an[i][j][0];
      if (j != 2) b -= as[i][j][0];
      B += b;
      Aw += aw[i][j][0];
      Ae += ae[i][j][0];
      const ColumnRows r = columnRows(f, i, j, joints);
      R += ae[i][j][0] * r.im1[0] + aw[i][j][0] * r.ip1[0] + as[i][j][0] * r.jm1[0] +
           an[i][j][0] * r.jp1[0] + source[i][j][0] - ap * r.own[0];
    }
    double d = B - pt[i - 1] * Ae;
    if (std::fabs(d / (B + 1e-20)) < kTinyPivot) d = kCutPivot;
    pt[i] = Aw / d;
    qt[i] = (Ae * qt[i - 1] + R) / d;
  }
  double c = 0.0;
  for (int i = X; i >= 2; --i) {
    c = c * pt[i] + qt[i];
    for (int j = 2; j <= Y; ++j) f[i][j][0] += c;
  }
}
