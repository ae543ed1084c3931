// Porous bed layer. Each inner column holds four levels LevPorosBed (m, bottom
// to top) and the porosities PorosityBed at them. Cells whose top face lies
// below the top level get a drag 3000 (1 - n)/n^3 V |U|/D, the uppermost of them
// a wall friction; k is fixed inside the layer and epsilon in all of it.
#include "flow3d/porous_bed.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "flow3d/constants.h"
#include "flow3d/lazy_log.h"
#include "store/model.h"
#include "store/scanner.h"

namespace {

constexpr const char *kPorosityFile = "porosity";
constexpr double kMinK = 1e-9;            // m2/s2: floor of k
constexpr double kShearK = 300.0;         // 1000 sqrt(C_mu), kg/m3: squared wall shear term per k
constexpr double kDissipK = 164.3;        // 1000 C_mu^0.75, kg/m3: wall dissipation
constexpr double kEpsK = 0.1643168;       // C_mu^0.75: epsilon = 0.1643168 k^1.5/(kappa dz)
constexpr double kInnerK = 0.02;          // m2/s2: k inside the layer
constexpr double kDrag = 3000.0;          // drag factor of the solid fraction, kg/m3
constexpr double kPorosityGuard = 1e-7;   // keeps (1 - n)/n^3 finite
constexpr double kLevelGuard = 1e-6;      // m: in the porosity interpolation
constexpr double kRoughLevel1 = 0.33;     // levels 1 and 2 of a rough-bed layer, parts of ks
constexpr double kRoughLevel2 = 0.67;
constexpr double kTopLogFloor = 1.0;      // floor of the log factor of the top porous cell

// Levels (m) of the horizontal face k of column (i, j): the mean of its corner nodes.
double faceLevel(int i, int j, int k) {
  return 0.25 * (zval[i][j][k] + zval[i][j - 1][k] + zval[i - 1][j][k] + zval[i - 1][j - 1][k]);
}

// Every inner column at the bed level of its node with porosity 1, then the
// records of "porosity": "P i j" four levels, four porosities.
void readLayer(FILE *file, LazyLog &log) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int n = 0; n < 4; ++n) {
        LevPorosBed[i][j][n] = zval[i][j][1];
        PorosityBed[i][j][n] = 1.0;
      }

  // At most 20 characters per column are scanned.
  Scanner scan(file, 20L * xnumber * ynumber - 1);
  for (int c = scan.next(); c != EOF; c = scan.next()) {
    if (c != 'P') continue;
    int i = 0, j = 0;
    if (!scan.readInt(i) || !scan.readInt(j)) continue;
    if (i < 2 || i > xnumber || j < 2 || j > ynumber) continue;
    for (int n = 0; n < 4; ++n) scan.readDouble(LevPorosBed[i][j][n]);
    for (int n = 0; n < 4; ++n) {
      double &p = PorosityBed[i][j][n];
      scan.readDouble(p);
      if (p < 0.0 || p > 1.0) log.write("Error, PorosityBed(%d,%d,%d)=%lf\n", i, j, n, p);
      if (!(p > MinPorosity)) p = MinPorosity;
    }
  }
}

// A bed roughness above the bed-cell height is cut to it; when the layer is
// thinner than the roughness, the roughness becomes the layer. Then the checks.
void shapeLayer(LazyLog &log) {
  for (int i = 2; i <= xnumber; ++i) {
    for (int j = 2; j <= ynumber; ++j) {
      double *lev = LevPorosBed[i][j];
      double *por = PorosityBed[i][j];
      const double ks = Xks[i][j];
      if (ks > 2.0 * blevel[i][j]) {
        Xks[i][j] = 2.0 * blevel[i][j];
        if (lev[3] - lev[0] < ks) {
          lev[1] = lev[0] + kRoughLevel1 * ks;
          lev[2] = lev[0] + kRoughLevel2 * ks;
          lev[3] = lev[0] + ks;
          por[0] = MinPorosity;
          por[1] = RoughPoros1;
          por[2] = RoughPoros2;
        }
      }
      for (int n = 1; n < 4; ++n) {
        if (!(lev[n] >= lev[n - 1])) {  // a level that is not a number fails too
          log.write("Error in levels of porosity, i,j,k=%d %d %d\n", i, j, n);
          log.write("Values : %e < %e\n", lev[n], lev[n - 1]);
          log.fatal(kExitFile);
        }
      }
      for (int n = 1; n < 4; ++n) {
        if (por[n] < por[n - 1]) {
          log.write("Warning,  in porosity values, i,j,k=%d %d %d\n", i, j, n);
          log.write("Values : %e < %e\n", por[n], por[n - 1]);
        }
      }
    }
  }
}

// Transient sediment runs: the layer lies at and below the mean bed of the
// column, one bed-cell half height per level.
void layerFromBed() {
  for (int i = 2; i <= xnumber; ++i) {
    for (int j = 2; j <= ynumber; ++j) {
      double *lev = LevPorosBed[i][j];
      double *por = PorosityBed[i][j];
      lev[3] = 0.25 * (zval[i][j - 1][0] + zval[i - 1][j][0] + zval[i][j][0] +
                       zval[i - 1][j - 1][0]);
      for (int n = 2; n >= 0; --n) lev[n] = lev[n + 1] - blevel[i][j];
      por[3] = 1.0;
      por[2] = RoughPoros2;
      por[1] = RoughPoros1;
      por[0] = MinPorosity;
    }
  }
}

// Porosity at level z of a cell inside the layer, and the index s of the
// first level above z (0 below the layer).
double porosityAt(const double *lev, const double *por, double z, int &s) {
  if (z < lev[0]) {
    s = 0;
    return MinPorosity;
  }
  s = 1;
  while (s < 3 && !(z < lev[s])) ++s;
  const double w = (z - lev[s]) / ((lev[s - 1] - lev[s]) + kLevelGuard);
  const double n = w * por[s - 1] + (1.0 - w) * por[s];
  return n > MinPorosity ? n : MinPorosity;  // also when n is not a number
}

// Pore size D (m) of cell k by DiamPoros; s as porosityAt gives it.
double poreSize(int i, int j, int k, int s, const double *lev) {
  const double span = lev[s] - lev[0];  // m: from the layer bottom to level s
  double D;
  switch (DiamPoros) {
    case 0: D = std::max(Xks[i][j], span); break;
    case 1: D = std::max(Xks[i][j], kRoughLevel1 * span); break;
    case 2: D = 2.0 * blevel[i][j]; break;
    case 3: D = std::max(blevel[i][j], span); break;
    case 4: {
      D = m_dist_z[i][j][k];  // height of the cell centre above the bed cell
      for (int m = 3; m < k; ++m) D += 2.0 * m_dist_z[i][j][m];
      break;
    }
    default: D = Xks[i][j]; break;
  }
  return D > kMinLength ? D : kMinLength;  // also when D is not a number
}

// Momentum (Equation 1..3) and k (5) terms of column (i, j), walked from the
// top. The first porous cell met is the uppermost one, unless the top cell of
// the grid is porous; the porous cells below it are inside the layer.
void columnTerms(int i, int j, double topLog) {
  const double *lev = LevPorosBed[i][j];
  const double *por = PorosityBed[i][j];
  const double top = lev[3];
  bool upperSeen = faceLevel(i, j, znumber) < top;
  for (int k = znumber; k >= 2; --k) {
    const double zt = faceLevel(i, j, k);
    if (!(zt < top)) continue;
    const double V = 2.0 * m_armap[i][j] * m_dist_z[i][j][k];
    if (!upperSeen) {
      upperSeen = true;
      const double ke = kinen[i][j][k];
      const double kw = ke > kMinK ? ke : kMinK;
      const double shear = kSqrtRho * std::sqrt(kShearK * kw);  // kg/m3 * m/s
      if (Equation == 5) {
        const double dz = zt - faceLevel(i, j, k - 1);
        const double E = topLog / Xkappa;
        const double U2 = xvel[i][j][k] * xvel[i][j][k] + yvel[i][j][k] * yvel[i][j][k] +
                          zvel[i][j][k] * zvel[i][j][k];
        wap[i][j][k] += kDissipK * std::sqrt(kw) * E / dz * V;
        source[i][j][k] += shear / E * U2 / dz * V;
      } else {
        wap[i][j][k] += shear * Xkappa * m_armap[i][j] / topLog;
      }
      continue;
    }
    if (Equation == 5) {
      wap[i][j][k] += kFix;
      source[i][j][k] += kFix * kInnerK;
      continue;
    }
    int s = 0;
    const double np = porosityAt(lev, por, zt, s);
    const double D = poreSize(i, j, k, s, lev);
    const double F = (1.0 - np) / (np * np * np + kPorosityGuard);
    double ***const vel = Equation == 1 ? xvel : Equation == 2 ? yvel : zvel;
    const double U = vel[i][j][k];
    const double G = std::fabs(kDrag * F * V * U / D);
    wap[i][j][k] += RelaxPorosity * G;
    source[i][j][k] += U * G * (RelaxPorosity - 1.0);
  }
}

// Epsilon fixed in every cell whose top face is not above the layer.
void columnEpsilon(int i, int j) {
  const double top = LevPorosBed[i][j][3];
  for (int k = 2; k <= znumber; ++k) {
    const double zt = faceLevel(i, j, k);
    if (!(zt <= top)) continue;
    const double dz = zt - faceLevel(i, j, k - 1);
    const double kw = kinen[i][j][k] > kMinK ? kinen[i][j][k] : kMinK;
    wap[i][j][k] += kFix;
    source[i][j][k] += kFix * kEpsK * kw * std::sqrt(kw) / (Xkappa * dz);
  }
}

}  // namespace

void extra_source() {
  const bool momentum = Equation >= 1 && Equation <= 3;
  if (!momentum && Equation != 5 && Equation != 6) return;

  LazyLog log;
  if (FlagBedPoros != 1) {
    log.write("Error, bed porosity attempted calcualted when\n");
    log.write("F 7 data set not marked by P\n");
    log.fatal(kExitPorosOption);
  }

  FILE *file = FlagInitPoros == 0 ? std::fopen(kPorosityFile, "r") : nullptr;
  if (file != nullptr) {
    FlagInitPoros = 1;
    readLayer(file, log);
    std::fclose(file);
    log.write("Have read porosity file\n");
    shapeLayer(log);
  } else {
    // Every run needs the file once, transient sediment runs too: the process
    // ends at the first call, before any equation has been solved.
    if (FlagInitPoros == 0) {
      log.write("Error, cannot open file 'porosity' ");
      log.fatal(kExitResultSize);
    }
    if (FlagTSC == 1 && Equation == 1) layerFromBed();
  }

  // Log factor of the uppermost porous cell: ln(30 y/ks) with y = ks = its height.
  const double topLog = std::max(std::log(kLogLawB), kTopLogFloor);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      if (Equation == 6)
        columnEpsilon(i, j);
      else
        columnTerms(i, j, topLog);
    }
}
