// Residual norm of the current equation. For the pressure correction the
// residual of a cell is its mass imbalance |source| (p' starts from 0), taken
// over every inner cell; for the other equations it is the defect of the
// 7- or 13-point equation with the current field, over the active cells.
#include "flow3d/residual.h"

#include <cmath>
#include <cstdio>

#include "flow3d/joint_rows.h"
#include "store/model.h"

namespace {

constexpr double kInactive = 1e15;   // wap at or above this: cell taken out
constexpr double kNormUnset = 1e-10; // a norm below this was never set

void reportCell(FILE *log, bool withIter, int i, int j, int k, double r) {
  if (withIter)
    std::fprintf(log, "Iter: %d, Large residual for f(%d,%d,%d,%d) : %e\n", Iter, i, j, k,
                 Equation, r);
  else
    std::fprintf(log, "Large residual for f(%d,%d,%d,%d) : %e\n", i, j, k, Equation, r);
  std::fprintf(log, "f = %e, source = %e, wap = %e\n", f[i][j][k], source[i][j][k],
               wap[i][j][k]);
  std::fprintf(log, "flow3 = %e, flow2 = %e, flow1 = %e\n", flow3[i][j][k], flow2[i][j][k],
               flow1[i][j][k]);
  std::fprintf(log, "xvel = %e, yvel = %e, zvel = %e\n", xvel[i][j][k], yvel[i][j][k],
               zvel[i][j][k]);
}

// Sum of |source| over every inner cell, active or not.
double imbalanceSum(FILE *log, double limit) {
  double sum = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double *src = source[i][j];
      for (int k = 2; k <= znumber; ++k) {
        const double r = std::fabs(src[k]);
        if (r > limit) {
          std::fprintf(log, "Large residual for f(%d,%d,%d,%d)\n", i, j, k, Equation);
          std::fprintf(log, "f = %e, source = %e, wap = %e\n", f[i][j][k], source[i][j][k],
                       wap[i][j][k]);
        }
        sum += r;
      }
    }
  return sum;
}

// Sum of the equation defects over the active inner cells.
double defectSum(FILE *log, double limit) {
  const bool joints = MBNo != 0;
  const bool second = secondOrderActive();
  // The 13-point joint case reads f[i-1] and f[i-2] as a pair.
  const JointPair pair = second ? JointPair::residual : JointPair::table;
  const bool withIter = !joints && !second;
  // Flat bases: one offset per column serves every coefficient array.
  const double *ae0 = &ae[0][0][0], *aw0 = &aw[0][0][0], *as0 = &as[0][0][0],
               *an0 = &an[0][0][0], *wab0 = &wab[0][0][0], *wat0 = &wat[0][0][0],
               *wap0 = &wap[0][0][0], *source0 = &source[0][0][0];
  double sum = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const ColumnRows r = columnRows(f, i, j, joints, pair);
      const long o = cellOffset(i, j);
      const double *cE = ae0 + o, *cW = aw0 + o, *cS = as0 + o, *cN = an0 + o, *cB = wab0 + o,
                   *cT = wat0 + o, *cP = wap0 + o, *src = source0 + o;
      for (int k = 2; k <= znumber; ++k) {
        if (cP[k] >= kInactive) continue;
        double s = cE[k] * r.im1[k] + cW[k] * r.ip1[k] + cS[k] * r.jm1[k] + cN[k] * r.jp1[k] +
                   cB[k] * r.own[k - 1] + cT[k] * r.own[k + 1];
        if (second)
          s += aee[i][j][k] * r.im2[k] + aww[i][j][k] * r.ip2[k] + ass[i][j][k] * r.jm2[k] +
               ann[i][j][k] * r.jp2[k] + abb[i][j][k] * r.own[k - 2] +
               att[i][j][k] * r.own[k + 2];
        const double res = std::fabs(s + src[k] - cP[k] * r.own[k]);
        if (res > limit) reportCell(log, withIter, i, j, k, res);
        sum += res;
      }
    }
  return sum;
}

}  // namespace

void Residual() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitGeometry);

  const long long cells = static_cast<long long>(xnumber) * ynumber * znumber;
  const double norm = NormResidual[Equation];
  const double limit = InputErrorLimit * norm / static_cast<double>(cells);
  const double sum = Equation == 4 ? imbalanceSum(log, limit) : defectSum(log, limit);

  if (norm < kNormUnset) {
    std::fputs("Error residual not set\n", log);
    fatal(log, kExitInternal);
  }
  MaxResidual[Equation] = sum / norm;
  std::fclose(log);
}
