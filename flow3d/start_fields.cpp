// Start fields of the solver start-up: the inflow turbulence profile and its
// spread, ghost start values, start pressures, the single-joint guess, the
// initial-value boxes and the depth-averaged slots.
#include "flow3d/start_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "store/model.h"

namespace {

constexpr double kRho = 1000.0;       // water density, kg/m3
constexpr double kGravity = 9.81;     // m/s2
constexpr double kRhoG = 9810.0;      // specific weight of water, N/m3
constexpr double kCmu = 0.09;         // C_mu of the k-epsilon model
constexpr double kVonKarman = 0.4;
constexpr double kSqrtCmuRho = 300.0; // 1000 * sqrt(0.09): k_b = tau / 300
constexpr double kRho15 = 31622.8;    // 1000^1.5: u*^3 = tau^1.5 / 31622.8
constexpr double kTopEpsilon = 1e-4;  // m2/s3 above the top cell at set-up

}  // namespace

void inflowTurbulence() {
  const double U = avvelocity[1], R = radius[1], M = ManArray[0];
  // Manning bed shear of the first cross-section, N/m2 (exponent as fitted).
  double tau = kRho * kGravity * U * U / (M * M * std::pow(R, 0.3333));
  // A radius not above 0 (the initial conditions only log it) gives no
  // number: count it as no shear, which the residual norms then report.
  if (!std::isfinite(tau)) tau = 0.0;
  const double nuMean = 0.11 * R * std::sqrt(tau / kRho) * EddyMult;  // m2/s
  const double kBed = tau / kSqrtCmuRho * std::sqrt(EddyMult);

  for (int j = 2; j <= ynumber; ++j) {
    double **z = zval[1];
    const double h = 0.5 * ((z[j][znumber] - z[j][1]) + (z[j - 1][znumber] - z[j - 1][1]));
    const double y1 = 0.25 * ((z[j][2] - z[j][1]) + (z[j - 1][2] - z[j - 1][1]));
    const double epsBed = std::pow(tau, 1.5) / (kVonKarman * y1 * kRho15);
    // Without shear (no flow or EddyMult 0) k, epsilon and viscosity are 0.
    const double nuBed = epsBed > 0.0 ? kCmu * kBed * kBed / epsBed : 0.0;
    double height = 0.0;
    for (int k = 2; k <= znumber; ++k) {
      const double half = 0.25 * ((z[j][k] - z[j][k - 1]) + (z[j - 1][k] - z[j - 1][k - 1]));
      height += half;  // centre of cell k above the bed
      const double nuLinear = nuBed + (nuMean - nuBed) * (height - y1) / (0.3 * h - y1);
      const double nu = std::max(nuBed, std::min(nuMean, nuLinear));
      const double ke = kBed * (1.0 - 0.5 * (height - y1) / (h - y1));
      kinen[1][j][k] = ke;
      epsilon[1][j][k] = nu > 0.0 ? kCmu * ke * ke / nu : 0.0;
      height += half;
    }
  }
}

void spreadTurbulence() {
  for (int i = 2; i <= xnumber + 1; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        kinen[i][j][k] = kinen[1][j][k];
        epsilon[i][j][k] = epsilon[1][j][k];
        yvel[i][j][k] = 0.0;
        zvel[i][j][k] = 0.0;
      }
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) zvel[1][j][k] = 0.0;
}

void ghostStartValues() {
  double ***fields[] = {xvel, yvel, zvel, kinen, epsilon};
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      for (double ***a : fields) a[i][j][1] = 0.0;
      kinen[i][j][znumber + 1] = 0.0;
      epsilon[i][j][znumber + 1] = kTopEpsilon;
    }
  for (int i = 2; i <= xnumber; ++i)
    for (int k = 2; k <= znumber; ++k)
      for (double ***a : fields) {
        a[i][1][k] = 0.0;
        a[i][ynumber + 1][k] = 0.0;
      }
}

void startPressure() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) invAP[i][j][k] = 0.0;
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 1; k <= znumber + 1; ++k) Pres[i][j][k] = 0.0;
  if (FlagTFS != 1 && FlagTFS != 3) return;
  // Hydrostatic: 9810 times the depth of each cell centre below the top.
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      double depth = m_dist_z[i][j][znumber];
      for (int k = znumber; k >= 2; --k) {
        Pres[i][j][k] = kRhoG * depth;
        depth += m_dist_z[i][j][k] + m_dist_z[i][j][k - 1];
      }
    }
}

void singleJointGuess() {
  if (MBNo != 1) return;
  for (int i = MBSkjot[1] + 1; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber + 1; ++k) {
        xvel[i][j][k] = 0.1 * xvel[1][j][k];
        yvel[i][j][k] = xvel[i][j][k];
      }
  // The columns the side block is attached to; kept inside the arrays.
  const int c = std::abs(MBStart[1]);
  const int last = std::min(c + ynumber - 3, xnumber + 1);
  for (int i = std::max(c, 0); i <= last; ++i)
    for (int k = 2; k <= znumber + 1; ++k) yvel[i][ynumber][k] = 1.0;
}

void initialValueBoxes() {
  for (int n = 1; n <= MInitNo && n < static_cast<int>(std::size(MInit)); ++n) {
    const MInitRecord &b = MInit[n];
    const int i2 = std::min(b.i2, xnumber + 1), j2 = std::min(b.j2, ynumber + 1),
              k2 = std::min(b.k2, znumber + 1);
    for (int i = std::max(b.i1, 1); i <= i2; ++i)
      for (int j = std::max(b.j1, 1); j <= j2; ++j)
        for (int k = std::max(b.k1, 1); k <= k2; ++k) {
          xvel[i][j][k] = b.u;
          yvel[i][j][k] = b.v;
          zvel[i][j][k] = b.w;
        }
  }
}

void surfaceStartPressure() {
  if (InitPres <= 0.001) return;
  // One fixed top node serves as the reference level: node column
  // (znumber, 3) where the grid has it, else the outlet column (xnumber, 3).
  const int iRef = znumber <= xnumber + 1 ? znumber : xnumber;
  const double zRef = zval[iRef][3][znumber];
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double p = InitPres * kRho * kGravity * (zval[i][j][znumber] - zRef);
      for (int k = 2; k <= znumber; ++k) Pres[i][j][k] = p;
    }
}

void depthAveragedSlots() {
  if (Flag2Dim != 1) return;
  double ***means[] = {xvel, yvel, Pres, kinen, epsilon};
  double ***totals[] = {flow1, flow2};
  const double perCell = 1.0 / (znumber - 1);
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j) {
      for (double ***a : means) {
        double sum = 0.0;
        for (int k = 2; k <= znumber; ++k) sum += a[i][j][k];
        a[i][j][0] = sum * perCell;
      }
      for (double ***a : totals) {
        double sum = 0.0;
        for (int k = 2; k <= znumber; ++k) sum += a[i][j][k];
        a[i][j][0] = sum;
      }
      WallI[i][j][0] = WallI[i][j][2];
      WallJ[i][j][0] = WallJ[i][j][2];
    }
}
