// WaterGaussSOU: point Gauss-Seidel iteration of the 13-point second-order
// upwind system on the field that f designates. Inner cells only; new values
// are used as soon as they are written.
#include "flow3d/gauss_sou.h"

#include "store/model.h"

namespace {

constexpr int kPasses = 19;  // passes per call

// The field rows (along k) that one cell row (i, j) reads.
struct Rows {
  double *c;                 // the row itself (k neighbours)
  const double *w1, *w2;     // towards lower i
  const double *e1, *e2;     // towards higher i
  const double *s1, *s2;     // towards lower j
  const double *n1, *n2;     // towards higher j
};

// Plain index neighbours, replaced next to joints by the cells the
// multi-block maps name.
Rows rowsOf(int i, int j, bool joints) {
  Rows r{f[i][j], f[i - 1][j], f[i - 2][j], f[i + 1][j], f[i + 2][j],
         f[i][j - 1], f[i][j - 2], f[i][j + 1], f[i][j + 2]};
  if (!joints) return r;
  const int *before = Pi1MultiBlock[i - 1][j], *self = Pi1MultiBlock[i][j];
  if (before[0] != 0) {
    r.w2 = f[before[0]][before[1]];
  } else if (self[0] != 0) {
    r.w1 = f[self[0]][self[1]];
    r.w2 = f[self[0]][self[2]];
  }
  const int c1 = Pj1MultiBlock[i][0], a1 = Pj1MultiBlock[i][1];
  if (c1 != 0) {
    if (j == 2) {
      r.s1 = f[c1][a1];
      r.s2 = f[c1 + 1][a1];
    } else if (j == 3) {
      r.s1 = f[i][2];
      r.s2 = f[c1][a1];
    }
  }
  const int c2 = Pj2MultiBlock[i][0], a2 = Pj2MultiBlock[i][1];
  if (c2 != 0) {
    if (j == ynumber) {
      r.n1 = f[c2][a2];
      r.n2 = f[c2 + 1][a2];
    } else if (j == ynumber - 1) {
      r.n1 = f[i][ynumber];
      r.n2 = f[c2][a2];
    }
  }
  return r;
}

// Updates one cell row, k ascending (forward) or descending.
void updateRow(int i, int j, bool joints, bool forward) {
  const Rows r = rowsOf(i, j, joints);
  const double *cE = ae[i][j], *cW = aw[i][j], *cN = an[i][j], *cS = as[i][j], *cT = wat[i][j],
               *cB = wab[i][j], *cEE = aee[i][j], *cWW = aww[i][j], *cSS = ass[i][j],
               *cNN = ann[i][j], *cBB = abb[i][j], *cTT = att[i][j], *src = source[i][j],
               *ap = wap[i][j];
  double *v = r.c;
  const int Z = znumber;
  for (int n = 0; n < Z - 1; ++n) {
    const int k = forward ? 2 + n : Z - n;
    v[k] = (cE[k] * r.w1[k] + cW[k] * r.e1[k] + cN[k] * r.n1[k] + cS[k] * r.s1[k] +
            cT[k] * v[k + 1] + cB[k] * v[k - 1] + cEE[k] * r.w2[k] + cWW[k] * r.e2[k] +
            cSS[k] * r.s2[k] + cNN[k] * r.n2[k] + cBB[k] * v[k - 2] + cTT[k] * v[k + 2] +
            src[k]) /
           ap[k];
  }
}

void forwardSweep(bool joints) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) updateRow(i, j, joints, true);
}

void backwardSweep(bool joints) {
  for (int i = xnumber; i >= 2; --i)
    for (int j = ynumber; j >= 2; --j) updateRow(i, j, joints, false);
}

// Cell rows next to a joint: on or behind a joint cross-section, or in the
// two bank rows of a main-block column with a joint.
bool nearJoint(int i, int j) {
  return Pi1MultiBlock[i][j][0] != 0 || Pi1MultiBlock[i - 1][j][0] != 0 ||
         (Pj1MultiBlock[i][0] != 0 && j <= 3) || (Pj2MultiBlock[i][0] != 0 && j >= ynumber - 1);
}

}  // namespace

void WaterGaussSOU() {
  if (aee == nullptr || aww == nullptr || ass == nullptr || ann == nullptr || abb == nullptr ||
      att == nullptr)
    fatalNoLog("WaterGaussSOU: second-order arrays not allocated", kExitFile);
  const bool joints = MBNo != 0;
  for (int pass = 0; pass < kPasses; ++pass) {
    forwardSweep(joints);
    if (joints) {
      for (int i = 2; i <= xnumber; ++i)
        for (int j = 2; j <= ynumber; ++j)
          if (nearJoint(i, j)) updateRow(i, j, true, true);
    }
    backwardSweep(joints);
  }
}
