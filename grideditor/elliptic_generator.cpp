// elliptic: smooths the interior plan nodes towards the solution of the
// elliptic grid equations with control functions P (in i) and Q (in j) built
// from the attractions. Boundary nodes and all levels stay as they are.
#include <algorithm>
#include <cmath>

#include "grideditor/grid_generators.h"
#include "grideditor/no_move_points.h"
#include "store/model.h"

namespace {

constexpr int kSweeps = 21;
constexpr double kCoordMaxStart = 0.0;      // m: the common range starts from [10000, 0]
constexpr double kCoordMinStart = 10000.0;  // m
constexpr double kSignGuard = 1e-20;        // sgn(t) = t/(|t| + 1e-20)
constexpr double kLineFactor = 0.2;         // line attractions act at a fifth of the strength
constexpr double kMinJacobian = 1e-20;      // m2: a collapsed neighbourhood is left alone

double sgn(double t) { return t / (std::fabs(t) + kSignGuard); }

// P and Q from the attractions; c = 1/h^2 with h the mean node spacing of the range.
void controlFunctions(double c) {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) P[i][j] = Q[i][j] = 0.0;
  for (int n = 1; n <= AttractNo; ++n) {
    const AttractRecord &at = Attract[n];
    const double a = at.amplitude, d = at.decay;
    for (int i = 1; i <= xnumber; ++i) {
      for (int j = 1; j <= ynumber; ++j) {
        const double di = i - at.i, dj = j - at.j;
        const double r = std::sqrt(di * di + dj * dj);
        switch (at.type) {
          case 0: P[i][j] -= c * a * sgn(di) * std::exp(-d * r); break;
          case 1: Q[i][j] -= c * a * sgn(dj) * std::exp(-d * r); break;
          case 2: P[i][j] -= kLineFactor * c * a * sgn(di) * std::exp(-d * std::fabs(di)); break;
          case 3: Q[i][j] -= kLineFactor * c * a * sgn(dj) * std::exp(-d * std::fabs(dj)); break;
          default: break;
        }
      }
    }
  }
}

// Joint nodes of a multi-block grid keep their place.
bool jointNode(int i, int j) {
  return MBNo != 0 && (Pi1MultiBlock[i][j][0] != 0 || Pi1MultiBlock[i + 1][j][0] != 0);
}

}  // namespace

void elliptic() {
  const int x = xnumber, y = ynumber;

  // One range for x and y together: the clamp of the new positions.
  double vmax = kCoordMaxStart, vmin = kCoordMinStart;
  for (int i = 1; i <= x; ++i)
    for (int j = 1; j <= y; ++j) {
      vmax = std::max({vmax, xval[i][j], yval[i][j]});
      vmin = std::min({vmin, xval[i][j], yval[i][j]});
    }
  const double h = (vmax - vmin) / std::sqrt(double(x) * y);
  controlFunctions(1.0 / (h * h));

  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    for (int i = 2; i <= x - 1; ++i) {
      double *const xm = xval[i - 1], *const xc = xval[i], *const xp = xval[i + 1];
      double *const ym = yval[i - 1], *const yc = yval[i], *const yp = yval[i + 1];
      for (int j = 2; j <= y - 1; ++j) {
        if (isNoMovePoint(i, j) || jointNode(i, j)) continue;
        const double xi = 0.5 * (xp[j] - xm[j]), xe = 0.5 * (xc[j + 1] - xc[j - 1]);
        const double yi = 0.5 * (yp[j] - ym[j]), ye = 0.5 * (yc[j + 1] - yc[j - 1]);
        const double xie = 0.25 * (xp[j + 1] - xp[j - 1] - xm[j + 1] + xm[j - 1]);
        const double yie = 0.25 * (yp[j + 1] - yp[j - 1] - ym[j + 1] + ym[j - 1]);
        const double J = xi * ye - xe * yi;
        if (!(std::fabs(J) >= kMinJacobian)) continue;
        const double J2 = J * J;
        const double A = (xe * xe + ye * ye) / J2;
        const double G = (xi * xi + yi * yi) / J2;
        const double B = (xi * xe + yi * ye) / J2;
        const double w = 0.5 / (A + G);
        const double xs = (A * (xm[j] + xp[j]) + G * (xc[j - 1] + xc[j + 1]) + 2.0 * B * xie +
                           P[i][j] * xi + Q[i][j] * xe) * w;
        const double ys = (A * (ym[j] + yp[j]) + G * (yc[j - 1] + yc[j + 1]) + 2.0 * B * yie +
                           P[i][j] * yi + Q[i][j] * ye) * w;
        xc[j] = 0.5 * xc[j] + 0.5 * std::clamp(xs, vmin, vmax);
        yc[j] = 0.5 * yc[j] + 0.5 * std::clamp(ys, vmin, vmax);
      }
    }
  }
}
