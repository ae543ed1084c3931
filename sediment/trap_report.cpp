// Sediment balance of one size: upwind fluxes through the boundary faces
// (m3/s of sediment, reported in kg/s as density x 1000 times them) against
// the deposition in the bed cells.
#include "sediment/trap_report.h"

#include <cmath>

#include "sediment/bed_exchange.h"
#include "store/model.h"

namespace {

// Volume flux F (m3/s of water) times the concentration of the upwind cell.
inline double upwind(double F, double low, double high) { return F * (F > 0.0 ? low : high); }

}  // namespace

SizeBalance sizeBalance(int l) {
  const int X = xnumber, Y = ynumber, Z = znumber;
  const bool joints = MBNo != 0;
  double ***c = conc[l];
  SizeBalance b{};
  for (int j = 2; j <= Y; ++j)
    for (int k = 2; k <= Z; ++k) {
      b.I1 += upwind(0.001 * flow1[1][j][k], c[1][j][k], c[2][j][k]);
      b.I2 += upwind(0.001 * flow1[X][j][k], c[X][j][k], c[X + 1][j][k]);
    }
  for (int i = 2; i <= X; ++i) {
    const bool side1 = joints && Pj1MultiBlock[i][0] != 0, side2 = joints && Pj2MultiBlock[i][0] != 0;
    for (int k = 2; k <= Z; ++k) {
      if (!side1) b.J1 += upwind(0.001 * flow2[i][1][k], c[i][1][k], c[i][2][k]);
      if (!side2) b.J2 += upwind(0.001 * flow2[i][Y][k], c[i][Y][k], c[i][Y + 1][k]);
    }
  }
  if (joints) {
    // What leaves the main block at its joint cross-sections, and the joint
    // sources as the last solve left them.
    for (int n = 1; n <= MBNo; ++n) {
      const int s = MBSkjot[n];
      if (s < 1 || s > X) continue;
      for (int j = 2; j <= Y; ++j)
        for (int k = 2; k <= Z; ++k) {
          const double F = 0.001 * flow1[s][j][k];
          if (F > 0.0) b.I2 += F * c[s][j][k];
        }
    }
    // The joint sources of this size come in: they count against the outflow.
    b.I2 -= jointSourceTotal(l);
  }
  for (int i = 2; i <= X; ++i)
    for (int j = 2; j <= Y; ++j)
      if (OBlok[i][j][2] == 1) b.trapped += bedExchange(l, i, j, true).dep;
  const double toMass = density * 1000.0;
  b.I1 *= toMass;
  b.I2 *= toMass;
  b.J1 *= toMass;
  b.J2 *= toMass;
  b.trapped *= toMass;
  const double incoming = std::fmax(b.I1, 0.0) + std::fmax(-b.I2, 0.0) + std::fmax(-b.J2, 0.0) +
                          std::fmax(b.J1, 0.0);
  b.resid = std::fabs(b.I1 - b.I2 - b.J2 + b.J1 - b.trapped) / (incoming + 1e-20);
  b.counts = incoming > 1e-30;
  return b;
}

void cellContinuity(FILE *log, int l, const SizeBalance &b) {
  double ***c = conc[l];
  double sum = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 3; k <= znumber; ++k) {
        const double v = c[i][j][k];
        const double d = at[l][i][j][k] * c[i][j][k + 1] + ab[l][i][j][k] * c[i][j][k - 1] +
                         an[i][j][k] * c[i][j + 1][k] + as[i][j][k] * c[i][j - 1][k] +
                         aw[i][j][k] * c[i + 1][j][k] + ae[i][j][k] * c[i - 1][j][k] -
                         v * (an[i][j - 1][k] + as[i][j + 1][k] + ae[i + 1][j][k] +
                              aw[i - 1][j][k] + ab[l][i][j][k + 1] + at[l][i][j][k - 1]);
        if (std::fabs(d) > 0.001)
          std::fprintf(log, " Error in continuity, i,j,k,l,conc,defect = %d %d %d %d %g %g\n", i,
                       j, k, l, v, d);
        sum += d;
      }
  sum *= density * 1000.0;
  if (std::fabs(sum) / (std::fabs(b.I1) + std::fabs(b.J1) + std::fabs(b.trapped) + 1e-20) > 0.01)
    std::fprintf(log, "Warning, global continuity defect = %g kg/s\n", sum);
}
