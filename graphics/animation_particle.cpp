/*
 * Moves a single particle through the stored flow field. releaseAt puts it in the top cell of a
 * column; for each tick animationTimeStep gives the time and particleDisplacement the move, which
 * it returns without changing the particle. Once the position has changed, findParticleCell must
 * renew the cell indices, because the velocity lookup and particleInWater both rely on them.
 */
#include "graphics/animation_particle.h"

#include <algorithm>
#include <cmath>

#include "store/model.h"

namespace graphics {

namespace {

// Mean of the eight node levels of levels k - 1 and k around nodes
// i - 1..i, j - 1..j, m.
double cornerLevel(int i, int j, int k) {
  double sum = 0.0;
  for (int a = i - 1; a <= i; ++a)
    for (int b = j - 1; b <= j; ++b) sum += zval[a][b][k - 1] + zval[a][b][k];
  return sum / 8.0;
}

// The particle's column lies at a side of its block that a joint continues.
bool atJointSide(int i, int j) {
  // Without joints the answer comes before the joint tables are read.
  if (MBNo <= 0) return false;
  return (j == ynumber && Pj2MultiBlock[i][0] != 0) || (j == 2 && Pj1MultiBlock[i][0] != 0);
}

}  // namespace

Particle releaseAt(int i, int j) {
  Particle p;
  p.kplace[0] = i;
  p.kplace[1] = j;
  p.kplace[2] = znumber;
  p.place[0] = Xc[i][j][znumber];
  p.place[1] = Yc[i][j][znumber];
  p.place[2] = cornerLevel(i, j, znumber);
  return p;
}

double animationTimeStep(int i, int j) {
  const double u = xvel[i][j][znumber], v = yvel[i][j][znumber];
  // An area of 4 with |u| + |v| = 0.5 on a 100 by 25 grid gives 4 * 30 / 55 = 2.18 s. In still
  // water 1e-10 avoids a division by zero and the upper limit applies.
  const double dt = std::sqrt(m_armap[i][j]) / (std::fabs(u) + std::fabs(v) + 1e-10) * 30.0 /
                    (std::sqrt(static_cast<double>(xnumber) * ynumber) + 5.0);
  if (dt <= 0.01) return 0.01;
  if (dt >= 100.0) return 100.0;
  return dt;  // NaN (a negative area) stays: the particle then goes back at once
}

Displacement particleDisplacement(const Particle &p, double dt, double speed,
                                  double fallVelocity) {
  const int i = p.kplace[0], j = p.kplace[1], k = p.kplace[2];
  const double step = dt * speed;  // s
  // A fall velocity of 0.02 against a diffusivity of 0.005 leaves 0.015; a larger diffusivity
  // stops the settling but never lifts the particle.
  const double settling = std::max(0.0, fallVelocity - diff[i][j][k]);  // m/s
  return {xvel[i][j][k] * step, yvel[i][j][k] * step, zvel[i][j][k] * step - settling * step};
}

void findParticleCell(Particle &p) {
  // Copied first, because the loop overwrites kplace while the search window must stay around the
  // old cell.
  const int i = p.kplace[0], j = p.kplace[1], k = p.kplace[2];
  int i1 = std::max(2, i - 2), i2 = std::min(xnumber, i + 3);
  int j1 = std::max(2, j - 2), j2 = std::min(ynumber, j + 3);
  const int k1 = std::max(2, k - 2), k2 = std::min(znumber, k + 3);
  // Across a joint the neighbouring cell can have quite different i and j, so the window is
  // widened to the whole plan; k keeps its window.
  if (atJointSide(i, j)) i1 = 2, i2 = xnumber, j1 = 2, j2 = ynumber;
  double best = 1e6 * 1e6;  // squared distance, m2
  for (int a = i1; a <= i2; ++a)
    for (int b = j1; b <= j2; ++b) {
      const double dx =
          (xval[a - 1][b - 1] + xval[a - 1][b] + xval[a][b] + xval[a][b - 1]) / 4.0 - p.place[0];
      const double dy =
          (yval[a - 1][b - 1] + yval[a - 1][b] + yval[a][b] + yval[a][b - 1]) / 4.0 - p.place[1];
      for (int c = k1; c <= k2; ++c) {
        const double dz = cornerLevel(a, b, c) - p.place[2];
        const double d = dx * dx + dy * dy + dz * dz;
        if (d < best) {
          best = d;
          p.kplace[0] = a;
          p.kplace[1] = b;
          p.kplace[2] = c;
        }
      }
    }
}

bool particleInWater(const Particle &p) {
  const int i = p.kplace[0], j = p.kplace[1];
  return i > 2 && i < xnumber && (j > 2 || Pj1MultiBlock[i][0] != 0) &&
         (j < ynumber || Pj2MultiBlock[i][0] != 0) && i != MBSkjot[1] && i != MBSkjot[2] &&
         zval[i][j][1] <= p.place[2];
}

}  // namespace graphics
