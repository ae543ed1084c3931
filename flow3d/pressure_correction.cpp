// Assembly of the pressure-correction equation. The coefficient of a face is
// G = 1000 A^2 d_f, so that a p' difference dp across it changes the face
// mass flux by G dp (kg/s); the right-hand side is the mass imbalance.
#include "flow3d/pressure_correction.h"

#include "flow3d/pressure_coupling.h"
#include "store/model.h"

namespace {

void faceCoefficients(double ***d) {
  const int nx = xnumber, ny = ynumber, nz = znumber;
  for (int i = 2; i <= nx - 1; ++i)
    for (int j = 2; j <= ny; ++j)
      for (int k = 2; k <= nz; ++k) {
        const double g = faceCoefficient(m_ar_x[i][j][k], m_dist_x[i][j][k],
                                         m_dist_x[i + 1][j][k], d[i][j][k], d[i + 1][j][k]);
        ae[i + 1][j][k] = g;
        aw[i][j][k] = g;
      }
  for (int j = 2; j <= ny; ++j)
    for (int k = 2; k <= nz; ++k) {
      ae[2][j][k] = 0.0;
      aw[nx][j][k] = 0.0;
    }

  for (int i = 2; i <= nx; ++i)
    for (int j = 2; j <= ny - 1; ++j)
      for (int k = 2; k <= nz; ++k) {
        const double g = faceCoefficient(m_ar_y[i][j][k], m_dist_y[i][j][k],
                                         m_dist_y[i][j + 1][k], d[i][j][k], d[i][j + 1][k]);
        as[i][j + 1][k] = g;
        an[i][j][k] = g;
      }
  for (int i = 2; i <= nx; ++i)
    for (int k = 2; k <= nz; ++k) {
      as[i][2][k] = 0.0;
      an[i][ny][k] = 0.0;
    }

  for (int i = 2; i <= nx; ++i)
    for (int j = 2; j <= ny; ++j) {
      for (int k = 2; k <= nz - 1; ++k) {
        const double g = faceCoefficient(m_ar_z[i][j][k], m_dist_z[i][j][k],
                                         m_dist_z[i][j][k + 1], d[i][j][k], d[i][j][k + 1]);
        wab[i][j][k + 1] = g;
        wat[i][j][k] = g;
      }
      wab[i][j][2] = 0.0;
      wat[i][j][nz] = 0.0;
    }
}

// The bank faces between main-block columns and the joint cells of side blocks.
void jointCoefficients(double ***d) {
  for (int i = 2; i <= xnumber; ++i)
    for (int k = 2; k <= znumber; ++k) {
      if (const int c = Pj1MultiBlock[i][0]; c != 0) {
        const int q = Pj1MultiBlock[i][1];
        const double g = jointFaceCoefficient(d, i, 2, c, q, k, m_ar_y[i][1][k]);
        as[i][2][k] = g;
        ae[c][q][k] = g;
      }
      if (const int c = Pj2MultiBlock[i][0]; c != 0) {
        const int q = Pj2MultiBlock[i][1];
        const double g = jointFaceCoefficient(d, i, ynumber, c, q, k, m_ar_y[i][ynumber][k]);
        an[i][ynumber][k] = g;
        ae[c][q][k] = g;
      }
    }
}

void wallCuts() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        if (WallI[i][j][k] == 1)
          ae[i][j][k] = 0.0;
        else if (WallI[i][j][k] == -1)
          aw[i][j][k] = 0.0;
        if (WallJ[i][j][k] == 1)
          as[i][j][k] = 0.0;
        else if (WallJ[i][j][k] == -1)
          an[i][j][k] = 0.0;
        if (WallK[i][j][k] == 1)
          wab[i][j][k] = 0.0;
        else if (WallK[i][j][k] == -1)
          wat[i][j][k] = 0.0;
      }
}

void imbalance() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k)
        source[i][j][k] = -(flow1[i][j][k] - flow1[i - 1][j][k] + flow2[i][j][k] -
                            flow2[i][j - 1][k] + flow3[i][j][k] - flow3[i][j][k - 1]);
}

// A joint cell's i-1 face is the bank face of its main-block column.
void jointImbalance() {
  for (int i = 2; i <= xnumber; ++i)
    for (int k = 2; k <= znumber; ++k) {
      if (const int c = Pj1MultiBlock[i][0]; c != 0) {
        const int q = Pj1MultiBlock[i][1];
        source[c][q][k] = -(flow1[c][q][k] + flow2[i][1][k] + flow2[c][q][k] -
                            flow2[c][q - 1][k] + flow3[c][q][k] - flow3[c][q][k - 1]);
      }
      if (const int c = Pj2MultiBlock[i][0]; c != 0) {
        const int q = Pj2MultiBlock[i][1];
        source[c][q][k] = -(flow1[c][q][k] - flow2[i][ynumber][k] + flow2[c][q][k] -
                            flow2[c][q - 1][k] + flow3[c][q][k] - flow3[c][q][k - 1]);
      }
    }
}

}  // namespace

void pressure_correction() {
  double ***d = couplingCoefficient();
  faceCoefficients(d);
  if (MBNo > 0) jointCoefficients(d);
  wallCuts();
  // The cross-section in front of a joint is not coupled to the next index,
  // which belongs to the joined block.
  for (int b = 1; b <= MBNo; ++b)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) aw[MBSkjot[b]][j][k] = 0.0;

  imbalance();
  if (FlagTFS == 1)
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) zvel[i][j][0] = source[i][j][znumber];
  if (MBNo > 0) jointImbalance();
}
