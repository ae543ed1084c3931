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
