// Wall laws u/u* = ln(30 y/ks)/kappa' for Equation 1, 2, 3 (u, v, w), 5 (k) and
// 6 (epsilon), written into wap and source of the cells with Wall set.
#include "flow3d/wall_laws.h"

#include <cmath>
#include <cstdlib>

#include "flow3d/constants.h"
#include "flow3d/lazy_log.h"
#include "store/model.h"

namespace {

constexpr double kMinK = 1e-9;           // m2/s2: floor of k in wallall
constexpr double kLogFloor = 0.01;       // floor of ln(30 y/ks)
constexpr double kLogFloorMomentum = 1.0;// floor of ln(30 y/ks), momentum in wall
constexpr double kMinWallDistance = 1e-10;  // m: below it the nearest-wall law stops
constexpr double kNoWall = 1000.0;       // m: distance of a direction without wall
constexpr double kSameDistance = 0.0001; // relative tolerance of the wall direction

// Constants of the model in use, formed once per call.
struct WallConstants {
  double cmu075;     // C_mu^0.75
  double rhoCmu075;  // 1000 C_mu^0.75, kg/m3
  double rhoSqrtCmu; // 1000 sqrt(C_mu), kg/m3
};

WallConstants wallConstants() {
  const double cmu = TurbulenceModel == 1 ? kCmuRng : kCmu;
  const double c075 = std::pow(cmu, 0.75);
  return {c075, kRhoWater * c075, kRhoWater * std::sqrt(cmu)};
}

// Log factor ln(30 y/ks) raised to the floor; a roughness that is not
// positive (or not a number) is taken as the smallest roughness.
double logFactor(double y, double ks, double floor) {
  if (!(ks > kMinLength)) ks = kMinLength;
  const double L = std::log(kLogLawB * y / ks);
  return L > floor ? L : floor;
}

// kappa reduced by the sediment concentration of the cell.
double dampedKappa(int i, int j, int k) { return Xkappa / (1.0 + 2.5 * conc[0][i][j][k]); }

// A wall face of a cell: area (m2) and unit normal.
struct Face {
  double area;
  double n[3];
};

// The face of the i (d = 0), j (1) or k (2) wall of cell (i, j, k).
Face wallFace(int d, int i, int j, int k) {
  if (d == 0) {
    const int f = WallI[i][j][k] > 0 ? i - 1 : i;
    return {m_ar_x[f][j][k], {m_vec_x[f][j][0], m_vec_x[f][j][1], 0.0}};
  }
  if (d == 1) {
    const int f = WallJ[i][j][k] > 0 ? j - 1 : j;
    return {m_ar_y[i][f][k], {m_vec_y[i][f][0], m_vec_y[i][f][1], 0.0}};
  }
  const int f = WallK[i][j][k] > 0 ? k - 1 : k;
  const double *n = m_vec_z[i][j][f];
  return {m_ar_z[i][j][f], {n[0], n[1], n[2]}};
}

// Friction on the velocity component tangential to a face, coefficient T (kg/s):
// wap removes T u_c, source gives back the normal part.
void addFriction(int i, int j, int k, const Face &face, double T, bool assign) {
  const double un = xvel[i][j][k] * face.n[0] + yvel[i][j][k] * face.n[1] +
                    zvel[i][j][k] * face.n[2];
  const double s = un * T * face.n[Equation - 1];
  if (assign) {
    wap[i][j][k] = T;
    source[i][j][k] = s;
  } else {
    wap[i][j][k] += T;
    source[i][j][k] += s;
  }
}

bool wallEquation() {
  return (Equation >= 1 && Equation <= 3) || Equation == 5 || Equation == 6;
}

}  // namespace

void wallall() {
  if (!wallEquation()) fatalUnlogged("wallall: no wall law for this equation", kExitInternal);
  const WallConstants wc = wallConstants();
  for (int i = 2; i <= xnumber; ++i) {
    for (int j = 2; j <= ynumber; ++j) {
      for (int k = 2; k <= znumber; ++k) {
        if (Wall[i][j][k] == 0) continue;
        wap[i][j][k] = 0.0;
        source[i][j][k] = 0.0;
        const double kw = kinen[i][j][k] > kMinK ? kinen[i][j][k] : kMinK;
        const double sqrtK = std::sqrt(kw);
        const double q = std::sqrt(kw * wc.rhoSqrtCmu);  // wall shear term
        const double V = 2.0 * m_armap[i][j] * m_dist_z[i][j][k];
        const double U2 = xvel[i][j][k] * xvel[i][j][k] + yvel[i][j][k] * yvel[i][j][k] +
                          zvel[i][j][k] * zvel[i][j][k];
        const int has[3] = {WallI[i][j][k], WallJ[i][j][k], WallK[i][j][k]};
        const double y[3] = {m_dist_x[i][j][k], m_dist_y[i][j][k], m_dist_z[i][j][k]};
        for (int d = 0; d < 3; ++d) {
          if (has[d] == 0) continue;
          const bool bed = d == 2 && (k == 2 || has[2] == 1);
          const double ks = bed ? Xks[i][j] : XksWall;
          const double kappa = bed ? dampedKappa(i, j, k) : Xkappa;
          const double L = logFactor(y[d], ks, kLogFloor);
          if (Equation == 5) {
            const double E = L / kappa;
            wap[i][j][k] += wc.rhoCmu075 * sqrtK * E / y[d] * V;
            source[i][j][k] += kSqrtRho * q / E * U2 / y[d] * V;
          } else if (Equation == 6) {
            const double kappa2 = d == 2 && k == 2 ? dampedKappa(i, j, k) : Xkappa;
            wap[i][j][k] += kFix;
            source[i][j][k] += kFix * wc.cmu075 * kw * sqrtK / (kappa2 * y[d]);
          } else {
            const Face face = wallFace(d, i, j, k);
            addFriction(i, j, k, face, kSqrtRho * q * kappa * face.area / L, false);
          }
        }
      }
    }
  }
}

void wall() {
  if (!wallEquation()) {
    LazyLog log;
    log.write("Error in wall, Equation = %d\n", Equation);
    log.fatal(kExitInternal);
  }
  const WallConstants wc = wallConstants();
  for (int i = 2; i <= xnumber; ++i) {
    for (int j = 2; j <= ynumber; ++j) {
      for (int k = 2; k <= znumber; ++k) {
        if (Wall[i][j][k] == 0) continue;
        const double dx = WallI[i][j][k] != 0 ? m_dist_x[i][j][k] : kNoWall;
        const double dy = WallJ[i][j][k] != 0 ? m_dist_y[i][j][k] : kNoWall;
        const double dz = WallK[i][j][k] != 0 ? m_dist_z[i][j][k] : kNoWall;
        double d = dx < dy ? dx : dy;
        d = d < dz ? d : dz;
        if (d < kMinWallDistance) {
          LazyLog log;
          log.write("Error, too small Mdist in wall\n");
          if (Equation == 5) log.write("Mdist(%d,%d,%d,%d) = %e\n", i, j, k, Equation, d);
          log.fatal(kExitInternal);
        }

        // Roughness and kappa of the bed whenever the cell lies on it.
        const bool bed = k == 2 || WallK[i][j][k] == 1;
        const double ks = bed ? Xks[i][j] : XksWall;
        const double kappa = bed ? dampedKappa(i, j, k) : Xkappa;
        // k is taken as it is; only a negative value (second-order upwind can
        // give one) counts as 0, so that the roots stay numbers.
        const double ke = kinen[i][j][k] > 0.0 ? kinen[i][j][k] : 0.0;
        const double q = std::sqrt(ke * wc.rhoSqrtCmu);
        const double V = 2.0 * m_armap[i][j] * m_dist_z[i][j][k];

        if (Equation == 5) {
          const double U2 = xvel[i][j][k] * xvel[i][j][k] + yvel[i][j][k] * yvel[i][j][k] +
                            zvel[i][j][k] * zvel[i][j][k];
          const double L = logFactor(d, ks, kLogFloor);
          const double E = L / kappa;
          wap[i][j][k] = wc.rhoCmu075 * std::sqrt(ke) * E / d * V;
          source[i][j][k] = kSqrtRho * q * kappa / L * U2 / d * V;
        } else if (Equation == 6) {
          const double kappa2 = k == 2 ? dampedKappa(i, j, k) : Xkappa;
          wap[i][j][k] = kFix;
          source[i][j][k] = kFix * wc.cmu075 * ke * std::sqrt(ke) / (kappa2 * d);
        } else {
          const int dir = std::fabs((d - dx) / d) < kSameDistance   ? 0
                          : std::fabs((d - dy) / d) < kSameDistance ? 1
                                                                     : 2;
          const Face face = wallFace(dir, i, j, k);
          const double L = logFactor(d, ks, kLogFloorMomentum);
          addFriction(i, j, k, face, kSqrtRho * q * kappa * face.area / L, true);
        }
      }
    }
  }
}
