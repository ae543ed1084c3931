// GammaCalc2D: the depth-averaged eddy viscosity. Besides the k-epsilon part
// the bed makes its own turbulence, 110 h u* with the shear velocity u* of a
// Manning law whose coefficient comes from the roughness (n = ks^(1/6)/26).
#include "flow2d/gamma2d.h"

#include <cmath>

#include "flow2d/columns.h"

namespace {

constexpr double kMolecular = 0.001;    // molecular viscosity of water, kg/(m s)
constexpr double kCtStandard = 90.0;    // density times C_mu (0.09), standard k-epsilon
constexpr double kCtRng = 85.0;         // density times C_mu (0.085), RNG variant
constexpr double kPrandtlEps = 0.7692;  // 1 / sigma_epsilon (1.3), standard model
constexpr double kPrandtlRng = 1.39;    // 1 / sigma of k and epsilon, RNG variant

// Bed-generated viscosity 110 h u* of column (i, j), kg/(m s); h half the depth.
double bedViscosity(int i, int j) {
  const double u = xvel[i][j][0], v = yvel[i][j][0];
  const double h = m_dist_z[i][j][0];
  const double ustar = 3.132 * 0.03846 * std::pow(Xks[i][j], 0.166667) * std::sqrt(u * u + v * v) *
                       std::pow(h, -0.16667);
  return 110.0 * h * ustar;
}

}  // namespace

void GammaCalc2D() {
  const int X1 = xnumber + 1, Y1 = ynumber + 1;
  const double base = kMolecular + ArtEddyVisc;
  for (int i = 1; i <= X1; ++i)
    for (int j = 1; j <= Y1; ++j) gama[i][j][0] = base;

  if (TurbulenceModel <= 1) {
    const double ct = TurbulenceModel == 0 ? kCtStandard : kCtRng;
    double factor = 1.0;
    if (Equation == 6 && TurbulenceModel == 0) factor = kPrandtlEps;
    if (Equation >= 5 && TurbulenceModel == 1) factor = kPrandtlRng;
    forInnerColumns([&](int i, int j) {
      const double k = kinen[i][j][0];
      double g = gama[i][j][0] + ct * k * k / (epsilon[i][j][0] + 1e-20);
      g += bedViscosity(i, j);
      gama[i][j][0] = g * factor;
    });
  } else if (TurbulenceModel == 7) {
    forInnerColumns([](int i, int j) { gama[i][j][0] += bedViscosity(i, j); });
  }

  const double toDiff = 0.001 / Schmidt;
  for (int i = 1; i <= X1; ++i)
    for (int j = 1; j <= Y1; ++j) diff[i][j][0] = gama[i][j][0] * toDiff;
}
