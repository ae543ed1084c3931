// pressure_correction2D on the column faces, with the d-coefficient that the
// corrections use too (flow3d/pressure_coupling.h), so that the corrected
// fluxes balance the solved equation.
#include "flow2d/pressure_correction2d.h"

#include "flow2d/columns.h"
#include "flow3d/lazy_log.h"
#include "flow3d/pressure_coupling.h"

namespace {

void faceCoefficients(double ***d) {
  const int X = xnumber, Y = ynumber;
  for (int i = 2; i <= X - 1; ++i)
    for (int j = 2; j <= Y; ++j) {
      const double g = faceCoefficient(m_ar_x[i][j][0], m_dist_x[i][j][0], m_dist_x[i + 1][j][0],
                                       d[i][j][0], d[i + 1][j][0]);
      aw[i][j][0] = g;
      ae[i + 1][j][0] = g;
    }
  for (int j = 2; j <= Y; ++j) {
    ae[2][j][0] = 0.0;
    aw[X][j][0] = 0.0;
  }
  for (int i = 2; i <= X; ++i)
    for (int j = 2; j <= Y - 1; ++j) {
      const double g = faceCoefficient(m_ar_y[i][j][0], m_dist_y[i][j][0], m_dist_y[i][j + 1][0],
                                       d[i][j][0], d[i][j + 1][0]);
      an[i][j][0] = g;
      as[i][j + 1][0] = g;
    }
  for (int i = 2; i <= X; ++i) {
    as[i][2][0] = 0.0;
    an[i][Y][0] = 0.0;
  }
}

void jointCoefficients(double ***d) {
  const int Y = ynumber;
  for (int i = 2; i <= xnumber; ++i) {
    if (const int c = Pj1MultiBlock[i][0]; c != 0) {
      const int a = Pj1MultiBlock[i][1];
      const double g = jointFaceCoefficient(d, i, 2, c, a, 0, m_ar_y[i][1][0]);
      as[i][2][0] = g;
      ae[c][a][0] = g;
    }
    if (const int c = Pj2MultiBlock[i][0]; c != 0) {
      const int a = Pj2MultiBlock[i][1];
      const double g = jointFaceCoefficient(d, i, Y, c, a, 0, m_ar_y[i][Y][0]);
      an[i][Y][0] = g;
      ae[c][a][0] = g;
    }
  }
}

// The mass defect (inflow minus outflow) of every inner column; a joint
// cell's low-c face is the bank face of its main-block column.
void massDefects() {
  forInnerColumns([](int i, int j) {
    source[i][j][0] =
        -(flow1[i][j][0] - flow1[i - 1][j][0] + flow2[i][j][0] - flow2[i][j - 1][0]);
  });
  if (MBNo <= 0) return;
  const int Y = ynumber;
  for (int i = 2; i <= xnumber; ++i) {
    if (const int c = Pj1MultiBlock[i][0]; c != 0) {
      const int a = Pj1MultiBlock[i][1];
      source[c][a][0] =
          -(flow1[c][a][0] + flow2[i][1][0] + flow2[c][a][0] - flow2[c][a - 1][0]);
    }
    if (const int c = Pj2MultiBlock[i][0]; c != 0) {
      const int a = Pj2MultiBlock[i][1];
      source[c][a][0] =
          -(flow1[c][a][0] - flow2[i][Y][0] + flow2[c][a][0] - flow2[c][a - 1][0]);
    }
  }
}

}  // namespace

void pressure_correction2D() {
  // The log is only opened: without it the equation is built all the same.
  LazyLog log;
  log.openNow();
  double ***d = couplingCoefficient();
  faceCoefficients(d);
  if (MBNo > 0) jointCoefficients(d);
  cutWallCoefficients();
  // The cross-section in front of a joint is not coupled to the joined block.
  for (int b = 1; b <= MBNo; ++b)
    for (int j = 2; j <= ynumber; ++j) aw[MBSkjot[b]][j][0] = 0.0;
  massDefects();
}
