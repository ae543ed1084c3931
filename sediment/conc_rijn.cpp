// Letter R: van Rijn's reference concentration at the level a = blevel (half
// the bed-cell height), with the direction-dependent bed-slope factor, the
// bedform height of the transient bed and the Rouse correction as options.
#include <algorithm>
#include <cmath>

#include "sediment/bed_concentration.h"
#include "sediment/sediment_constants.h"
#include "sediment/water_column.h"
#include "store/model.h"

namespace {

// Slope factor K on the critical shear of column (i, j): the flow direction
// against the horizontal part of the bed normal decides between the down-slope
// (0.78) and up-slope (1.23) weights. At least 0.2.
double slopeFactor(int i, int j) {
  const double *n = m_vec_z[i][j][1];
  const double u = xvel[i][j][2], v = yvel[i][j][2];
  const double cosb =
      (n[0] * u + n[1] * v) / (std::sqrt((n[0] * n[0] + n[1] * n[1]) * (u * u + v * v)) + 1e-20);
  const double g = 0.5 * (1.0 + cosb);
  const double f = 1.23 * (1.0 - g) + 0.78 * g;
  // The slope angle of the end columns is that of the inner column beside them.
  const int is = i == 1 ? 2 : i == xnumber + 1 ? xnumber : i;
  const double alpha = std::acos(std::clamp(m_vec_z[is][j][1][2], -1.0, 1.0));
  const double ca = std::cos(alpha), ta = std::tan(alpha);
  const double A = -f * std::sin(alpha) * cosb;
  // Steeper than the friction angle allows: the radicand counts as 0.
  const double radicand = std::max(A * A + ca * ca * (1.0 - f * f * ta * ta), 0.0);
  return std::max(A + std::sqrt(radicand), 0.2);
}

// Bedform height of the transient bed at transport stage T (m), at most half
// the two bed layers' thickness.
double bedformHeight(int i, int j, double T, double H) {
  if (T > 25.0) return 0.0;
  double d50 = 0.0;
  for (int n = 1; n <= lnumber; ++n) d50 += gsize[n] * bedgrain[n][i][j];
  const double delta =
      0.11 * 0.5 * H * std::pow(d50 / H, 0.3) * (1.0 - std::exp(-0.5 * T)) * (25.0 - T);
  return std::min(delta, 0.5 * (bedgrain[0][i][j] + BedGrainOriginal[0][i][j]));
}

}  // namespace

void concRijn() {
  const double s1 = density - 1.0;
  for (int l = 1; l <= lnumber; ++l) {
    const double d = gsize[l];
    const double dstar = d * std::pow(s1 * kGravity / (kNuWater * kNuWater), 0.3333);
    const double dstarPow = std::pow(dstar, ConcFormDstar);
    for (int i = 1; i <= xnumber + 1; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        const double tau = bedshear[i][j];
        double tauc = d * s1 * shieldscoeff * kUnitWeight;
        if (FlagBedslopeCorrection == 1) tauc *= slopeFactor(i, j);
        tauc += 1e-20;
        const double H = 2.0 * halfDepth(i, j);
        double c = 0.0;
        // A column without depth carries nothing.
        if (tau - tauc > 1e-6 && OBlok[i][j][2] == 1 && H > 0.0 && blevel[i][j] > 0.0) {
          const double T = (tau - tauc) / tauc;
          c = ConcFormCoeff * d * std::pow(T, ConcFormTstar) / (dstarPow * blevel[i][j]);
          const double delta = TSCbedforms == 1 ? bedformHeight(i, j, T, H) : 0.0;
          if (TSCbedrouse == 1) {
            const double ks = std::max({delta, Xks[i][j], 0.01 * H});
            const double a = m_dist_z[i][j][2] - ks;
            if (a > 1e-5) {
              const double Z = 2.5 * fallvelo[l] / std::sqrt(0.3 * kinen[i][j][2] + 1e-20);
              const double F = std::pow((H - a) / a * ks / (H - ks), Z);
              c *= std::clamp(F, 1e-4, 1.0);
            }
          }
        }
        conc[l][i][j][0] = std::min(c, MaxBedConc);
      }
  }
}
