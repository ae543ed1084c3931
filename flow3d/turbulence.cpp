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

// A neighbour across one face: its column and its half width towards the face, m.
struct Neighbour {
  int i, j;
  double half;
};

// Difference of the linearly interpolated values on the high and low faces.
inline double faceDifference(double lo, double centre, double hi, double aLo, double aHi) {
  return aHi * hi - aLo * lo + (aLo - aHi) * centre;
}

// Production of k in cell (i, j, k), kg/s * m2/s2, with the given plan neighbours.
double production(int i, int j, int k, Neighbour iLo, Neighbour iHi, Neighbour jLo,
                  Neighbour jHi) {
  const double hx = m_dist_x[i][j][k], hy = m_dist_y[i][j][k], hz = m_dist_z[i][j][k];
  const double aiLo = hx / (hx + iLo.half), aiHi = hx / (hx + iHi.half);
  const double ajLo = hy / (hy + jLo.half), ajHi = hy / (hy + jHi.half);
  const double akLo = hz / (hz + m_dist_z[i][j][k - 1]);
  const double akHi = hz / (hz + m_dist_z[i][j][k + 1]);

  double ***const vel[3] = {xvel, yvel, zvel};
  double di[3], dj[3], dk[3];
  for (int c = 0; c < 3; ++c) {
    double ***const v = vel[c];
    const double centre = v[i][j][k];
    di[c] = faceDifference(v[iLo.i][iLo.j][k], centre, v[iHi.i][iHi.j][k], aiLo, aiHi);
    dj[c] = faceDifference(v[jLo.i][jLo.j][k], centre, v[jHi.i][jHi.j][k], ajLo, ajHi);
    dk[c] = faceDifference(v[i][j][k - 1], centre, v[i][j][k + 1], akLo, akHi);
  }

  // Area vectors of the high faces, m2.
  const double ax = m_ar_x[i][j][k], ay = m_ar_y[i][j][k], az = m_ar_z[i][j][k];
  const double Ai[2] = {ax * m_vec_x[i][j][0], ax * m_vec_x[i][j][1]};
  const double Aj[2] = {ay * m_vec_y[i][j][0], ay * m_vec_y[i][j][1]};
  const double *nz = m_vec_z[i][j][k];
  const double Ak[3] = {az * nz[0], az * nz[1], az * nz[2]};

  // G[c][d]: volume times the derivative of component c along coordinate d, m3/s.
  double G[3][3];
  for (int c = 0; c < 3; ++c) {
    G[c][0] = Ai[0] * di[c] + Aj[0] * dj[c] + Ak[0] * dk[c];
    G[c][1] = Ai[1] * di[c] + Aj[1] * dj[c] + Ak[1] * dk[c];
    G[c][2] = Ak[2] * dk[c];
  }
  const double sxy = G[1][0] + G[0][1], sxz = G[2][0] + G[0][2], syz = G[2][1] + G[1][2];
  const double Q = 2.0 * (G[0][0] * G[0][0] + G[1][1] * G[1][1] + G[2][2] * G[2][2]) +
                   sxy * sxy + sxz * sxz + syz * syz;
  const double V = 2.0 * m_armap[i][j] * hz;
  return Q * gama[i][j][k] / V;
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
      for (int k = 2; k <= znumber; ++k) {
        const Neighbour joined{c, a, m_dist_x[c][a][k]};
        const Neighbour iLo{i - 1, j, m_dist_x[i - 1][j][k]};
        const Neighbour iHi{i + 1, j, m_dist_x[i + 1][j][k]};
        const Neighbour jLo = side == 0 ? joined : Neighbour{i, j - 1, m_dist_y[i][j - 1][k]};
        const Neighbour jHi = side == 0 ? Neighbour{i, j + 1, m_dist_y[i][j + 1][k]} : joined;
        source[i][j][k] = production(i, j, k, iLo, iHi, jLo, jHi);

        const Neighbour main{i, j, m_dist_y[i][j][k]};
        source[c][a][k] = production(c, a, k, main, {c + 1, a, m_dist_x[c + 1][a][k]},
                                     {c, a - 1, m_dist_y[c][a - 1][k]},
                                     {c, a + 1, m_dist_y[c][a + 1][k]});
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
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k)
        source[i][j][k] = production(i, j, k, {i - 1, j, m_dist_x[i - 1][j][k]},
                                     {i + 1, j, m_dist_x[i + 1][j][k]},
                                     {i, j - 1, m_dist_y[i][j - 1][k]},
                                     {i, j + 1, m_dist_y[i][j + 1][k]});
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
