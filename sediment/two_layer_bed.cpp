// Layer update: the bed volume of size l in the active layer after the
// step is v_l = max(bedgrain[l] bedgrain[0] + bedlevchange[l], 0) (m), their
// sum Vsum against the active thickness gives the net change d. Erosion
// takes what it can from the lower layer so that the active layer keeps its
// thickness; deposition fills the active layer up to gmax and hands the
// surplus to the lower layer with the new mix. Changes within 1e-9 m move
// neither layer.
#include "sediment/two_layer_bed.h"

#include <algorithm>
#include <cstdlib>

#include "sediment/bed_exchange.h"
#include "sediment/morphology_checks.h"
#include "store/model.h"

namespace {

constexpr int kMaxSizes = 20;
constexpr int kExitNegativeLayer = -44;
constexpr double kDeadBand = 1e-9;  // m

template <class Value>
double cornerMean(int i, int j, Value value) {
  return 0.25 * (value(i, j) + value(i - 1, j) + value(i, j - 1) + value(i - 1, j - 1));
}

// Erodible depth of node (a, b): bed level above the non-erodible level, m.
double erodible(int a, int b) { return zval[a][b][0] - Surfaces[3][a][b]; }

void setThicknesses(int i, int j, double h, double gmax) {
  bedgrain[0][i][j] = std::min(h, gmax);
  BedGrainOriginal[0][i][j] = std::max(h - bedgrain[0][i][j], 0.0);
}

// New layers of column (i, j) from the bed volumes v[1..lnumber] of the
// active layer's sizes after the change (m) and their sum.
void newLayers(int i, int j, const double *v, double vsum, double gmax) {
  double &top = bedgrain[0][i][j], &low = BedGrainOriginal[0][i][j];
  const double d = vsum - top;
  if (d < -kDeadBand) {
    // The lower layer supplies s; the active layer thins only by what it
    // cannot.
    const double s = std::min(-d, low);
    if (low + d < 0.0) top += low + d;
    low = std::max(low + d, 0.0);
    for (int l = 1; l <= lnumber; ++l)
      bedgrain[l][i][j] = (s * BedGrainOriginal[l][i][j] + v[l]) / (top + 1e-30);
  } else if (d > kDeadBand) {
    // The active layer keeps at most gmax of the new mix; the surplus x of
    // the same mix goes to the lower layer.
    const double full = std::min(vsum, gmax), x = vsum - full;
    for (int l = 1; l <= lnumber; ++l) {
      const double share = v[l] / (vsum + 1e-30);
      bedgrain[l][i][j] = share;
      if (x > 0.0)
        BedGrainOriginal[l][i][j] = (low * BedGrainOriginal[l][i][j] + x * share) / (low + x);
    }
    top = full;
    low += x;
  }
}

[[noreturn]] void negativeLayer(int n, int i, int j) {
  FILE *log = openSedimentLog();
  std::fprintf(log, "Error, iter %d negative bed layer at i,j=%d %d\n", n, i, j);
  fatal(log, kExitNegativeLayer);
}

}  // namespace

double largestGrainSize() {
  double g = 0.0;
  for (int l = 1; l <= lnumber && l < kMaxSizes; ++l) g = std::max(g, gsize[l]);
  return g;
}

void setUpLayers(FILE *log, double gmax) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      BedMove[i][j] = 0.0;
      setThicknesses(i, j, cornerMean(i, j, erodible), gmax);
      for (int l = 1; l <= lnumber; ++l) BedGrainOriginal[l][i][j] = bedgrain[l][i][j];
      for (int l = 0; l <= lnumber; ++l) {
        bedlevchange[l][i][j] = 0.0;
        conc[l][i][j][2] = 0.0;
      }
      if (bedgrain[0][i][j] < 0.0) {
        std::fprintf(log, "Error, startup, negative bed layer at i,j=%d %d\n", i, j);
        fatal(log, kExitNegativeLayer);
      }
    }
}

void updateLayers(int n, double gmax) {
  const bool joints = MBNo != 0;
  double v[kMaxSizes];
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      if (OBlok[i][j][2] == 0) {
        BedMove[i][j] = 0.0;
      } else {
        const double A = m_armap[i][j];
        const double storage = 2.0 * A * m_dist_z[i][j][2] / TimeStep;  // m3/s
        const double top = bedgrain[0][i][j];
        double move = 0.0, vsum = 0.0;
        for (int l = 1; l <= lnumber; ++l) {
          const BedExchange e = bedExchange(l, i, j, joints);
          const double in = storage * conc_old[l][i][j][2] + e.in;
          const double out = storage + e.out;
          const double rate = (in - conc[l][i][j][2] * out) / (ConvCoef * A);  // m/s
          const double change = rate * TimeStep;
          move += change;
          bedlevchange[l][i][j] = change;
          v[l] = std::max(bedgrain[l][i][j] * top + change, 0.0);
          vsum += v[l];
        }
        BedMove[i][j] = move;
        newLayers(i, j, v, vsum, gmax);
      }
      if (bedgrain[0][i][j] < 0.0) negativeLayer(n, i, j);
    }
}

void resetSteepColumns(double gmax) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      if (!(m_vec_z[i][j][2][2] < 0.9)) continue;
      const double h =
          cornerMean(i, j, [](int a, int b) { return std::max(erodible(a, b), 0.0); });
      setThicknesses(i, j, h, gmax);
    }
}
