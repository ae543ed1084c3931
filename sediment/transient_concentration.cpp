// Bed cells (k = 2), the boundary values of the solve: with In the inflow
// sum of the bed cell (its coefficients times the neighbours' values, plus
// its source), Out the coefficients with which the neighbours take from it
// (with the storage V/TimeStep), a bed cell takes
//   max(In / ap, min(Cmax, c0 bedgrain[l])),
// Cmax = (S ConvCoef / TimeStep + In) / Out the value at which the whole
// volume S of size l in the active layer would be eroded within the step.
// Joint grids take the same limit, with the neighbours and coefficients
// across the joints and the joint sources in In: a bed without material
// must not give sediment there either.
#include "sediment/transient_concentration.h"

#include <algorithm>
#include <cstdio>

#include "sediment/bed_exchange.h"
#include "sediment/morphology_checks.h"
#include "sediment/size_sums.h"
#include "store/model.h"

namespace {

constexpr double kBedConcCap = 0.5;

// Storage coefficient V/TimeStep of cell (i, j, k), m3/s.
inline double storage(int i, int j, int k) {
  return 2.0 * m_armap[i][j] * m_dist_z[i][j][k] / TimeStep;
}

void storageSource(int l) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double perStep = 2.0 * m_armap[i][j] / TimeStep;
      const double *h = m_dist_z[i][j], *old = conc_old[l][i][j];
      double *s = source[i][j];
      for (int k = 2; k <= znumber; ++k) s[k] = perStep * h[k] * old[k];
    }
}

void clip(int l, double &bound) {
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) bound = std::max(bound, conc[l][1][j][k]);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      double *c = conc[l][i][j];
      for (int k = 2; k <= znumber; ++k) c[k] = std::min(c[k], bound);
    }
}

void bedCells(int l) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      if (OBlok[i][j][2] == 0) continue;
      const BedExchange e = bedExchange(l, i, j, false);
      const double in = e.in + source[i][j][2];  // the source holds the joint term
      const double out = storage(i, j, 2) + e.out;
      const double E = in / ap[l][i][j][2];
      const double supply = m_armap[i][j] * bedgrain[l][i][j] * bedgrain[0][i][j];  // m3 of bed
      const double Cmax = (supply * ConvCoef / TimeStep + in) / out;
      const double Ceq = conc[l][i][j][0] * bedgrain[l][i][j];
      const double c = std::max(E, std::min(Cmax, Ceq));
      conc[l][i][j][2] = c < 1e-30 ? 0.0 : c;
    }
}

}  // namespace

void addStorageTerm() {
  for (int l = 1; l <= lnumber; ++l)
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        const double perStep = 2.0 * m_armap[i][j] / TimeStep;
        const double *h = m_dist_z[i][j];
        double *a = ap[l][i][j];
        for (int k = 2; k <= znumber; ++k) a[k] += perStep * h[k];
      }
}

void capBedConcentrations() {
  FILE *log = nullptr;
  for (int l = 1; l <= lnumber; ++l)
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        double &c0 = conc[l][i][j][0];
        if (!(c0 > kBedConcCap)) continue;
        if (log == nullptr) log = openSedimentLog();
        std::fprintf(log, "Warning for unstability in TSC method: conc(%d,%d,%d,2)=%e\n", l, i, j,
                     c0);
        c0 = kBedConcCap;
      }
  if (log != nullptr) std::fclose(log);
}

void innerIterations(double &clipBound) {
  for (int m = 0; m < iter_morph; ++m) {
    setStatus(mc_message, "Iter, %d   ", m);
    show();
    for (int l = 1; l <= lnumber; ++l) {
      storageSource(l);
      solveWithJointInflow(l);
      flushSmall(l);
      if (SedimentScheme == 1) clip(l, clipBound);
      bedCells(l);
    }
  }
}
