// k-epsilon sources: production P = gama * V * S2 from the Gauss-theorem
// velocity gradients, the sink of k and the epsilon source and sink.
#include "flow3d/turbulence.h"

#include <cmath>

#include "flow3d/constants.h"
#include "flow3d/lazy_log.h"
#include "store/model.h"

namespace {

constexpr double kTiny = 1e-20;  // guards divisions by k and epsilon
constexpr double kEtaCap = 1e30; // largest strain ratio eta of the RNG model

// A neighbour column across one face: its velocity rows and its half width
// towards the face at the level in hand, m.
struct Neighbour {
  const double *u, *v, *w;
  double half;
};

// The rows of a column that production reads, taken once per column.
struct ColumnData {
  const double *u, *v, *w, *hx, *hy, *hz, *ax, *ay, *az, *gama;
  const double *vecX, *vecY;
  double *const *vecZ;
  double armap;
};

ColumnData columnData(int i, int j) {
  return {xvel[i][j],   yvel[i][j],   zvel[i][j],   m_dist_x[i][j], m_dist_y[i][j],
          m_dist_z[i][j], m_ar_x[i][j], m_ar_y[i][j], m_ar_z[i][j],  gama[i][j],
          m_vec_x[i][j], m_vec_y[i][j], m_vec_z[i][j], m_armap[i][j]};
}

// Column (a, b) as a neighbour at level k, with the given half width.
Neighbour neighbour(int a, int b, double half) {
  return {xvel[a][b], yvel[a][b], zvel[a][b], half};
}

// Difference of the linearly interpolated values on the high and low faces.
inline double faceDifference(double lo, double centre, double hi, double aLo, double aHi) {
  return aHi * hi - aLo * lo + (aLo - aHi) * centre;
}

// Production of k in level k of column c, kg/s * m2/s2, with the given plan neighbours.
inline double production(const ColumnData &c, int k, const Neighbour &iLo,
                         const Neighbour &iHi, const Neighbour &jLo, const Neighbour &jHi) {
  const double hx = c.hx[k], hy = c.hy[k], hz = c.hz[k];
  const double aiLo = hx / (hx + iLo.half), aiHi = hx / (hx + iHi.half);
  const double ajLo = hy / (hy + jLo.half), ajHi = hy / (hy + jHi.half);
  const double akLo = hz / (hz + c.hz[k - 1]);
  const double akHi = hz / (hz + c.hz[k + 1]);

  const double *const own[3] = {c.u, c.v, c.w};
  const double *const lo[2][3] = {{iLo.u, iLo.v, iLo.w}, {jLo.u, jLo.v, jLo.w}};
  const double *const hi[2][3] = {{iHi.u, iHi.v, iHi.w}, {jHi.u, jHi.v, jHi.w}};
  double di[3], dj[3], dk[3];
  for (int m = 0; m < 3; ++m) {
    const double *const v = own[m];
    const double centre = v[k];
    di[m] = faceDifference(lo[0][m][k], centre, hi[0][m][k], aiLo, aiHi);
    dj[m] = faceDifference(lo[1][m][k], centre, hi[1][m][k], ajLo, ajHi);
    dk[m] = faceDifference(v[k - 1], centre, v[k + 1], akLo, akHi);
  }

  // Area vectors of the high faces, m2.
  const double ax = c.ax[k], ay = c.ay[k], az = c.az[k];
  const double Ai[2] = {ax * c.vecX[0], ax * c.vecX[1]};
  const double Aj[2] = {ay * c.vecY[0], ay * c.vecY[1]};
  const double *nz = c.vecZ[k];
  const double Ak[3] = {az * nz[0], az * nz[1], az * nz[2]};

  // G[m][d]: volume times the derivative of component m along coordinate d, m3/s.
  double G[3][3];
  for (int m = 0; m < 3; ++m) {
    G[m][0] = Ai[0] * di[m] + Aj[0] * dj[m] + Ak[0] * dk[m];
    G[m][1] = Ai[1] * di[m] + Aj[1] * dj[m] + Ak[1] * dk[m];
    G[m][2] = Ak[2] * dk[m];
  }
  const double sxy = G[1][0] + G[0][1], sxz = G[2][0] + G[0][2], syz = G[2][1] + G[1][2];
  const double Q = 2.0 * (G[0][0] * G[0][0] + G[1][1] * G[1][1] + G[2][2] * G[2][2]) +
                   sxy * sxy + sxz * sxz + syz * syz;
  const double V = 2.0 * c.armap * hz;
  return Q * c.gama[k] / V;
}

bool innerColumn(int i, int j) { return i >= 2 && i <= xnumber && j >= 2 && j <= ynumber; }

// Production at the cells on both sides of the multi-block joints: the main-block
// cell takes the joined cell as its j neighbour, the joined cell the main-block
// cell as its low i neighbour.
void jointProduction() {
  for (int i = 2; i <= xnumber; ++i) {
    for (int side = 0; side < 2; ++side) {
      const int *map = side == 0 ? Pj1MultiBlock[i] : Pj2MultiBlock[i];
      const int c = map[0], a = map[1];
      if (c == 0 || !innerColumn(c, a)) continue;
      const int j = side == 0 ? 2 : ynumber;
      const ColumnData mainColumn = columnData(i, j), joinedColumn = columnData(c, a);
      for (int k = 2; k <= znumber; ++k) {
        const Neighbour joined = neighbour(c, a, m_dist_x[c][a][k]);
        const Neighbour iLo = neighbour(i - 1, j, m_dist_x[i - 1][j][k]);
        const Neighbour iHi = neighbour(i + 1, j, m_dist_x[i + 1][j][k]);
        const Neighbour jLo = side == 0 ? joined : neighbour(i, j - 1, m_dist_y[i][j - 1][k]);
        const Neighbour jHi = side == 0 ? neighbour(i, j + 1, m_dist_y[i][j + 1][k]) : joined;
        source[i][j][k] = production(mainColumn, k, iLo, iHi, jLo, jHi);

        source[c][a][k] = production(joinedColumn, k, neighbour(i, j, m_dist_y[i][j][k]),
                                     neighbour(c + 1, a, m_dist_x[c + 1][a][k]),
                                     neighbour(c, a - 1, m_dist_y[c][a - 1][k]),
                                     neighbour(c, a + 1, m_dist_y[c][a + 1][k]));
      }
    }
  }
  // The cross-section in front of a joint takes the production of the one before it.
  for (int n = 1; n <= MBNo && n < 10; ++n) {
    const int s = MBSkjot[n];
    if (s < 2 || s > xnumber) continue;
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) source[s][j][k] = source[s - 1][j][k];
  }
}

}  // namespace

void turbulence() {
  if (TurbulenceModel >= 2) return;
  if (Equation != 5 && Equation != 6) {
    LazyLog log;
    log.write("Error in turbulence calc., Equation = %d\n", Equation);
    log.fatal(kExitInternal);
  }

  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const ColumnData c = columnData(i, j);
      const double *hiLo = m_dist_x[i - 1][j], *hiHi = m_dist_x[i + 1][j];
      const double *hjLo = m_dist_y[i][j - 1], *hjHi = m_dist_y[i][j + 1];
      Neighbour iLo = neighbour(i - 1, j, 0.0), iHi = neighbour(i + 1, j, 0.0);
      Neighbour jLo = neighbour(i, j - 1, 0.0), jHi = neighbour(i, j + 1, 0.0);
      double *out = source[i][j];
      for (int k = 2; k <= znumber; ++k) {
        iLo.half = hiLo[k], iHi.half = hiHi[k], jLo.half = hjLo[k], jHi.half = hjHi[k];
        out[k] = production(c, k, iLo, iHi, jLo, jHi);
      }
    }
  if (MBNo > 0) jointProduction();

  for (int i = 2; i <= xnumber; ++i) {
    for (int j = 2; j <= ynumber; ++j) {
      const double area2 = 2.0 * m_armap[i][j];
      for (int k = 2; k <= znumber; ++k) {
        const double V = area2 * m_dist_z[i][j][k];
        const double ke = kinen[i][j][k], eps = epsilon[i][j][k];
        const double epsOverK = eps / (ke + kTiny);
        double &src = source[i][j][k];
        if (Equation == 5) {
          // Dissipation, implicit in k; the RNG production carries 1/sigma of k.
          wap[i][j][k] = kRhoWater * V * epsOverK;
          if (TurbulenceModel == 1) src *= kSigmaRng;
        } else if (TurbulenceModel == 0) {
          // gama of epsilon holds 1/sigma_eps; 1.3 gives back the full viscosity.
          wap[i][j][k] = kRhoWater * kC2 * V * epsOverK;
          src = kC1 * src * kSigmaEps * epsOverK;
        } else if (TurbulenceModel == 1) {
          const double S = std::sqrt(src / (V * gama[i][j][k]));  // strain rate, 1/s
          double eta = S * ke / (eps + kTiny);
          if (!(eta < kEtaCap)) eta = kEtaCap;  // overflow or not a number
          const double eta3 = eta * eta * eta;
          const double c2 =
              kC2Rng + kCmuRng * eta3 * (1.0 - eta / kEta0Rng) / (1.0 + kBetaRng * eta3);
          wap[i][j][k] = c2 * kRhoWater * V * epsOverK;
          src = kC1Rng * src * kSigmaRng * epsOverK;
        }
      }
    }
  }
}
