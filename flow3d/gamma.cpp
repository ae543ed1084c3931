// GammaCalc: effective viscosity gama (kg/(m s)) of the equation about to be
// assembled and the scalar diffusivity diff (m2/s) derived from it.
#include "flow3d/gamma.h"

#include <cmath>

#include "store/model.h"

namespace {

constexpr double kMolecular = 0.001;    // molecular viscosity of water, kg/(m s)
constexpr double kCtStandard = 90.0;    // density times C_mu (0.09), standard k-epsilon
constexpr double kCtRng = 85.0;         // density times C_mu (0.085), RNG variant
constexpr double kPrandtlEps = 0.7692;  // 1 / sigma_epsilon (1.3), standard model
constexpr double kPrandtlRng = 1.39;    // 1 / sigma of k, epsilon and scalars, RNG variant

// Eddy viscosity of the k-epsilon models on the inner columns, the cell above
// the top included, and the turbulent Prandtl factor of the equation.
void kEpsilonViscosity() {
  const double ct = TurbulenceModel == 0 ? kCtStandard : kCtRng;
  double factor = 1.0;
  if (Equation == 6 && TurbulenceModel == 0) factor = kPrandtlEps;
  if (Equation >= 5 && TurbulenceModel == 1) factor = kPrandtlRng;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      double *g = gama[i][j];
      const double *kk = kinen[i][j], *e = epsilon[i][j];
      for (int k = 2; k <= znumber + 1; ++k) g[k] = (g[k] + ct * kk[k] * kk[k] / (e[k] + 1e-20)) * factor;
    }
}

// Algebraic eddy viscosity from the surface speed, the depth and a Manning
// value taken from the bed roughness.
void algebraicViscosity() {
  const int Z = znumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double u = xvel[i][j][Z], v = yvel[i][j][Z];
      const double speed = std::sqrt(u * u + v * v);
      const double h = m_dist_z[i][j][0];
      const double n = std::pow(Xks[i][j], 0.166667) * 0.03846;
      const double nu = 110.0 * h * n * speed * 3.132 * std::pow(h, -0.16667);
      for (int k = 2; k <= Z; ++k) gama[i][j][k] += nu;
    }
}

// Damping of the eddy viscosity by a stable sediment stratification
// (gradient Richardson number of the suspended concentration).
void stratificationDamping() {
  if (conc == nullptr) fatalNoLog("GammaCalc: concentration array not allocated", kExitFile);
  const int Z = znumber;
  const double r = relaxDensityTurb;
  double ***c = conc[0];
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double *cc = c[i][j], *u = xvel[i][j], *v = yvel[i][j];
      auto speed = [&](int k) { return std::sqrt(u[k] * u[k] + v[k] * v[k]); };
      for (int k = 2; k <= Z; ++k) {
        double dc, ds;
        if (k == 2) {
          dc = cc[3] - cc[2];
          ds = speed(3) - speed(2);
        } else if (k == Z) {
          dc = cc[Z] - cc[Z - 1];
          ds = speed(Z) - speed(Z - 1);
        } else {
          dc = 0.5 * (cc[k + 1] - cc[k - 1]);
          ds = 0.5 * (speed(k + 1) - speed(k - 1));
        }
        ds += 1e-6;
        double ri = -9.81 * dc / (ds * ds * m_dist_z[i][j][k]) * 0.5;
        if (!(ri > 0.0)) ri = 0.0;
        gama[i][j][k] = (r / std::sqrt(1.0 + 10.0 * ri) + (1.0 - r)) * gama[i][j][k] + kMolecular;
      }
    }
}

}  // namespace

void GammaCalc() {
  const int X1 = xnumber + 1, Y1 = ynumber + 1, Z1 = znumber + 1;
  const double base = kMolecular + ArtEddyVisc;
  for (int i = 1; i <= X1; ++i)
    for (int j = 1; j <= Y1; ++j) {
      double *g = gama[i][j];
      for (int k = 1; k <= Z1; ++k) g[k] = base;
    }

  if (TurbulenceModel <= 1) kEpsilonViscosity();
  if (TurbulenceModel == 7) algebraicViscosity();

  // Diffusivity before the damping: stratification does not reach diff.
  const double toDiff = 0.001 / Schmidt;
  for (int i = 1; i <= X1; ++i)
    for (int j = 1; j <= Y1; ++j) {
      const double *g = gama[i][j];
      double *d = diff[i][j];
      for (int k = 1; k <= Z1; ++k) d[k] = g[k] * toDiff;
    }

  if (relaxDensityTurb > 0.001 && SourDens > 0.001) stratificationDamping();
}
