// coeffe_flow2D: the power-law scheme on the plan grid of columns.
#include "flow2d/coeffe_flow2d.h"

#include "flow2d/columns.h"
#include "flow3d/coeffe_flow.h"

namespace {

inline double pos(double x) { return x > 0.0 ? x : 0.0; }

// The face between the low column L and the high column H with flux F (kg/s,
// towards H), column-face area A and the half widths dL, dH: the diffusive
// part from the distance-weighted face viscosity plus ArtDiff.
struct Face {
  double low, high;  // coefficient of L towards H, of H towards L
};
inline Face planFace(double gL, double gH, double dL, double dH, double A, double F,
                     double extra) {
  const double r = 1.0 / (dL + dH);
  const double D = ((gL * dH + gH * dL) * r + ArtDiff) * A * r;
  const double da = D * powerLawFactor(F, D, extra);
  return {da + pos(-F), da + pos(F)};
}

void innerFaces(double extra) {
  const int X = xnumber, Y = ynumber;
  for (int i = 2; i <= X - 1; ++i)
    for (int j = 2; j <= Y; ++j) {
      const Face c = planFace(gama[i][j][0], gama[i + 1][j][0], m_dist_x[i][j][0],
                              m_dist_x[i + 1][j][0], m_ar_x[i][j][0], flow1[i][j][0], extra);
      aw[i][j][0] = c.low;
      ae[i + 1][j][0] = c.high;
    }
  for (int i = 2; i <= X; ++i)
    for (int j = 2; j <= Y - 1; ++j) {
      const Face c = planFace(gama[i][j][0], gama[i][j + 1][0], m_dist_y[i][j][0],
                              m_dist_y[i][j + 1][0], m_ar_y[i][j][0], flow2[i][j][0], extra);
      an[i][j][0] = c.low;
      as[i][j + 1][0] = c.high;
    }
}

// Boundary faces: convection only.
void boundaryFaces() {
  const int X = xnumber, Y = ynumber;
  for (int j = 2; j <= Y; ++j) {
    ae[2][j][0] = pos(flow1[1][j][0]);
    aw[X][j][0] = pos(-flow1[X][j][0]);
  }
  for (int i = 2; i <= X; ++i) {
    as[i][2][0] = pos(flow2[i][1][0]);
    an[i][Y][0] = pos(-flow2[i][Y][0]);
  }
}

// Bank faces between a main-block column and the joint cell (c, a) of a side
// block; here ArtDiff goes onto the conductance itself.
void jointFaces(double extra) {
  const int Y = ynumber;
  for (int i = 2; i <= xnumber; ++i) {
    if (const int c = Pj1MultiBlock[i][0]; c != 0) {
      const int a = Pj1MultiBlock[i][1];
      const double F = flow2[i][1][0];  // from (c, a) into (i, 2)
      const double dS = m_dist_x[c][a][0], dM = m_dist_y[i][2][0], sum = dS + dM;
      const double g = (gama[c][a][0] * dM + gama[i][2][0] * dS) / sum;
      const double D = g * m_ar_y[i][1][0] / sum + ArtDiff;
      const double da = D * powerLawFactor(F, D, extra);
      as[i][2][0] = da + pos(F);
      ae[c][a][0] = da + pos(-F);
    }
    if (const int c = Pj2MultiBlock[i][0]; c != 0) {
      const int a = Pj2MultiBlock[i][1];
      const double F = flow2[i][Y][0];  // from (i, Y) into (c, a)
      const double dS = m_dist_x[c][a][0], dM = m_dist_y[i][Y][0], sum = dS + dM;
      const double g = (gama[c][a][0] * dM + gama[i][Y][0] * dS) / sum;
      const double D = g * m_ar_y[i][Y][0] / sum + ArtDiff;
      const double da = D * powerLawFactor(F, D, extra);
      an[i][Y][0] = da + pos(-F);
      ae[c][a][0] = da + pos(F);
    }
  }
  // The cross-section in front of a joint is not coupled to the next one,
  // which belongs to the joined block: its face carries the joint's fixed
  // flux, which the driver brings in as joint terms (every row, as in the
  // three-dimensional equations).
  for (int b = 1; b <= MBNo; ++b) {
    const int s = MBSkjot[b];
    if (s < 2 || s > xnumber) continue;
    for (int j = 2; j <= Y; ++j) aw[s][j][0] = 0.0;
  }
}

}  // namespace

void coeffe_flow2D() {
  const double extra = Equation < 4 ? StressDiff : 0.0;
  innerFaces(extra);
  boundaryFaces();
  if (MBNo > 0) jointFaces(extra);
  cutWallCoefficients();
}
