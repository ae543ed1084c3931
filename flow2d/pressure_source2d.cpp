// pressure_source2D. On a single block the differences are over two cells
// (central, or doubled one-sided at the ends and at walls) against the mean
// of a column's two face vectors; on grids with joints they are over one cell
// against the column's own high faces, with the cells across the joints
// standing in for the missing neighbours.
#include "flow2d/pressure_source2d.h"

#include <cstdlib>

#include "flow2d/columns.h"
#include "flow3d/joint_rows.h"
#include "flow3d/pressure_coupling.h"

namespace {

void singleBlock(int c) {
  double ***P = Pres;
  const int X = xnumber, Y = ynumber;
  forInnerColumns([&](int i, int j) {
    const double dPi = 2.0 * oneCellDiff(P[i - 1][j][0], P[i][j][0], P[i + 1][j][0],
                                         WallI[i][j][2], i == 2, i == X);
    const double dPj = 2.0 * oneCellDiff(P[i][j - 1][0], P[i][j][0], P[i][j + 1][0],
                                         WallJ[i][j][2], j == 2, j == Y);
    const double ay = m_ar_y[i][j - 1][0] * m_vec_y[i][j - 1][c] + m_ar_y[i][j][0] * m_vec_y[i][j][c];
    const double ax = m_ar_x[i - 1][j][0] * m_vec_x[i - 1][j][c] + m_ar_x[i][j][0] * m_vec_x[i][j][c];
    source[i][j][0] -= 0.25 * (ay * dPj + ax * dPi);
  });
}

void joints(int c) {
  forInnerColumns([&](int i, int j) {
    const BankJoint b = bankJointCell(i, j);
    const double dPi = jointDiffI(Pres, i, j, 0, Pi1MultiBlock[i][j][0], Pi1MultiBlock[i][j][1], 2);
    const double dPj = jointDiffJ(Pres, i, j, 0, b.c, b.q, 2);
    source[i][j][0] -= m_ar_y[i][j][0] * m_vec_y[i][j][c] * dPj + m_ar_x[i][j][0] * m_vec_x[i][j][c] * dPi;
  });
}

}  // namespace

void pressure_source2D() {
  if (Equation != 1 && Equation != 2)
    fatalUnlogged("pressure_source2D: no pressure source for this equation", kExitInternal);
  const int c = Equation - 1;  // the normals' x or y component
  if (MBNo == 0)
    singleBlock(c);
  else
    joints(c);
}
