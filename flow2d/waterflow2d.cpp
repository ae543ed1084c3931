// waterflow2D: mass fluxes (kg/s) through the vertical column faces of the
// depth-averaged flow, from the velocities and pressure of slot k = 0, with a
// Rhie-Chow term that damps checkerboard pressure on the co-located grid.
#include "flow2d/waterflow2d.h"

#include <cmath>

#include "flow2d/columns.h"
#include "flow3d/constants.h"
#include "flow3d/joint_rows.h"
#include "store/model.h"

namespace {

struct Cell {
  int i, j;
};

double P(Cell c) { return Pres[c.i][c.j][0]; }

// The face formula between a low cell L and a high cell H.
struct FaceTerms {
  double ***d;    // momentum coefficients (invAP or invFlow)
  double rrc;     // |RelaxRhieChow|
  double relaxV;  // relaxVelocity
  //   wL      weight of L
  //   gL, gH  pressure differences per cell spacing across L and H, Pa
  //   area    column-face area, m2; n its plan unit normal
  double flux(Cell L, Cell H, double wL, double gL, double gH, double area,
              const double *n) const {
    const double wH = 1.0 - wL;
    const double u = wH * xvel[H.i][H.j][0] + wL * xvel[L.i][L.j][0];
    const double v = wH * yvel[H.i][H.j][0] + wL * yvel[L.i][L.j][0];
    const double c = (wH * d[H.i][H.j][0] + wL * d[L.i][L.j][0]) / relaxV;
    return kRhoWater *
           (area * (n[0] * u + n[1] * v) + rrc * area * area * c * (wH * gH + wL * gL - (P(H) - P(L))));
  }
};

// Flux of the ghost cell's velocity through a boundary face, no pressure term.
double ghostFlux(int gi, int gj, const double *n, double area) {
  return kRhoWater * area * (n[0] * xvel[gi][gj][0] + n[1] * yvel[gi][gj][0]);
}

// Inner i-faces: one-sided pressure differences in the low cell when it is
// the first of its row or has a wall on its low face, else in the high cell
// when it is the last, has a wall on its high face or lies before a joint.
void iFaces(const FaceTerms &t) {
  const int X = xnumber;
  for (int i = 2; i <= X - 1; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const Cell LL{i - 1, j}, L{i, j}, H{i + 1, j}, HH{i + 2, j};
      const bool jointH = ISkjotMB[i + 1] == 1;  // HH belongs to the side block
      double gL = 0.5 * (P(H) - P(LL)), gH = 0.5 * (P(HH) - P(L));
      if (i == 2 || WallI[i][j][2] == 1) {
        // Neither LL nor HH is usable before a joint: two-point differences,
        // no damping term, rather than a pressure from the side block.
        if (jointH)
          gL = gH = P(H) - P(L);
        else
          gL = 0.5 * (4.0 * P(H) - 3.0 * P(L) - P(HH));
      } else if (i == X - 1 || WallI[i + 1][j][2] == -1 || jointH) {
        gH = 0.5 * (3.0 * P(H) - 4.0 * P(L) + P(LL));
      }
      const double wL = m_dist_x[i + 1][j][0] / (m_dist_x[i + 1][j][0] + m_dist_x[i][j][0]);
      flow1[i][j][0] = t.flux(L, H, wL, gL, gH, m_ar_x[i][j][0], m_vec_x[i][j]);
    }
}

// Inner j-faces, likewise (no joint test in j).
void jFaces(const FaceTerms &t) {
  const int Y = ynumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= Y - 1; ++j) {
      const Cell LL{i, j - 1}, L{i, j}, H{i, j + 1}, HH{i, j + 2};
      double gL = 0.5 * (P(H) - P(LL)), gH = 0.5 * (P(HH) - P(L));
      if (j == 2 || WallJ[i][j][2] == 1)
        gL = 0.5 * (4.0 * P(H) - 3.0 * P(L) - P(HH));
      else if (j == Y - 1 || WallJ[i][j + 1][2] == -1)
        gH = 0.5 * (3.0 * P(H) - 4.0 * P(L) + P(LL));
      const double wL = m_dist_y[i][j + 1][0] / (m_dist_y[i][j + 1][0] + m_dist_y[i][j][0]);
      flow2[i][j][0] = t.flux(L, H, wL, gL, gH, m_ar_y[i][j][0], m_vec_y[i][j]);
    }
}

void boundaryFaces() {
  const int X = xnumber, Y = ynumber;
  for (int j = 2; j <= Y; ++j) {
    flow1[1][j][0] = ghostFlux(1, j, m_vec_x[1][j], m_ar_x[1][j][0]);
    flow1[X][j][0] = ghostFlux(X + 1, j, m_vec_x[X][j], m_ar_x[X][j][0]);
  }
  for (int i = 2; i <= X; ++i) {
    flow2[i][1][0] = ghostFlux(i, 1, m_vec_y[i][1], m_ar_y[i][1][0]);
    flow2[i][Y][0] = ghostFlux(i, Y + 1, m_vec_y[i][Y], m_ar_y[i][Y][0]);
  }
}

// Faces along the joint paths: the bank row of a main-block column, the
// joined side-block cell (c, a) standing in for the missing neighbour, and
// the side-block row behind it (whose index c grows away from the main block).
// Cross-sections past the last ghost line read the ghost line.
void jointFaces(const FaceTerms &t) {
  const int Y = ynumber;
  auto dx = [](Cell c) { return m_dist_x[c.i][c.j][0]; };
  auto dy = [](Cell c) { return m_dist_y[c.i][c.j][0]; };
  for (int i = 2; i <= xnumber; ++i) {
    if (Pj1MultiBlock[i][0] != 0) {
      const int c = Pj1MultiBlock[i][0], a = Pj1MultiBlock[i][1];
      const Cell s0{c, a}, s1{jointSection(c + 1), a}, s2{jointSection(c + 2), a};
      const Cell m2{i, 2}, m3{i, 3}, m4{i, 4};
      flow2[i][2][0] = t.flux(m2, m3, dy(m3) / (dy(m2) + dy(m3)), 0.5 * (P(m3) - P(s0)),
                              0.5 * (P(m4) - P(m2)), m_ar_y[i][2][0], m_vec_y[i][2]);
      flow2[i][1][0] = t.flux(s0, m2, dy(m2) / (dy(m2) + dx(s0)), 0.5 * (P(m2) - P(s1)),
                              0.5 * (P(m3) - P(s0)), m_ar_y[i][1][0], m_vec_y[i][1]);
      flow1[c][a][0] = t.flux(s0, s1, dx(s1) / (dx(s1) + dx(s0)), 0.5 * (P(s1) - P(m2)),
                              0.5 * (P(s2) - P(s0)), m_ar_x[c][a][0], m_vec_x[c][a]);
    }
    if (Pj2MultiBlock[i][0] != 0) {
      const int c = Pj2MultiBlock[i][0], a = Pj2MultiBlock[i][1];
      const Cell s0{c, a}, s1{jointSection(c + 1), a}, s2{jointSection(c + 2), a};
      const Cell m0{i, Y - 2}, m1{i, Y - 1}, mY{i, Y};
      flow2[i][Y - 1][0] = t.flux(m1, mY, dy(mY) / (dy(mY) + dy(m1)), 0.5 * (P(mY) - P(m0)),
                                  0.5 * (P(s0) - P(m1)), m_ar_y[i][Y - 1][0], m_vec_y[i][Y - 1]);
      flow2[i][Y][0] = t.flux(mY, s0, dx(s0) / (dx(s0) + dy(mY)), 0.5 * (P(s0) - P(m1)),
                              0.5 * (P(s1) - P(mY)), m_ar_y[i][Y][0], m_vec_y[i][Y]);
      flow1[c][a][0] = t.flux(s0, s1, dx(s1) / (dx(s1) + dx(s0)), 0.5 * (P(s1) - P(mY)),
                              0.5 * (P(s2) - P(s0)), m_ar_x[c][a][0], m_vec_x[c][a]);
    }
  }
  // The face in front of each joint carries the joint's fixed flux.
  for (int n = 1; n <= MBNo; ++n)
    for (int j = 2; j <= Y; ++j) flow1[MBSkjot[n]][j][0] = MBFlow[n][0][j][0];
}

void wallFaces() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const int wi = WallI[i][j][2], wj = WallJ[i][j][2];
      if (wi == 1) flow1[i - 1][j][0] = 0.0;
      if (wi == -1) flow1[i][j][0] = 0.0;
      if (wj == 1) flow2[i][j - 1][0] = 0.0;
      if (wj == -1) flow2[i][j][0] = 0.0;
    }
}

void blockedFaces() {
  if (FlagTFS != 0)
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        if (kblok[i][j] == 0) closeColumn(i, j);
  forBoxColumns(closeColumn);
}

}  // namespace

void waterflow2D() {
  double ***d = RelaxRhieChow < 0.0 ? invFlow : invAP;
  if (d == nullptr) fatalNoLog("waterflow2D: momentum coefficients not allocated", kExitFile);
  if (MBNo > 0 && MBFlow == nullptr) fatalNoLog("waterflow2D: joint values not allocated", kExitFile);
  const FaceTerms t{d, std::fabs(RelaxRhieChow), relaxVelocity};
  iFaces(t);
  boundaryFaces();
  jFaces(t);
  if (MBNo > 0) jointFaces(t);
  wallFaces();
  blockedFaces();
}
