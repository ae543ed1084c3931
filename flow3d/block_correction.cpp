// Additive block correction. The equations of the active cells of each plane
// are summed into one equation for the plane's correction c_p:
//   A_p c_p = N_p c_(p+1) + S_p c_(p-1) + R_p,  c_1 = c_(N+1) = 0,
// where A_p keeps wap minus the in-plane couplings between inner cells, N_p and
// S_p sum the couplings to the next and previous plane and R_p sums the cell
// residuals. The plane system is solved in pt and qt and c_p is added to every
// inner cell of plane p, active or not.
#include "flow3d/block_correction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "flow3d/joint_rows.h"
#include "store/model.h"

namespace {

constexpr double kInactive = 1e15;  // wap at or above this: cell taken out
constexpr double kTinyPivot = 1e-10;  // pivot small against A_p: plane cut off
constexpr double kCutPivot = 1e30;

enum class Family { I, J, K };

// Plane sums A, N, S, R, four per plane index; kept between calls so that
// repeated calls do not allocate.
std::vector<double> &planeSums() {
  static std::vector<double> sums;
  return sums;
}

struct Variant {
  bool joints;
  bool second;
};

double cellResidual(const Variant &v, const ColumnRows &r, int i, int j, int k) {
  double s = source[i][j][k] - wap[i][j][k] * r.own[k] + wat[i][j][k] * r.own[k + 1] +
             wab[i][j][k] * r.own[k - 1] + ae[i][j][k] * r.im1[k] + aw[i][j][k] * r.ip1[k] +
             as[i][j][k] * r.jm1[k] + an[i][j][k] * r.jp1[k];
  if (v.second)
    s += aee[i][j][k] * r.im2[k] + aww[i][j][k] * r.ip2[k] + ass[i][j][k] * r.jm2[k] +
         ann[i][j][k] * r.jp2[k] + abb[i][j][k] * r.own[k - 2] + att[i][j][k] * r.own[k + 2];
  return s;
}

// Builds the sums of every plane of a family in one pass over the grid.
void buildPlanes(const Variant &v, Family fam, double *A, double *N, double *S, double *R) {
  const int nx = xnumber, ny = ynumber, nz = znumber;
  const bool counts = Equation != 6;  // epsilon: no cell takes part
  if (!counts) return;
  for (int i = 2; i <= nx; ++i)
    for (int j = 2; j <= ny; ++j) {
      // Without joints the residual reads plain neighbours.
      const ColumnRows r = columnRows(f, i, j, v.joints);
      for (int k = 2; k <= nz; ++k) {
        const double ap = wap[i][j][k];
        if (ap >= kInactive) continue;
        double a = ap, toNext, toPrev;
        int p;
        switch (fam) {
          case Family::J:
            p = j;
            if (i != nx) a -= aw[i][j][k];
            if (i != 2) a -= ae[i][j][k];
            if (k != nz) a -= wat[i][j][k];
            if (k != 2) a -= wab[i][j][k];
            toNext = an[i][j][k];
            toPrev = as[i][j][k];
            break;
          case Family::K:
            p = k;
            if (j != ny) a -= an[i][j][k];
            if (j != 2) a -= as[i][j][k];
            if (i != nx) a -= aw[i][j][k];
            if (i != 2) a -= ae[i][j][k];
            toNext = wat[i][j][k];
            toPrev = wab[i][j][k];
            break;
          default:
            p = i;
            if (j != ny) a -= an[i][j][k];
            if (j != 2) a -= as[i][j][k];
            if (k != nz) a -= wat[i][j][k];
            if (k != 2) a -= wab[i][j][k];
            toNext = aw[i][j][k];
            toPrev = ae[i][j][k];
            break;
        }
        A[p] += a;
        N[p] += toNext;
        S[p] += toPrev;
        R[p] += cellResidual(v, r, i, j, k);
      }
    }
}

void correctFamily(const Variant &v, Family fam) {
  const int last = fam == Family::I ? xnumber : fam == Family::J ? ynumber : znumber;
  std::vector<double> &sums = planeSums();
  const size_t stride = static_cast<size_t>(last) + 2;
  if (sums.size() < 4 * stride) sums.resize(4 * stride);
  std::fill(sums.begin(), sums.begin() + 4 * stride, 0.0);
  double *A = sums.data(), *N = A + stride, *S = N + stride, *R = S + stride;
  buildPlanes(v, fam, A, N, S, R);

  pt[1] = 0.0;
  qt[1] = 0.0;
  for (int p = 2; p <= last; ++p) {
    double d = A[p] - pt[p - 1] * S[p];
    if (std::fabs(d / (A[p] + 1e-20)) < kTinyPivot) d = kCutPivot;
    pt[p] = N[p] / d;
    qt[p] = (S[p] * qt[p - 1] + R[p]) / d;
  }

  double c = 0.0;
  for (int p = last; p >= 2; --p) {
    c = c * pt[p] + qt[p];
    switch (fam) {
      case Family::I:
        for (int j = 2; j <= ynumber; ++j)
          for (int k = 2; k <= znumber; ++k) f[p][j][k] += c;
        break;
      case Family::J:
        for (int i = 2; i <= xnumber; ++i)
          for (int k = 2; k <= znumber; ++k) f[i][p][k] += c;
        break;
      case Family::K:
        for (int i = 2; i <= xnumber; ++i)
          for (int j = 2; j <= ynumber; ++j) f[i][j][p] += c;
        break;
    }
  }
}

}  // namespace

void BlockCorrection() {
  const Variant v{MBNo != 0, secondOrderActive()};
  // The plain 7-point form starts with the j-planes; the others with the i-planes.
  const bool plain = !v.joints && !v.second;
  const Family order[3] = {plain ? Family::J : Family::I, plain ? Family::K : Family::J,
                           plain ? Family::I : Family::K};
  for (Family fam : order) correctFamily(v, fam);
}
