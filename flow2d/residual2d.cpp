// Residual2D. The log is needed only for reports: without it the residual
// is still computed (the status line says that the log could not be opened).
#include "flow2d/residual2d.h"

#include <cmath>

#include "flow2d/columns.h"
#include "flow3d/joint_rows.h"
#include "flow3d/lazy_log.h"

namespace {

constexpr double kInactive = 1e15;    // wap at or above this: column taken out
constexpr double kNormUnset = 1e-10;  // a norm below this was never set

double defectSum(LazyLog &log, double limit) {
  const bool joints = MBNo != 0;
  double sum = 0.0;
  forInnerColumns([&](int i, int j) {
    const double ap = wap[i][j][0];
    // An inactive column is left out of the sum and the report, since a central coefficient this
    // large would swamp the defects of the real columns.
    if (ap >= kInactive) return;
    const ColumnRows r = columnRows(f, i, j, joints);
    // ae belongs to the i-1 neighbour and aw to i+1, as to j-1 and an to j+1; swapping a pair
    // gives a false defect. With neighbour terms plus source of 6.1, ap = 3 and an own value of 2,
    // the defect is 0.1.
    const double res = std::fabs(ae[i][j][0] * r.im1[0] + aw[i][j][0] * r.ip1[0] +
                                 as[i][j][0] * r.jm1[0] + an[i][j][0] * r.jp1[0] +
                                 source[i][j][0] - ap * r.own[0]);
    if (res > limit) {
      if (joints) {
        log.write("Large residual for f(%d,%d,%d,%d) : %le\n", i, j, 0, Equation, res);
        log.write("f = %e, source = %e, wap = %e\n", r.own[0], source[i][j][0], ap);
        log.write("flow2 = %e, flow1 = %e\n", flow2[i][j][0], flow1[i][j][0]);
      } else {
        log.write("Iter: %d, Large residual for f(%d,%d,%d,%d) : %le\n", Iter, i, j, 0, Equation,
                  res);
        log.write("f = %e, source = %e, wap = %e\n", r.own[0], source[i][j][0], ap);
      }
      log.write("xvel = %e, yvel = %e\n", xvel[i][j][0], yvel[i][j][0]);
    }
    sum += res;
  });
  return sum;
}

double defectOfMass(LazyLog &log, double limit) {
  double sum = 0.0;
  forInnerColumns([&](int i, int j) {
    // The source itself is the mass defect here, so neither f nor the coefficients enter, and wap
    // is not tested: every inner column counts.
    const double r = std::fabs(source[i][j][0]);
    if (r > limit) {
      log.write("Large residual for f(%d,%d,%d,%d)\n", i, j, 0, Equation);
      log.write("f = %e, source = %e, wap = %e\n", f[i][j][0], source[i][j][0], wap[i][j][0]);
    }
    sum += r;
  });
  return sum;
}

}  // namespace

void Residual2D() {
  LazyLog log;
  log.openNow();
  // The cast comes first, so the whole product is formed in double and cannot overflow an int on a
  // large grid.
  const double cells = static_cast<double>(xnumber) * ynumber * znumber;
  const double norm = NormResidual[Equation];
  // InputErrorLimit times the mean share of the norm per cell: 10 with a norm of 2 on 1000 cells
  // gives 0.02.
  const double limit = InputErrorLimit * norm / cells;
  const double sum = Equation == 4 ? defectOfMass(log, limit) : defectSum(log, limit);
  // Tested before the division but after the sum, so large residuals are already in the log when
  // the process ends.
  if (norm < kNormUnset) {
    log.write("Error residual not set\n");
    log.fatal(kExitInternal);
  }
  MaxResidual[Equation] = sum / norm;
}
