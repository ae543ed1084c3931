// coeffe_flow: neighbour coefficients of a transport equation by the power-law
// scheme. A coefficient (kg/s) is the diffusive conductance times the power-law
// factor plus the upwind part of the face mass flux, so it is never negative.
#include "flow3d/coeffe_flow.h"

#include <cmath>

#include "store/model.h"

namespace {

inline double pos(double x) { return x > 0.0 ? x : 0.0; }

// One column of plan faces between a low and a high cell: the diffusive
// conductance from the distance-weighted face viscosity, then the power law.
inline void planFaceColumn(const double *gL, const double *gH, const double *dL,
                           const double *dH, const double *area, const double *F, double *low,
                           double *high, double art, double extra) {
  for (int k = 2; k <= znumber; ++k) {
    const double r = 1.0 / (dL[k] + dH[k]);
    const double g = (gL[k] * dH[k] + gH[k] * dL[k]) * r + art;
    const double D = g * area[k] * r;
    const double da = D * powerLawFactor(F[k], D, extra);
    low[k] = da + pos(-F[k]);
    high[k] = da + pos(F[k]);
  }
}

// Faces between cells i and i+1 (i = 2..xnumber-1): aw of the low cell, ae of the high cell.
void iFaces(double extra) {
  const double art = ArtDiff;  // kg/(m s); a local, since the stores could alias it
  for (int i = 2; i <= xnumber - 1; ++i)
    for (int j = 2; j <= ynumber; ++j)
      planFaceColumn(gama[i][j], gama[i + 1][j], m_dist_x[i][j], m_dist_x[i + 1][j],
                     m_ar_x[i][j], flow1[i][j], aw[i][j], ae[i + 1][j], art, extra);
}

// Faces between cells j and j+1: an of the low cell, as of the high cell.
void jFaces(double extra) {
  const double art = ArtDiff;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber - 1; ++j)
      planFaceColumn(gama[i][j], gama[i][j + 1], m_dist_y[i][j], m_dist_y[i][j + 1],
                     m_ar_y[i][j], flow2[i][j], an[i][j], as[i][j + 1], art, extra);
}

// Horizontal faces between k and k+1: wat of the low cell, wab of the high cell.
// Where a column is not marked depth-averaged-like (twoD 0) the vertical
// viscosity is scaled by sqrt(depth / plan length).
void kFaces(double extra) {
  const double art = ArtDiff;
  const int Z = znumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double *g = gama[i][j], *d = m_dist_z[i][j], *area = m_ar_z[i][j], *F = flow3[i][j];
      double *const *n = m_vec_z[i][j];
      double phi = 1.0;
      if (twoD[i][j] == 0) {
        double halfDepth = 0.0;
        for (int k = 2; k <= Z; ++k) halfDepth += d[k];
        phi = std::sqrt(2.0 * halfDepth / std::sqrt(m_armap[i][j]));
      }
      double *low = wat[i][j], *high = wab[i][j];
      for (int k = 2; k <= Z - 1; ++k) {
        const double r = 1.0 / (d[k] + d[k + 1]);
        const double gf = phi * (g[k] * d[k + 1] + g[k + 1] * d[k]) * r + art;
        const double D = gf * n[k][2] * area[k] * r;
        const double da = D * powerLawFactor(F[k], D, extra);
        low[k] = da + pos(-F[k]);
        high[k + 1] = da + pos(F[k]);
      }
    }
}

// Faces on the domain boundary: convection only, no diffusion.
void boundaryFaces() {
  const int X = xnumber, Y = ynumber, Z = znumber;
  for (int j = 2; j <= Y; ++j)
    for (int k = 2; k <= Z; ++k) {
      ae[2][j][k] = pos(flow1[1][j][k]);
      aw[X][j][k] = pos(-flow1[X][j][k]);
    }
  for (int i = 2; i <= X; ++i)
    for (int k = 2; k <= Z; ++k) {
      as[i][2][k] = pos(flow2[i][1][k]);
      an[i][Y][k] = pos(-flow2[i][Y][k]);
    }
  for (int i = 2; i <= X; ++i)
    for (int j = 2; j <= Y; ++j) {
      wab[i][j][2] = pos(flow3[i][j][1]);
      wat[i][j][Z] = pos(-flow3[i][j][Z]);
    }
}

// Joint faces between the bank row of a main-block column and the side-block
// cell (c, a) attached to it. The side-block cell's i-1 neighbour is the bank
// cell (ae); its half width across the face is its m_dist_x.
void jointFaces(double extra) {
  const int Y = ynumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int k = 2; k <= znumber; ++k) {
      if (Pj1MultiBlock[i][0] != 0) {
        const int c = Pj1MultiBlock[i][0], a = Pj1MultiBlock[i][1];
        const double F = flow2[i][1][k];  // positive from (c, a) into (i, 2)
        const double dS = m_dist_x[c][a][k], dM = m_dist_y[i][2][k], sum = dS + dM;
        const double g = (gama[i][2][k] * dS + gama[c][a][k] * dM) / sum;
        const double D = g * m_ar_y[i][1][k] / sum + ArtDiff;
        const double da = D * powerLawFactor(F, D, extra);
        as[i][2][k] = da + pos(F);
        ae[c][a][k] = da + pos(-F);
      }
      if (Pj2MultiBlock[i][0] != 0) {
        const int c = Pj2MultiBlock[i][0], a = Pj2MultiBlock[i][1];
        const double F = flow2[i][Y][k];  // positive from (i, Y) into (c, a)
        const double dS = m_dist_x[c][a][k], dM = m_dist_y[i][Y][k], sum = dS + dM;
        const double g = (gama[i][Y][k] * dS + gama[c][a][k] * dM) / sum;
        const double D = g * m_ar_y[i][Y][k] / sum + ArtDiff;
        const double da = D * powerLawFactor(F, D, extra);
        an[i][Y][k] = da + pos(-F);
        ae[c][a][k] = da + pos(F);
      }
    }
  // The last main-block cross-section s in front of a joint is not coupled to
  // s+1, which belongs to the side block; the face carries the joint's fixed
  // flux (MBFlow), which the driver brings in as joint terms.
  for (int b = 1; b <= MBNo; ++b) {
    const int s = MBSkjot[b];
    if (s < 2 || s > xnumber - 1) continue;
    for (int j = 2; j <= Y; ++j)
      for (int k = 2; k <= znumber; ++k) aw[s][j][k] = 0.0;
  }
}

// Walls cut the coefficient across them; the wall laws add the friction.
void wallCuts() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const int *wi = WallI[i][j], *wj = WallJ[i][j], *wk = WallK[i][j];
      for (int k = 2; k <= znumber; ++k) {
        if (wi[k] == 1) ae[i][j][k] = 0.0;
        if (wi[k] == -1) aw[i][j][k] = 0.0;
        if (wj[k] == 1) as[i][j][k] = 0.0;
        if (wj[k] == -1) an[i][j][k] = 0.0;
        if (wk[k] == 1) wab[i][j][k] = 0.0;
        if (wk[k] == -1) wat[i][j][k] = 0.0;
      }
    }
}

}  // namespace

void coeffe_flow() {
  const double extra = Equation <= 3 ? StressDiff : 0.0;  // extra momentum diffusion
  iFaces(extra);
  jFaces(extra);
  kFaces(extra);
  boundaryFaces();
  if (MBNo > 0) jointFaces(extra);
  wallCuts();
}
