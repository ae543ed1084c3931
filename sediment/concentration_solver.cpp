// sole_gauseid: the point update c = (sum of neighbour coefficient x value +
// source) / ap, values below 1e-100 in magnitude stored as 0, every value
// used at once. The coefficient arrays are walked through one flat offset per
// column; the concentration rows (plain, or across joints through the joint
// maps) are chosen once per column; the value carried along k stays in a
// register.
#include "sediment/concentration_solver.h"

#include <cmath>

#include "flow3d/blocked_boxes.h"
#include "flow3d/joint_rows.h"
#include "store/model.h"

namespace {

constexpr double kFlush = 1e-100;

inline double flushed(double v) { return std::fabs(v) < kFlush ? 0.0 : v; }

struct Coefficients {
  const double *ae, *aw, *as, *an, *at, *ab, *ap, *src;
  const double *aee, *aww, *ass, *ann, *catt, *cabb;  // second order only
};

Coefficients coefficientBases(int l, bool second) {
  Coefficients c{&ae[0][0][0],    &aw[0][0][0],    &as[0][0][0],     &an[0][0][0],
                 &at[l][0][0][0], &ab[l][0][0][0], &ap[l][0][0][0], &source[0][0][0],
                 nullptr,         nullptr,         nullptr,          nullptr,
                 nullptr,         nullptr};
  if (second) {
    c.aee = &aee[0][0][0];
    c.aww = &aww[0][0][0];
    c.ass = &ass[0][0][0];
    c.ann = &ann[0][0][0];
    c.catt = &catt[l][0][0][0];
    c.cabb = &cabb[l][0][0][0];
  }
  return c;
}

// Plan part of the 7-point update of cell x = o + k.
inline double plan7(const Coefficients &c, long x, const ColumnRows &r, int k) {
  return c.ae[x] * r.im1[k] + c.aw[x] * r.ip1[k] + c.as[x] * r.jm1[k] + c.an[x] * r.jp1[k] +
         c.src[x];
}

inline double plan13(const Coefficients &c, long x, const ColumnRows &r, int k) {
  return plan7(c, x, r, k) + c.aee[x] * r.im2[k] + c.aww[x] * r.ip2[k] + c.ass[x] * r.jm2[k] +
         c.ann[x] * r.jp2[k];
}

// Column k = 3..nz upwards; the k-1 neighbour is the value just stored.
template <bool kSecond>
void columnUp(const Coefficients &c, long o, const ColumnRows &r, int nz) {
  double *v = r.own;
  double below = v[2];
  for (int k = 3; k <= nz; ++k) {
    const long x = o + k;
    double rest = c.at[x] * v[k + 1];
    if constexpr (kSecond) {
      rest += plan13(c, x, r, k) + c.catt[x] * v[k + 2] + c.cabb[x] * v[k - 2];
    } else {
      rest += plan7(c, x, r, k);
    }
    const double inv = 1.0 / c.ap[x];
    const double value = flushed(rest * inv + (c.ab[x] * inv) * below);
    v[k] = value;
    below = value;
  }
}

// Column k = nz..3 downwards; the k+1 neighbour is the value just stored.
template <bool kSecond>
void columnDown(const Coefficients &c, long o, const ColumnRows &r, int nz) {
  double *v = r.own;
  double above = v[nz + 1];
  for (int k = nz; k >= 3; --k) {
    const long x = o + k;
    double rest = c.ab[x] * v[k - 1];
    if constexpr (kSecond) {
      rest += plan13(c, x, r, k) + c.catt[x] * v[k + 2] + c.cabb[x] * v[k - 2];
    } else {
      rest += plan7(c, x, r, k);
    }
    const double inv = 1.0 / c.ap[x];
    const double value = flushed(rest * inv + (c.at[x] * inv) * above);
    v[k] = value;
    above = value;
  }
}

// One forward (i, j, k rising) and one backward (all falling) sweep.
template <bool kSecond>
void forwardBackward(double ***cl, const Coefficients &c, bool joints) {
  const int nx = xnumber, ny = ynumber, nz = znumber;
  for (int i = 2; i <= nx; ++i)
    for (int j = 2; j <= ny; ++j)
      columnUp<kSecond>(c, cellOffset(i, j), columnRows(cl, i, j, joints), nz);
  for (int i = nx; i >= 2; --i)
    for (int j = ny; j >= 2; --j)
      columnDown<kSecond>(c, cellOffset(i, j), columnRows(cl, i, j, joints), nz);
}

// Joint grids, power law: per cross-section a rising-j upward and a
// falling-j downward sweep, first for i rising, then for i falling.
void jointSweeps(double ***cl, const Coefficients &c) {
  const int nx = xnumber, ny = ynumber, nz = znumber;
  auto crossSection = [&](int i) {
    for (int j = 2; j <= ny; ++j)
      columnUp<false>(c, cellOffset(i, j), columnRows(cl, i, j, true), nz);
    for (int j = ny; j >= 2; --j)
      columnDown<false>(c, cellOffset(i, j), columnRows(cl, i, j, true), nz);
  };
  for (int i = 2; i <= nx; ++i) crossSection(i);
  for (int i = nx; i >= 2; --i) crossSection(i);
}

// Single block, power law: blocked boxes hold nothing, nor (with a free
// surface option) do the blocked plan columns above the bed cell.
void clearBlocked(double ***cl) {
  forEachBlockedCell([cl](int i, int j, int k) { cl[i][j][k] = 0.0; });
  if (FlagTFS == 0) return;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double keep = kblok[i][j];
      double *v = cl[i][j];
      for (int k = 3; k <= znumber; ++k) v[k] *= keep;
    }
}

}  // namespace

void sole_gauseid() {
  if (conc == nullptr) return;
  if (debugging != 'E') setStatus(mc_program, " Gauss-Seidel sediment solver ");
  blockSedim();
  const int l = indexl;
  double ***cl = conc[l];
  const bool second = SedimentScheme == 1;
  if (second && (catt == nullptr || cabb == nullptr || aee == nullptr))
    fatalNoLog("sole_gauseid: second-order arrays not allocated", kExitFile);
  const bool joints = MBNo != 0;
  const Coefficients c = coefficientBases(l, second);
  if (second) {
    forwardBackward<true>(cl, c, joints);
  } else if (joints) {
    jointSweeps(cl, c);
  } else {
    clearBlocked(cl);
    forwardBackward<false>(cl, c, false);
  }
}
