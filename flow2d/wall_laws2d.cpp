// wallall2D: every column touches the bed, so the bed laws act everywhere;
// with the rough-wall law u/u* = ln(30 y/ks)/kappa' the bed shear follows
// from k, and the k and epsilon equations get their bed values. kappa' is
// reduced by the sediment concentration.
#include "flow2d/wall_laws2d.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "flow2d/columns.h"
#include "flow3d/constants.h"

namespace {

constexpr double kMinK = 1e-9;          // m2/s2: floor of k in the bed laws
constexpr double kLogFloor = 0.01;      // floor of ln(30 y/ks)
constexpr double kDragModel7 = 14.4235449;  // bed drag factor of the algebraic model

double logFactor(double y, double ks) {
  return std::max(std::log(kLogLawB * y / ks), kLogFloor);
}

void clearColumns() {
  forInnerColumns([](int i, int j) {
    wap[i][j][0] = 0.0;
    source[i][j][0] = 0.0;
  });
}

// Model 7: drag on the velocity component of the equation (not the speed)
// from the bed and from side walls, kg/s.
void algebraicDrag() {
  double ***vel = Equation == 1 ? xvel : yvel;
  forInnerColumns([vel](int i, int j) {
    const double U = std::fabs(vel[i][j][0]);
    const double h = m_dist_z[i][j][0];
    double a = kDragModel7 * U * std::pow(Xks[i][j] / (2.0 * h), 0.3333) * m_armap[i][j];
    // A side wall: 1000 A U (kappa/Lw)^2, the quadratic law of the wall
    // distance Lw (one power of U: wap multiplies U once more).
    if (const int w = WallI[i][j][0]; w != 0) {
      const double A = w > 0 ? m_ar_x[i - 1][j][0] : m_ar_x[i][j][0];
      const double L = logFactor(m_dist_x[i][j][0], XksWall);
      a += kRhoWater * A * U * (Xkappa / L) * (Xkappa / L);
    }
    if (const int w = WallJ[i][j][0]; w != 0) {
      const double A = w > 0 ? m_ar_y[i][j - 1][0] : m_ar_y[i][j][0];
      const double L = logFactor(m_dist_y[i][j][0], XksWall);
      a += kRhoWater * A * U * (Xkappa / L) * (Xkappa / L);
    }
    wap[i][j][0] += a;
  });
}

void bedLaws() {
  const double cmu = TurbulenceModel == 1 ? kCmuRng : kCmu;
  const double cmu075 = std::pow(cmu, 0.75);
  const double rhoSqrtCmu = kRhoWater * std::sqrt(cmu);
  const int eq = Equation;
  forInnerColumns([&](int i, int j) {
    const double kk = kinen[i][j][0] > kMinK ? kinen[i][j][0] : kMinK;
    const double h = m_dist_z[i][j][0];
    const double L = logFactor(h, Xks[i][j]);
    const double c = conc[0][i][j][eq <= 3 ? 2 : 0];
    const double kappa = Xkappa / (1.0 + 2.5 * c);
    const double q = std::sqrt(rhoSqrtCmu * kk);  // bed shear term
    if (eq <= 3) {
      wap[i][j][0] += kSqrtRho * q * kappa * m_armap[i][j] / L;
    } else if (eq == 5) {
      const double V = columnVolume(i, j);
      const double u = xvel[i][j][0], v = yvel[i][j][0];
      const double E = L / kappa;
      wap[i][j][0] += kRhoWater * cmu075 * std::sqrt(kk) * E / h * V;
      source[i][j][0] += kSqrtRho * q / E * (u * u + v * v) / h * V;
    } else {
      wap[i][j][0] += kFix;
      source[i][j][0] += kFix * cmu075 * kk * std::sqrt(kk) / (kappa * h);
    }
  });
}

}  // namespace

void wallall2D() {
  if (TurbulenceModel == 7 && Equation != 1 && Equation != 2)
    fatalUnlogged("wallall2D: the bed law of turbulence model 7 holds for u and v only", kExitResultSize);
  if (Equation == 4 || Equation > 6 || Equation < 1)
    fatalUnlogged("wallall2D: no wall law for this equation", kExitInternal);
  clearColumns();
  if (TurbulenceModel == 7)
    algebraicDrag();
  else
    bedLaws();
}
