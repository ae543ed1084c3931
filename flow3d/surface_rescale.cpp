/*
 * Compares the fluxes stored in flow1 and flow2 with those the ghost velocities give on the
 * current face areas, and scales velocities by the ratio. The stored sums serve as targets only
 * until rebuildBoundaryFluxes renews them, so that call comes last. One FaceLevels value passed
 * through the calls makes the same loops serve both the layered and the depth-averaged flow.
 */
#include "flow3d/surface_rescale.h"

#include <cmath>

#include "flow2d/boundary2d.h"
#include "flow2d/waterflow2d.h"
#include "flow3d/boundary.h"
#include "flow3d/constants.h"
#include "flow3d/waterflow.h"
#include "store/model.h"

namespace {

// Below this a face flux (kg/s) is taken as no flux at all.
constexpr double kTinyFlux = 1e-10;

// Flux of the ghost velocity (gi, gj, k) through a face with normal n, area a.
double ghostFlux(int gi, int gj, int k, const double *n, double a) {
  return kRhoWater * (xvel[gi][gj][k] * n[0] + yvel[gi][gj][k] * n[1]) * a;
}

}  // namespace

FaceLevels flowLevels() { return {2, znumber}; }
FaceLevels averagedLevels() { return {0, 0}; }

EndFluxes faceFluxes(FaceLevels lv) {
  EndFluxes f{0.0, 0.0};
  for (int j = 2; j <= ynumber; ++j)
    for (int k = lv.lo; k <= lv.hi; ++k) {
      f.in += flow1[1][j][k];
      f.out += flow1[xnumber][j][k];
    }
  return f;
}

EndFluxes ghostFluxes(FaceLevels lv) {
  const int X = xnumber;
  EndFluxes f{0.0, 0.0};
  for (int j = 2; j <= ynumber; ++j)
    for (int k = lv.lo; k <= lv.hi; ++k) {
      f.in += ghostFlux(1, j, k, m_vec_x[1][j], m_ar_x[1][j][k]);
      // The ghost cell is X + 1, but the face it flows through is grid line X, hence the different
      // indexes.
      f.out += ghostFlux(X + 1, j, k, m_vec_x[X][j], m_ar_x[X][j][k]);
    }
  return f;
}

bool fluxRatio(double target, double q, double &factor) {
  // The negated test also rejects a NaN flux. On false, factor keeps the caller's value, so a
  // preset 1 or an earlier ratio survives.
  if (!(std::fabs(q) > kTinyFlux)) return false;
  factor = target / q;
  return true;
}

void scaleCrossSection(int i, FaceLevels lv, double f) {
  for (int j = 2; j <= ynumber; ++j)
    for (int k = lv.lo; k <= lv.hi; ++k) {
      xvel[i][j][k] *= f;
      yvel[i][j][k] *= f;
    }
}

void rescaleSides(FaceLevels lv) {
  const int Y = ynumber;
  double f1 = 0.0, q1 = 0.0, fy = 0.0, qy = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int k = lv.lo; k <= lv.hi; ++k) {
      f1 += flow2[i][1][k];
      q1 += ghostFlux(i, 1, k, m_vec_y[i][1], m_ar_y[i][1][k]);
      fy += flow2[i][Y][k];
      qy += ghostFlux(i, Y + 1, k, m_vec_y[i][Y], m_ar_y[i][Y][k]);
    }
  // One ratio per side restores the side's total, not each face's flux: 300 stored against 240 now
  // gives 1.25 everywhere.
  const bool scale1 = std::fabs(q1) > kTinyFlux, scaleY = std::fabs(qy) > kTinyFlux;
  const double r1 = f1 / (q1 + 1e-15), rY = fy / (qy + 1e-15);
  for (int i = 2; i <= xnumber; ++i)
    for (int k = lv.lo; k <= lv.hi; ++k) {
      if (scale1) {
        xvel[i][1][k] *= r1;
        yvel[i][1][k] *= r1;
      }
      if (scaleY) {
        xvel[i][Y + 1][k] *= rY;
        yvel[i][Y + 1][k] *= rY;
      }
    }
}

void rebuildBoundaryFluxes(bool averaged) {
  if (averaged) {
    boundary2D();
    waterflow2D();
  } else {
    boundary();
    waterflow();
  }
}
