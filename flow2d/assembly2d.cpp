/*
 * Builds the equation of one unknown per grid column, held at index 0 of the shared store arrays.
 * The add routines accumulate into wap and source, so clearColumnEquation has to run before them.
 * Until relaxColumns runs, wap lacks the neighbour coefficients; that step adds them, and the
 * inverses taken afterwards rely on the completed value.
 */
#include "flow2d/assembly2d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "flow2d/columns.h"
#include "flow3d/constants.h"

void clearColumnEquation() {
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) wap[i][j][0] = source[i][j][0] = 0.0;
}

void addJointTerms2D() {
  if (MBFlow == nullptr || Equation < 0 || Equation > 6) return;
  for (int n = 1; n <= IONo && n < 20; ++n) {
    const IORecord &r = IO[n];
    const int b = jointOfRecord(r);
    if (b == 0) continue;
    const int i = MBSkjot[b];
    for (int j = firstRow(r); j <= lastRow(r); ++j) {
      source[i][j][0] += MBFlow[b][Equation][j][0];
      // Only a negative flow adds to the central coefficient, so this term never lowers it: a flow
      // of -3 adds 3, a flow of 3 adds nothing.
      wap[i][j][0] += std::max(0.0, -MBFlow[b][0][j][0]);
    }
  }
}

void addTransientTerm2D(double ***phiOld) {
  if (phiOld == nullptr) return;  // arrives with the next qzalloc
  const double perStep = kRhoWater / TimeStep;
  forInnerColumns([&](int i, int j) {
    const double M = perStep * columnVolume(i, j);
    wap[i][j][0] += M;
    source[i][j][0] += M * phiOld[i][j][0];
  });
}

void addBuriedBedDrag(double ***vel, double ***velOld) {
  forInnerColumns([&](int i, int j) {
    const double z0 = cornerMean(i, j, 0), z1 = cornerMean(i, j, 1);
    // Written as a negation so that a NaN level also leaves the column without drag.
    if (!(z0 > z1 + 1e-6)) return;
    const double depth = 2.0 * m_dist_z[i][j][0];
    const double r = depth > 0.0 ? std::min((z0 - z1) / depth, 1.0) : 1.0;
    const double r2 = r * r;
    const double prev = velOld != nullptr ? velOld[i][j][0] : vel[i][j][0];
    const double U = 0.5 * (prev + vel[i][j][0]);
    const double ks = std::max(Xks[i][j], kMinLength);
    // The fifth power confines the drag to nearly buried columns: a bed step of half the depth
    // gives r = 0.5 and a factor of 0.03125. It enters wap alone, so it pulls the velocity towards
    // zero.
    wap[i][j][0] += 45300.0 * (std::fabs(U) + 0.001) / ks * columnVolume(i, j) * r2 * r2 * r;
  });
}

void addSurfaceSlope() {
  const int Z = znumber, c = Equation - 1;
  for (int i = 2; i <= xnumber - 1; ++i)
    for (int j = 2; j <= ynumber - 1; ++j) {
      const double n = m_vec_z[i][j][Z][c];
      // The normal's component enters twice, so its sign has no effect on the result.
      source[i][j][0] -= 9810.0 * n * m_armap[i][j] * (dz1[i][j][Z] + dz2[i][j][Z]) * n;
    }
}

void relaxColumns(double ***phi, double r) {
  const double keep = 1.0 - r;
  forInnerColumns([&](int i, int j) {
    const double a =
        (wap[i][j][0] + ae[i][j][0] + aw[i][j][0] + as[i][j][0] + an[i][j][0]) / r;
    wap[i][j][0] = a;
    // Offsets the enlarged coefficient once phi stops changing: a sum of 10 with r = 0.8 gives a =
    // 12.5, and 2.5 phi goes to the source, leaving 10 phi.
    source[i][j][0] += keep * a * phi[i][j][0];
  });
}

bool setFlowCoefficients2D() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double a = wap[i][j][0];
      // Catches NaN as well as zero and negative values; columns already passed keep their new
      // invAP.
      if (!(a >= 1e-30)) {
        FILE *log = openLog();
        if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
        std::fprintf(log, "Error, wap(%d,%d) = %e\n", i, j, a);
        std::fclose(log);
        setStatus(mc_message, "Error, wap(%d,%d) = %e\n", i, j, a);
        FlagErrorBreak = 1;
        show();
        return false;
      }
      invAP[i][j][0] = 1.0 / a;
    }
  if (RelaxRhieChow < 0.0 && invFlow != nullptr)
    forInnerColumns([](int i, int j) {
      // The tiny addend keeps the quotient finite in a column without flow.
      invFlow[i][j][0] = 2.0 / (std::fabs(flow1[i - 1][j][0]) + std::fabs(flow1[i][j][0]) +
                                std::fabs(flow2[i][j - 1][0]) + std::fabs(flow2[i][j][0]) + 1e-20);
    });
  // Second-order upwind plays no part in these equations: the SIMPLEC
  // coefficient is always kept up to date when SIMPLEC runs.
  if (simple != 'Y' && invAPC != nullptr)
    forInnerColumns([](int i, int j) {
      invAPC[i][j][0] =
          1.0 / (wap[i][j][0] - (ae[i][j][0] + aw[i][j][0] + an[i][j][0] + as[i][j][0]));
    });
  return true;
}

void blockBoxColumns() {
  forBoxColumns([](int i, int j) { wap[i][j][0] += kFix; });
}

void zeroBoxColumns(double ***phi) {
  forBoxColumns([phi](int i, int j) { phi[i][j][0] = 0.0; });
}

void setInverseCentral2D() {
  forInnerColumns([](int i, int j) { iAp[i][j][0] = 1.0 / wap[i][j][0]; });
}

void floorColumns(double ***phi, double floor) {
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      if (!(phi[i][j][0] > floor)) phi[i][j][0] = floor;
}

void columnImbalance(double &cont, double &defMax, int &iD, int &jD) {
  cont = 0.0;
  defMax = 0.0;
  forInnerColumns([&](int i, int j) {
    const double s = source[i][j][0];
    cont += s;
    // The strict comparison keeps the first of equal maxima, and leaves iD and jD untouched when
    // every source is zero.
    if (std::fabs(s) > defMax) {
      defMax = std::fabs(s);
      iD = i;
      jD = j;
    }
  });
}
