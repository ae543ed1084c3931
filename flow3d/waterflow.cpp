// waterflow: water mass fluxes through every cell face (kg/s, positive towards
// rising index) from the cell velocities and the pressure, with a Rhie-Chow
// term that damps checkerboard pressure on the co-located grid.
#include "flow3d/waterflow.h"

#include <cmath>

#include "flow3d/blocked_boxes.h"
#include "flow3d/joint_rows.h"
#include "store/model.h"

namespace {

constexpr double kRho = 1000.0;  // water density, kg/m3

// Rhie-Chow face flux between a low cell L and a high cell H.
//   w      weight of L (dH / (dL + dH))
//   vn     interpolated velocity through the face, m/s
//   cL, cH momentum coefficients of L and H (divided by relaxVelocity in weight)
//   gL, gH pressure differences per cell spacing across L and H, Pa
struct FaceTerms {
  double weight;  // |RelaxRhieChow| / relaxVelocity
  double flux(double area, double w, double vn, double cL, double cH, double pL, double pH,
              double gL, double gH) const {
    const double cF = w * cL + (1.0 - w) * cH;
    return kRho * (area * vn + weight * area * area * cF * (w * gL + (1.0 - w) * gH - (pH - pL)));
  }
};

// Regular faces, k innermost. One-sided pressure differences where the low
// cell is the first of its line or has a wall below it, else where the high
// cell is the last of its line (or the last before a joint) or has a wall above it.
void iFaces(FaceTerms t, double ***c) {
  const int X = xnumber;
  for (int i = 2; i <= X - 1; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double *pLL = Pres[i - 1][j], *pL = Pres[i][j], *pH = Pres[i + 1][j],
                   *pHH = Pres[i + 2][j];
      const double *dL = m_dist_x[i][j], *dH = m_dist_x[i + 1][j];
      const double *uL = xvel[i][j], *uH = xvel[i + 1][j], *vL = yvel[i][j], *vH = yvel[i + 1][j];
      const double *cL = c[i][j], *cH = c[i + 1][j], *area = m_ar_x[i][j];
      const int *wallL = WallI[i][j], *wallH = WallI[i + 1][j];
      const double n0 = m_vec_x[i][j][0], n1 = m_vec_x[i][j][1];
      const bool jointH = ISkjotMB[i + 1] == 1;  // HH belongs to the side block
      const bool firstL = i == 2, lastH = i + 1 == X || jointH;
      double *out = flow1[i][j];
      for (int k = 2; k <= znumber; ++k) {
        const double w = dH[k] / (dL[k] + dH[k]);
        const double vn = (w * uL[k] + (1.0 - w) * uH[k]) * n0 + (w * vL[k] + (1.0 - w) * vH[k]) * n1;
        double gL = 0.5 * (pH[k] - pLL[k]), gH = 0.5 * (pHH[k] - pL[k]);
        if (firstL || wallL[k] == 1) {
          // Neither LL nor HH is usable before a joint: two-point differences,
          // no damping term, rather than a pressure from the side block.
          if (jointH)
            gL = gH = pH[k] - pL[k];
          else
            gL = 0.5 * (4.0 * pH[k] - 3.0 * pL[k] - pHH[k]);
        } else if (lastH || wallH[k] == -1)
          gH = 0.5 * (3.0 * pH[k] - 4.0 * pL[k] + pLL[k]);
        out[k] = t.flux(area[k], w, vn, cL[k], cH[k], pL[k], pH[k], gL, gH);
      }
    }
}

void jFaces(FaceTerms t, double ***c) {
  const int Y = ynumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= Y - 1; ++j) {
      const double *pLL = Pres[i][j - 1], *pL = Pres[i][j], *pH = Pres[i][j + 1],
                   *pHH = Pres[i][j + 2];
      const double *dL = m_dist_y[i][j], *dH = m_dist_y[i][j + 1];
      const double *uL = xvel[i][j], *uH = xvel[i][j + 1], *vL = yvel[i][j], *vH = yvel[i][j + 1];
      const double *cL = c[i][j], *cH = c[i][j + 1], *area = m_ar_y[i][j];
      const int *wallL = WallJ[i][j], *wallH = WallJ[i][j + 1];
      const double n0 = m_vec_y[i][j][0], n1 = m_vec_y[i][j][1];
      const bool firstL = j == 2, lastH = j + 1 == Y;
      double *out = flow2[i][j];
      for (int k = 2; k <= znumber; ++k) {
        const double w = dH[k] / (dL[k] + dH[k]);
        const double vn = (w * uL[k] + (1.0 - w) * uH[k]) * n0 + (w * vL[k] + (1.0 - w) * vH[k]) * n1;
        double gL = 0.5 * (pH[k] - pLL[k]), gH = 0.5 * (pHH[k] - pL[k]);
        if (firstL || wallL[k] == 1)
          gL = 0.5 * (4.0 * pH[k] - 3.0 * pL[k] - pHH[k]);
        else if (lastH || wallH[k] == -1)
          gH = 0.5 * (3.0 * pH[k] - 4.0 * pL[k] + pLL[k]);
        out[k] = t.flux(area[k], w, vn, cL[k], cH[k], pL[k], pH[k], gL, gH);
      }
    }
}

void kFaces(FaceTerms t, double ***c) {
  const int Z = znumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double *p = Pres[i][j], *d = m_dist_z[i][j], *cc = c[i][j], *area = m_ar_z[i][j];
      const double *u = xvel[i][j], *v = yvel[i][j], *wv = zvel[i][j];
      const int *wall = WallK[i][j];
      double *const *n = m_vec_z[i][j];
      double *out = flow3[i][j];
      for (int k = 2; k <= Z - 1; ++k) {
        const double w = d[k + 1] / (d[k] + d[k + 1]);
        const double vn = (w * u[k] + (1.0 - w) * u[k + 1]) * n[k][0] +
                          (w * v[k] + (1.0 - w) * v[k + 1]) * n[k][1] +
                          (w * wv[k] + (1.0 - w) * wv[k + 1]) * n[k][2];
        double gL = 0.5 * (p[k + 1] - p[k - 1]), gH = 0.5 * (p[k + 2] - p[k]);
        if (k == 2 || wall[k] == 1)
          gL = 0.5 * (4.0 * p[k + 1] - 3.0 * p[k] - p[k + 2]);
        else if (k + 1 == Z || wall[k + 1] == -1)
          gH = 0.5 * (3.0 * p[k + 1] - 4.0 * p[k] + p[k - 1]);
        out[k] = t.flux(area[k], w, vn, cc[k], cc[k + 1], p[k], p[k + 1], gL, gH);
      }
    }
}

// Boundary faces: the ghost-cell velocity through the face, no pressure term.
void boundaryFaces() {
  const int X = xnumber, Y = ynumber, Z = znumber;
  for (int j = 2; j <= Y; ++j)
    for (int k = 2; k <= Z; ++k) {
      const double *n1 = m_vec_x[1][j], *nX = m_vec_x[X][j];
      flow1[1][j][k] = (xvel[1][j][k] * n1[0] + yvel[1][j][k] * n1[1]) * kRho * m_ar_x[1][j][k];
      flow1[X][j][k] =
          (xvel[X + 1][j][k] * nX[0] + yvel[X + 1][j][k] * nX[1]) * kRho * m_ar_x[X][j][k];
    }
  for (int i = 2; i <= X; ++i)
    for (int k = 2; k <= Z; ++k) {
      const double *n1 = m_vec_y[i][1], *nY = m_vec_y[i][Y];
      flow2[i][1][k] = (xvel[i][1][k] * n1[0] + yvel[i][1][k] * n1[1]) * kRho * m_ar_y[i][1][k];
      flow2[i][Y][k] =
          (xvel[i][Y + 1][k] * nY[0] + yvel[i][Y + 1][k] * nY[1]) * kRho * m_ar_y[i][Y][k];
    }
  for (int i = 2; i <= X; ++i)
    for (int j = 2; j <= Y; ++j) {
      const double *nb = m_vec_z[i][j][1], *nt = m_vec_z[i][j][Z];
      flow3[i][j][1] = (xvel[i][j][1] * nb[0] + yvel[i][j][1] * nb[1] + zvel[i][j][1] * nb[2]) *
                       kRho * m_ar_z[i][j][1];
      flow3[i][j][Z] = FlagTFS == 1
                           ? 0.0  // transient surface: no water through the surface face
                           : (xvel[i][j][Z + 1] * nt[0] + yvel[i][j][Z + 1] * nt[1] +
                              zvel[i][j][Z + 1] * nt[2]) * kRho * m_ar_z[i][j][Z];
    }
}

// A cell of the joint paths and its half width normal to the face.
struct PathCell {
  int i, j;
  double d;  // half width across the face, m (used for the two face cells)
};

// Face formula on a joint path: L, H the face cells, LL before L, HH after H;
// no one-sided differences.
double pathFlux(FaceTerms t, double ***c, int k, PathCell LL, PathCell L, PathCell H,
                PathCell HH, double area, const double *n) {
  const double w = H.d / (L.d + H.d);
  const double vn = (w * xvel[L.i][L.j][k] + (1.0 - w) * xvel[H.i][H.j][k]) * n[0] +
                    (w * yvel[L.i][L.j][k] + (1.0 - w) * yvel[H.i][H.j][k]) * n[1];
  const double pL = Pres[L.i][L.j][k], pH = Pres[H.i][H.j][k];
  const double gL = 0.5 * (pH - Pres[LL.i][LL.j][k]);
  const double gH = 0.5 * (Pres[HH.i][HH.j][k] - pL);
  return t.flux(area, w, vn, c[L.i][L.j][k], c[H.i][H.j][k], pL, pH, gL, gH);
}

// Faces along the joint paths: the bank row of a main-block column, the
// joined side-block cell (c, a) and the side-block row behind it, read no
// further than the ghost line.
void jointFaces(FaceTerms t, double ***c) {
  const int Y = ynumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int k = 2; k <= znumber; ++k) {
      if (Pj1MultiBlock[i][0] != 0) {
        const int cc = Pj1MultiBlock[i][0], a = Pj1MultiBlock[i][1];
        // path (c+1, a), (c, a), (i, 2), (i, 3), (i, 4): side-block cells
        // measured along i, main-block cells along j
        const int c2 = jointSection(cc + 1), c3 = jointSection(cc + 2);
        const PathCell s1{cc, a, m_dist_x[cc][a][k]}, s2{c2, a, m_dist_x[c2][a][k]}, s3{c3, a, 0.0};
        const PathCell m2{i, 2, m_dist_y[i][2][k]}, m3{i, 3, m_dist_y[i][3][k]}, m4{i, 4, 0.0};
        flow2[i][2][k] = pathFlux(t, c, k, s1, m2, m3, m4, m_ar_y[i][2][k], m_vec_y[i][2]);
        flow2[i][1][k] = pathFlux(t, c, k, s2, s1, m2, m3, m_ar_y[i][1][k], m_vec_y[i][1]);
        flow1[cc][a][k] = pathFlux(t, c, k, m2, s1, s2, s3, m_ar_x[cc][a][k], m_vec_x[cc][a]);
      }
      if (Pj2MultiBlock[i][0] != 0) {
        const int cc = Pj2MultiBlock[i][0], a = Pj2MultiBlock[i][1];
        // path (i, Y-2), (i, Y-1), (i, Y), (c, a), (c+1, a), (c+2, a)
        const PathCell m0{i, Y - 2, 0.0}, m1{i, Y - 1, m_dist_y[i][Y - 1][k]},
            mY{i, Y, m_dist_y[i][Y][k]};
        const int c2 = jointSection(cc + 1), c3 = jointSection(cc + 2);
        const PathCell s1{cc, a, m_dist_x[cc][a][k]}, s2{c2, a, m_dist_x[c2][a][k]}, s3{c3, a, 0.0};
        flow2[i][Y - 1][k] = pathFlux(t, c, k, m0, m1, mY, s1, m_ar_y[i][Y - 1][k], m_vec_y[i][Y - 1]);
        flow2[i][Y][k] = pathFlux(t, c, k, m1, mY, s1, s2, m_ar_y[i][Y][k], m_vec_y[i][Y]);
        flow1[cc][a][k] = pathFlux(t, c, k, mY, s1, s2, s3, m_ar_x[cc][a][k], m_vec_x[cc][a]);
      }
    }
  // The face in front of each joint carries the joint's fixed flux.
  for (int n = 1; n <= MBNo; ++n) {
    double **fixed = MBFlow[n][0];
    double **row = flow1[MBSkjot[n]];
    for (int j = 2; j <= Y; ++j)
      for (int k = 2; k <= znumber; ++k) row[j][k] = fixed[j][k];
  }
}

void wallFaces() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        const int wi = WallI[i][j][k], wj = WallJ[i][j][k], wk = WallK[i][j][k];
        if (wi == 1) flow1[i - 1][j][k] = 0.0;
        if (wi == -1) flow1[i][j][k] = 0.0;
        if (wj == 1) flow2[i][j - 1][k] = 0.0;
        if (wj == -1) flow2[i][j][k] = 0.0;
        if (wk == 1) flow3[i][j][k - 1] = 0.0;
        if (wk == -1) flow3[i][j][k] = 0.0;
      }
}

void blockedFaces() { forEachBlockedCell(zeroCellFluxes); }

}  // namespace

void waterflow() {
  double ***c = RelaxRhieChow < 0.0 ? invFlow : invAP;
  if (c == nullptr) fatalNoLog("waterflow: momentum coefficients not allocated", kExitFile);
  if (MBNo > 0 && MBFlow == nullptr) fatalNoLog("waterflow: joint values not allocated", kExitFile);
  const FaceTerms t{std::fabs(RelaxRhieChow) / relaxVelocity};

  iFaces(t, c);
  jFaces(t, c);
  kFaces(t, c);
  boundaryFaces();
  if (MBNo > 0) jointFaces(t, c);
  wallFaces();
  blockedFaces();
}
