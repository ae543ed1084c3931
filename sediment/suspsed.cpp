// suspsed: steady suspended-sediment computation. Each outer iteration
// solves every size on the current bed-cell values, then sets the bed cells
// from the bed concentration, the bed composition and the options of
// BedFlags[2..4], reports the balance on final iterations, lets the bed
// composition follow the deposition and sums the sizes. The run ends at a
// final iteration whose own mean residual per size is below conv_morph, or
// after iter_morph iterations.
#include "sediment/suspsed.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sediment/bed_composition.h"
#include "sediment/bed_exchange.h"
#include "sediment/size_sums.h"
#include "sediment/trap_report.h"
#include "store/model.h"

namespace {

constexpr int kMaxSizes = 20;

struct BedCellRule {
  double Cmax[kMaxSizes];  // largest boundary concentration of each size (BedFlags[4])
  double A, B;             // extrapolation from the cells 3 and 4 to the bed cell
};

BedCellRule bedCellRule() {
  BedCellRule rule{};
  if (BedFlags[4] >= 1)
    for (int l = 1; l <= lnumber; ++l) {
      double ***c = conc[l];
      double m = 0.0;
      for (int i = 2; i <= xnumber; ++i) m = std::max({m, c[i][1][2], c[i][ynumber + 1][2]});
      for (int j = 2; j <= ynumber; ++j) m = std::max({m, c[1][j][2], c[xnumber + 1][j][2]});
      rule.Cmax[l] = m;
    }
  if (BedFlags[2] == 2) {
    const double h2 = m_dist_z[2][2][2], h3 = m_dist_z[2][2][3], h4 = m_dist_z[2][2][4];
    rule.A = (2.0 * h3 + h2 + h4) / (h3 + h4);
    rule.B = -(h2 + h3) / (h3 + h4);
  }
  return rule;
}

bool restartFilePresent() {
  FILE *f = std::fopen("conres.pre", "r");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

// The bed cell of every column: at least what the bed offers (c0 times the
// fraction) or what the neighbours bring, within the options' bounds.
void setBedCells(int l, const BedCellRule &rule) {
  const bool joints = MBNo != 0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      double *c = conc[l][i][j];
      double c2 = c[2];
      const bool active = OBlok[i][j][2] == 1;
      BedExchange e{};
      if (active) {
        e = bedExchange(l, i, j, false);
        const double cb = c[0] * bedgrain[l][i][j];
        const double den = joints ? ap[l][i][j][2]
                                  : an[i][j][2] + as[i][j][2] + ae[i][j][2] + aw[i][j][2] +
                                        at[l][i][j][2];
        // A bed cell without coefficients takes what the bed offers.
        c2 = den > 0.0 ? std::max(cb, e.in / den) : cb;
      }
      if (BedFlags[2] == 2) {
        const double ex = relax_morph * (rule.A * c[3] + rule.B * c[4]) + (1.0 - relax_morph) * c2;
        c2 = std::max(ex, c[3]);
      } else if (BedFlags[2] == 1) {
        c2 = std::max(c2, c[3]);
      }
      if (BedFlags[3] >= 1 && active) c2 = std::min(c2, e.in / (e.out + 1e-30));
      if (BedFlags[4] >= 1) c2 = std::min(c2, rule.Cmax[l]);
      c[2] = c2;
    }
}

// Size l on the coefficients with the joint sources as its only source.
void solveSize(int l) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) source[i][j][k] = 0.0;
  solveWithJointInflow(l);
}

// The balance of every size; the report lines on a final iteration. Returns
// the residual sum R.
double report(FILE *log, int n, bool final) {
  if (final && log != nullptr)
    std::fprintf(log, "Trap efficiency after %d iter: all values in kg/s\n", n);
  double R = 0.0;
  for (int l = 1; l <= lnumber; ++l) {
    const SizeBalance b = sizeBalance(l);
    if (final && log != nullptr)
      std::fprintf(log, " l=%d: Trapped: %g, Fluxes (I1,I2,J1,J2): %g, %g, %g, %g", l, b.trapped,
                   b.I1, b.I2, b.J1, b.J2);
    if (b.counts) R += b.resid;
    if (final && log != nullptr) std::fprintf(log, " Resid: %lf\n", b.resid);
    if (n + 1 == iter_morph && MBNo == 0 && log != nullptr) cellContinuity(log, l, b);
  }
  return R;
}

}  // namespace

int suspsed() {
  if (conc == nullptr || lnumber < 1 || lnumber >= kMaxSizes) return 0;
  if (debugging != 'E') {
    setStatus(mc_message, "In suspended load calculation");
    show();
  }
  bool restart = restartFilePresent();
  const BedCellRule rule = bedCellRule();
  if (iter_morph < 1) return 0;

  double R = 1000.0;
  for (int n = 0; n < iter_morph; ++n) {
    if (n >= 1) restart = false;
    const double w = restart ? 1.0 : 0.5;
    const bool final = (n > 0 && std::fabs(std::fmod(n, 100.0)) < 0.001) || n + 1 == iter_morph ||
                       R / lnumber < conv_morph;
    for (int l = 1; l <= lnumber; ++l) {
      solveSize(l);
      if (conc == nullptr) return 0;
      flushSmall(l);
      if (!restart) setBedCells(l, rule);
      flushSmall(l);
    }
    // Without the log the iteration still runs to its end; the status line
    // keeps saying so.
    FILE *log = openLog();
    if (log == nullptr) setStatus(mc_message, "cannot open file 'boogie' ");
    R = report(log, n, final);
    updateBedComposition(log, w, R);
    sumOfSizes();
    if (log != nullptr) std::fclose(log);
    if (R / lnumber < conv_morph && final) return 0;
    if (log != nullptr) setStatus(mc_message, "Iter: %d, resid.: %lf", n, R / lnumber);
  }
  return 0;
}
