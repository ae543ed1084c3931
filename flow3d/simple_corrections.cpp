// Corrections of the SIMPLE/SIMPLEC iteration. Face fluxes change by G times
// the p' difference across the face (the same G as in the p' equation), the
// cell velocities by the p' gradient over the cell (with the non-orthogonal
// difference terms of the geometry), and the pressure by relaxPressure p'.
#include "flow3d/simple_corrections.h"

#include <cstdio>

#include "flow3d/blocked_boxes.h"
#include "flow3d/joint_rows.h"
#include "flow3d/pressure_coupling.h"
#include "store/model.h"

namespace {

enum class Variant { bedLimited, plain, second, joints };

Variant selectVariant() {
  if (MBNo != 0) return Variant::joints;
  if (FlagTSC == 1) return Variant::bedLimited;
  return FlagPresGrad > 10 ? Variant::second : Variant::plain;
}

void correctFluxes(double ***d, double ***p, int kTop) {
  const int nx = xnumber, ny = ynumber;
  for (int i = 2; i <= nx - 1; ++i) {
    // The flux in front of a joint is fixed by the joint, not by p'.
    if (jointFrontFace(i)) continue;
    for (int j = 2; j <= ny; ++j)
      for (int k = 2; k <= kTop; ++k)
        flow1[i][j][k] += faceCoefficient(m_ar_x[i][j][k], m_dist_x[i][j][k],
                                          m_dist_x[i + 1][j][k], d[i][j][k], d[i + 1][j][k]) *
                          (p[i][j][k] - p[i + 1][j][k]);
  }
  for (int i = 2; i <= nx; ++i)
    for (int j = 2; j <= ny - 1; ++j)
      for (int k = 2; k <= kTop; ++k)
        flow2[i][j][k] += faceCoefficient(m_ar_y[i][j][k], m_dist_y[i][j][k],
                                          m_dist_y[i][j + 1][k], d[i][j][k], d[i][j + 1][k]) *
                          (p[i][j][k] - p[i][j + 1][k]);
  for (int i = 2; i <= nx; ++i)
    for (int j = 2; j <= ny; ++j)
      for (int k = 2; k <= kTop - 1; ++k)
        flow3[i][j][k] += faceCoefficient(m_ar_z[i][j][k], m_dist_z[i][j][k],
                                          m_dist_z[i][j][k + 1], d[i][j][k], d[i][j][k + 1]) *
                          (p[i][j][k] - p[i][j][k + 1]);
  if (MBNo <= 0) return;
  for (int i = 2; i <= nx; ++i)
    for (int k = 2; k <= kTop; ++k) {
      if (const int c = Pj1MultiBlock[i][0]; c != 0) {
        const int q = Pj1MultiBlock[i][1];
        flow2[i][1][k] += jointFaceCoefficient(d, i, 2, c, q, k, m_ar_y[i][1][k]) *
                          (p[c][q][k] - p[i][2][k]);
      }
      if (const int c = Pj2MultiBlock[i][0]; c != 0) {
        const int q = Pj2MultiBlock[i][1];
        flow2[i][ny][k] += jointFaceCoefficient(d, i, ny, c, q, k, m_ar_y[i][ny][k]) *
                           (p[i][ny][k] - p[c][q][k]);
      }
    }
}

void wallFluxes() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        if (WallI[i][j][k] == 1) flow1[i - 1][j][k] = 0.0;
        if (WallI[i][j][k] == -1) flow1[i][j][k] = 0.0;
        if (WallJ[i][j][k] == 1) flow2[i][j - 1][k] = 0.0;
        if (WallJ[i][j][k] == -1) flow2[i][j][k] = 0.0;
        if (WallK[i][j][k] == 1) flow3[i][j][k - 1] = 0.0;
        if (WallK[i][j][k] == -1) flow3[i][j][k] = 0.0;
      }
}

// A wall-free cell that water leaves through all six faces cannot be right;
// its high-i flux is turned round.
void flowDirection(FILE *log) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        if (Wall[i][j][k] != 0) continue;
        if (flow1[i][j][k] >= 0.0 && flow1[i - 1][j][k] < 0.0 && flow2[i][j][k] >= 0.0 &&
            flow2[i][j - 1][k] <= 0.0 && flow3[i][j][k] >= 0.0 && flow3[i][j][k - 1] <= 0.0) {
          flow1[i][j][k] = -flow1[i][j][k];
          std::fprintf(log, "Warning, corrected direction of flow1(%d,%d,%d) = %lf\n", i, j, k,
                       flow1[i][j][k]);
        }
      }
}

// Joint openings keep their fixed water flux.
void jointOpeningFluxes() {
  for (int n = 1; n <= IONo; ++n) {
    const IORecord &r = IO[n];
    const int b = r.side - 10;
    if (r.side <= 10 || b > MBNo) continue;
    for (int j = r.a1; j <= r.a2; ++j)
      for (int k = r.b1; k <= r.b2; ++k) flow1[MBSkjot[b]][j][k] = MBFlow[b][0][j][k];
  }
}

// p' differences of cell (i, j, k) on a one-cell scale.
struct Gradient {
  double i, j, k;
};

Gradient plainGradient(double ***p, int i, int j, int k, int kTop) {
  return {oneCellDiff(p[i - 1][j][k], p[i][j][k], p[i + 1][j][k], WallI[i][j][k], i == 2,
                      i == xnumber),
          oneCellDiff(p[i][j - 1][k], p[i][j][k], p[i][j + 1][k], WallJ[i][j][k], j == 2,
                      j == ynumber),
          oneCellDiffK(p, i, j, k, kTop)};
}

// Second-order one-sided differences at the low end (from m, m+1, m+2) and the
// high end (from m, m-1, m-2); first order where m+2 lies beyond the boundary cell.
double lowSecond(double pm, double p1, double p2, bool inside) {
  return inside ? 2.0 * p1 - 1.5 * pm - 0.5 * p2 : p1 - pm;
}

Gradient secondGradient(double ***p, int i, int j, int k, int kTop) {
  Gradient g = plainGradient(p, i, j, k, kTop);
  const int ny = ynumber, nz = znumber;
  if (WallJ[i][j][k] == 1 || j == 2)
    g.j = lowSecond(p[i][j][k], p[i][j + 1][k], j + 2 <= ny + 1 ? p[i][j + 2][k] : 0.0,
                    j + 2 <= ny + 1);
  else if (WallJ[i][j][k] == -1 || j == ny)
    g.j = 1.5 * p[i][j][k] - 2.0 * p[i][j - 1][k] + 0.5 * p[i][j - 2][k];
  if (WallK[i][j][k] == 1 || k == 2)
    g.k = lowSecond(p[i][j][k], p[i][j][k + 1], k + 2 <= nz + 1 ? p[i][j][k + 2] : 0.0,
                    k + 2 <= nz + 1);
  return g;
}

// Joint variant: the i-1 and bank neighbours across joints; the upper end
// of the k differences is the top cell, whatever the surface mode.
Gradient jointGradient(double ***p, int i, int j, int k) {
  const BankJoint b = bankJointCell(i, j);
  return {jointDiffI(p, i, j, k, Pi1MultiBlock[i][j][0], Pi1MultiBlock[i][j][1]),
          jointDiffJ(p, i, j, k, b.c, b.q), oneCellDiffK(p, i, j, k, znumber)};
}

// Cell (i, j, k) lies above the moving bed: the mean of its four upper
// corner levels exceeds the mean bed level of the column's corners.
bool aboveBed(int i, int j, int k) {
  const double top = zval[i][j][k] + zval[i][j - 1][k] + zval[i - 1][j][k] + zval[i - 1][j - 1][k];
  const double bed = zval[i][j][0] + zval[i][j - 1][0] + zval[i - 1][j][0] + zval[i - 1][j - 1][0];
  return 0.25 * top > 0.25 * bed;
}

void correctVelocities(Variant v, double ***d, double ***p, int kTop) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= kTop; ++k) {
        if (v == Variant::bedLimited && !aboveBed(i, j, k)) continue;
        Gradient g;
        double ax = 0.5 * (m_ar_x[i - 1][j][k] + m_ar_x[i][j][k]);
        switch (v) {
          case Variant::second: g = secondGradient(p, i, j, k, kTop); break;
          case Variant::joints: {
            g = jointGradient(p, i, j, k);
            // On a joint cross-section the i-1 face is the bank face.
            const int n = Pi1MultiBlock[i][j][0], s = Pi1MultiBlock[i][j][1];
            if (n != 0 && s == ynumber)
              ax = 0.5 * (m_ar_y[n][ynumber][k] + m_ar_x[i][j][k]);
            else if (n != 0 && s == 2)
              ax = 0.5 * (m_ar_y[n][1][k] + m_ar_x[i][j][k]);
            break;
          }
          default: g = plainGradient(p, i, j, k, kTop); break;
        }
        const double ay = 0.5 * (m_ar_y[i][j - 1][k] + m_ar_y[i][j][k]);
        const double az = 0.5 * (m_ar_z[i][j][k - 1] + m_ar_z[i][j][k]);
        const double dc = d[i][j][k];
        const double cx = dc * ax * ax, cy = dc * ay * ay, cz = dc * az * az;
        const double vol = 2.0 * m_armap[i][j] * m_dist_z[i][j][k];
        xvel[i][j][k] -= (dx1[i][j] * cx * g.i + dx2[i][j] * cy * g.j) / vol;
        yvel[i][j][k] -= (dy1[i][j] * cx * g.i + dy2[i][j] * cy * g.j) / vol;
        zvel[i][j][k] -=
            (dz1[i][j][k] * cx * g.i + dz2[i][j][k] * cy * g.j + dz3[i][j][k] * cz * g.k) / vol;
      }
}


void blockedCells() {
  forEachBlockedCell([](int i, int j, int k) {
    zeroCellFluxes(i, j, k);
    xvel[i][j][k] = yvel[i][j][k] = zvel[i][j][k] = 0.0;
  });
  if (FlagTFS == 0) return;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      if (kblok[i][j] == 0)
        for (int k = 2; k <= znumber; ++k) zeroCellFluxes(i, j, k);
}

// Transient free surface: the top cell's pressure is linear in depth with 0
// at the surface; blocked cells below are extrapolated linearly from the two
// cell centres above them.
void surfacePressure() {
  const int nz = znumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double *h = m_dist_z[i][j];
      double *pr = Pres[i][j];
      pr[nz] = pr[nz - 1] * h[nz] / (2.0 * h[nz] + h[nz - 1]);
      for (int k = nz - 2; k >= 2; --k) {
        if (OBlok[i][j][k] != 0) continue;
        const double span = h[k + 1] + h[k + 2];
        const double w = span > 0.0 ? 1.0 + (h[k] + h[k + 1]) / span : 1.0;
        pr[k] = w * pr[k + 1] + (1.0 - w) * pr[k + 2];
      }
    }
}

}  // namespace

void SimpleCorrections() {
  FILE *log = openLog();
  // Without the log the corrections would be lost without notice: stop instead.
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);

  double ***d = couplingCoefficient();
  double ***p = f;
  const int kTop = FlagTFS == 1 ? znumber - 1 : znumber;
  const Variant v = selectVariant();

  correctFluxes(d, p, kTop);
  wallFluxes();
  if (FlagFlowDirCor == 1 && MBNo == 0) flowDirection(log);
  if (MBNo > 0) jointOpeningFluxes();
  correctVelocities(v, d, p, kTop);
  blockedCells();

  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= kTop; ++k) Pres[i][j][k] += relaxPressure * p[i][j][k];
  if (FlagTFS == 1) surfacePressure();
  std::fclose(log);
}
