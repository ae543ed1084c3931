// Volumes are sediment volumes (water flux x 0.001 x volume concentration x
// time, m3) per size, and bed volumes (sediment volume / ConvCoef, m3) in the
// step and summed lines.
#include "sediment/sediment_balance.h"

#include <cstdio>

#include "sediment/morphology_checks.h"
#include "store/model.h"

namespace {

struct SizeVolumes {
  double in, out;             // through the inlet and the outlet in the step, m3
  double layer1, layer2;      // in the active and the lower layer, m3
  double suspended;           // in all inner cells, m3
  double suspendedActive;     // in the active columns, m3
};

inline bool active(int i, int j) { return OBlok[i][j][2] == 1; }

// Sediment volume through the end face i (1 inlet, xnumber outlet) with the
// concentrations of cell i in the step, m3.
double endFace(double ***c, int i) {
  double v = 0.0;
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) v += 0.001 * flow1[i][j][k] * c[i][j][k] * TimeStep;
  return v;
}

SizeVolumes sizeVolumes(int l) {
  SizeVolumes s{endFace(conc[l], 1), endFace(conc[l], xnumber), 0.0, 0.0, 0.0, 0.0};
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double A = m_armap[i][j];
      const double *c = conc[l][i][j], *h = m_dist_z[i][j];
      double column = 0.0;
      for (int k = 2; k <= znumber; ++k) column += c[k] * h[k];
      column *= 2.0 * A;
      s.suspended += column;
      if (!active(i, j)) continue;
      s.suspendedActive += column;
      s.layer1 += bedgrain[l][i][j] * bedgrain[0][i][j] * A * ConvCoef;
      s.layer2 += BedGrainOriginal[l][i][j] * BedGrainOriginal[0][i][j] * A * ConvCoef;
    }
  return s;
}

double suspendedActive() {
  double v = 0.0;
  for (int l = 1; l <= lnumber && l < kBalanceSizes; ++l) v += sizeVolumes(l).suspendedActive;
  return v;
}

// Bed volume above the initial bed over the active columns, m3.
double bedVolume() {
  double T = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      if (!active(i, j)) continue;
      const double bed = 0.25 * (zval[i][j][0] + zval[i - 1][j][0] + zval[i][j - 1][0] +
                                 zval[i - 1][j - 1][0]);
      const double initial = 0.25 * (Surfaces[0][i][j] + Surfaces[0][i - 1][j] +
                                     Surfaces[0][i][j - 1] + Surfaces[0][i - 1][j - 1]);
      T += m_armap[i][j] * (bed - initial);
    }
  return T;
}

// Bed-level change of the step over the active columns, m3.
double bedChange() {
  double v = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      if (active(i, j)) v += bedlevchange[0][i][j] * m_armap[i][j];
  return v;
}

}  // namespace

void startBalance(SedimentBalance &b) {
  b = SedimentBalance{};
  b.suspended = suspendedActive();
}

void balanceStep(SedimentBalance &b, int n, bool report) {
  const int sizes = lnumber < kBalanceSizes ? lnumber : kBalanceSizes - 1;
  SizeVolumes s[kBalanceSizes];
  double in = 0.0, suspended = 0.0;
  for (int l = 1; l <= sizes; ++l) {
    s[l] = sizeVolumes(l);
    b.inflow[l] += s[l].in;
    b.outflow[l] += s[l].out;
    // The inflow update sets the sizes of the inlet cells, not their sum.
    in += s[l].in;
    suspended += s[l].suspendedActive;
  }
  in /= ConvCoef;
  const double out = endFace(conc[0], xnumber) / ConvCoef;
  const double bed = bedChange();
  const double T = bedVolume();
  const double move = T - BedVolumeBefore;
  const double dcdt = (suspended - b.suspended) / ConvCoef;
  BedVolumeBefore = T;
  b.suspended = suspended;
  b.in += in;
  b.out += out;
  b.bed += bed;
  b.dcdt += dcdt;
  if (!report) return;

  FILE *log = openSedimentLog();
  std::fprintf(log, "%d Sedim. continuity: In, Out, DcDt, Bed, Move, ContDef., MoveDef: (qm)\n",
               n);
  std::fprintf(log, "Dt:   %lf %lf %lf %lf %lf %lf %lf\n", in, out, dcdt, bed, move,
               out - in + dcdt + bed, bed - move);
  std::fprintf(log, "Sum: %lf %lf %lf %lf %lf %lf %lf\n", b.in, b.out, b.dcdt, b.bed, T,
               b.out - b.in + b.dcdt + b.bed, b.bed - T);
  std::fputs("Grain size breakdown: \n", log);
  std::fputs("Size: Inflow     Outflow   Layer1     Layer2    Suspended  Defect\n", log);
  for (int l = 1; l <= sizes; ++l)
    std::fprintf(log, "%d  %lf %lf %lf %lf %lf %lf\n", l, b.inflow[l], b.outflow[l], s[l].layer1,
                 s[l].layer2, s[l].suspended,
                 b.inflow[l] - b.outflow[l] - s[l].suspended - s[l].layer1 - s[l].layer2);
  std::fclose(log);
}
