// Bed-composition update. With the bed-cell exchange terms of each size (In,
// Out, Dep = In - Out c2) and the bed concentration c0, a size's fraction
// tends to the share q with which its bed concentration c0 q balances what
// arrives: methods 2, 3 and 5 iterate the shares of all sizes together
// (half-way steps, at most 1000 passes), 4 takes them directly, 1 takes the
// deposition itself, 6 the settling balance.
#include "sediment/bed_composition.h"

#include <algorithm>

#include "sediment/bed_exchange.h"
#include "store/model.h"

namespace {

constexpr int kMaxSizes = 20;
constexpr double kTiny = 1e-50;

struct Column {
  int i, j;
  double in[kMaxSizes], out[kMaxSizes], dep[kMaxSizes], c0[kMaxSizes], c2[kMaxSizes];
};

void exchange(Column &col) {
  for (int l = 1; l <= lnumber; ++l) {
    const BedExchange e = bedExchange(l, col.i, col.j, true);
    col.in[l] = e.in;
    col.out[l] = e.out;
    col.dep[l] = e.dep;
    col.c0[l] = conc[l][col.i][col.j][0];
    col.c2[l] = conc[l][col.i][col.j][2];
  }
}

inline double clamp01(double q) { return std::clamp(q, 0.0, 1.0); }

void dropTiny(const Column &col) {
  for (int l = 1; l <= lnumber; ++l)
    if (bedgrain[l][col.i][col.j] < kTiny) bedgrain[l][col.i][col.j] = 0.0;
}

void normaliseAboveOne(const Column &col) {
  double sum = 0.0;
  for (int l = 1; l <= lnumber; ++l) sum += bedgrain[l][col.i][col.j];
  if (sum > 1.0)
    for (int l = 1; l <= lnumber; ++l) bedgrain[l][col.i][col.j] /= sum;
}

void depositionShares(const Column &col) {
  for (int l = 1; l <= lnumber; ++l)
    if (col.dep[l] > 0.0) bedgrain[l][col.i][col.j] = col.dep[l];
  normaliseAboveOne(col);
}

void directEquilibrium(const Column &col, double w) {
  dropTiny(col);
  for (int l = 1; l <= lnumber; ++l) {
    const double q = clamp01(col.in[l] / (col.c0[l] * col.out[l] + 1e-20));
    double &b = bedgrain[l][col.i][col.j];
    b = (1.0 - w) * b + w * q;
  }
}

void iteratedEquilibrium(FILE *log, const Column &col, int method, double w) {
  dropTiny(col);
  const int n = lnumber;
  double F[kMaxSizes], G[kMaxSizes], b[kMaxSizes];
  for (int l = 1; l <= n; ++l) F[l] = b[l] = bedgrain[l][col.i][col.j];
  double D = 0.0;
  for (int l = 1; l <= n; ++l) D += col.dep[l];
  D /= n;
  const double gain = std::max(D, 0.0);
  double E = 0.0;
  bool converged = false;
  for (int pass = 0; pass < 1000; ++pass) {
    for (int l = 1; l <= n; ++l) G[l] = F[l];
    for (int l = 1; l <= n; ++l) {
      const double loss = std::max(-D * b[l], 0.0);
      double q;
      if (method == 2)
        q = col.in[l] / (col.c0[l] * col.out[l] + gain + 1e-20);
      else if (method == 3)
        q = (col.in[l] + loss) / (col.c0[l] * col.out[l] + 1e-20);
      else
        q = (col.in[l] + loss) / (col.c0[l] * col.out[l] + gain + 1e-20);
      F[l] = std::max(0.5 * G[l] + 0.5 * clamp01(q), 0.0);
      if (F[l] < kTiny) F[l] = 0.0;
    }
    double S = 0.0;
    for (int l = 1; l <= n; ++l) S += F[l];
    if (method == 5) {
      // Nothing left of any size: the column keeps its fractions.
      if (!(S > 0.0)) return;
      for (int l = 1; l <= n; ++l) F[l] /= S;
    } else if (S > 1.0) {
      for (int l = 1; l <= n; ++l) F[l] /= S;
    } else if (col.in[1] + col.c0[1] < 1e-20) {
      // Size 1 neither arrives nor is available: it fills up the rest.
      F[1] = 1.0 - (S - F[1]);
    }
    E = 0.0;
    for (int l = 1; l <= n; ++l) E += F[l] - G[l];
    E /= n;
    if (E < 0.0001) {
      converged = true;
      break;
    }
  }
  if (!converged && log != nullptr)
    std::fprintf(log, "Non-convergence for bed composition, %d %d %e\n", col.i, col.j, E);
  for (int l = 1; l <= n; ++l) {
    double &bg = bedgrain[l][col.i][col.j];
    bg = (1.0 - w) * bg + w * F[l];
  }
}

void settlingBalance(const Column &col) {
  dropTiny(col);
  const double A = m_armap[col.i][col.j];
  for (int l = 1; l <= lnumber; ++l)
    bedgrain[l][col.i][col.j] =
        ((A * col.c2[l] * fallvelo[l] + col.in[l]) / (col.out[l] + 1e-20)) / (col.c0[l] + 1e-20);
  normaliseAboveOne(col);
}

}  // namespace

void updateBedComposition(FILE *log, double w, double R) {
  const int method = BedFlags[1];
  if (lnumber < 2 || lnumber >= kMaxSizes || method < 1 || method > 6) return;
  const bool settled = R < 0.2 * lnumber;
  if ((method == 2 || method == 3 || method == 5 || method == 6) && !settled) return;
  Column col;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      col.i = i;
      col.j = j;
      exchange(col);
      switch (method) {
        case 1:
          depositionShares(col);
          break;
        case 4:
          directEquilibrium(col, w);
          break;
        case 6:
          settlingBalance(col);
          break;
        default:
          iteratedEquilibrium(log, col, method, w);
          break;
      }
    }
}
