// Shared pieces of the pressure-correction equation and the SIMPLE
// corrections: the d-coefficient and the face coefficient built on it.
#pragma once

#include "store/model.h"

// The d-coefficient (1/wap of the u equation, s/kg) of both the p' equation and
// the corrections: the SIMPLEC one when SIMPLEC runs and its array exists,
// else the SIMPLE one. One coefficient for both keeps the corrected fluxes
// exactly in balance with the solved p' equation.
inline double ***couplingCoefficient() {
  return simple != 'Y' && invAPC != nullptr ? invAPC : invAP;
}

// Face coefficient G = 1000 A^2 d_f (kg/(s Pa)) of the face between cells P and
// N: A the face area (m2), h the half widths of the two cells normal to the
// face (m), d their d-coefficients, interpolated linearly to the face.
inline double faceCoefficient(double area, double hP, double hN, double dP, double dN) {
  return 1000.0 * area * area * (hN * dP + hP * dN) / (hP + hN);
}

// Coefficient of the joint face between main-block bank cell (i, row, k) and
// the joint cell (c, q, k), whose i-width faces the bank.
inline double jointFaceCoefficient(double ***d, int i, int row, int c, int q, int k,
                                   double area) {
  return faceCoefficient(area, m_dist_y[i][row][k], m_dist_x[c][q][k], d[i][row][k],
                         d[c][q][k]);
}

// True for the i-face on grid line i in front of a multi-block joint: its flux
// is fixed by the joint, so p' does not couple across it.
inline bool jointFrontFace(int i) {
  for (int b = 1; b <= MBNo; ++b)
    if (MBSkjot[b] == i) return true;
  return false;
}

// One-cell differences of a pressure-like field p (Pa) over cell (i, j, k):
// forward at a low wall or the first cell, backward at a high wall or the
// last cell, central elsewhere.
inline double oneCellDiff(double lo, double mid, double hi, int wall, bool first, bool last) {
  if (wall == 1 || first) return hi - mid;
  if (wall == -1 || last) return mid - lo;
  return 0.5 * (hi - lo);
}

// The i difference on grids with joints: also backward on the cross-section
// before a joint; on a joint cross-section, (n, s) = the main-block cell
// across the joint (n = 0: none) stands in for i-1. The wall flags are read
// at level kw (the field's own level k when kw is below 0).
inline double jointDiffI(double ***p, int i, int j, int k, int n, int s, int kw = -1) {
  const int w = WallI[i][j][kw < 0 ? k : kw];
  if (w == 1 || i == 2) return p[i + 1][j][k] - p[i][j][k];
  if (w == -1 || i == xnumber || ISkjotMB[i] == 1) return p[i][j][k] - p[i - 1][j][k];
  if (n != 0 && (s == 2 || s == ynumber)) return 0.5 * (p[i + 1][j][k] - p[n][s][k]);
  return 0.5 * (p[i + 1][j][k] - p[i - 1][j][k]);
}

// The j difference on grids with joints: at a bank row, (c, q) = the joint
// cell attached there (c = 0: none) stands in for the neighbour beyond the bank;
// wall flags as in jointDiffI.
inline double jointDiffJ(double ***p, int i, int j, int k, int c, int q, int kw = -1) {
  const int w = WallJ[i][j][kw < 0 ? k : kw];
  if (w == 1) return p[i][j + 1][k] - p[i][j][k];
  if (w == -1) return p[i][j][k] - p[i][j - 1][k];
  if (j == 2 && c != 0) return 0.5 * (p[i][j + 1][k] - p[c][q][k]);
  if (j == ynumber && c != 0) return 0.5 * (p[c][q][k] - p[i][j - 1][k]);
  return oneCellDiff(p[i][j - 1][k], p[i][j][k], p[i][j + 1][k], 0, j == 2, j == ynumber);
}

// The k difference, the last cell being `kLast`.
inline double oneCellDiffK(double ***p, int i, int j, int k, int kLast) {
  return oneCellDiff(p[i][j][k - 1], p[i][j][k], p[i][j][k + 1], WallK[i][j][k], k == 2,
                     k == kLast);
}
