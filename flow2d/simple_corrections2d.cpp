// SimpleCorrections2D. A column whose bed lies above its lowest grid level
// (buried by deposits) keeps its fluxes and, on a single block, its velocity.
#include "flow2d/simple_corrections2d.h"

#include "flow2d/columns.h"
#include "flow3d/joint_rows.h"
#include "flow3d/lazy_log.h"
#include "flow3d/pressure_coupling.h"

namespace {

void correctFluxes(double ***d, double ***p) {
  const int X = xnumber, Y = ynumber;
  for (int i = 2; i <= X - 1; ++i) {
    // The flux in front of a joint is fixed by the joint, not by p'.
    if (jointFrontFace(i)) continue;
    for (int j = 2; j <= Y; ++j)
      if (wetColumn(i, j))
        flow1[i][j][0] += faceCoefficient(m_ar_x[i][j][0], m_dist_x[i][j][0],
                                          m_dist_x[i + 1][j][0], d[i][j][0], d[i + 1][j][0]) *
                          (p[i][j][0] - p[i + 1][j][0]);
  }
  for (int i = 2; i <= X; ++i)
    for (int j = 2; j <= Y - 1; ++j)
      if (wetColumn(i, j))
        flow2[i][j][0] += faceCoefficient(m_ar_y[i][j][0], m_dist_y[i][j][0],
                                          m_dist_y[i][j + 1][0], d[i][j][0], d[i][j + 1][0]) *
                          (p[i][j][0] - p[i][j + 1][0]);
  if (MBNo <= 0) return;
  for (int i = 2; i <= X; ++i) {
    if (const int c = Pj1MultiBlock[i][0]; c != 0) {
      const int a = Pj1MultiBlock[i][1];
      flow2[i][1][0] += jointFaceCoefficient(d, i, 2, c, a, 0, m_ar_y[i][1][0]) *
                        (p[c][a][0] - p[i][2][0]);
    }
    if (const int c = Pj2MultiBlock[i][0]; c != 0) {
      const int a = Pj2MultiBlock[i][1];
      flow2[i][Y][0] += jointFaceCoefficient(d, i, Y, c, a, 0, m_ar_y[i][Y][0]) *
                        (p[i][Y][0] - p[c][a][0]);
    }
  }
}

void wallFluxes() {
  forInnerColumns([](int i, int j) {
    const int wi = WallI[i][j][2], wj = WallJ[i][j][2];
    if (wi == 1) flow1[i - 1][j][0] = 0.0;
    if (wi == -1) flow1[i][j][0] = 0.0;
    if (wj == 1) flow2[i][j - 1][0] = 0.0;
    if (wj == -1) flow2[i][j][0] = 0.0;
  });
}

// A column that water leaves through all four faces cannot be right: its
// high-i flux is turned round.
void flowDirection(LazyLog &log) {
  forInnerColumns([&log](int i, int j) {
    if (flow1[i][j][0] >= 0.0 && flow1[i - 1][j][0] < 0.0 && flow2[i][j][0] >= 0.0 &&
        flow2[i][j - 1][0] <= 0.0) {
      flow1[i][j][0] = -flow1[i][j][0];
      log.write("Warning, corrected direction of flow1(%d,%d,0) = %lf\n", i, j, flow1[i][j][0]);
    }
  });
}

// Joint openings keep their fixed water flux.
void jointOpeningFluxes() {
  for (int n = 1; n <= IONo && n < 20; ++n) {
    const IORecord &r = IO[n];
    const int b = jointOfRecord(r);
    if (b == 0) continue;
    for (int j = firstRow(r); j <= lastRow(r); ++j) flow1[MBSkjot[b]][j][0] = MBFlow[b][0][j][0];
  }
}

// Velocity change of column (i, j) from the p' differences Di, Dj over the
// column and the mean face areas Ai, Aj.
void correctVelocity(double ***d, int i, int j, double Di, double Dj, double Ai) {
  const double Aj = 0.5 * (m_ar_y[i][j - 1][0] + m_ar_y[i][j][0]);
  const double Ci = Ai * Ai * d[i][j][0], Cj = Aj * Aj * d[i][j][0];
  const double V = columnVolume(i, j);
  xvel[i][j][0] -= (dx2[i][j] * Cj * Dj + dx1[i][j] * Ci * Di) / V;
  yvel[i][j][0] -= (dy2[i][j] * Cj * Dj + dy1[i][j] * Ci * Di) / V;
}

void correctVelocities(double ***d, double ***p) {
  const int X = xnumber, Y = ynumber;
  if (MBNo == 0) {
    forInnerColumns([&](int i, int j) {
      if (!wetColumn(i, j)) return;
      const double Di = oneCellDiff(p[i - 1][j][0], p[i][j][0], p[i + 1][j][0], WallI[i][j][0],
                                    i == 2, i == X);
      const double Dj = oneCellDiff(p[i][j - 1][0], p[i][j][0], p[i][j + 1][0], WallJ[i][j][0],
                                    j == 2, j == Y);
      correctVelocity(d, i, j, Di, Dj, 0.5 * (m_ar_x[i - 1][j][0] + m_ar_x[i][j][0]));
    });
    return;
  }
  forInnerColumns([&](int i, int j) {
    const BankJoint b = bankJointCell(i, j);
    const int n = Pi1MultiBlock[i][j][0], s = Pi1MultiBlock[i][j][1];
    const double Di = jointDiffI(p, i, j, 0, n, s, 2);
    const double Dj = jointDiffJ(p, i, j, 0, b.c, b.q, 2);
    // Behind a joint the i-1 face is the bank face of the main-block column.
    double low = m_ar_x[i - 1][j][0];
    if (n != 0 && s == 2) low = m_ar_y[n][1][0];
    if (n != 0 && s == Y) low = m_ar_y[n][Y][0];
    correctVelocity(d, i, j, Di, Dj, 0.5 * (low + m_ar_x[i][j][0]));
  });
}

void blockedColumns() {
  forBoxColumns([](int i, int j) {
    closeColumn(i, j);
    xvel[i][j][0] = yvel[i][j][0] = 0.0;
  });
  if (FlagTFS != 0)
    forInnerColumns([](int i, int j) {
      if (kblok[i][j] == 0) closeColumn(i, j);
    });
}

}  // namespace

void SimpleCorrections2D() {
  // Without the log the corrections are made all the same; only a
  // direction warning would be lost (the status line says so).
  LazyLog log;
  log.openNow();
  double ***d = couplingCoefficient();
  double ***p = f;
  correctFluxes(d, p);
  wallFluxes();
  if (FlagFlowDirCor == 1 && MBNo == 0) flowDirection(log);
  if (MBNo > 0 && MBFlow != nullptr) jointOpeningFluxes();
  correctVelocities(d, p);
  blockedColumns();
  forInnerColumns([p](int i, int j) { Pres[i][j][0] += relaxPressure * p[i][j][0]; });
}
