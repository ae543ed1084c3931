// Vertical profiles of the depth-averaged solution: u(z) ~ ln(30 z / ks)
// (a level below ks/30 counts as no velocity), the shear velocity from
// u*^2 = U^2 (ks/H)^(1/3) / 68.9, k = u*^2/sqrt(Cmu) at the bed falling
// linearly to half at 2H, epsilon = Cmu k^2 / nu_t.
#include "flow2d/profile_rebuild.h"

#include <cmath>

#include "flow2d/columns.h"

namespace {

constexpr double kShearFactor = 0.0145118349;  // u*^2 / (U^2 (ks/H)^(1/3))
constexpr double kBedK = 0.003333333;          // k / tau_b at the bed, m3/kg

// ln(30 z / ks), 0 below the roughness height ks/30 (and for no roughness).
double logProfile(double z, double ks) {
  const double L = std::log(30.0 * z / ks);
  return L > 0.0 ? L : 0.0;
}

void rebuildColumn(int i, int j) {
  const int Z = znumber;
  const double *hz = m_dist_z[i][j];
  const double H = 2.0 * hz[0];
  const double u0 = xvel[i][j][0], v0 = yvel[i][j][0];
  const double U2 = u0 * u0 + v0 * v0;
  if (!(U2 > 1e-20)) return;  // at rest: the previous profile stays
  const double ks = Xks[i][j];
  const double ustar2 = kShearFactor * U2 * std::pow(ks / H, 0.333333);
  const double ustar = std::sqrt(ustar2);
  // S: half the depth integral of the profile u* ln(30 z / ks), m2/s.
  double S = 0.0;
  double z = hz[2];
  for (int k = 2; k <= Z; ++k) {
    S += ustar * logProfile(z, ks) * hz[k];
    z += hz[k] + hz[k + 1];
  }
  if (!(S > 0.0)) return;  // no level above the roughness: the previous profile stays

  bedshear[i][j] = 1000.0 * ustar2;
  const double kb = bedshear[i][j] * kBedK * 2.0 * H / (2.0 * H - hz[2]);
  const double scale = 0.5 * H / S;
  const double g0 = gama[i][j][0], toDiff = 0.001 / Schmidt;
  z = hz[2];
  for (int k = 2; k <= Z; ++k) {
    const double F = ustar * logProfile(z, ks);
    xvel[i][j][k] = u0 * F * scale;
    yvel[i][j][k] = v0 * F * scale;
    double g = g0;
    if (z / (H + 1e-10) <= 0.3) g *= z * 3.3333 / (H + 1e-10);
    gama[i][j][k] = g;
    diff[i][j][k] = g * toDiff;
    const double kk = (2.0 * H - z) * kb / (2.0 * H);
    kinen[i][j][k] = kk;
    epsilon[i][j][k] = 0.09 * kk * kk / (0.001 * g);
    z += hz[k] + hz[k + 1];
  }
}

}  // namespace

void rebuildProfile() {
  forInnerColumns(rebuildColumn);
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k)
      for (int i : {1, xnumber + 1}) {
        xvel[i][j][k] = xvel[i][j][0];
        yvel[i][j][k] = yvel[i][j][0];
      }
}

void bedShear2D() {
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      if (TurbulenceModel <= 1 || TurbulenceModel == 7) {
        bedshear[i][j] = 300.0 * kinen[i][j][2];
      } else if (TurbulenceModel == 3) {
        const double x = std::fmax(30.0 * m_dist_z[i][j][2] / (Xks[i][j] + 1e-7), 1.1);
        const double L = std::log(x);
        const double u = xvel[i][j][2], v = yvel[i][j][2];
        bedshear[i][j] = (u * u + v * v) * 1000.0 * 0.16 / (L * L);
      }
    }
}
