// Point Gauss-Seidel solver. The sweep is the hot loop of the flow solver:
// the coefficient arrays are walked through one flat offset per column, the
// rows of f (plain or across joints) are chosen once per column, and the
// value carried along k is kept in a register so that each cell's chain is
// one multiply and one add.
#include "flow3d/gauss_seidel.h"

#include <cmath>

#include "flow3d/joint_rows.h"
#include "store/model.h"

namespace {

// Values below this magnitude are stored as 0 in the clipping variant.
constexpr double kUnderflow = 1e-30;

struct Coefficients {
  const double *ae, *aw, *as, *an, *wab, *wat, *src, *iap;
};

Coefficients coefficientBases() {
  return {&ae[0][0][0],  &aw[0][0][0],  &as[0][0][0],     &an[0][0][0],
          &wab[0][0][0], &wat[0][0][0], &source[0][0][0], &iAp[0][0][0]};
}

template <bool kClip>
inline double store(double v) {
  if constexpr (kClip) return std::fabs(v) < kUnderflow ? 0.0 : v;
  return v;
}

// One column, k = 2..znumber upwards: the k-1 neighbour is the value just stored.
template <bool kClip>
void columnUp(const Coefficients &c, long o, const ColumnRows &r, int nz) {
  double *fr = r.own;
  double below = fr[1];
  for (int k = 2; k <= nz; ++k) {
    const long x = o + k;
    const double rest = c.ae[x] * r.im1[k] + c.aw[x] * r.ip1[k] + c.an[x] * r.jp1[k] +
                        c.as[x] * r.jm1[k] + c.wat[x] * fr[k + 1] + c.src[x];
    const double v = store<kClip>(rest * c.iap[x] + (c.wab[x] * c.iap[x]) * below);
    fr[k] = v;
    below = v;
  }
}

// One column, k = znumber..2 downwards: the k+1 neighbour is the value just stored.
template <bool kClip>
void columnDown(const Coefficients &c, long o, const ColumnRows &r, int nz) {
  double *fr = r.own;
  double above = fr[nz + 1];
  for (int k = nz; k >= 2; --k) {
    const long x = o + k;
    const double rest = c.ae[x] * r.im1[k] + c.aw[x] * r.ip1[k] + c.an[x] * r.jp1[k] +
                        c.as[x] * r.jm1[k] + c.wab[x] * fr[k - 1] + c.src[x];
    const double v = store<kClip>(rest * c.iap[x] + (c.wat[x] * c.iap[x]) * above);
    fr[k] = v;
    above = v;
  }
}

template <bool kClip>
void passes(bool joints) {
  const Coefficients c = coefficientBases();
  const int nx = xnumber, ny = ynumber, nz = znumber;
  for (int pass = 0; pass < GaussIter; ++pass) {
    for (int i = 2; i <= nx; ++i)
      for (int j = 2; j <= ny; ++j)
        columnUp<kClip>(c, cellOffset(i, j), columnRows(f, i, j, joints), nz);
    for (int i = nx; i >= 2; --i)
      for (int j = ny; j >= 2; --j)
        columnDown<kClip>(c, cellOffset(i, j), columnRows(f, i, j, joints), nz);
  }
}

}  // namespace

int WaterGaussSeidel() {
  // Joint grids never clip; single-block grids clip when FlagUnderflow asks.
  if (MBNo != 0)
    passes<false>(true);
  else if (FlagUnderflow != 0)
    passes<true>(false);
  else
    passes<false>(false);
  return 0;
}
